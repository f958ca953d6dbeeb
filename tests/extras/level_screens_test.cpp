/*
 * Opens the clear, fail and level select screens on a saved game that each test has prepared, then
 * reads the pictures, texts, sounds and alerts they show. The save has to be arranged before the
 * scene opens, because the screens read or change it while they are built. Taps on their buttons
 * are followed by 100 ms of frames, after which opened_ tells which scene was asked for. Damage to
 * the save is done by SQL through a second connection to the same file.
 */
#include "extras_fixture.hpp"

#include <SQLiteCpp/Database.h>

namespace velmora::extras::test {
namespace {

class LevelScreensTest : public ExtrasTest {
protected:
    /// The saved game's file behind the game's back, as a damaged disk or another program would touch it.
    void sql(const std::string& statement)
    {
        // The connection lasts for this one statement and is closed on return, so it holds no lock
        // when the game goes on.
        SQLite::Database raw(run().documents() / "velmora.db", SQLite::OPEN_READWRITE);
        raw.exec(statement);
    }
    // Makes each UPDATE of a row in LEVELS fail, while reading still works, so a screen can load
    // its levels but not unlock one.
    void refuseLevelWrites()
    {
        sql("CREATE TRIGGER full_disk BEFORE UPDATE ON LEVELS BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    }
};

TEST_F(LevelScreensTest, ClearScreenShowsTheScoreUnlocksTheNextLevelAndLeadsOn)
{
    game().utility().setLevelScore(740);
    game().utility().setLevelStar(2);
    // Level 2 is the one just played, so the screen has to unlock level 3.
    ASSERT_TRUE(game().db().settings().setFarmLevel(2));
    open("scripts.levelClearScreen");

    EXPECT_TRUE(game().db().levels().canPlay(3));
    EXPECT_EQ(shown("assets/clearscreen/star.png").size(), 5u); // three dim, two full
    EXPECT_NE(first("740"), nullptr);
    EXPECT_NE(run().audio().channelOf("audio/menuMusic.mp3"), -1);

    run().tap(centreOf("NEXT"));
    frames(100);
    EXPECT_EQ(opened_, std::vector<std::string>{"scripts.gameplaylevel1"});
    // channelOf gives -1 for a sound that is not playing: leaving the screen must stop its music.
    EXPECT_EQ(run().audio().channelOf("audio/menuMusic.mp3"), -1);
}

TEST_F(LevelScreensTest, ClearScreenOfTheLastLevelOffersNoNext)
{
    // A level flow of two levels, on its second.
    sql("DELETE FROM LEVELS WHERE CAST(LEVELNUMBER AS INTEGER) > 2");
    // With the rows above 2 deleted, there is no level 3 to unlock.
    ASSERT_TRUE(game().db().settings().setFarmLevel(2));
    open("scripts.levelClearScreen");
    EXPECT_EQ(first("NEXT"), nullptr);
    run().tap(centreOf("PLAY AGAIN"));
    frames(100);
    EXPECT_EQ(opened_, std::vector<std::string>{"scripts.gameplaylevel1"});
}

TEST_F(LevelScreensTest, AFailedUnlockIsToldAndOffersNoNext)
{
    // Set before opening, since the unlock is tried while the screen is built.
    refuseLevelWrites();
    open("scripts.levelClearScreen");
    ASSERT_TRUE(engine().alerts().top());
    EXPECT_EQ(engine().alerts().top()->title, "Velmora");
    EXPECT_EQ(engine().alerts().top()->message, "Could not save the game.");
    // The level played here is the first, so the failed write leaves level 2 locked.
    EXPECT_FALSE(game().db().levels().canPlay(2));
    EXPECT_EQ(first("NEXT"), nullptr);
}

TEST_F(LevelScreensTest, FailScreenStingsAndPlaysAgain)
{
    open("scripts.levelFailScreen");
    EXPECT_NE(run().audio().channelOf("audio/level-lost.mp3"), -1);
    for (const char* line : {"Oops", "You got busted", "in this level."})
        EXPECT_NE(first(line), nullptr) << line;
    run().tap(centreOf("PLAY AGAIN"));
    frames(100);
    EXPECT_EQ(opened_, std::vector<std::string>{"scripts.gameplaylevel1"});
}

TEST_F(LevelScreensTest, LevelSelectLaysTilesThreeToARowWithPadlocksOnTheLockedOnes)
{
    // Read from the save, so that the number of padlocks expected follows the stored state and not
    // a fixed figure.
    const auto levels = game().db().levels().all();
    ASSERT_EQ(levels.size(), 6u);
    open("scripts.levelscreen");

    const auto tiles = shown("assets/level.png");
    ASSERT_EQ(tiles.size(), 6u);
    // Columns and rows both stand 100 apart, starting from (60, 160); the fifth tile is the second
    // of the second row, at (160, 260).
    const Point expected[] = {{60, 160}, {160, 160}, {260, 160}, {60, 260}, {160, 260}, {260, 260}};
    for (std::size_t i = 0; i < tiles.size(); ++i)
        EXPECT_EQ(tiles[i]->screenBounds().centre(), expected[i]) << "tile " << i + 1;
    const auto locked = std::count_if(levels.begin(), levels.end(), [](const auto& l) { return !l.open; });
    EXPECT_EQ(static_cast<long>(shown("assets/lock.png").size()), locked);
}

TEST_F(LevelScreensTest, LevelSelectRefusesALockedTileAndPlaysAnOpenOne)
{
    ASSERT_TRUE(game().db().levels().canPlay(1));
    ASSERT_FALSE(game().db().levels().canPlay(2));
    open("scripts.levelscreen");

    // The centre of the second tile, which is locked.
    run().tap({160, 160});
    ASSERT_TRUE(engine().alerts().top());
    EXPECT_EQ(engine().alerts().top()->title, "Velmora");
    EXPECT_EQ(engine().alerts().top()->message, "This Level is Locked");
    EXPECT_EQ(engine().alerts().top()->buttons, std::vector<std::string>{"OK"});
    run().answerAlert(1);
    // Checked after the alert is answered, so neither the tap nor the OK may start the level.
    EXPECT_TRUE(opened_.empty());

    run().tap({60, 160});
    frames(100);
    EXPECT_EQ(opened_, std::vector<std::string>{"scripts.gameplaylevel1"});
}

TEST_F(LevelScreensTest, LevelSelectOnAnUnreadableSavedGameShowsNoTiles)
{
    // Reading the levels now fails, yet the screen must still open with its title.
    sql("DROP TABLE LEVELS");
    open("scripts.levelscreen");
    EXPECT_EQ(run().stagero().getCurrScene(), "scripts.levelscreen");
    EXPECT_TRUE(shown("assets/level.png").empty());
    EXPECT_NE(first("assets/leveltitle.png"), nullptr);
}

TEST_F(LevelScreensTest, LevelSelectTitleSwaysToAndFro)
{
    open("scripts.levelscreen");
    const DisplayObject* title = first("assets/leveltitle.png");
    ASSERT_NE(title, nullptr);
    // It set off as the screen was built, which opening took 100 ms of.
    frames(900);
    // 100 + 900 = 1000 ms after the start the title is at one end of its sway, and 1000 ms later
    // at the other, 10 units away.
    EXPECT_NEAR(title->x, 485, 0.1);
    frames(1000);
    EXPECT_NEAR(title->x, 475, 0.1);
}

} // namespace
} // namespace velmora::extras::test
