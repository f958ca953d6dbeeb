#pragma once

#include "support/headless_game.hpp"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::robustness {

/// Every scene of the game, as the game's own start puts them in its table.
void addEveryScene(SceneTable& table);
/// The scenes the game itself opens: all but the screens kept aside, which only a jump reaches.
void addPlayedScenes(SceneTable& table);

/// The whole game on the headless test host, on a documents folder that outlives it, not started yet.
/// `standIns` replaces scenes of the table, as a test's stand-in for a scene it leaves out.
std::unique_ptr<testing::HeadlessGame> makeGame(const std::filesystem::path& documents, bool seeded,
                                                std::uint32_t seed = 1,
                                                std::function<void(SceneTable&)> standIns = {});
/// The same, started at its first scene (the splash) or at the one given.
std::unique_ptr<testing::HeadlessGame> startGame(const std::filesystem::path& documents, bool seeded,
                                                 std::uint32_t seed = 1, const std::string& firstScene = {});

/// How many shown pictures or texts carry this label.
int shown(testing::HeadlessGame& game, std::string_view label);
/// Taps the centre of the first shown picture with this label; false when none is shown.
bool tapPicture(testing::HeadlessGame& game, std::string_view label);

/// A fresh folder under the temporary folder, removed with this object.
class ScratchFolder {
public:
    ScratchFolder();
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    /// A new empty folder inside this one.
    std::filesystem::path fresh(const std::string& name) const;

private:
    std::filesystem::path path_;
};

/// Copies every file of one documents folder into another, emptied first.
void copyFolder(const std::filesystem::path& from, const std::filesystem::path& to);

/// Whether the long form of the tests was asked for (VELMORA_ROBUSTNESS=long).
bool longForm();
/// The short form's figure, or the long form's.
int scaled(int shortForm, int longForm);
/// How many events or games a test plays: VELMORA_ROBUSTNESS_COUNT when given, else `scaled`.
int howMany(int shortForm, int longForm);
/// The seed of a test's chance: VELMORA_ROBUSTNESS_SEED when given, so that a long run can be shared
/// between processes that each play other games.
std::uint32_t seedOr(std::uint32_t fallback);

} // namespace velmora::robustness
