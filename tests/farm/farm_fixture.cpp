/*
 * Creates a new game's save in a temporary folder, runs the seeding steps in order, and removes
 * the folder afterwards.
 */
#include "farm_fixture.hpp"

#include <cstdlib>

namespace velmora::farm::test {

SavedFarmTest::SavedFarmTest()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-farm-XXXXXX").string();
    // mkdtemp writes the final name into pattern itself.
    folder_ = ::mkdtemp(pattern.data());
    // Shared so that copies of pick go on with one count; successive picks from 2 to 4 give 2, 3,
    // 4, 2.
    auto turn = std::make_shared<int>(0);
    auto opened = save::SavedGame::open(
        folder_, {.now = [] { return seedTime; },
                  .pick = [turn](int low, int high) { return low + (*turn)++ % (high - low + 1); }});
    EXPECT_TRUE(opened.game) << opened.error;
    save_ = std::move(opened.game);
    for (int step = 1; step <= save::SavedGame::seedingSteps(); ++step)
        EXPECT_TRUE(save_->seedStep(step));
}

SavedFarmTest::~SavedFarmTest()
{
    // The save is closed before its folder is deleted.
    save_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

} // namespace velmora::farm::test
