#include "frontend/game_splash.hpp"

#include "shell/game.hpp"

#include <spdlog/spdlog.h>

namespace velmora {

namespace {

constexpr Millis barTime{100};
constexpr float barStartScale = 0.02f;
constexpr float barY = 520;
/// A step whose saving failed is tried again this much later, once the player has read why.
constexpr Millis retryAfter{1000};

/// The pause before each seeding step: a first run takes about 3.7 seconds, however fast the disk.
/// Steps 33 to 46 come at once, so the bar jumps over them.
Millis pauseBefore(int step)
{
    if (step == 1)
        return Millis{200};
    if (step <= 32)
        return Millis{100};
    if (step <= 46)
        return Millis{0};
    // The four battle maps: each table 100 ms after the last, its rows at once.
    return step % 2 == 1 ? Millis{100} : Millis{0};
}

} // namespace

GameSplash::GameSplash(const SceneContext& context)
    : Scene(context), timers_(context.game.engine().scheduler()),
      transitions_(context.game.engine().transitionRunner())
{
    Game& game = context.game;
    Group& group = context.group;
    const Point centre{ScreenMetrics::pixelWidth / 2, ScreenMetrics::pixelHeight / 2};
    game.utility().bgImage(group, "gamesplash")->setPosition(centre.x, centre.y);

    // At every start, and never reset by a first run's making of the saved game.
    game.db().settings().applyDefaults();

    const float y = barY + game.screen().origY();
    group.add<Image>("assets/loading-holder.png")->setPosition(centre.x, y);
    bar_ = group.add<Image>("assets/loading-bar.png");
    bar_->setPosition(centre.x, y);
    // The bar grows to the right from where its left end lies.
    bar_->anchorX = 0;
    bar_->x = centre.x - bar_->width() / 2;
    fullScale_ = bar_->xScale;
    bar_->xScale = barStartScale;

    createChaptersTable();
}

void GameSplash::createChaptersTable()
{
    if (game().db().seeded()) {
        timers_.every(
            laterRunTick, [this] { step(); }, totalSteps);
        return;
    }
    firstRun_ = true;
    spdlog::info("First run: making the saved game, {} steps done before", game().db().seedingStepsDone());
    plannedAt_ = game().engine().now() + pauseBefore(1);
    timers_.after(pauseBefore(1), [this] { seed(1); });
}

void GameSplash::seed(int n)
{
    for (;;) {
        if (!game().db().seedStep(n)) {
            // Without its saved game the game cannot start; the player has been told why.
            plannedAt_ = game().engine().now() + retryAfter;
            timers_.after(retryAfter, [this, n] { seed(n); });
            return;
        }
        step();
        if (n == totalSteps)
            return;
        ++n;
        plannedAt_ += pauseBefore(n);
        const Millis wait = plannedAt_ - game().engine().now();
        if (wait > Millis{0}) {
            // Each step is due at its planned time, so a late frame does not slow the ones after it.
            timers_.after(wait, [this, n] { seed(n); });
            return;
        }
    }
}

void GameSplash::step()
{
    if (count_ >= totalSteps)
        return;
    ++count_;
    transitions_.to(bar_, Tween{.time = barTime,
                                .easing = Easing::OutQuad,
                                .xScale = count_ * fullScale_ / static_cast<float>(totalSteps)});
    if (count_ == totalSteps)
        game().stagero().changeScene(firstRun_ ? "scripts.storyboard" : "scripts.menu");
}

} // namespace velmora
