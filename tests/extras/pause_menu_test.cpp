/*
 * Opens the pause menu over its scene and taps its rows, then compares the saved settings, the
 * alpha of the labels and the scenes asked for. Each test starts with the menu already open.
 */
#include "extras/pause_menu_scene.hpp"
#include "extras_fixture.hpp"

namespace velmora::extras::test {
namespace {

class PauseMenuTest : public ExtrasTest {
protected:
    void SetUp() override
    {
        open("scripts.pausemenu");
        run().tap(centreOf("PAUSE"));
    }
    // The fade is set on the group around the text, so the parent is asked; the label must be on
    // screen.
    float alphaOf(const std::string& label) { return first(label)->parent()->alpha; }
    // Rows count from 0 and stand 50 apart: row 0 is at about 154.3, row 2 at 254.3.
    Point row(int n) { return {480, 540 / 3.5f + 50.0f * n}; }
};

TEST_F(PauseMenuTest, OpensWithTheSwitchesAsSavedAndEachSwitchSavesBeforeItShows)
{
    ASSERT_TRUE(scene<PauseMenuScene>().menu().isCreated());
    // Files not set yet count as on, and are set so.
    EXPECT_TRUE(game().db().settings().isSet(save::ValueFile::Sound));
    EXPECT_FLOAT_EQ(alphaOf("SFX ON"), 1);
    EXPECT_FLOAT_EQ(alphaOf("SFX OFF"), PauseMenu::hiddenAlpha);

    run().tap(row(2));
    EXPECT_FALSE(game().db().settings().soundOn());
    EXPECT_FLOAT_EQ(alphaOf("SFX ON"), PauseMenu::switchedOffAlpha);
    EXPECT_FLOAT_EQ(alphaOf("SFX OFF"), 1);
    run().tap(row(2));
    EXPECT_TRUE(game().db().settings().soundOn());
    EXPECT_FLOAT_EQ(alphaOf("SFX ON"), 1);

    const std::string music = "audio/spashWinLose.mp3";
    // Music has to be playing before the switch is tapped, or its stopping would prove nothing.
    game().utility().playMusic(music);
    ASSERT_NE(run().audio().channelOf(music), -1);
    run().tap(row(3));
    EXPECT_FALSE(game().db().settings().musicOn());
    EXPECT_FLOAT_EQ(alphaOf("MUSIC OFF"), 1);
    EXPECT_EQ(run().audio().channelOf(music), -1);
}

TEST_F(PauseMenuTest, ResumeClosesTheMenuAndLetsTheGameGoOnAMomentLater)
{
    run().tap(row(0));
    EXPECT_FALSE(scene<PauseMenuScene>().menu().isCreated());
    EXPECT_EQ(first("RESUME"), nullptr);
    // The menu is gone at once, but the game still counts as paused until the frames below have
    // run.
    EXPECT_NE(first("Paused"), nullptr);
    frames(40);
    EXPECT_NE(first("Playing"), nullptr);
}

TEST_F(PauseMenuTest, MenuAndRestartRunTheTeardownThenChangeScene)
{
    run().tap(row(4));
    // The teardown shows its text before any scene is asked for.
    EXPECT_NE(first("Leaving"), nullptr);
    EXPECT_TRUE(opened_.empty());
    frames(150);
    EXPECT_EQ(opened_, std::vector<std::string>{"scripts.menu"});

    open("scripts.pausemenu");
    run().tap(centreOf("PAUSE"));
    run().tap(row(1));
    frames(150);
    // opened_ keeps the entry from the first half of the test, so both scenes are listed.
    EXPECT_EQ(opened_, (std::vector<std::string>{"scripts.menu", "scripts.gameplaylevel1"}));
}

} // namespace
} // namespace velmora::extras::test
