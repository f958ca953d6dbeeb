/*
 * Checks the Utility helpers against worked numbers. The geometry and list helpers are static and
 * are called directly; the others are reached through a HeadlessGame, whose frame rate, wall
 * clock, screen or saved game is set before the helper is asked. Each of those tests builds its
 * own game on a fresh documents folder, so a file written or a level unlocked in one test cannot
 * reach another.
 */
#include "support/headless_game.hpp"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

using save::ValueFile;

TEST(UtilityGeometry, IsometricProjectionGoesAndComesBack)
{
    // Across is x - y and down is (x + y) / 2, so {138, 207} gives 138 - 207 = -69 and 345 / 2 =
    // 172.5.
    EXPECT_EQ(Utility::twoDToIso({69, 0}), (Point{69, 34.5f}));
    EXPECT_EQ(Utility::isoTo2D({69, 34.5f}), (Point{69, 0}));
    EXPECT_EQ(Utility::twoDToIso({138, 207}), (Point{-69, 172.5f}));
}

TEST(UtilityGeometry, BoundsThatTouchCollideAndNothingCollidesWithNone)
{
    Group stage;
    auto a = stage.add<Rect>(10, 10);
    auto b = stage.add<Rect>(10, 10);
    b->setPosition(10, 0); // edge to edge
    EXPECT_TRUE(Utility::hasCollided(a.get(), b.get()));
    b->setPosition(10.5f, 0);
    EXPECT_FALSE(Utility::hasCollided(a.get(), b.get()));
    // Moved 3 across, the squares still share 7 units of x, but 20 down leaves a gap of 10:
    // overlap on one axis is not enough.
    b->setPosition(3, 20);
    EXPECT_FALSE(Utility::hasCollided(a.get(), b.get()));
    EXPECT_FALSE(Utility::hasCollided(a.get(), nullptr));
}

TEST(UtilityLists, SpliceRemovesARangeGivenEitherWayRound)
{
    // Positions count from 1 and both ends are removed, so 1 to 3 takes out the first three
    // values.
    for (const auto& [from, to] : {std::pair{3, 1}, std::pair{1, 3}}) {
        std::vector<int> list{1, 2, 3, 4, 5};
        Utility::spliceTable(list, from, to);
        EXPECT_EQ(list, (std::vector{4, 5}));
    }
    std::vector<int> list{1, 2, 3};
    // An end past the list stops at its last value: 2 to 9 removes the second and third of three.
    Utility::spliceTable(list, 2, 9);
    EXPECT_EQ(list, (std::vector{1}));
}

TEST(UtilityLists, SplitKeepsEmptyPiecesButNoneAtTheEnd)
{
    EXPECT_EQ(Utility::splitData("a,,b,", ","), (std::vector<std::string>{"a", "", "b"}));
    EXPECT_EQ(Utility::splitData("PATH", ","), (std::vector<std::string>{"PATH"}));
    EXPECT_TRUE(Utility::splitData("", ",").empty());
}

TEST(UtilityTime, MovementSlowsWithTheFrameRateButNoFurtherThanHalf)
{
    HeadlessGame run;
    // The span grows by 60 / fps: at 45 it is 3000 * 60 / 45 = 4000. At 25 that would be 7200, so
    // the limit of twice the span holds, and it also covers a rate of 0.
    for (const auto& [fps, expected] : {std::pair{60, 3000}, {45, 4000}, {25, 6000}, {0, 6000}}) {
        run.game().screen().setFps(fps);
        EXPECT_DOUBLE_EQ(run.game().utility().getMovementSpeed(Millis(3000)).count(), expected) << fps;
    }
}

TEST(UtilityTime, TimeDiffCountsSecondsOfTheWallClock)
{
    HeadlessGame run;
    const std::int64_t planted = 1'700'000'000;
    run.setWallClock(planted);
    // Moves the wall clock alone and runs no frame, so the 95 seconds cannot come from game time.
    run.passWallTime(95);
    EXPECT_EQ(run.game().utility().getTimeDiff(planted), 95);
}

TEST(UtilityFiles, OneValueFilesReadBackWhatWasWritten)
{
    HeadlessGame run;
    Utility& utility = run.game().utility();
    EXPECT_EQ(utility.getLevelId(), std::nullopt);
    EXPECT_EQ(utility.loadFile(ValueFile::Level), "empty");
    // Nothing has been saved yet, so the file must come from the reads above.
    EXPECT_TRUE(std::filesystem::exists(run.documents() / "level.txt"));
    utility.saveFile(ValueFile::Level, 2);
    EXPECT_EQ(utility.getLevelId(), 2);
    EXPECT_EQ(utility.loadFile(ValueFile::Level), "2");
}

TEST(UtilityLevels, AnUnlockedLevelCanBePlayed)
{
    // Without seeding the saved game's tables would not have been filled here.
    HeadlessGame run(HeadlessGame::Options{.seeded = true});
    Utility& utility = run.game().utility();
    EXPECT_TRUE(utility.canPlayLevel(1));
    EXPECT_FALSE(utility.canPlayLevel(3));
    EXPECT_TRUE(utility.unlockTheLevel(3));
    EXPECT_TRUE(utility.canPlayLevel(3));
    EXPECT_FALSE(utility.canPlayLevel(9));
}

TEST(UtilityPictures, BackgroundsReachOverTheMarginsAndUiPicturesAreHalved)
{
    HeadlessGame run;
    // A window wider than 16:9 shows 60 units of margin on each side.
    run.engine().display().setScreen({-60, 0, 1020, 540}, 0.5f);
    Group& stage = run.engine().stage();
    auto background = run.game().utility().bgImage(stage, "menu/bg");
    EXPECT_EQ(background->path(), "assets/menu/bg.png");
    // The width spans the screen from -60 to 1020, not the 100 units that FakePictures reports for
    // a picture.
    EXPECT_EQ(background->width(), 1080);
    EXPECT_EQ(background->height(), 540);
    auto icon = run.game().utility().uiImage(stage, "menu/play");
    EXPECT_EQ(icon->xScale, 0.5f);
    EXPECT_FALSE(run.game().utility().uiImage(stage, ""));
}

TEST(UtilityScreen, TheLoadingTargetIsKeptUntilReplaced)
{
    HeadlessGame run;
    Utility& utility = run.game().utility();
    EXPECT_EQ(utility.getScreen(), "");
    utility.setScreen("scripts.level3.gameplaylevel3");
    EXPECT_EQ(utility.getScreen(), "scripts.level3.gameplaylevel3");
}

} // namespace
} // namespace velmora::testing
