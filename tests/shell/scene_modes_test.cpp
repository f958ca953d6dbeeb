/*
 * Covers the two other ways of showing scenes, a popup over the current scene and a book of pages,
 * together with the lookup of effects and fade colours by name. The fixture enters scene "a"
 * first, so each test with it starts from an idle manager. An open popup makes a change of scene
 * throw, while an open book silently ignores it; closePopUp and turnToScenes lead back to normal
 * changes.
 */
#include "shell/scene_error.hpp"
#include "support/headless_game.hpp"
#include "test_scenes.hpp"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

constexpr Millis ms1{1};

class SceneModesTest : public ::testing::Test {
protected:
    SceneModesTest()
        : run(HeadlessGame::Options{.scenes = [this](SceneTable& table) {
              // These scenes offer no hooks, so the log holds little more than building, going and
              // page starts.
              for (const char* name : {"a", "b", "popup", "page1", "page2", "page3"})
                  addLoggingScene(table, name, log);
          }})
    {
        run.stagero().changeScene("a");
        run.advance(Millis(60), ms1);
    }

    SceneManager& stagero() { return run.stagero(); }

    SceneLog log;
    HeadlessGame run;
};

TEST_F(SceneModesTest, APopupSceneLiesOverTheCurrentOneUntilClosed)
{
    EXPECT_FALSE(stagero().openPopUp("a")); // the current scene cannot be its own popup
    bool closed = false;
    EXPECT_TRUE(stagero().openPopUp("popup", [&closed] { closed = true; }));
    EXPECT_TRUE(log.has("built popup"));
    // Just one popup can be open, and a change of scene has to wait for it to close; both are
    // refused with an exception.
    EXPECT_THROW(stagero().openPopUp("b"), SceneError);
    EXPECT_THROW(stagero().changeScene("b"), SceneError);
    // Closing takes effect at once: the callback has run and the scene is destroyed without any
    // time passing.
    stagero().closePopUp();
    EXPECT_TRUE(closed);
    EXPECT_TRUE(log.has("gone popup"));
    EXPECT_FALSE(stagero().popupOpen());
}

TEST_F(SceneModesTest, BookPagesTurnByDraggingBeyondAFifthOfTheScreen)
{
    stagero().turnToBook();
    stagero().newBookPages({"page1", "page2", "page3"});
    EXPECT_EQ(stagero().getCurrBookPage(), "page1");
    EXPECT_EQ(stagero().getBookPageCount(), 3);
    EXPECT_TRUE(log.has("startPage page1"));
    // While the book is open a change of scene does nothing.
    stagero().changeScene("b");
    EXPECT_FALSE(log.has("built b"));

    // A short drag lets the page fall back.
    run.press({600, 300});
    run.move({500, 300});
    run.release({500, 300});
    run.advance(Millis(250), ms1);
    EXPECT_EQ(stagero().getCurrBookPageNum(), 1);

    run.press({600, 300});
    run.move({300, 300});
    // The finger went from 600 to 300, so the page stands at 300 - 600 = -300.
    EXPECT_EQ(stagero().stageroView().child(0).x, -300); // the page follows the finger
    run.release({300, 300});
    run.advance(Millis(250), ms1);
    EXPECT_EQ(stagero().getCurrBookPageNum(), 2);
    EXPECT_TRUE(log.has("startPage page2"));

    // Pages are counted from 1, so 3 is the last of the three.
    stagero().goToPage(3, true);
    run.advance(Millis(450), ms1);
    EXPECT_EQ(stagero().getCurrBookPage(), "page3");

    // Leaves the book; from here changeScene works again.
    stagero().turnToScenes();
    stagero().changeScene("b");
    run.advance(Millis(60), ms1);
    EXPECT_EQ(stagero().getCurrScene(), "b");
}

TEST(FadeColour, NamesGiveTheirColoursAndAnythingElseBlack)
{
    // No name at all gives white, while an unknown name gives black. Upper and lower case make no
    // difference.
    EXPECT_EQ(fadeColourNamed(std::nullopt), colors::white);
    EXPECT_EQ(fadeColourNamed("YeLLow"), (Color{1, 1, 0, 1}));
    EXPECT_EQ(fadeColourNamed("pink"), (Color{1, 0, 1, 1}));
    EXPECT_EQ(fadeColourNamed("mauve"), colors::black);
    EXPECT_EQ(effectNamed("fade"), Effect::Fade);
    EXPECT_EQ(effectNamed("sparkle"), Effect::None);
}

} // namespace
} // namespace velmora::testing
