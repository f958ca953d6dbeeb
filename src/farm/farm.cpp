/*
 * Joins the parts of the farm over one shared context and decides what a tap, a purchase or the
 * heroes' coming does to them. The constructor makes the parts, then the land, then places the
 * saved blocks by type, and finishBuild() adds what depends on all of them. Taps open popups in
 * the shared fieldPopups_, whose callbacks act back on the parts. Some buildings go up by timer
 * after the build, so code that can run earlier checks whether they exist yet.
 */
#include "farm/farm.hpp"

#include "farm/land/builder.hpp"
#include "farm/land/hut.hpp"
#include "farm/land/trees.hpp"
#include "farm/market_goods.hpp"
#include "farm/popups/axe_popup.hpp"
#include "farm/popups/barter_popup.hpp"
#include "farm/popups/build_popup.hpp"
#include "farm/popups/details_popup.hpp"
#include "farm/popups/growth_meter.hpp"
#include "farm/popups/seed_picker.hpp"
#include "farm/popups/sickle.hpp"
#include "farm/produce/animal_farms.hpp"
#include "farm/produce/arrow_plants.hpp"
#include "farm/produce/crop_fields.hpp"
#include "farm/produce/orchard.hpp"
#include "farm/produce/pottery_plant.hpp"
#include "farm/walkers/bear.hpp"
#include "farm/walkers/birds.hpp"
#include "farm/walkers/heroes.hpp"
#include "farm/walkers/shabari_walk.hpp"
#include "farm/walkers/villagers.hpp"
#include "guide/shabari_screen.hpp"
#include "shell/game.hpp"

#include <fmt/format.h>

namespace velmora::farm {

namespace {
/// A farm or the pottery plant read from the saved game goes up once every block has been laid.
constexpr Millis buildingDelay{100};
} // namespace

Farm::Farm(Game& game, const FarmLayers& layers, ShabariScreen& guide, std::function<void()> leaveFarm,
           const FarmRules& rules)
    : rules_(rules), context_(game, layers.scene, layers.map, layers.popups),
      fieldPopups_(layers.popups, game.engine().scheduler()),
      panner_(layers.map, game.engine().input(),
              {.isOpen = [this] { return fieldPopups_.isOpen(); }, .close = [this] { fieldPopups_.close(); }},
              rules.panMargin, rules.pinchZoom),
      meter_(context_, layers.hud, guide, std::move(leaveFarm), rules.meter, rules.target),
      camera_(game.engine().transitionRunner()), timers_(game.engine().scheduler())
{
    // The points sink, the help and the tap guard are set before the parts below are made, since
    // those are handed this same context.
    context_.setPointsSink(&meter_);
    context_.setHelp([&guide](std::string_view topic, bool always) {
        guide.createHelpScreen(topic, always ? ShabariScreen::Test::Bypass : ShabariScreen::Test::Check);
    });
    context_.setMapTapGuard([this] { return panner_.pressClosedPopup(); });

    buildPopup_ = std::make_unique<BuildPopup>(game);
    fields_ = std::make_unique<CropFields>(context_, [this](CropField& field) { onFieldTap(field); });
    trees_ = std::make_unique<Trees>(context_, [this](MapBlock& block, Point at) { onTreeTap(block, at); });
    orchard_ = std::make_unique<Orchard>(context_);
    plants_ = std::make_unique<ArrowPlants>(context_, fieldPopups_);
    guard_ = std::make_unique<TribalGuard>(context_);
    heroes_ = std::make_unique<Heroes>(context_);
    // The builder takes the fields and the orchard by reference, so both must exist by now; the
    // animal farms are made after it and are passed in separately.
    builder_ = std::make_unique<Builder>(context_, *fields_, *orchard_);
    farms_ = std::make_unique<AnimalFarms>(
        context_, [this](AnimalFarm& farm) { onFarmTap(farm); },
        [this](Animal& animal) { showMeter(animal, animal.sprite().position()); });
    builder_->setAnimalFarms(*farms_);

    land_ = std::make_unique<FarmLand>(
        layers.map, game.db().farmMap().blocks(), [this](MapBlock& block) { onBlockTap(block); },
        rules_.ground);
    // The context must know the land before the first block is placed, because the parts that do
    // the placing work through the context.
    context_.setLand(land_.get());
    for (auto& block : land_->blocks())
        place(block);
    finishBuild(layers.scene);
}

Farm::~Farm()
{
    // Popups of this farm that stand on the stage close with it.
    fieldPopups_.close();
    // The build popup is not one of the fieldPopups_, so closing those does not close it.
    if (buildPopup_)
        buildPopup_->close();
}

void Farm::place(MapBlock& block)
{
    using save::BlockType;
    // The timers below keep this number and look the block up in the land again when they fire.
    const int blockNo = block.blockNo;
    switch (block.type) {
    case BlockType::Field:
        fields_->placeSaved(block);
        break;
    case BlockType::Tree:
        trees_->place(block);
        break;
    case BlockType::Fruit:
        orchard_->placeSaved(block);
        break;
    case BlockType::Farm:
        // A kind that is not found merely adds no picture to load ahead.
        if (const FarmKind* kind = findFarmKind(block.has.value_or("")))
            coming_.push_back(AnimalFarm::pictureOf(*kind));
        timers_.after(buildingDelay, [this, blockNo] { farms_->place(land_->block(blockNo), true); });
        break;
    case BlockType::PotteryPlant:
        // The plant exists from the start and only its showing waits, so a purchase finds pottery_
        // set even during the delay.
        pottery_ = std::make_unique<PotteryPlant>(context_, block);
        timers_.after(buildingDelay, [this, blockNo] {
            land_->markFootprint(blockNo);
            pottery_->show();
        });
        break;
    case BlockType::Plant:
        plants_->place(block);
        break;
    case BlockType::Cave:
        // The bear reaches the crops only through these functions: one tells it which blocks are
        // sown, another has a block eaten. Without the bearHelp rule it gets no warning to call.
        bear_ = std::make_unique<Bear>(
            context_, block,
            Bear::Farmland{.sownFields = [this] { return fields_->sownBlocks(); },
                           .eatAt = [this](int eaten) { eatAt(eaten); },
                           .warn = rules_.bearHelp ? std::function<void()>{[this] { context_.help("BEAR"); }}
                                                   : nullptr});
        break;
    case BlockType::Fence: {
        auto fence = block.layer->add<Image>("assets/others/FENCE" + block.has.value_or("") + ".png");
        fence->setPosition(block.position.x, block.position.y - 15);
        break;
    }
    case BlockType::TribalGuard:
        // The guard stands on his own block, whichever row carries him.
        context_.act([&] { context_.game().db().farmMap().placeTribalGuard(TribalGuard::block); });
        guard_->place();
        break;
    case BlockType::Hut:
        // The hut's look depends on whether it is open at the present level, so the picture to
        // load ahead is picked by the same test.
        coming_.emplace_back(Hut::pictureOf(Hut::opens(block, context_.level())));
        coming_.emplace_back(ShabariWalk::sheet);
        timers_.after(buildingDelay, [this, blockNo] {
            hut_ = std::make_unique<Hut>(context_, land_->block(blockNo));
            shabari_ = std::make_unique<ShabariWalk>(context_, blockNo);
            // On level two the heroes may be placed while the land is still being built, before
            // this timer has made the walk. ramaCame_ keeps that news for her until now.
            if (ramaCame_)
                shabari_->ramaCame();
        });
        break;
    default:
        break;
    }
}

void Farm::finishBuild(Group& sky)
{
    // The guard and the cave may come in either order among the blocks, so the bear is told only
    // after all of them are placed.
    if (guard_->placed() && bear_)
        bear_->guard();
    if (rules_.birds)
        birds_ = std::make_unique<Birds>(context_, sky);
    // From the last row she walks its blocks from 885 down to 873.
    const auto womanWay =
        rules_.womanFromLastRow ? std::optional<Villagers::Way>{{.home = 886, .steps = 13}} : std::nullopt;
    villagers_ = std::make_unique<Villagers>(
        context_, [this](int villager, int request) { openBarter(villager, request); }, womanWay);
    // The buildings, plants and heroes come onto the land a moment after the build: their pictures are
    // made now, while the change of scene covers the screen, and not in the frames that first show them.
    const std::vector<std::string> plants = plants_->picturesToCome();
    coming_.insert(coming_.end(), plants.begin(), plants.end());
    // A farm built at level two shows the heroes at once, without the staged arrival, when the
    // rules ask for it.
    if (rules_.heroesOnLevelTwo && context_.level() == 2) {
        heroesPresent();
        for (const Heroes::Hero hero : Heroes::all)
            coming_.push_back(Heroes::lookOf(hero).sheet.path);
    }
    context_.game().holdPictures(sky, coming_);
    coming_.clear();
}

void Farm::ramaComes()
{
    // The flag is set first and stays set, for a hut and a walk that are still waiting for their
    // timer; those already there are told directly below.
    ramaCame_ = true;
    heroes_->bringRamaAndLakshman();
    if (hut_)
        hut_->open();
    if (shabari_)
        shabari_->ramaCame();
}

void Farm::heroesPresent()
{
    ramaComes();
    heroes_->placeHanuman(false);
    heroes_->bringSugreevAndJambavant();
}

// Plays the heroes' coming in steps, where heroesPresent() places them all at once. Rama and
// Lakshman come now with the camera move, Hanuman after 20 seconds, and Sugreev and Jambavant 120
// seconds after him, 140 from the start.
void Farm::heroesArrive()
{
    ramaComes();
    context_.playSound("spashWinLose");
    camera_.to(Handle<Group>{&context_.map()},
               {.time = Millis{1500}, .easing = Easing::InOutQuad, .x = -1603.0f, .y = -690.0f});
    // The new level is saved at the start and does not wait for the last hero.
    context_.game().db().settings().setFarmLevel(2);
    orchard_->unlockBerries();
    timers_.after(Millis{20000}, [this] {
        context_.help("HANUMAN");
        heroes_->placeHanuman(true);
        timers_.after(Millis{120000}, [this] {
            context_.help("SUGREEVANDJAMBAVANTH");
            heroes_->bringSugreevAndJambavant();
        });
    });
}

void Farm::eatAt(int blockNo)
{
    const Point cave = land_->block(452).position;
    Group& flights = land_->layer(Grid::blockCount);
    // A block without a crop field is taken to belong to the orchard.
    if (fields_->at(blockNo))
        fields_->eatenAt(blockNo, cave, flights);
    else
        orchard_->eatenAt(blockNo, cave, flights);
}

void Farm::openBarter(int villager, int request)
{
    // A request that comes while another popup is open shows nothing and leaves that popup alone.
    if (fieldPopups_.isOpen())
        return;
    // The horse counts are read as the popup opens and do not follow later changes on the farms.
    fieldPopups_.open<BarterPopup>(
        context_, request,
        BarterPopup::Trade{.recordHorseSale = [this](int horses) { farms_->recordHorseSale(horses); },
                           .answered =
                               [this, villager](BarterPopup::Answer answer, int horses) {
                                   // Horses leave the farms only after a yes, but the villager
                                   // goes home after any answer.
                                   if (answer == BarterPopup::Answer::Yes)
                                       farms_->removeSoldHorses(horses);
                                   villagers_->goHome(villager);
                               },
                           .fedHorses = farms_->fedHorses(),
                           .unfedHorse = farms_->unfedHorse()});
}

// The order of the tests matters: a tap that closes a popup does nothing else, a locked block
// never reaches the tree or building cases, and a fruit tree's block never offers a building.
void Farm::onBlockTap(MapBlock& block)
{
    // The press that closed a popup also ends in a tap; without this test it could open the next
    // popup at once.
    if (context_.mapTapSwallowed())
        return;
    if (fieldPopups_.isOpen()) {
        fieldPopups_.close();
        return;
    }
    if (orchard_->locked(block.blockNo)) {
        // The tap ends here at every level, but only level one explains the lock.
        if (context_.level() == 1)
            orchard_->tellLocked(block.blockNo);
        return;
    }
    if (FruitTree* tree = orchard_->at(block.blockNo)) {
        const Point at = context_.screenPoint(block.position);
        // A tree that is neither growing nor ripe gets no popup.
        if (tree->growing())
            showMeter(*tree, block.position);
        else if (tree->ripe())
            fieldPopups_.open<Sickle>(
                context_, at, [this](const DisplayObject& sickle) { orchard_->harvestUnder(sickle); });
        return;
    }
    // A field placed since the build leaves its block open to a farm beside it, but not to a second building.
    if (block.isEmpty && block.type != save::BlockType::Field) {
        const int blockNo = block.blockNo;
        // The item is chosen some time after this tap, so the callback keeps the block's number
        // and fetches the block then.
        buildPopup_->open(
            [this, blockNo](std::string_view item) { builder_->build(land_->block(blockNo), item); });
    }
}

void Farm::onFieldTap(CropField& field)
{
    const Point at = context_.screenPoint(field.image().position());
    if (field.empty()) {
        fieldPopups_.open<SeedPicker>(context_, at, *fields_);
    } else if (field.growing()) {
        showMeter(field, field.image().position());
    } else if (field.ripe() && !fieldPopups_.isOpen()) {
        fieldPopups_.open<Sickle>(context_, at,
                                  [this](const DisplayObject& sickle) { fields_->harvestUnder(sickle); });
    }
}

// Serves fields, fruit trees and animals alike through Growing. Callers pass a point of the map,
// which is turned into a screen point here because the popups do not move with the map.
void Farm::showMeter(Growing& growing, Point mapPoint)
{
    fieldPopups_.open<GrowthMeter>(context_, context_.screenPoint(mapPoint), growing);
}

void Farm::onTreeTap(MapBlock& block, Point at)
{
    // The axe is looked for before the popup test, so a player without one gets the alert even
    // while a popup is open.
    if (context_.store().count(axeRow) <= 0) {
        context_.alert(std::string{AxePopup::noAxe});
        return;
    }
    if (fieldPopups_.isOpen())
        return;
    const int blockNo = block.blockNo;
    fieldPopups_.open<AxePopup>(at, [this, blockNo] { trees_->fell(blockNo); });
}

void Farm::onFarmTap(AnimalFarm& farm)
{
    if (fieldPopups_.isOpen())
        return;
    // What the store holds is read as the details open.
    const bool bucketHeld = context_.store().holds(bucketRow);
    const bool animalHeld = context_.store().holds(farm.kind().boughtRow);
    // The icons are pressed after this function has returned, so they carry the farm's address and
    // the two answers read above. The farm must still exist when they run.
    AnimalFarm* tapped = &farm;
    fieldPopups_.open<DetailsPopup>(
        context_.screenPoint(farm.position()),
        DetailsPopup::Icon{"assets/icons/BUCKET-icon.png",
                           [tapped, bucketHeld] { tapped->offerBucket(bucketHeld); }},
        DetailsPopup::Icon{fmt::format("assets/icons/{}-icon.png", farm.kind().animalName),
                           [tapped, animalHeld] { tapped->offerAnimal(animalHeld); }});
}

// Enters a purchase in the part or the saved map it concerns; showPurchase() is the visible half.
// Both test the row and the rules in the same way and have to be changed together, or a purchase
// could be recorded and not shown. A row that matches no case, or whose effect the rules switch
// off, changes nothing.
void Farm::recordPurchase(std::string_view row)
{
    auto& map = context_.game().db().farmMap();
    const BoughtEffects& effects = rules_.bought;
    if (row == tribalGuardRow && effects.placesGuard)
        map.placeTribalGuard(TribalGuard::block);
    else if (row == potteryPlantRow && pottery_ && effects.startsPottery)
        pottery_->recordPurchase();
    else if (findPlantKind(row) && effects.unlocksPlants)
        plants_->recordPurchase(row);
}

void Farm::showPurchase(std::string_view row)
{
    const BoughtEffects& effects = rules_.bought;
    if (row == tribalGuardRow && effects.placesGuard) {
        guard_->place();
        // finishBuild() pairs the bear with a guard who was there from the start; this does the
        // same for one bought during play, if the land has a cave.
        if (bear_)
            bear_->guard();
    } else if (row == potteryPlantRow && pottery_ && effects.startsPottery) {
        pottery_->startWork();
        // Work starts whether or not the rules ask for the help screen.
        if (effects.potteryHelp)
            context_.help("POTTERYPLANT");
    } else if (findPlantKind(row) && effects.unlocksPlants) {
        plants_->unlock(row);
    }
}

} // namespace velmora::farm
