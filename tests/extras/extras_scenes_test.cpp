/*
 * Opens the extras' screens one after another in a single game and leaves each again, by a change
 * of scene in one test and by the back key in the other. Since the game is shared by the rounds,
 * whatever a screen left behind would carry over into the next.
 */
#include "extras_fixture.hpp"

namespace velmora::extras::test {
namespace {

using ExtrasScenesTest = ExtrasTest;

TEST_F(ExtrasScenesTest, EveryScreenStopsWhatItStartedWhenItIsLeft)
{
    open("elsewhere");
    frames(500);
    const int timers = timersRunning(), transitions = transitionsRunning();
    for (const char* name :
         {"scripts.levelClearScreen", "scripts.levelFailScreen", "scripts.levelscreen", "scripts.gameplay",
          "scripts.pausemenu", "scripts.aboutus", "scripts.help", "scripts.inGameHelp", "horizontalscroll",
          "scripts.gameeffects", "scripts.particleeffect"}) {
        open(name);
        ASSERT_EQ(run().stagero().getCurrScene(), name);
        // Into the middle of whatever the screen does: glides, growth, snow, the title's sway.
        run().tap({480, 300});
        frames(400);
        open("elsewhere");
        frames(500);
        EXPECT_EQ(timersRunning(), timers) << name;
        EXPECT_EQ(transitionsRunning(), transitions) << name;
        EXPECT_TRUE(engine().alerts().empty()) << name;
    }
}

TEST_F(ExtrasScenesTest, TheBackKeyLeadsFromEveryPlainScreenToTheMenu)
{
    for (const char* name : {"scripts.aboutus", "scripts.help", "scripts.inGameHelp", "horizontalscroll",
                             "scripts.gameeffects", "scripts.particleeffect"}) {
        open(name);
        frames(30);
        run().back();
        // Gives the change to the menu time to finish before the scene's name is read.
        frames(120);
        EXPECT_EQ(run().stagero().getCurrScene(), "scripts.menu") << name;
    }
}

} // namespace
} // namespace velmora::extras::test
