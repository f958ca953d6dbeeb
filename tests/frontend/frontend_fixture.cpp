/*
 * Runs the front end on a headless game whose saved files live in a temporary folder of the test's
 * own. The folder lasts as long as the fixture while the game can be replaced, so a second
 * startGame sees what the first one saved. Time moves only when a test advances it, and the
 * helpers read the display, files, alerts and logged events at that moment.
 */
#include "frontend_fixture.hpp"

#include "frontend/frontend_scenes.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace velmora::testing {

namespace {

class StandInScene : public Scene {
public:
    explicit StandInScene(const SceneContext& context) : Scene(context) {}
};

void registerAll(SceneTable& table)
{
    // The levels are registered under the scene names the menu opens, so a test can follow a level
    // tap to its end without running a battle.
    frontend::registerScenes(table);
    for (const char* level :
         {"scripts.gameplaylevel1", "scripts.level3.gameplaylevel3", "scripts.level4.gameplaylevel4",
          "scripts.level5.gameplaylevel5", "scripts.level6.gameplaylevel6"})
        table.add<StandInScene>(level);
}

} // namespace

FrontendTest::FrontendTest()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-frontend-XXXXXX").string();
    // mkdtemp creates the folder and overwrites the six X's in place, so pattern holds the real
    // path afterwards.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder for the saved game");
    documents_ = pattern;
}

FrontendTest::~FrontendTest()
{
    // The game goes first so that it no longer uses the folder being removed. The error code keeps
    // a failed removal from throwing out of the destructor.
    headless_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(documents_, ignored);
}

void FrontendTest::startGame(bool seeded)
{
    // The old game must be gone before a new one opens the same folder.
    headless_.reset();
    HeadlessGame::Options options;
    options.scenes = registerAll;
    options.documents = documents_;
    options.seeded = seeded;
    headless_ = std::make_unique<HeadlessGame>(options);
    game().start();
}

void FrontendTest::openMenu()
{
    startGame(true);
    wait(1500);
    // A failed assertion here only leaves this helper; the calling test runs on.
    ASSERT_EQ(scene(), "scripts.menu");
}

bool FrontendTest::waitForScene(std::string_view name, double withinMs)
{
    // The deadline is on the game's clock, not the wall clock.
    const Millis end = headless_->now() + Millis(withinMs);
    while (scene() != name) {
        if (headless_->now() >= end)
            return false;
        wait(1000.0 / 60);
    }
    return true;
}

int FrontendTest::shown(std::string_view label)
{
    int count = 0;
    headless_->engine().display().forEachShown([&](const DisplayObject& object) {
        // Objects faded to almost nothing do not count as shown.
        if (object.label() == label && object.screenAlpha() > 0.01f)
            ++count;
    });
    return count;
}

std::string FrontendTest::fileText(save::ValueFile file)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream in{documents_ / save::OneValueFiles::fileName(file)};
    return {std::istreambuf_iterator<char>{in}, std::istreambuf_iterator<char>{}};
}

void FrontendTest::writeFile(save::ValueFile file, const std::string& text)
{
    std::ofstream{documents_ / save::OneValueFiles::fileName(file)} << text;
}

std::string FrontendTest::alertMessage()
{
    const auto alert = headless_->engine().alerts().top();
    return alert ? alert->message : std::string{};
}

int FrontendTest::countEvents(std::string_view name)
{
    const auto& events = headless_->services().events;
    return static_cast<int>(
        std::count_if(events.begin(), events.end(), [&](const auto& e) { return e.name == name; }));
}

} // namespace velmora::testing
