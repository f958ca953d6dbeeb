// A disk that fails the first write or sync of an action, then the second, and so on until the action
// goes through untouched. Each time the player must hear of it, and what the screen shows must be what
// the saved game holds: the action is saved whole, or nothing of it is.
#include "engine/text.hpp"
#include "every_scene.hpp"
#include "failing_disk.hpp"
#include "farm/farm.hpp"
#include "farm/farm_scene.hpp"
#include "farm/land/farm_land.hpp"
#include "guide/level_win_screen.hpp"
#include "guide/shabari_screen.hpp"
#include "save/seed_data.hpp"
#include "saved_game_dump.hpp"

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

    ~Trial()
    {
        held.reset();
        headless.reset();
    }
    Game& game() { return headless->game(); }
    save::SavedGame& db() { return game().db(); }

    /// Runs frames, pressing OK on each save alert as a player would and noting that they were told.
    void run(double ms)
    {
        for (double gone = 0; gone < ms; gone += 1000.0 / 60) {
            const auto alert = headless->engine().alerts().top();
            if (alert && alert->message == saveFailure) {
                told = true;
                headless->answerAlert(1);
            }
            headless->advance(Millis(1000.0 / 60));
        }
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
    std::function<std::string(Trial&)> screen;
    std::function<std::string(Trial&)> saved;
    /// The game tries again by itself until the save goes through.
    bool retried = false;
    /// Scenes the action leads to, in stand-ins that save nothing of their own.
    std::vector<std::string> standIns;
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

/// The farm as a new game leaves it once the guide has met the player, its first corn ripe.
void enterFarm(Trial& t)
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
    t.headless->stagero().changeSceneWhenIdle({std::string{farm::FarmScene::sceneName}});
    t.run(1500);
    t.headless->passWallTime(61);
    t.run(61000);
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
        auto clean = prepare(action, "clean");
        const std::string before = dump.of(clean->documents);
        ASSERT_EQ(action.screen(*clean), action.saved(*clean)) << "before the action";
        const std::string savedBefore = action.saved(*clean);
        action.perform(*clean);
        ASSERT_FALSE(clean->told) << "the action fails on a good disk";
        const std::string cleanSaved = action.saved(*clean);
        ASSERT_NE(cleanSaved, savedBefore) << "the action saves nothing";
        const std::string cleanAfter = dump.of(clean->documents);
        const std::string cleanDatabase = databaseOnly.of(clean->documents);
        const auto cleanFiles = settingFiles(clean->documents);
        clean.reset();

        int tries = 0, toldTimes = 0;
        const int resultsBefore = results();
        for (int nth = 1; results() == resultsBefore; ++nth) {
            // The short form tries the first ten writes of a long action, then one in every few.
            if (!longForm() && nth > 10 && chance() % 16 != 0)
                continue;
            SCOPED_TRACE(fmt::format("failing write or sync {}", nth));
            auto trial = prepare(action, "trial");
            FailingDisk::arm(nth);
            action.perform(*trial);
            const bool fired = FailingDisk::fired();
            FailingDisk::disarm();
            trial->run(100);
            ++tries;
            toldTimes += trial->told;

            EXPECT_EQ(action.screen(*trial), action.saved(*trial)) << "the screen and the saved game differ";
            const std::string after = dump.of(trial->documents);
            if (!fired) {
                EXPECT_FALSE(trial->told);
                EXPECT_EQ(firstDifference(after, cleanAfter), "");
                break;
            }
            if (action.retried) {
                EXPECT_EQ(firstDifference(databaseOnly.of(trial->documents), cleanDatabase), "")
                    << "the game's own retries did not make it whole";
                // A setting whose first writing failed stays unset, and so at its default, until the next
                // start.
                for (const auto& [file, text] : settingFiles(trial->documents))
                    EXPECT_TRUE(text == cleanFiles.at(file) || text == "empty" || text == "(none)")
                        << file << " holds " << text;
            } else if (trial->told) {
                EXPECT_EQ(firstDifference(after, before), "") << "a failed action left part of itself saved";
            } else {
                // A failure that costs nothing, as a sync after the action was safely saved, may go
                // unmentioned.
                EXPECT_EQ(firstDifference(after, cleanAfter), "") << "the action was lost without a word";
            }
        }
        EXPECT_GT(toldTimes, 0) << "no failed write reached the player";
        std::printf("%s: %d tries, told %d times\n", std::string{action.name}.c_str(), tries, toldTimes);
    }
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
