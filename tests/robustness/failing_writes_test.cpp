// A disk that fails the first write or sync of an action, then the second, and so on until the action
// goes through untouched. Each time the player must hear of it, and what the screen shows must be what
// the saved game holds: the action is saved whole, or nothing of it is. The next start must find what
// the player was told, and a kill just as that write came must leave the action whole or missing.
#include "battle/levels/levels.hpp"
#include "battle/scene/battle_scene.hpp"
#include "battle/scene/result_overlay.hpp"
#include "engine/text.hpp"
#include "every_scene.hpp"
#include "failing_disk.hpp"
#include "farm/farm.hpp"
#include "farm/farm_scene.hpp"
#include "farm/farm_store.hpp"
#include "farm/land/farm_land.hpp"
#include "farm/market_goods.hpp"
#include "farm/popups/barter_popup.hpp"
#include "farm/popups/purchase_page.hpp"
#include "farm/produce/animal_farm.hpp"
#include "farm/produce/animal_farms.hpp"
#include "farm/produce/animal_kinds.hpp"
#include "guide/level_win_screen.hpp"
#include "guide/shabari_screen.hpp"
#include "save/seed_data.hpp"
#include "saved_game_dump.hpp"

#include <chrono>
#include <climits>
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <set>

namespace velmora::robustness {
namespace {

constexpr std::string_view saveFailure = "Could not save the game.";

/// One try of an action: a game brought to the moment before it, on a folder of its own.
struct Trial {
    std::filesystem::path documents;
    std::unique_ptr<testing::HeadlessGame> headless;
    /// What the action keeps between its steps, such as an open guide; it goes before the game.
    std::shared_ptr<void> held;
    /// What the action answered, where that answer is what the player is shown.
    bool answer = false;
    bool told = false;
    /// The other alerts the player was shown, such as what a feeding gave.
    std::vector<std::string> alerts;

    ~Trial()
    {
        held.reset();
        headless.reset();
    }
    Game& game() { return headless->game(); }
    save::SavedGame& db() { return game().db(); }

    /// Runs frames, pressing OK on each alert as a player would and noting what they were told.
    void run(double ms)
    {
        for (double gone = 0; gone < ms; gone += 1000.0 / 60) {
            if (const auto alert = headless->engine().alerts().top()) {
                if (alert->message == saveFailure)
                    told = true;
                else
                    alerts.push_back(alert->message);
                headless->answerAlert(1);
            }
            headless->advance(Millis(1000.0 / 60));
        }
    }
    bool shownAlert(std::string_view message) const
    {
        return std::ranges::find(alerts, message) != alerts.end();
    }
    /// Runs frames until the scene is there or the time is up.
    void runUntilScene(std::string_view scene, double withinMs)
    {
        for (double gone = 0; gone < withinMs && headless->stagero().getCurrScene() != scene; gone += 100)
            run(100);
    }
};

/// One kind of action of the player. `screen` and `saved` describe it in the same words, the first from
/// what is shown, the second from the saved game.
struct Action {
    std::string_view name;
    bool seeded = true;
    std::string firstScene = "scripts.menu";
    std::function<void(Trial&)> prepare;
    std::function<void(Trial&)> perform;
    /// None where the screen shows nothing of what is saved.
    std::function<std::string(Trial&)> screen;
    std::function<std::string(Trial&)> saved;
    /// The game tries again by itself until the save goes through.
    bool retried = false;
    /// Scenes the action leads to, in stand-ins that save nothing of their own.
    std::vector<std::string> standIns;
    /// The short form fails each of the first few writes and syncs, the last two (the commit's sync among
    /// them), and one in every sixteen of the rest.
    int shortForm = 10;
};

/// A scene the action leads to, standing in for one whose own saves would be actions of their own.
class StandInScene : public Scene {
public:
    explicit StandInScene(const SceneContext& context) : Scene(context) {}
};

/// How many results, failures among them, the running test has recorded so far.
int results()
{
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

std::string onOff(bool on)
{
    return on ? "on" : "off";
}

std::string switchShown(Trial& t, std::string_view onPicture, std::string_view offPicture)
{
    const bool on = shown(*t.headless, onPicture) > 0;
    const bool off = shown(*t.headless, offPicture) > 0;
    return on == off ? "both or neither" : onOff(on);
}

Action settingSwitch(std::string_view name, save::ValueFile file, std::string_view onPicture,
                     std::string_view offPicture)
{
    return {.name = name,
            .prepare = [](Trial& t) { t.run(1500); },
            .perform =
                [=](Trial& t) {
                    if (!tapPicture(*t.headless, onPicture))
                        tapPicture(*t.headless, offPicture);
                    t.run(300);
                },
            .screen = [=](Trial& t) { return switchShown(t, onPicture, offPicture); },
            .saved =
                [=](Trial& t) {
                    auto& settings = t.db().settings();
                    return onOff(file == save::ValueFile::Sound ? settings.soundOn() : settings.musicOn());
                }};
}

std::string winSaved(Trial& t, int level)
{
    auto& db = t.db();
    const bool topic = db.helpTopics().shown(fmt::format("LEVEL{}WIN", level));
    const bool unlocked = db.levels().canPlay(level + 1);
    const bool farmLevel = level != 1 || db.settings().farmLevel() == 2;
    if (topic && unlocked && farmLevel)
        return "won";
    if (!topic && !unlocked && (level != 1 || db.settings().farmLevel() != 2))
        return "not won";
    return fmt::format("half won (topic {}, next level {}, farm level {})", topic, unlocked, farmLevel);
}

/// The farm as a new game leaves it once the guide has met the player, on a saved game first changed
/// by `setUp`; `ripen` waits until its first corn is ripe.
void enterFarmWith(Trial& t, const std::function<void(save::SavedGame&)>& setUp, bool ripen)
{
    auto& pictures = t.headless->pictures();
    // The stand-in pictures need the sizes of the real ones for the tools to meet their fields.
    for (const char* flat : {"assets/land_block.png", "assets/field.png", "assets/path.png"})
        pictures.sizes[flat] = {138, 69};
    pictures.defaultSize = {40, 40};
    pictures.sizes["assets/backbg.png"] = {4200, 2190};
    t.db().settings().setFarmLevel(1);
    for (const std::string_view topic : save::SeedData::helpTopics())
        if (topic != "POTTERYPLANT")
            t.db().helpTopics().markShown(topic);
    if (setUp)
        setUp(t.db());
    t.headless->stagero().changeSceneWhenIdle({std::string{farm::FarmScene::sceneName}});
    t.run(1500);
    if (!ripen)
        return;
    t.headless->passWallTime(61);
    t.run(61000);
}

void enterFarm(Trial& t)
{
    enterFarmWith(t, {}, true);
}

std::function<void(Trial&)> enterFarmAfter(std::function<void(save::SavedGame&)> setUp)
{
    return [setUp = std::move(setUp)](Trial& t) { enterFarmWith(t, setUp, false); };
}

farm::Farm& theFarm(Trial& t)
{
    return *dynamic_cast<farm::FarmScene*>(t.headless->stagero().currentScene())->farm();
}

/// What the farm's meter shows, and what the saved game holds, of the points.
std::string meterShown(Trial& t)
{
    std::string shownText = "no meter";
    t.headless->engine().display().forEachShown([&](const DisplayObject& object) {
        if (const auto* text = dynamic_cast<const Text*>(&object);
            text && text->text().find(" / ") != std::string::npos)
            shownText = text->text();
    });
    return shownText;
}

std::string pointsSaved(Trial& t)
{
    const auto points = t.db().points().read();
    return points ? fmt::format("{} / {}", points->points, points->target) : "no points";
}

/// Pans the map so that the block stands in the middle of the screen, and gives its point there.
Point centreOn(Trial& t, int blockNo)
{
    Group& map = theFarm(t).context().map();
    const Point at = theFarm(t).land().block(blockNo).position;
    map.setPosition(480 - at.x, 270 - at.y);
    return {480, 270};
}

void drag(Trial& t, std::initializer_list<Point> points)
{
    auto at = points.begin();
    t.headless->press(*at);
    t.run(17);
    for (++at; at != points.end(); ++at) {
        t.headless->move(*at);
        t.run(17);
    }
    t.headless->release(*(points.end() - 1));
    t.run(17);
}

/// How many shown pictures have a label that begins so.
int shownFrom(Trial& t, std::string_view start)
{
    int found = 0;
    t.headless->engine().display().forEachShown(
        [&](const DisplayObject& object) { found += object.label().starts_with(start); });
    return found;
}

int count(Trial& t, std::string_view row)
{
    return farm::FarmStore{t.db()}.count(row);
}

/// The sheep in the first place of the sheep farm on block 508, 40 above the farm's picture, which
/// stands 30 above its block.
Point sheepOn508(Trial& t)
{
    const Point farmAt = centreOn(t, 508);
    return {farmAt.x, farmAt.y - 70};
}

bool sheepFed(Trial& t)
{
    for (const auto& animal : t.db().animalFarms().all())
        if (animal.kind == save::Occupant::Sheep && animal.farmBlock == 508)
            return animal.fed;
    return false;
}

/// A purchase on its confirmation page, OK pressed.
Action purchase(std::string_view name, std::string row, std::function<std::string(Trial&)> screenToo = {},
                std::function<std::string(Trial&)> savedToo = {})
{
    return {
        .name = name,
        .prepare =
            [row](Trial& t) {
                enterFarmWith(t, {}, false);
                t.held = std::make_shared<farm::PurchasePage>(t.game(), theFarm(t),
                                                              farm::PurchasePage::Order{row, 1, 50}, [] {});
                t.run(100);
            },
        .perform =
            [](Trial& t) {
                t.headless->tap({100 + 0.8f * 620, 50 + 0.8f * 555});
                t.run(300);
            },
        .screen = [screenToo](Trial& t) { return meterShown(t) + (screenToo ? ", " + screenToo(t) : ""); },
        .saved = [savedToo](Trial& t) { return pointsSaved(t) + (savedToo ? ", " + savedToo(t) : ""); },
        .shortForm = 1};
}

/// A villager's request on its popup, Yes pressed with everything asked for in the store; a horse
/// asked for is the fed one on the horse farm of block 32.
Action barter(std::string_view name, bool withHorse)
{
    int number = 1;
    while (number < farm::BarterRequests::count &&
           (farm::BarterRequests::request(number).horses() > 0) != withHorse)
        ++number;
    return {.name = name,
            .prepare =
                [number, withHorse](Trial& t) {
                    enterFarmWith(
                        t,
                        [&](save::SavedGame& db) {
                            for (const auto& item : farm::BarterRequests::request(number).asked())
                                if (item.row != farm::horseRow)
                                    farm::FarmStore{db}.addToStore(item.row, item.count);
                            if (!withHorse)
                                return;
                            db.farmMap().placeFarm(32, "HORSEFARM");
                            db.animalFarms().place(save::Occupant::Horse, 1, 32);
                            db.animalFarms().feed(save::Occupant::Horse, 1, 32,
                                                  save::Timestamp{std::chrono::seconds{1'700'000'000}});
                        },
                        false);
                    farm::Farm& farm = theFarm(t);
                    farm.fieldPopups().open<farm::BarterPopup>(
                        farm.context(), number,
                        farm::BarterPopup::Trade{
                            .recordHorseSale =
                                [&farm, &t](int horses) {
                                    for (const auto& sale : farm.animalFarms().horsesForSale(horses))
                                        t.db().animalFarms().remove(save::Occupant::Horse, sale.slot,
                                                                    sale.farm->blockNo());
                                },
                            .fedHorses = farm.animalFarms().fedHorses()});
                    t.run(100);
                },
            .perform =
                [](Trial& t) {
                    tapPicture(*t.headless, "assets/buttons/yesBtn.png");
                    t.run(500);
                },
            .screen = meterShown,
            .saved = pointsSaved,
            .shortForm = 1};
}

std::string potteryShown(Trial& t)
{
    const bool working = shownFrom(t, "assets/others/POTTERYANIM1.png") > 0;
    const bool idle = shownFrom(t, "assets/others/POTTERYPLANTfalse.png") > 0;
    return working == idle ? "both or neither" : working ? "working" : "idle";
}

std::string potterySaved(Trial& t)
{
    for (const auto& block : t.db().farmMap().blocks())
        if (block.type == save::BlockType::PotteryPlant)
            return block.state == save::BlockState::On ? "working" : "idle";
    return "no pottery plant";
}

/// The pottery plant bought once on a good disk, and the clock run on in one long frame to just before
/// the batch that `batch` (from 1) credits; the frames after it credit the batches before it.
std::function<void(Trial&)> potteryBefore(int batch)
{
    return [batch](Trial& t) {
        enterFarmWith(t, {}, false);
        t.run(200);
        farm::Farm& farm = theFarm(t);
        ASSERT_TRUE(t.game().act([&] {
            farm::FarmStore{t.db()}.addToStore(farm::potteryPlantRow, 1);
            farm.recordPurchase(farm::potteryPlantRow);
        }));
        farm.showPurchase(farm::potteryPlantRow);
        const Millis upTo{300000.0 * batch - 400};
        t.headless->advance(upTo, upTo);
        t.run(200);
    };
}

/// Trees in the saved layout of the first battle.
std::string battleTreesSaved(Trial& t)
{
    int trees = 0;
    for (const auto& block : t.db().battleMap(3).blocks())
        trees += block.type == save::BlockType::Tree;
    return fmt::format("{} trees", trees);
}

/// Drags the sickle that a tap on the field opens onto the field.
void harvestField(Trial& t, int blockNo)
{
    Group& map = theFarm(t).context().map();
    const Point at = theFarm(t).land().block(blockNo).position;
    map.setPosition(480 - at.x, 270 - at.y);
    const Point field{480, 250};
    t.headless->tap(field);
    t.headless->press({480, 170});
    t.run(17);
    t.headless->move({480, 220});
    t.run(17);
    t.headless->move(field);
    t.run(17);
    t.headless->release(field);
    t.run(1000);
}

std::vector<Action> everyAction()
{
    return {
        settingSwitch("the sound switch", save::ValueFile::Sound, "assets/menu/sfxOnBtn.png",
                      "assets/menu/sfxOffBtn.png"),
        settingSwitch("the music switch", save::ValueFile::Music, "assets/menu/musicOnBtn.png",
                      "assets/menu/musicOffBtn.png"),
        {.name = "a topic help of the guide",
         .prepare = [](Trial& t) { t.held = std::make_shared<ShabariScreen>(t.game()); },
         .perform =
             [](Trial& t) {
                 static_cast<ShabariScreen*>(t.held.get())->createHelpScreen("BEAR");
                 t.run(100);
             },
         .screen = [](Trial& t) { return onOff(shown(*t.headless, "assets/shabari/bear-text.png") > 0); },
         .saved = [](Trial& t) { return onOff(t.db().helpTopics().shown("BEAR")); }},
        {.name = "the win of farm level 1",
         .prepare = [](Trial& t) { t.run(100); },
         .perform = [](Trial& t) { t.answer = LevelWinScreen::saveWin(t.game(), 1); },
         .screen = [](Trial& t) { return std::string{t.answer ? "won" : "not won"}; },
         .saved = [](Trial& t) { return winSaved(t, 1); }},
        {.name = "leaving the farm for the first battle",
         .prepare =
             [](Trial& t) {
                 t.run(1500);
                 t.held = std::make_shared<LevelWinScreen>(
                     t.game(), 2, [] {}, [] {}, [] {});
                 t.run(100);
             },
         .perform =
             [](Trial& t) {
                 // Only until the battle is on its way: its own start help saves an action of its own.
                 t.headless->tap({480, 270});
                 t.run(50);
             },
         .screen =
             [](Trial& t) {
                 return std::string{
                     t.headless->stagero().loadedModule() == LevelWinScreen::firstBattle ? "battle" : "farm"};
             },
         .saved = [](Trial& t) { return std::string{t.db().levels().canPlay(3) ? "battle" : "farm"}; },
         .standIns = {std::string{LevelWinScreen::firstBattle}}},
        {.name = "a harvest on the farm",
         .prepare = enterFarm,
         .perform = [](Trial& t) { harvestField(t, 253); },
         .screen = meterShown,
         .saved = pointsSaved},
        {.name = "sowing a field",
         .prepare = enterFarmAfter([](save::SavedGame& db) {
             for (const int block : {253, 254, 283, 284})
                 db.farmMap().clearCrop(block);
             db.store().setCount(save::Shelf::Crops, "WHEAT SEEDS", 0);
             db.store().setCount(save::Shelf::Crops, "CORN SEEDS", 3);
         }),
         .perform =
             [](Trial& t) {
                 const Point field = centreOn(t, 253);
                 t.headless->tap({field.x, field.y - 20});
                 // Corn is the only seed held, so its icon is the picker's first.
                 drag(t, {{field.x - 40, field.y - 50}, field});
                 t.run(300);
             },
         .screen = [](Trial& t) { return fmt::format("{} sown", shownFrom(t, "assets/Corn/Corn_")); },
         .saved =
             [](Trial& t) {
                 int sown = 0;
                 for (const auto& block : t.db().farmMap().blocks())
                     sown += block.type == save::BlockType::Field && block.has.has_value();
                 return fmt::format("{} sown", sown);
             },
         .shortForm = 1},
        {.name = "feeding a sheep",
         .prepare = enterFarmAfter([](save::SavedGame& db) {
             db.animalFarms().place(save::Occupant::Sheep, 1, 508);
             db.store().setCount(save::Shelf::Crops, "HAY", 1);
         }),
         .perform =
             [](Trial& t) {
                 t.headless->tap(sheepOn508(t));
                 t.run(300);
             },
         .screen =
             [](Trial& t) {
                 return std::string{t.shownAlert("You Fed the SHEEP WITH HAY") ? "fed" : "hungry"};
             },
         .saved = [](Trial& t) { return std::string{sheepFed(t) ? "fed" : "hungry"}; },
         .shortForm = 1},
        {.name = "taking a sheep's blanket",
         .prepare = enterFarmAfter([](save::SavedGame& db) {
             db.animalFarms().place(save::Occupant::Sheep, 1, 508);
             // Fed two minutes before the farm opens, its blanket is ready.
             db.animalFarms().feed(save::Occupant::Sheep, 1, 508,
                                   save::Timestamp{std::chrono::seconds{1'700'000'000 - 120}});
         }),
         .perform =
             [](Trial& t) {
                 const Point sheep = sheepOn508(t);
                 t.headless->tap({sheep.x + 20, sheep.y - 50});
                 t.run(300);
             },
         .screen =
             [](Trial& t) {
                 return std::string{shownFrom(t, "assets/icons/BLANKET-icon.png") > 0 ? "ready" : "taken"};
             },
         .saved = [](Trial& t) { return std::string{sheepFed(t) ? "ready" : "taken"}; },
         .shortForm = 1},
        {.name = "felling a tree",
         .prepare =
             enterFarmAfter([](save::SavedGame& db) { db.store().setCount(save::Shelf::Others, "AXE", 3); }),
         .perform =
             [](Trial& t) {
                 const Point at = centreOn(t, 252);
                 t.headless->tap({at.x, at.y - 35});
                 t.headless->tap({at.x - 50, at.y});
                 t.run(1500);
             },
         .screen = [](Trial& t) { return fmt::format("{} trees", shownFrom(t, "assets/others/Tree")); },
         .saved =
             [](Trial& t) {
                 int trees = 0;
                 for (const auto& block : t.db().farmMap().blocks())
                     trees += block.has.has_value() && block.has->starts_with("Tree");
                 return fmt::format("{} trees", trees);
             },
         .shortForm = 1},
        purchase("buying seeds in the market", "CORN SEEDS"),
        purchase("buying an animal in the market", "SHEEP"),
        purchase(
            "buying an arrow plant in the market", "ARROWPLANT",
            [](Trial& t) { return onOff(shownFrom(t, "assets/others/ARROWPLANTtrue.png") > 0); },
            [](Trial& t) { return onOff(count(t, "ARROWPLANT") > 0); }),
        barter("a villager's barter", false),
        barter("a villager buying a horse", true),
        {.name = "a batch of the pottery plant",
         .prepare = potteryBefore(1),
         .perform = [](Trial& t) { t.run(600); },
         // The utensils go to the store, which shows nothing until it is opened.
         .saved = [](Trial& t) { return fmt::format("{} utensils", count(t, "UTENSIL")); },
         .shortForm = 1},
        {.name = "the last batch of the pottery plant",
         .prepare = potteryBefore(5),
         .perform = [](Trial& t) { t.run(600); },
         .screen = potteryShown,
         .saved = potterySaved,
         .shortForm = 1},
        {.name = "entering the first battle",
         .prepare =
             [](Trial& t) {
                 // Its start help and the interstitial the menu asks for are saves of their own.
                 t.db().helpTopics().markShown("LEVEL3START");
                 t.run(1500);
                 t.db().settings().setAdsDue(false);
             },
         .perform =
             [](Trial& t) {
                 t.headless->stagero().changeSceneWhenIdle({std::string{battle::level3.scene}});
                 t.run(1500);
             },
         // The field is drawn from the battle's own layout; the saved one is written anew at each entry.
         .saved = battleTreesSaved,
         .shortForm = 1},
        {.name = "the win of the first battle",
         .prepare = [](Trial& t) { t.run(1500); },
         .perform =
             [](Trial& t) {
                 auto overlay = std::make_shared<battle::ResultOverlay>(t.game(), battle::level3, [] {});
                 t.held = overlay;
                 overlay->levelCleared();
                 t.run(100);
             },
         // The win shows however its saving went; what is saved is the next battle opened.
         .saved = [](Trial& t) { return std::string{t.db().levels().canPlay(4) ? "open" : "locked"}; },
         .shortForm = 1},
        {.name = "the first run's making of the saved game",
         .seeded = false,
         .firstScene = "",
         .perform =
             [](Trial& t) {
                 t.game().start();
                 t.runUntilScene("scripts.storyboard", 30000);
             },
         .screen =
             [](Trial& t) {
                 return std::string{
                     t.headless->stagero().getCurrScene() == "scripts.storyboard" ? "made" : "not made"};
             },
         .saved = [](Trial& t) { return std::string{t.db().seeded() ? "made" : "not made"}; },
         .retried = true},
    };
}

/// What the next start finds of a documents folder: a copy opened as the game opens its saved game, then
/// closed again.
std::string afterRestart(const std::filesystem::path& documents)
{
    const auto copy = std::filesystem::path{documents}.concat(".restarted");
    copyFolder(documents, copy);
    save::SavedGame::open(copy);
    const std::string found = SavedGameDump{.ignoreChance = true}.of(copy);
    std::filesystem::remove_all(copy);
    return found;
}

std::map<std::string, std::string> settingFiles(const std::filesystem::path& documents)
{
    std::map<std::string, std::string> files;
    for (const auto file :
         {save::ValueFile::Sound, save::ValueFile::Music, save::ValueFile::Level, save::ValueFile::Vibration,
          save::ValueFile::AdsInGameplay, save::ValueFile::Tutorial}) {
        const std::string name{save::OneValueFiles::fileName(file)};
        files[name] = fileBytes(documents / name);
    }
    return files;
}

class FailingWrites : public ::testing::Test {
protected:
    static void SetUpTestSuite() { FailingDisk::install(); }

    /// A seeded game with the settings a first start leaves, made once and copied for every trial.
    const std::filesystem::path& seededFolder()
    {
        if (seeded_.empty()) {
            seeded_ = scratch_.fresh("seeded");
            auto game = startGame(seeded_, true, 1, "loadingscreen");
            game->game().db().settings().applyDefaults();
        }
        return seeded_;
    }

    std::unique_ptr<Trial> prepare(const Action& action, const std::string& name)
    {
        auto trial = std::make_unique<Trial>();
        trial->documents = scratch_.fresh(name);
        if (action.seeded)
            copyFolder(seededFolder(), trial->documents);
        trial->headless = makeGame(trial->documents, action.seeded, 1, [&](SceneTable& table) {
            for (const auto& scene : action.standIns)
                table.add<StandInScene>(scene);
        });
        if (!action.firstScene.empty())
            trial->game().start(action.firstScene);
        if (action.prepare)
            action.prepare(*trial);
        trial->told = false;
        return trial;
    }

    ScratchFolder scratch_;
    std::filesystem::path seeded_;
};

TEST_F(FailingWrites, EveryActionIsToldAndSavedWholeOrNotAtAll)
{
    const SavedGameDump dump{.ignoreChance = true};
    const SavedGameDump databaseOnly{.ignoreChance = true, .databaseOnly = true};
    std::mt19937 chance{9};
    for (const Action& action : everyAction()) {
        SCOPED_TRACE(action.name);
        const auto started = std::chrono::steady_clock::now();
        auto clean = prepare(action, "clean");
        const std::string before = dump.of(clean->documents);
        if (action.screen) {
            ASSERT_EQ(action.screen(*clean), action.saved(*clean)) << "before the action";
        }
        const std::string savedBefore = action.saved(*clean);
        // Counted, never failed: how many writes and syncs the action makes on a good disk.
        FailingDisk::arm(INT_MAX);
        action.perform(*clean);
        const int operations = FailingDisk::operations();
        FailingDisk::disarm();
        ASSERT_FALSE(clean->told) << "the action fails on a good disk";
        const std::string cleanSaved = action.saved(*clean);
        ASSERT_NE(cleanSaved, savedBefore) << "the action saves nothing";
        if (action.screen) {
            ASSERT_EQ(action.screen(*clean), cleanSaved) << "on a good disk";
        }
        const std::string cleanAfter = dump.of(clean->documents);
        const std::string cleanDatabase = databaseOnly.of(clean->documents);
        const auto cleanFiles = settingFiles(clean->documents);
        clean.reset();

        int tries = 0, toldTimes = 0;
        const int resultsBefore = results();
        for (int nth = 1; results() == resultsBefore; ++nth) {
            if (!longForm() && nth > action.shortForm && nth < operations - 1 && chance() % 16 != 0)
                continue;
            SCOPED_TRACE(fmt::format("failing write or sync {} of {}", nth, operations));
            auto trial = prepare(action, "trial");
            // What a kill just as this write or sync came would leave.
            const auto killed = scratch_.fresh("killed");
            FailingDisk::arm(nth, [&] { copyFolder(trial->documents, killed); });
            action.perform(*trial);
            const bool fired = FailingDisk::fired();
            FailingDisk::disarm();
            trial->run(100);
            ++tries;
            toldTimes += trial->told;

            if (action.screen) {
                EXPECT_EQ(action.screen(*trial), action.saved(*trial))
                    << "the screen and the saved game differ";
            }
            const std::string after = dump.of(trial->documents);
            if (!fired) {
                EXPECT_FALSE(trial->told);
                EXPECT_EQ(firstDifference(after, cleanAfter), "");
                break;
            }
            // The next start must find what the player was told, and after a kill at the failed write
            // the action is there whole or not at all.
            const std::string restarted = afterRestart(trial->documents);
            const std::string killedAt = afterRestart(killed);
            EXPECT_EQ(firstDifference(restarted, after), "") << "the next start finds other than was shown";
            if (action.retried) {
                EXPECT_EQ(firstDifference(databaseOnly.of(trial->documents), cleanDatabase), "")
                    << "the game's own retries did not make it whole";
                // A setting whose first writing failed stays unset, and so at its default, until the next
                // start.
                for (const auto& [file, text] : settingFiles(trial->documents))
                    EXPECT_TRUE(text == cleanFiles.at(file) || text == "empty" || text == "(none)")
                        << file << " holds " << text;
            } else {
                if (trial->told) {
                    EXPECT_EQ(firstDifference(after, before), "")
                        << "a failed action left part of itself saved";
                } else {
                    // A failure that costs nothing, as a sync after the action was safely saved, may go
                    // unmentioned.
                    EXPECT_EQ(firstDifference(after, cleanAfter), "") << "the action was lost without a word";
                }
                EXPECT_TRUE(killedAt == before || killedAt == cleanAfter)
                    << "a kill at that moment leaves part of the action: "
                    << firstDifference(killedAt, cleanAfter);
            }
        }
        EXPECT_GT(toldTimes, 0) << "no failed write reached the player";
        const auto took =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
        std::printf("%s: %d writes and syncs, %d tries, told %d times, %lld ms\n",
                    std::string{action.name}.c_str(), operations, tries, toldTimes,
                    static_cast<long long>(took.count()));
    }
}

/// Buying, selling and upgrading towers last only as long as the battle, so a failing disk cannot touch
/// them: none of it writes.
TEST_F(FailingWrites, ABattlesTowersWriteNothing)
{
    Trial t;
    t.documents = scratch_.fresh("battle");
    copyFolder(seededFolder(), t.documents);
    t.headless = makeGame(t.documents, true);
    t.game().start("scripts.menu");
    t.db().helpTopics().markShown("LEVEL3START");
    t.run(1500);
    t.headless->stagero().changeSceneWhenIdle({std::string{battle::level3.scene}});
    t.run(1500);
    auto* scene = dynamic_cast<battle::BattleScene*>(t.headless->stagero().currentScene());
    ASSERT_TRUE(scene && scene->battle());
    battle::Battle& battle = *scene->battle();
    FailingDisk::arm(INT_MAX);
    for (int block = 0; block < 361 && battle.towers().empty(); ++block) {
        battle.tapTile(block);
        battle.buy(*battle.shopRows().front());
        t.run(100);
    }
    const int operations = FailingDisk::operations();
    FailingDisk::disarm();
    EXPECT_EQ(battle.towers().size(), 1u);
    EXPECT_EQ(operations, 0);
}

/// Each step of the first run's making of the saved game, failed at each write in turn: the step is
/// undone whole and reported once, and tried again it ends as it would have on a good disk.
TEST_F(FailingWrites, EverySeedingStepIsUndoneWholeAndResumes)
{
    auto options = [] {
        save::SaveOptions made;
        made.now = [] { return save::Timestamp{std::chrono::seconds{1'700'000'000}}; };
        made.pick = [engine = std::make_shared<std::mt19937>(3)](int low, int high) {
            return std::uniform_int_distribution<int>{low, high}(*engine);
        };
        return made;
    };
    const SavedGameDump dump{.ignoreChance = true, .databaseOnly = true};
    const auto folder = scratch_.path() / "steps";
    auto madeTo = [&](int steps) {
        std::filesystem::remove_all(folder);
        auto opened = save::SavedGame::open(folder, options());
        for (int step = 1; step <= steps; ++step)
            opened.game->seedStep(step);
        return std::move(opened.game);
    };

    std::vector<int> steps;
    for (int step = 1; step <= save::SavedGame::seedingSteps(); ++step)
        // The short form takes the steps unlike the others: the drops, a farm row, the blocks, the
        // trees, the tables of the store and the guide, and the last map, which alone is synced.
        if (longForm() || std::set{1, 2, 3, 33, 35, 38, 44, 45, 53, 54}.contains(step))
            steps.push_back(step);
    int trials = 0;
    for (const int step : steps) {
        SCOPED_TRACE(fmt::format("step {}", step));
        std::string cleanAfter;
        {
            auto game = madeTo(step);
            cleanAfter = dump.of(folder);
        }
        for (int nth = 1;; ++nth) {
            SCOPED_TRACE(fmt::format("failing write or sync {}", nth));
            auto game = madeTo(step - 1);
            int told = 0;
            game->setFailureListener([&](const std::string&) { ++told; });
            const std::string before = dump.of(folder);
            FailingDisk::arm(nth);
            const bool saved = game->seedStep(step);
            const bool fired = FailingDisk::fired();
            FailingDisk::disarm();
            ++trials;
            if (!fired) {
                EXPECT_TRUE(saved);
                EXPECT_EQ(firstDifference(dump.of(folder), cleanAfter), "");
                break;
            }
            EXPECT_EQ(told, saved ? 0 : 1);
            EXPECT_EQ(game->seedingStepsDone(), saved ? step : step - 1);
            EXPECT_EQ(firstDifference(dump.of(folder), saved ? cleanAfter : before), "")
                << "a failed step left part of itself";
            EXPECT_TRUE(game->seedStep(step)) << "the step does not go through again";
            EXPECT_EQ(firstDifference(dump.of(folder), cleanAfter), "");
            if (::testing::Test::HasFailure())
                return;
        }
    }
    std::printf("%zu steps, %d tries\n", steps.size(), trials);
}

} // namespace
} // namespace velmora::robustness
