// Objects, timers and transitions end with their owners, and nothing fires on what has gone.
#include "engine/shapes.hpp"
#include "engine_fixture.hpp"

namespace velmora::testing {
namespace {

using Lifetimes = EngineTest;

TEST_F(Lifetimes, HandlesEmptyWhenTheirObjectOrItsGroupIsRemoved)
{
    // The listener for removal is the handle itself: the test removes `layer` alone, so `tile` can
    // only empty through its parent, while `other`, which sits directly on the stage, has to stay
    // valid.
    auto layer = engine.stage().add<Group>();
    auto tile = layer->add<Rect>(10, 10);
    Handle<DisplayObject> other = engine.stage().add<Rect>(10, 10);
    ASSERT_TRUE(tile);
    layer->removeSelf();
    EXPECT_FALSE(layer);
    EXPECT_FALSE(tile);
    EXPECT_TRUE(other);
    other->removeSelf();
    EXPECT_FALSE(other);
    runTo(20); // the memory goes at the end of the frame; the handles stay empty after it
    EXPECT_FALSE(tile);
}

TEST_F(Lifetimes, AListenerMayRemoveItsOwnObjectAndReadItAfterwards)
{
    auto crate = engine.stage().add<Rect>(50, 50);
    crate->setPosition(100, 100);
    float seenAfterRemoval = 0;
    // The raw pointer is captured because the handle `crate` is empty as soon as the object is
    // removed, and the listener still has to read `x` after that.
    crate->onTap([&, self = crate.get()](const TapEvent&) {
        self->removeSelf();
        seenAfterRemoval = self->x; // still there until the frame ends; the sanitizer catches any early free
        return true;
    });
    tap({100, 100});
    EXPECT_EQ(seenAfterRemoval, 100);
    EXPECT_FALSE(crate);
    EXPECT_TRUE(engine.input().objectsAt({100, 100}).empty());
}

TEST_F(Lifetimes, FrameListenersMayCancelThemselvesWhileTheyRun)
{
    int runs = 0;
    // The subscription is declared before it is assigned so that the callback can reach it by
    // reference and cancel it from inside its own call.
    Subscription listener;
    listener = engine.onFrame([&] {
        ++runs;
        listener.cancel();
    });
    runTo(100);
    EXPECT_EQ(runs, 1);
}

TEST_F(Lifetimes, OwnersEndTheirTimersAndTransitions)
{
    auto bird = engine.stage().add<Rect>(10, 10);
    bool fired = false, completed = false;
    {
        // Both owners live in this inner scope and are destroyed before a frame has run. The bird
        // and the two flags outlive them, so only the end of the owners can stop the callbacks.
        Timers timers(engine.scheduler());
        Transitions transitions(engine.transitionRunner());
        timers.after(Millis(50), [&] { fired = true; });
        transitions.to(bird, Tween{.time = Millis(50), .x = 300, .onComplete = [&] { completed = true; }});
    }
    runTo(200);
    EXPECT_FALSE(fired);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.scheduler().size(), 0u);
    EXPECT_EQ(engine.transitionRunner().size(), 0u);
    EXPECT_EQ(bird->x, 0);
}

TEST_F(Lifetimes, ATransitionEndsWithItsTarget)
{
    Transitions transitions(engine.transitionRunner());
    auto arrow = engine.stage().add<Rect>(10, 10);
    bool completed = false;
    transitions.to(arrow, Tween{.time = Millis(500), .x = 300, .onComplete = [&] { completed = true; }});
    runTo(100);
    // Shows that the transition was under way at 100 of its 500 ms, so the removal below
    // interrupts a running one.
    EXPECT_GT(arrow->x, 0);
    arrow->removeSelf();
    runTo(1000);
    EXPECT_FALSE(completed);
    EXPECT_EQ(engine.transitionRunner().size(), 0u);
}

} // namespace
} // namespace velmora::testing
