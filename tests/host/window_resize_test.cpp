// A window that changes shape while a scene runs: the scene stays whole, scaled evenly with black bars
// beside it, taps still land where it is drawn, and the next scene built is laid out for the new shape.
#include "host/letterbox.hpp"
#include "host/test_scene.hpp"
#include "shell/game.hpp"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

using host::Letterbox;
using host::ScreenFit;
using host::WindowSize;

// Compares edge by edge within a thousandth of a unit, since the boxes come out of float
// divisions; what names the failing case.
void expectBox(const Box& actual, const Box& expected, const std::string& what)
{
    EXPECT_NEAR(actual.left, expected.left, 1e-3) << what;
    EXPECT_NEAR(actual.top, expected.top, 1e-3) << what;
    EXPECT_NEAR(actual.right, expected.right, 1e-3) << what;
    EXPECT_NEAR(actual.bottom, expected.bottom, 1e-3) << what;
}

TEST(WindowResize, AKeptBoxFitsWholeIntoTheNewWindowWithBarsAndTapsLandWhereItIsDrawn)
{
    struct Case {
        const char* what;
        Box kept;
        WindowSize window;
        float pixelsPerUnit;
        int left, top, width, height; // the box's area in the drawable
    };
    // The expected numbers follow from the smaller of the two scales. For the first case 1152 /
    // 960 = 1.2 and 720 / 540 = 1.33, so 1.2 wins, the height is 540 * 1.2 = 648 and the bars
    // share the other 72 pixels, 36 each. In the second, 540 * 0.75 = 405 leaves 315, and half of
    // that is cut from 157.5 to 157.
    const Case cases[] = {
        {"the plain screen, maximised on a 16:10 desktop",
         {0, 0, 960, 540},
         {1152, 720, 1152, 720},
         1.2f,
         0,
         36,
         1152,
         648},
        {"a wide window's box in a squarer one",
         {-160, 0, 1120, 540},
         {960, 720, 960, 720},
         0.75f,
         0,
         157,
         960,
         405},
        {"a tall window's box in a wide one",
         {0, -90, 960, 630},
         {1920, 1080, 1920, 1080},
         1.5f,
         240,
         0,
         1440,
         1080},
        {"on a dense screen, two pixels a point",
         {0, 0, 960, 540},
         {2304, 1440, 1152, 720},
         2.4f,
         0,
         72,
         2304,
         1296},
    };
    for (const Case& c : cases) {
        const Letterbox fit = Letterbox::fit(c.kept, c.window);
        expectBox(fit.visible, c.kept, c.what);
        EXPECT_NEAR(fit.pixelsPerUnit, c.pixelsPerUnit, 1e-4) << c.what;
        EXPECT_EQ((std::vector{fit.areaLeft, fit.areaTop, fit.areaWidth, fit.areaHeight}),
                  (std::vector{c.left, c.top, c.width, c.height}))
            << c.what;
        // The mouse at the area's corners touches the box's corners; on a bar it touches nothing of it.
        const float pixelsPerPoint = static_cast<float>(c.window.pixelWidth) / c.window.pointWidth;
        // The mouse reports points while the areas are in pixels, so positions are divided first.
        // On the dense screen 2304 / 1152 gives 2 pixels a point.
        const auto logical = [&](float pixelX, float pixelY) {
            return fit.toLogical(pixelX / pixelsPerPoint, pixelY / pixelsPerPoint);
        };
        const Point topLeft = logical(c.left, c.top);
        const Point bottomRight = logical(c.left + c.width, c.top + c.height);
        // This also ties toLogical to the whole-pixel offset: in the second case counting from
        // 157.5 instead of 157 would miss the top edge by about 0.67 units.
        expectBox({topLeft.x, topLeft.y, bottomRight.x, bottomRight.y}, c.kept, c.what);
        // Only a case with side bars has a place to test here. In the third case the middle of the
        // left bar is pixel 120, and (120 - 240) / 1.5 puts it at x = -80, left of the box.
        if (c.left > 0) {
            EXPECT_LT(logical(c.left / 2.0f, c.top + c.height / 2.0f).x, c.kept.left) << c.what;
        }
        if (c.top > 0) {
            EXPECT_LT(logical(c.left + c.width / 2.0f, c.top / 2.0f).y, c.kept.top) << c.what;
        }
        // A tap where a button is drawn reaches the button.
        const Point button{240, 270};
        const Point drawn = fit.toPixels(button);
        // toPixels counts from the corner of the area, not of the window, so the bars are added
        // back. In the first case the button is drawn at (288, 324) in the area and tapped at
        // (288, 360) in the window.
        const Point tapped = logical(drawn.x + fit.areaLeft, drawn.y + fit.areaTop);
        EXPECT_NEAR(tapped.x, button.x, 1e-3) << c.what;
        EXPECT_NEAR(tapped.y, button.y, 1e-3) << c.what;
    }
    // A box fitted to the window's own shape fills it, with no bars.
    const Letterbox whole = Letterbox::fit(1152, 720, 1152, 720);
    // At 1.2 pixels a unit, 720 pixels are 600 units high, 60 more than the plain screen. They are
    // shared above and below, so the box runs from -30 to 570.
    expectBox(whole.visible, {0, -30, 960, 570}, "the whole window");
    EXPECT_EQ((std::vector{whole.areaLeft, whole.areaTop, whole.areaWidth, whole.areaHeight}),
              (std::vector{0, 0, 1152, 720}));
}

TEST(WindowResize, TheRunningScenesBoxIsKeptUntilTheNextIsLaidOut)
{
    ScreenFit fit({1280, 720, 1280, 720});
    expectBox(fit.laidOut(), {0, 0, 960, 540}, "at the start");
    // A resize refits the letterbox around the old box at once but leaves the box alone, so
    // whatever was laid out in it keeps its coordinates.
    fit.resize({1152, 720, 1152, 720});
    expectBox(fit.laidOut(), {0, 0, 960, 540}, "after the window changed shape");
    EXPECT_EQ(fit.letterbox().areaTop, 36);
    // The answer tells whether the box changed. Now that it has the window's shape, the bars are
    // gone: the top returns to 0 and the height to all 720 pixels.
    EXPECT_TRUE(fit.layOutAnew());
    expectBox(fit.laidOut(), {0, -30, 960, 570}, "for the next scene");
    EXPECT_EQ(fit.letterbox().areaTop, 0);
    EXPECT_EQ(fit.letterbox().areaHeight, 720);
    EXPECT_FALSE(fit.layOutAnew()) << "the same window gives the same box";
}

/// A scene that writes down the margins it was built with, as the scenes that hug the edges read them.
class MarginScene : public Scene {
public:
    MarginScene(const SceneContext& context, std::vector<std::string>& log) : Scene(context)
    {
        Game& game = context.game;
        // The entry is written during construction, so the log shows the screen as it was when the
        // scene was built. The origin is the margin's size: a box that starts at y = -30 is logged
        // as 30.
        log.push_back(context.name + " " + std::to_string(static_cast<int>(game.screen().origX())) + "," +
                      std::to_string(static_cast<int>(game.screen().origY())));
    }
};

/// The shell's game with a few such scenes, its screen fitted as the window host fits it.
class MarginGame : public RunningGame {
public:
    MarginGame(LaunchContext& context, ScreenFit& fit, std::vector<std::string>& log)
    {
        for (const char* name : {"a", "b", "popup", "page1", "page2"})
            scenes_.add(name, [&log](const SceneContext& scene) {
                // This runs whenever the table builds a scene, long after the loop is over; it
                // therefore holds the log by reference and no loop variable.
                return std::make_unique<MarginScene>(scene, log);
            });
        Display& display = context.engine.display();
        GameSetup setup{.engine = context.engine,
                        .wallClock = context.wallClock,
                        .random = context.random,
                        .documents = context.documents,
                        .layOutForWindow =
                            [&fit, &display] {
                                // The new box must be taken before the display is told of it. The
                                // display also wants units a pixel, the inverse of the letterbox's
                                // scale: 1 / 1.2 for a window 1152 wide.
                                fit.layOutAnew();
                                display.setScreen(fit.laidOut(), 1 / fit.letterbox().pixelsPerUnit);
                            },
                        .resources = context.resources};
        // The saved game has to be opened first, because the next line moves setup away.
        auto opened = Game::openSavedGame(setup);
        game_ = std::make_unique<Game>(std::move(setup), std::move(opened.game), scenes_);
    }
    Game* game() override { return game_.get(); }

private:
    // Declared before the game, so the table is built first and destroyed last.
    SceneTable scenes_;
    std::unique_ptr<Game> game_;
};

TEST(WindowResize, EachSceneBuiltIsLaidOutForTheWindowAsItIsThenAndAPopupForTheSceneBeneathIt)
{
    TestResources resources;
    // The fit and the log stand before the host because the game inside it keeps references to
    // both.
    ScreenFit fit({1280, 720, 1280, 720});
    std::vector<std::string> log;
    host::HeadlessHost host({.resources = resources.folder()}, [&](LaunchContext& context) {
        return std::make_unique<MarginGame>(context, fit, log);
    });
    Game& game = *host.game()->game();
    const auto resize = [&](int width, int height) {
        fit.resize({width, height, width, height});
        // As after a resize of a real window, the display gets the kept box with its new scale.
        // Nothing is laid out anew here; that is left to the game's layOutForWindow.
        host.engine().display().setScreen(fit.laidOut(), 1 / fit.letterbox().pixelsPerUnit);
    };
    SceneManager& stagero = game.stagero();
    stagero.changeScene("a");
    host.wait(Millis(500));
    resize(1152, 720); // maximised on a 16:10 desktop
    EXPECT_EQ(game.screen().origY(), 0) << "the running scene keeps its margins";
    // The popup is built after the resize and still logs 0,0, since it has to match scene a
    // underneath. Scene b, changed to next, is the first to log the new margin of 30.
    stagero.openPopUp("popup");
    stagero.closePopUp();
    stagero.changeScene("b");
    host.wait(Millis(500));
    EXPECT_EQ(game.screen().origY(), 30);
    // At 540 pixels high the scale is 1, so the window is 1280 units wide: 320 more than 960, or
    // 160 on each side.
    resize(1280, 540);
    stagero.turnToBook();
    stagero.newBookPages({"page1", "page2"});
    host.wait(Millis(100));
    // Comparing the whole log also shows that each scene was built once and in this order.
    EXPECT_EQ(log, (std::vector<std::string>{"a 0,0", "popup 0,0", "b 0,30", "page1 160,0", "page2 160,0"}));
}

} // namespace
} // namespace velmora::testing
