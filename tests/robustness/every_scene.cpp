/*
 * Builds headless games with the full scene table, finds and taps pictures by label, and manages
 * the folders and environment settings the tests run on. startGame() builds on makeGame(), which
 * fills the table through addEveryScene(). The figures for a test's length come from howMany(),
 * where an explicit count goes before the short or long form.
 */
#include "every_scene.hpp"

#include "battle/battle_scenes.hpp"
#include "extras/extras_scenes.hpp"
#include "farm/farm_scenes.hpp"
#include "frontend/frontend_scenes.hpp"

#include <cstdlib>
#include <stdexcept>
#include <string_view>

namespace velmora::robustness {

void addPlayedScenes(SceneTable& table)
{
    frontend::registerScenes(table);
    farm::registerScenes(table);
    battle::registerScenes(table);
}

void addEveryScene(SceneTable& table)
{
    addPlayedScenes(table);
    extras::registerScenes(table);
}

std::unique_ptr<testing::HeadlessGame> makeGame(const std::filesystem::path& documents, bool seeded,
                                                std::uint32_t seed, std::function<void(SceneTable&)> standIns)
{
    testing::HeadlessGame::Options options;
    options.scenes = [standIns = std::move(standIns)](SceneTable& table) {
        addEveryScene(table);
        if (standIns)
            standIns(table);
    };
    options.documents = documents;
    options.seeded = seeded;
    options.seed = seed;
    return std::make_unique<testing::HeadlessGame>(std::move(options));
}

std::unique_ptr<testing::HeadlessGame> startGame(const std::filesystem::path& documents, bool seeded,
                                                 std::uint32_t seed, const std::string& firstScene)
{
    auto game = makeGame(documents, seeded, seed);
    if (firstScene.empty())
        game->game().start();
    else
        game->game().start(firstScene);
    return game;
}

int shown(testing::HeadlessGame& game, std::string_view label)
{
    int count = 0;
    game.engine().display().forEachShown([&](const DisplayObject& object) {
        // Objects that are all but faded out do not count: an alpha of 0.005 is left out, 0.02 is
        // in.
        if (object.label() == label && object.screenAlpha() > 0.01f)
            ++count;
    });
    return count;
}

bool tapPicture(testing::HeadlessGame& game, std::string_view label)
{
    std::optional<Point> at;
    game.engine().display().forEachShown([&](const DisplayObject& object) {
        // The first match in display order wins. A box from 100 to 140 across and 20 to 60 down
        // gives the point (120, 40).
        if (!at && object.label() == label && object.screenAlpha() > 0.01f) {
            const Box box = object.screenBounds();
            at = Point{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        }
    });
    // The tap waits until the walk is over, because what it sets off may change the objects being
    // walked.
    if (at)
        game.tap(*at);
    return at.has_value();
}

ScratchFolder::ScratchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-robust-XXXXXX").string();
    // mkdtemp writes the chosen name over the six X's in place, so afterwards the pattern is the
    // real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ScratchFolder::fresh(const std::string& name) const
{
    const auto folder = path_ / name;
    // Asking for the same name again empties the folder handed out before.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // The target goes first, so the two folders must differ. Subfolders of the source are not
    // copied.
    std::filesystem::remove_all(to);
    std::filesystem::create_directories(to);
    for (const auto& entry : std::filesystem::directory_iterator(from))
        if (entry.is_regular_file())
            std::filesystem::copy_file(entry.path(), to / entry.path().filename());
}

bool longForm()
{
    const char* form = std::getenv("VELMORA_ROBUSTNESS");
    return form && std::string_view{form} == "long";
}

int scaled(int shortForm, int longFormFigure)
{
    return longForm() ? longFormFigure : shortForm;
}

int howMany(int shortForm, int longFormFigure)
{
    const char* count = std::getenv("VELMORA_ROBUSTNESS_COUNT");
    // A variable set but empty counts as unset; text that does not start with a number makes stoi
    // throw.
    return count && *count ? std::stoi(count) : scaled(shortForm, longFormFigure);
}

std::uint32_t seedOr(std::uint32_t fallback)
{
    const char* seed = std::getenv("VELMORA_ROBUSTNESS_SEED");
    // The cast keeps the low 32 bits: where unsigned long has 64, 4294967297 becomes seed 1.
    return seed && *seed ? static_cast<std::uint32_t>(std::stoul(seed)) : fallback;
}

} // namespace velmora::robustness
