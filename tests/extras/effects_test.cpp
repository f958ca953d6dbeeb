/*
 * Drives the hit and snow effects directly on objects the tests put on the stage, without opening
 * the screens that use them. Each test starts an effect, runs the clock by hand and reads
 * positions, handles and the number of running transitions. Those counts are compared with a value
 * taken beforehand, so they show whether an effect has restarted or left something running.
 */
#include "extras/game_effects.hpp"
#include "extras/particle_effect.hpp"
#include "extras_fixture.hpp"

namespace velmora::extras::test {
namespace {

class EffectsTest : public ExtrasTest {
protected:
    // Returned as a handle so that a test can see it empty once an effect removes the piece.
    Handle<Image> piece(Point at)
    {
        auto image = engine().stage().add<Image>("assets/icons/CORN-icon.png");
        image->setPosition(at.x, at.y);
        return image;
    }
};

TEST_F(EffectsTest, AHitLiftsAndFadesThePieceThenRemovesIt)
{
    GameEffects effects(engine());
    for (bool direct : {true, false}) {
        auto target = piece({100, 100});
        if (direct)
            effects.applyDirectBubbleEffect(target);
        else
            effects.applyIndirectBubbleEffect(target);
        // At 220 ms the piece has risen 50 pixels and faded but still exists; within the next 20
        // ms it is gone. Both kinds of hit keep to the same times.
        frames(220);
        ASSERT_TRUE(target);
        EXPECT_NEAR(target->y, 50, 0.5);
        EXPECT_NEAR(target->alpha, GameEffects::hitAlpha, 0.01);
        frames(20);
        EXPECT_FALSE(target);
    }
}

TEST_F(EffectsTest, AHitOnAPieceAlreadyGoneDoesNothing)
{
    GameEffects effects(engine());
    auto target = piece({100, 100});
    target->removeSelf();
    // Counted after the removal, so a difference could only come from the two calls below.
    const int timers = timersRunning(), transitions = transitionsRunning();
    effects.applyIndirectBubbleEffect(target);
    effects.applyCollidedBubbleEffect(target, {1, 0});
    EXPECT_EQ(timersRunning(), timers);
    EXPECT_EQ(transitionsRunning(), transitions);
}

TEST_F(EffectsTest, ABumpKnocksThePieceAsideAndBackToExactlyWhereItStood)
{
    GameEffects effects(engine());
    auto target = piece({100, 100});
    // The direction is scaled by 10 pixels: (1, -1) takes the piece from (100, 100) to (110, 90).
    effects.applyCollidedBubbleEffect(target, {1, -1});
    frames(110);
    EXPECT_NEAR(target->x, 110, 0.1);
    EXPECT_NEAR(target->y, 90, 0.1);
    // A second knock while it is still out comes back to the same place.
    effects.applyCollidedBubbleEffect(target, {1, 0});
    frames(400);
    // Compared exactly. An effect that took the piece's place at the second knock as its home
    // would end at (110, 90).
    EXPECT_EQ(target->position(), (Point{100, 100}));
}

TEST_F(EffectsTest, SnowFallsFromAboveAndComesBackInAtTheTop)
{
    const int before = transitionsRunning();
    ParticleEffect effect(game());
    auto world = engine().stage().add<Group>();
    auto snow = effect.createSnowEffect(*world, world);
    ASSERT_EQ(snow->numChildren(), 200u);
    for (std::size_t i = 0; i < snow->numChildren(); ++i) {
        const auto& flake = dynamic_cast<const Image&>(snow->child(i));
        EXPECT_TRUE(flake.path().starts_with("ui/snowparticle/SnowParticle")) << flake.path();
        EXPECT_GE(flake.width(), 15);
        EXPECT_LE(flake.height(), 30);
        EXPECT_GE(flake.y, -1080);
        EXPECT_LE(flake.y, 540);
    }
    // Every flake has landed at least once and set off again from the top.
    frames(16100);
    EXPECT_EQ(snow->numChildren(), 200u);
    // One transition for each flake: a landed flake starts one new fall in place of the finished
    // one, so the number neither shrinks nor grows.
    EXPECT_EQ(transitionsRunning(), before + 200);
}

TEST_F(EffectsTest, FlakesPushedOffTheLeftByTheWorldComeBackIntoView)
{
    ParticleEffect effect(game());
    auto world = engine().stage().add<Group>();
    auto snow = effect.createSnowEffect(*world, world);
    DisplayObject& gone = snow->child(0);
    DisplayObject& kept = snow->child(1);
    gone.x = 100;
    kept.x = 700;
    // With the world at -500, the flake at 100 is 400 pixels off the left of the screen and moves
    // by 500 to 600, which is 100 on the screen. The one at 700 is at 200 on the screen and is
    // left alone.
    world->x = -500;
    effect.resetSnowPosition();
    EXPECT_FLOAT_EQ(gone.x, 600);
    EXPECT_FLOAT_EQ(kept.x, 700);
}

TEST_F(EffectsTest, StoppedSnowRestartsNoFlakeAndStopsOnlyOnce)
{
    const int before = transitionsRunning();
    ParticleEffect effect(game());
    auto world = engine().stage().add<Group>();
    auto snow = effect.createSnowEffect(*world, world);
    frames(1000);
    effect.destroy();
    EXPECT_FALSE(snow);
    EXPECT_FALSE(effect.showEffect());
    EXPECT_EQ(transitionsRunning(), before);
    effect.destroy();
    // Longer than the 16.1 seconds in which every flake lands at least once, so a fall that was
    // still due to restart would show in the count.
    frames(17000);
    EXPECT_EQ(transitionsRunning(), before);
}

} // namespace
} // namespace velmora::extras::test
