/*
 * Runs each plant from its block on the map through purchase, feeding and product. Changes to the
 * saved game go through farm_.act or the caller's purchase, and the picture and timers follow once
 * that has succeeded. A tap leads to feed, which splits by kind: an arrow plant works for a set
 * time and then pays out, while a cart plant counts feedings until it turns into the chariot.
 * Timers and tap handlers hold references to a Plant, so its entry in plants_ has to outlive them.
 */
#include "farm/produce/arrow_plants.hpp"

#include "farm/land/farm_land.hpp"
#include "farm/popups/details_popup.hpp"
#include "shell/game.hpp"

#include <fmt/format.h>

namespace velmora::farm {

// Owned through a pointer in plants_, so its address stays put while others are added. The image
// is empty until the placing delay is over, and a worker is made only for a bought plant that is
// not a chariot.
struct ArrowPlants::Plant {
    const PlantKind* kind = nullptr;
    MapBlock* block = nullptr;
    bool bought = false;
    bool chariot = false;
    Handle<Image> image;
    Handle<Sprite> worker;
    Timers work;
    explicit Plant(Scheduler& scheduler) : work(scheduler) {}
};

namespace {
constexpr Millis placingDelay{1003};
constexpr Millis cartWorkTime{60000};
constexpr const char* workerSheet = "assets/others/tribalPlant.png";
} // namespace

ArrowPlants::ArrowPlants(FarmContext& farm, FieldPopups& popups)
    : farm_(farm), popups_(popups), timers_(farm.scheduler()),
      transitions_(farm.game().engine().transitionRunner())
{}

// Defaulted here because the header only declares Plant, and destroying the map needs the whole
// type.
ArrowPlants::~ArrowPlants() = default;

void ArrowPlants::place(MapBlock& block)
{
    const std::string name = block.has.value_or("");
    const bool chariot = name == chariotName;
    // A finished chariot keeps the cart plant's kind, so it goes into plants_ under that kind's
    // name and not under its block's.
    const PlantKind* kind = chariot ? findPlantKind("CARTPLANT") : findPlantKind(name);
    if (!kind)
        return;
    auto plant = std::make_unique<Plant>(farm_.scheduler());
    plant->kind = kind;
    plant->block = &block;
    plant->bought = block.state == save::BlockState::On;
    plant->chariot = chariot;
    Plant& placed = *plant;
    plants_[std::string{kind->name}] = std::move(plant);
    timers_.after(placingDelay, [this, &placed] {
        farm_.land().markFootprint(placed.block->blockNo);
        show(placed);
    });
}

std::string ArrowPlants::pictureOf(const Plant& plant)
{
    if (plant.chariot)
        return "assets/others/CHARIOTtrue.png";
    // fmt writes a bool as true or false, so the picture's name ends in the word for whether the
    // plant is bought.
    return fmt::format("assets/others/{}{}.png", plant.kind->name, plant.bought);
}

std::vector<std::string> ArrowPlants::picturesToCome() const
{
    std::vector<std::string> pictures;
    for (const auto& [name, plant] : plants_) {
        pictures.push_back(pictureOf(*plant));
        // Same condition as for the worker in show; the sheet is listed once for each such plant,
        // so it can repeat.
        if (plant->bought && !plant->chariot)
            pictures.emplace_back(workerSheet);
    }
    return pictures;
}

// May be called again for a plant already on the map: the old image goes first. An old worker is
// not removed here, so makeChariot takes it away before calling.
void ArrowPlants::show(Plant& plant)
{
    const MapBlock& block = *plant.block;
    Group& front = farm_.land().layer(Grid::frontBlock(block.blockNo));
    if (plant.image)
        plant.image->removeSelf();
    if (plant.chariot) {
        plant.image = front.add<Image>(pictureOf(plant));
        plant.image->xScale = -1;
        plant.image->setPosition(block.position.x - 10, block.position.y - 90);
        return;
    }
    const bool cart = !plant.kind->makesArrows;
    plant.image = front.add<Image>(pictureOf(plant));
    plant.image->setPosition(block.position.x - (cart ? 10 : 0), block.position.y - (cart ? 60 : 30));
    plant.image->setHitMask(HitMask{plant.image->path()});
    plant.image->onTap([this, &plant](const TapEvent&) {
        if (!farm_.mapTapSwallowed())
            onTap(plant);
        return true;
    });
    if (!plant.bought)
        return;
    plant.worker = front.add<Sprite>(SpriteSheet{workerSheet, 95, 85.5f, 7},
                                     std::vector<Sequence>{{.name = "anim1", .start = 1, .count = 7}});
    // For a block at (500, 300) an arrow plant stands at (500, 270) with its worker at (400, 270),
    // a cart at (490, 240) with its worker at (360, 220).
    plant.worker->setPosition(plant.image->x - (cart ? 130 : 100), plant.image->y - (cart ? 20 : 0));
    // An arrow plant left at work goes on from the start, and gives its arrows at the end.
    if (plant.kind->makesArrows && farm_.game().db().plants().read(plant.kind->name).working)
        startArrows(plant);
}

void ArrowPlants::recordPurchase(std::string_view name)
{
    const auto found = plants_.find(name);
    if (found != plants_.end())
        farm_.game().db().farmMap().buyPlant(found->second->block->blockNo, name, farm_.now());
}

void ArrowPlants::unlock(std::string_view name)
{
    const auto found = plants_.find(name);
    if (found == plants_.end() || found->second->bought)
        return;
    Plant& plant = *found->second;
    plant.bought = true;
    plant.block->state = save::BlockState::On;
    // Before the placing delay is over there is no image yet; the flags set above are enough, as
    // the delayed show reads them.
    if (plant.image)
        show(plant);
}

void ArrowPlants::onTap(Plant& plant)
{
    if (!plant.bought) {
        tellLocked(plant);
        return;
    }
    // Only arrow plants refuse wood while at work; the cart plant may be fed again at once.
    if (plant.kind->makesArrows && farm_.game().db().plants().read(plant.kind->name).working) {
        farm_.alert("You Already FED");
        return;
    }
    if (popups_.isOpen())
        return;
    const bool woodHeld = farm_.store().holds(woodRow);
    Plant* fed = &plant;
    popups_.open<DetailsPopup>(farm_.screenPoint(plant.image->position()),
                               DetailsPopup::Icon{"assets/icons/WOOD-icon.png",
                                                  [this, fed, woodHeld] {
                                                      if (woodHeld)
                                                          feed(*fed);
                                                      else
                                                          farm_.alert("Please buy wood from marketplace");
                                                  }},
                               std::nullopt);
}

void ArrowPlants::tellLocked(Plant& plant)
{
    if (farm_.level() != 1) {
        farm_.help(plant.kind->helpTopic, true);
        return;
    }
    if (floatingText_)
        floatingText_->removeSelf();
    floatingText_ = farm_.map().add<Image>("assets/others/unlockandbuytext.png");
    floatingText_->setPosition(plant.image->x, plant.image->y - 30);
    // A second tap may already have removed this text, so the handle is tested when the transition
    // ends.
    Handle<Image> text = floatingText_;
    transitions_.to(text,
                    {.time = Millis{2000}, .y = floatingText_->y - 100, .alpha = 0.6f, .onComplete = [text] {
                         if (text)
                             text->removeSelf();
                     }});
}

void ArrowPlants::feed(Plant& plant)
{
    if (plant.kind->makesArrows) {
        const bool saved = farm_.act([&] {
            farm_.store().addToStore(woodRow, -1);
            farm_.game().db().plants().setWorking(plant.kind->name, true);
        });
        if (saved)
            startArrows(plant);
        return;
    }
    feedCart(plant);
}

void ArrowPlants::startArrows(Plant& plant)
{
    if (plant.worker) {
        plant.worker->setSequence("anim1");
        plant.worker->play();
    }
    // Cancelling first keeps one finish pending, so a feeding pays its arrows once.
    plant.work.cancelAll();
    plant.work.after(std::chrono::duration_cast<Millis>(arrowWorkTime),
                     [this, &plant] { finishArrows(plant); });
}

void ArrowPlants::finishArrows(Plant& plant)
{
    const bool saved = farm_.act([&] {
        farm_.store().addToStore(plant.kind->productRow, arrowsPerFeeding);
        farm_.game().db().plants().setWorking(plant.kind->name, false);
    });
    if (!saved)
        return;
    if (plant.worker)
        plant.worker->pause();
    farm_.creditFlight(fmt::format("assets/icons/{}-icon.png", plant.kind->productRow),
                       farm_.screenPoint(plant.image->position()));
}

void ArrowPlants::feedCart(Plant& plant)
{
    const int feedings = farm_.game().db().plants().read(plant.kind->name).feedings + 1;
    // The feeding now being given counts too: with cartFeedings at 10, nine saved feedings make
    // this one the last.
    const bool done = feedings >= cartFeedings;
    const bool saved = farm_.act([&] {
        farm_.store().addToStore(woodRow, -1);
        farm_.game().db().plants().recordFeedings(plant.kind->name, feedings);
        if (done) {
            farm_.game().db().farmMap().makeChariot(plant.block->blockNo);
            farm_.store().addToStore(plant.kind->productRow, 1);
        }
    });
    if (!saved)
        return;
    if (done) {
        makeChariot(plant);
        return;
    }
    if (plant.worker) {
        plant.worker->play();
        Handle<Sprite> worker = plant.worker;
        // Another feeding within the minute starts the minute over.
        plant.work.cancelAll();
        plant.work.after(cartWorkTime, [worker] {
            if (worker)
                worker->pause();
        });
    }
}

void ArrowPlants::makeChariot(Plant& plant)
{
    plant.work.cancelAll();
    if (plant.worker)
        plant.worker->removeSelf();
    // The flag is set before show, which goes by it for the picture, the mirrored placing and the
    // lack of a tap handler.
    plant.chariot = true;
    plant.block->has = std::string{chariotName};
    show(plant);
}

} // namespace velmora::farm
