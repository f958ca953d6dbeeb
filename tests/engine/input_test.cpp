// Touches and taps by the input rules: what lies under the press, what takes it, drags and shapes.
#include "engine/scroll_view.hpp"
#include "engine/shapes.hpp"
#include "engine/sprite.hpp"
#include "engine_fixture.hpp"

#include <string>

namespace velmora::testing {
namespace {

using Input = EngineTest;

// Adds a square centred on the given point; one added later lies above those already in the group.
Handle<Rect> square(Group& group, Point at, float side = 100)
{
    auto rect = group.add<Rect>(side, side);
    rect->setPosition(at.x, at.y);
    return rect;
}

TEST_F(Input, ATapGoesDownFromTheTopToWhatTookThePressAndNoFurther)
{
    std::string tapped;
    auto map = square(engine.stage(), {200, 200}, 400);
    auto panel = square(engine.stage(), {200, 200});
    auto label = square(engine.stage(), {200, 200});
    // The comma appends the name and then returns false, so the handler records the tap without
    // taking it.
    map->onTap([&](const TapEvent&) { return tapped += "map ", false; });
    panel->onTouch([](const TouchEvent&) { return true; }); // the popup's panel takes the press
    panel->onTap([&](const TapEvent&) { return tapped += "panel ", false; });
    label->onTap([&](const TapEvent&) { return tapped += "label ", false; });
    tap({200, 200});
    // The label lets the tap through. The panel's handler does too, but the panel took the press,
    // so the tap ends there and the map hears nothing.
    EXPECT_EQ(tapped, "label panel ");
}

TEST_F(Input, ATapNeverReachesWhatTheReleaseHasJustOpened)
{
    bool popupTapped = false, buttonTapped = false;
    auto button = square(engine.stage(), {300, 300});
    // The touch handler sees the release before the tap is handed out, so the popup already covers
    // the button by then. The tap still goes to what lay under the press.
    button->onTouch([&](const TouchEvent& event) {
        if (event.phase == Phase::Ended) {
            auto popup = square(engine.stage(), {300, 300}, 300);
            popup->onTap([&](const TapEvent&) { return popupTapped = true; });
        }
        return false;
    });
    button->onTap([&](const TapEvent&) { return buttonTapped = true; });
    tap({300, 300});
    EXPECT_TRUE(buttonTapped);
    EXPECT_FALSE(popupTapped);
}

TEST_F(Input, ADragInAScrollViewGivesItsRowNoTap)
{
    auto list = engine.stage().add<ScrollView>(
        engine, ScrollOptions{.width = 200, .height = 200, .horizontal = false});
    list->setPosition(480, 270);
    int rowTaps = 0;
    for (int i = 0; i < 10; ++i) {
        // Ten rows of 60 make 600 units in a window of 200, which leaves room to scroll.
        auto row = list->content().add<Rect>(200, 60);
        row->setPosition(100, 30 + 60.0f * static_cast<float>(i));
        row->onTap([&](const TapEvent&) { return ++rowTaps, true; });
    }
    press({480, 250});
    // Twelve moves of 5 units carry the finger from 250 up to 190, a drag of 60.
    for (float y = 245; y >= 190; y -= 5)
        engine.touch(Phase::Moved, 0, {480, y});
    release({480, 190});
    EXPECT_EQ(rowTaps, 0);
    // Dragging up makes the position negative. The bound is half the finger's travel, so the test
    // does not pin the exact distance.
    EXPECT_LT(list->scrollPosition().y, -30);

    runTo(3000); // the glide settles
    tap({480, 250});
    // The same press without a drag does reach a row, so the zero above was due to the drag.
    EXPECT_EQ(rowTaps, 1);
}

TEST_F(Input, AScrollViewRemovedWhileItGlidesIsLeftAlone)
{
    auto list = engine.stage().add<ScrollView>(
        engine, ScrollOptions{.width = 200, .height = 200, .horizontal = false});
    list->setPosition(480, 270);
    auto rows = list->content().add<Rect>(200, 1000);
    rows->setPosition(100, 500);
    press({480, 300});
    for (float y = 295; y >= 200; y -= 5)
        engine.touch(Phase::Moved, 0, {480, y});
    release({480, 200});
    // Without a glide under way the removal below would prove nothing.
    ASSERT_TRUE(list->moving());
    list->removeSelf(); // between frames, as a tap on a shop's close button does
    runTo(1000);
    // A handle turns false once its object is gone, and the frames just run must not have touched
    // the removed view.
    EXPECT_FALSE(list);
}

TEST_F(Input, AHiddenObjectThatTakesTouchesTakesTapsToo)
{
    auto area = square(engine.stage(), {300, 300});
    area->visible = false;
    // This flag alone lets an invisible object be hit; clearing it below stops the taps while
    // visible stays false.
    area->hitTestable = true;
    int taps = 0;
    area->onTap([&](const TapEvent&) { return ++taps, true; });
    tap({300, 300});
    EXPECT_EQ(taps, 1);
    area->hitTestable = false;
    tap({300, 300});
    EXPECT_EQ(taps, 1);
}

TEST_F(Input, APolygonIsHitByItsShapeNotItsBox)
{
    // A right triangle: its box's far corner lies outside it.
    auto sail = engine.stage().add<Polygon>(std::vector<Point>{{0, 0}, {100, 0}, {0, 100}});
    sail->setPosition(150, 150); // box from (100, 100) to (200, 200)
    int taps = 0;
    sail->onTap([&](const TapEvent&) { return ++taps, true; });
    // Measured from the box's corner this is (90, 90). The slanted side runs where x + y = 100,
    // and 180 lies beyond it; the later tap at (20, 20) gives 40 and lies inside.
    tap({190, 190});
    EXPECT_EQ(taps, 0);
    tap({120, 120});
    EXPECT_EQ(taps, 1);
}

TEST_F(Input, ANearlyClearObjectIsHitButNotDrawn)
{
    auto cover = square(engine.stage(), {480, 270}, 200);
    cover->alpha = 0.01f;
    int taps = 0;
    cover->onTap([&](const TapEvent&) { return ++taps, true; });
    tap({480, 270});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(engine.display().drawList().empty());
    // The drawing threshold lies between 0.01 and 0.02, and the hit test does not share it.
    cover->alpha = 0.02f;
    EXPECT_EQ(engine.display().drawList().size(), 1u);
}

TEST_F(Input, WithMultitouchOffASecondFingerIsIgnored)
{
    std::vector<int> fingers;
    auto left = square(engine.stage(), {200, 270});
    auto right = square(engine.stage(), {700, 270});
    for (auto* side : {left.get(), right.get()})
        side->onTouch([&](const TouchEvent& event) {
            if (event.phase == Phase::Began)
                fingers.push_back(event.id);
            // Both squares take their touches, so a second finger missing from the list was held
            // back before it reached a handler.
            return true;
        });
    press({200, 270}, 0);
    press({700, 270}, 1);
    EXPECT_EQ(fingers, std::vector<int>{0});
    // Both fingers are lifted so that the second half starts with none down.
    release({200, 270}, 0);
    release({700, 270}, 1);

    engine.input().setMultitouch(true);
    fingers.clear();
    press({200, 270}, 0);
    press({700, 270}, 1);
    EXPECT_EQ(fingers, (std::vector<int>{0, 1}));
}

/// A sheet of two frames side by side, each drawn only on the half that faces the other.
struct TwoFramePictures : velmora::Pictures {
    std::optional<Size> size(const std::string&) override { return Size{200, 100}; }
    // Across the sheet, frame one spans 0 to 0.5 and frame two 0.5 to 1, so the drawn band covers
    // the right half of one and the left half of two.
    float opacityAt(const std::string&, Point uv) override { return uv.x >= 0.25f && uv.x < 0.75f ? 1 : 0; }
};
struct NoFonts : velmora::Fonts {
    Size measure(const std::string&, const TextStyle&) override { return {}; }
};

TEST(MaskedSprite, TakesTouchesOnlyWhereItsFrameIsDrawn)
{
    TwoFramePictures pictures;
    NoFonts fonts;
    Display display{pictures, fonts};
    auto sheep = display.stage().add<MaskedSprite>(
        SpriteSheet{"pen.png", 100, 100, 2},
        std::vector<Sequence>{{.name = "one", .start = 1}, {.name = "two", .start = 2}});
    // Points are measured from the frame's centre: x = 25 is pixel 75 of the sheet, 0.375 across
    // and drawn, while x = -25 is pixel 25, at 0.125 and clear.
    EXPECT_TRUE(sheep->hitsLocal({25, 0}));
    EXPECT_FALSE(sheep->hitsLocal({-25, 0}));
    // Carried on across the sheet this would be pixel 125, a drawn part of frame two, so the
    // frame's own edge has to stop it.
    EXPECT_FALSE(sheep->hitsLocal({75, 0})); // beyond the frame
    sheep->setSequence("two");
    // The same two points now fall at pixels 125 and 175, and the answers swap.
    EXPECT_TRUE(sheep->hitsLocal({-25, 0}));
    EXPECT_FALSE(sheep->hitsLocal({25, 0}));

    auto hero = display.stage().add<MaskedSprite>(SpriteSheet{"pen.png", 100, 100, 2},
                                                  std::vector<Sequence>{{.name = "one", .start = 1}}, 10.0f);
    // The last argument is a reach of 10 units. Drawing starts at x = 0, so -5 is near enough and
    // -25 is not; 55 is within reach of drawn pixels but past the frame's edge at 50.
    EXPECT_TRUE(hero->hitsLocal({-5, 0})) << "within reach of a drawn pixel";
    EXPECT_FALSE(hero->hitsLocal({-25, 0}));
    EXPECT_FALSE(hero->hitsLocal({55, 0})) << "never outside the frame";
}

} // namespace
} // namespace velmora::testing
