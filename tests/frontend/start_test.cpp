/*
 * Follows the game from its start to the story or the menu. A first start fills the saved game
 * step by step while the splash bar runs, and a later one goes straight to the menu. Starting
 * twice on the same folder shows what is kept, what is carried on after an interruption and what
 * is tried again after a failed save.
 */
#include "frontend_fixture.hpp"

#include <SQLiteCpp/Database.h>
#include <array>

namespace velmora::testing {
namespace {

using StartTest = FrontendTest;

constexpr std::array settingFiles{save::ValueFile::Sound,         save::ValueFile::Music,
                                  save::ValueFile::Level,         save::ValueFile::Vibration,
                                  save::ValueFile::AdsInGameplay, save::ValueFile::Tutorial};

void tapThroughTheStory(FrontendTest& test, HeadlessGame& game)
{
    // Each of the six pages gets two seconds before the tap that moves on.
    for (int page = 1; page <= 6; ++page) {
        game.advance(Millis(2000));
        game.tap({480, 270});
    }
    game.advance(Millis(100));
    (void)test;
}

TEST_F(StartTest, AFirstStartMakesTheSavedGameBehindTheBarThenTellsTheStoryAndOpensTheMenu)
{
    startGame();
    wait(100);
    EXPECT_EQ(scene(), "scripts.gamesplash");
    // The setting files are there within the first 100 ms, long before the saved game is complete.
    for (const auto file : settingFiles)
        EXPECT_EQ(fileText(file), "1") << save::OneValueFiles::fileName(file);

    wait(2900); // the bar is still on its way: a first run takes about 3.7 seconds
    EXPECT_EQ(scene(), "scripts.gamesplash");
    EXPECT_FALSE(db().seeded());

    // Brings the total to 4200 ms, past the first run's 3.7 seconds.
    wait(1200);
    EXPECT_EQ(scene(), "scripts.storyboard");
    EXPECT_TRUE(db().seeded());
    EXPECT_EQ(shown("assets/storyboard/screen1.png"), 1);

    tapThroughTheStory(*this, headless());
    EXPECT_EQ(scene(), "scripts.menu");
    EXPECT_EQ(shown("assets/menu/lock.png"), 5) << "only the first farm is open";
}

TEST_F(StartTest, ALaterStartFillsTheBarAndOpensTheMenuKeepingThePlayersSettings)
{
    startGame();
    wait(5000);
    ASSERT_TRUE(db().seeded());
    // The unlocked level and the switched-off music are marks that a second setup would wipe out.
    db().levels().unlock(2);
    writeFile(save::ValueFile::Music, "0");

    startGame();
    // Comes to 1014 ms, much less than a first run takes.
    wait(50 + 54 * 16 + 100);
    EXPECT_EQ(scene(), "scripts.menu");
    EXPECT_EQ(fileText(save::ValueFile::Music), "0");
    EXPECT_EQ(headless().audio().channelOf("audio/spashWinLose.mp3"), -1) << "the music stays off";
    EXPECT_TRUE(db().levels().canPlay(2)) << "nothing made again";
}

TEST_F(StartTest, AFirstRunCutOffGoesOnAtTheNextStartAndStillTellsTheStory)
{
    startGame();
    // Stops the first run partway, well before it is complete.
    wait(1500);
    ASSERT_FALSE(db().seeded());

    startGame();
    wait(4500);
    EXPECT_EQ(scene(), "scripts.storyboard");
    EXPECT_TRUE(db().seeded());
}

TEST_F(StartTest, AStepThatCannotBeSavedIsTriedAgainOnceThePlayerHasBeenTold)
{
    startGame();
    {
        // Another program holds the file, so no step can be saved for now.
        SQLite::Database other{(documents_ / save::SavedGame::fileName).string(), SQLite::OPEN_READWRITE};
        // BEGIN IMMEDIATE takes SQLite's write lock without changing anything, so the game's own
        // writes fail until the rollback.
        other.exec("BEGIN IMMEDIATE");
        wait(1000);
        EXPECT_EQ(alertMessage(), "Could not save the game.");
        EXPECT_EQ(scene(), "scripts.gamesplash");
        other.exec("ROLLBACK");
    }
    // Answered only after the lock is released, so the repeated step can succeed.
    headless().answerAlert(1);
    wait(6000);
    EXPECT_EQ(scene(), "scripts.storyboard");
    EXPECT_TRUE(db().seeded());
}

} // namespace
} // namespace velmora::testing
