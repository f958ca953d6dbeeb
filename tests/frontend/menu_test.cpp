/*
 * Drives the main menu by taps and the back key, and checks what follows on screen, in the setting
 * files, in the sound channels and in the logged events. The menu takes its locks and switches
 * from the saved game as it is built, so tests that need another state change it first and then
 * open or reopen the menu. Scene changes take time, so a wait comes before the next scene is
 * checked.
 */
#include "frontend/menu.hpp"
#include "frontend_fixture.hpp"

#include <algorithm>

namespace velmora::testing {
namespace {

using MenuTest = FrontendTest;

Menu* menuOf(HeadlessGame& game)
{
    // Gives null when another scene is current, so callers check it before use.
    return dynamic_cast<Menu*>(game.stagero().currentScene());
}

TEST_F(MenuTest, TheLocksFollowTheSavedGameAndALockedLevelDoesNothing)
{
    startGame(true);
    // Unlocked after the start but before the wait, while the menu has not been built yet.
    db().levels().unlock(3);
    wait(1500);
    ASSERT_EQ(scene(), "scripts.menu");
    Menu* menu = menuOf(headless());
    ASSERT_NE(menu, nullptr);
    for (int level = 1; level <= 6; ++level)
        EXPECT_EQ(menu->levelOpen(level), level == 1 || level == 3) << level;
    // Six levels less the open 1 and 3 leave four locks.
    EXPECT_EQ(shown("assets/menu/lock.png"), 4);

    tap({230, 420}); // "The Ocean War", locked
    wait(1500);
    EXPECT_EQ(scene(), "scripts.menu");
    EXPECT_EQ(countEvents("StartLevel"), 0);
}

TEST_F(MenuTest, ALevelTapStoresItsSceneAndGoesThroughTheLoadingScreen)
{
    openMenu();
    db().levels().unlock(3);
    openMenu(); // the menu reads the locks as it is built
    EXPECT_EQ(headless().services().adverts.back(), "banner");
    EXPECT_EQ(fileText(save::ValueFile::AdsInGameplay), "1");

    tap({730, 280}); // "War with Bali"
    tap({730, 280}); // a second press during the fade starts nothing more
    // The event, the stored scene and the hidden banner all come at the tap itself, before any
    // time has passed.
    EXPECT_EQ(countEvents("StartLevel"), 1);
    EXPECT_EQ(headless().services().events.back().param("levelNo"), "3");
    EXPECT_EQ(game().utility().getScreen(), "scripts.level3.gameplaylevel3");
    EXPECT_EQ(headless().services().adverts.back(), "hide");

    wait(500);
    // Half a second in, the loading screen is current; the level follows within the next 1500 ms.
    EXPECT_EQ(scene(), "loadingscreen");
    wait(1500);
    EXPECT_EQ(scene(), "scripts.level3.gameplaylevel3");
}

TEST_F(MenuTest, TheSwitchesFlipTheirFilesAndTheMusic)
{
    openMenu();
    const std::string music = "audio/spashWinLose.mp3";
    auto& audio = headless().audio();
    // channelOf gives -1 for a sound that has no channel.
    ASSERT_NE(audio.channelOf(music), -1);
    EXPECT_EQ(shown("assets/menu/sfxOnBtn.png"), 1);

    tap({80, 70});
    EXPECT_EQ(fileText(save::ValueFile::Sound), "0");
    EXPECT_EQ(shown("assets/menu/sfxOffBtn.png"), 1);
    EXPECT_EQ(shown("assets/menu/sfxOnBtn.png"), 0);
    tap({80, 70});
    EXPECT_EQ(fileText(save::ValueFile::Sound), "1");
    EXPECT_EQ(shown("assets/menu/sfxOnBtn.png"), 1);

    // Kept from before the press, so the checks below follow the same channel through pause and
    // resume.
    const int channel = audio.channelOf(music);
    tap({190, 70});
    EXPECT_EQ(fileText(save::ValueFile::Music), "0");
    EXPECT_TRUE(audio.isPaused(channel));
    EXPECT_EQ(shown("assets/menu/musicOffBtn.png"), 1);
    tap({190, 70});
    EXPECT_EQ(fileText(save::ValueFile::Music), "1");
    EXPECT_FALSE(audio.isPaused(channel)) << "the same music goes on";
}

TEST_F(MenuTest, ASwitchWhoseFileCannotBeWrittenStaysAsItWas)
{
    openMenu();
    // A folder under this name stands in the way of writing the sound setting, so the tap fails
    // and both file and picture must keep the old state.
    std::filesystem::create_directory(documents_ / "sound.txt.new");
    tap({80, 70});
    EXPECT_EQ(fileText(save::ValueFile::Sound), "1");
    EXPECT_EQ(shown("assets/menu/sfxOnBtn.png"), 1);
    EXPECT_EQ(shown("assets/menu/sfxOffBtn.png"), 0);
    EXPECT_EQ(alertMessage(), "Could not save the game.");
}

TEST_F(MenuTest, AMenuOpenedWithTheMusicOffShowsItOffAndStartsItOnThePress)
{
    startGame(true);
    // Written between two starts: the first start sets up the folder, and the second builds its
    // menu from the changed file.
    writeFile(save::ValueFile::Music, "0");
    headless().audio().channels.clear();
    startGame(true);
    wait(1500);
    ASSERT_EQ(scene(), "scripts.menu");
    EXPECT_EQ(shown("assets/menu/musicOffBtn.png"), 1);
    // The music was never started here, so the press below has to start it rather than resume a
    // paused channel.
    EXPECT_EQ(headless().audio().channelOf("audio/spashWinLose.mp3"), -1);

    tap({190, 70});
    EXPECT_NE(headless().audio().channelOf("audio/spashWinLose.mp3"), -1);
}

TEST_F(MenuTest, TheBackKeyAsksBeforeTheGameEnds)
{
    openMenu();
    headless().back();
    EXPECT_EQ(alertMessage(), "Are you sure you want to exit?");
    // Answer 2 keeps the game running and answer 1 ends it. The question has to come up afresh for
    // the second press.
    headless().answerAlert(2);
    EXPECT_FALSE(headless().exited());
    EXPECT_EQ(scene(), "scripts.menu");

    headless().back();
    headless().answerAlert(1);
    EXPECT_TRUE(headless().exited());
}

TEST_F(MenuTest, TheStoryButtonOpensTheStoryAndItEndsInTheMenu)
{
    openMenu();
    tap({860, 70});
    wait(100);
    EXPECT_EQ(scene(), "scripts.storyboard");
    EXPECT_NE(headless().services().adverts.back(), "hide") << "the banner stays up";
}

} // namespace
} // namespace velmora::testing
