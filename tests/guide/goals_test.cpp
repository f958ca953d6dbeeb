/*
 * Checks the goals popup and the game help against a headless game. One test calls the rule that
 * picks the goals picture directly; the others open a popup, count drawn pictures by their label
 * and close it through its close button. Where no level is passed in, the farm level comes from
 * the saved game.
 */
#include "guide/game_help.hpp"
#include "guide/goals.hpp"
#include "guide_fixture.hpp"

namespace velmora::testing {
namespace {

using GoalsTest = GuideTest;

TEST_F(GoalsTest, TheGoalsPictureFollowsTheLevel)
{
    struct Case {
        std::optional<int> level;
        std::optional<int> farmLevel;
        int goals;
    };
    // Without a level the farm level decides: farm level 2 gives 2, and an unset one gives 1. A
    // level from 3 to 6 wins over the farm level, and 7 falls back to 3.
    for (const Case& c : {Case{{}, 1, 1}, Case{{}, 2, 2}, Case{{}, {}, 1}, Case{3, 2, 3}, Case{4, 1, 4},
                          Case{5, 1, 5}, Case{6, 1, 6}, Case{7, 1, 3}})
        EXPECT_EQ(Goals::goalsNumber(c.level, c.farmLevel), c.goals)
            << c.level.value_or(0) << " on farm level " << c.farmLevel.value_or(0);
}

TEST_F(GoalsTest, TheFarmShowsItsFarmLevelsGoals)
{
    db().settings().setFarmLevel(2);
    Goals goals{game()};
    goals.createScreen();
    EXPECT_EQ(shown("assets/shabari/level-2-goals-text.png"), 1);
    tapCloseButton();
    EXPECT_FALSE(goals.isCreated());
}

TEST_F(GoalsTest, ABattlesGoalsResumeTheBattleOnceOnClosing)
{
    int resumed = 0;
    Goals goals{game()};
    goals.createScreen(5, [&] { ++resumed; });
    goals.createScreen(5, [&] { resumed += 10; }); // open already: nothing, and no resume
    EXPECT_EQ(shown("assets/shabari/level-5-goals-text.png"), 1);

    tapCloseButton();
    tapCloseButton();
    // The sum tells the callbacks apart: 1 means that the first ran once, while a run of the
    // second would have added 10.
    EXPECT_EQ(resumed, 1);
    EXPECT_FALSE(goals.isCreated());
    goals.destroy1();
    EXPECT_FALSE(goals.isCreated());
}

TEST_F(GoalsTest, TheGameHelpGivesAnUnsetFarmLevelItsDefault)
{
    // The fixture's constructor has applied the defaults by now, so the farm level can be unset
    // only afterwards, by removing its file.
    std::filesystem::remove(headless_.documents() / "level.txt");
    GameHelp help{game()};
    help.createScreen();
    EXPECT_EQ(fileText(save::ValueFile::Level), "1");
    EXPECT_EQ(shown("assets/shabari/shabariBgHappy.png"), 1);
    tapCloseButton();
    EXPECT_FALSE(help.isCreated());
}

} // namespace
} // namespace velmora::testing
