#include "guide/slideshow.hpp"

#include "engine/shapes.hpp"

#include <string>

namespace velmora {

namespace {

constexpr float firstAlpha = 0.1f;

} // namespace

Slideshow::Slideshow(Engine& engine, Group& layer, std::span<const std::string_view> pages,
                     std::function<void()> finished)
    : engine_(engine), layer_(&layer), pages_(pages), finished_(std::move(finished)),
      timers_(engine.scheduler()), transitions_(engine.transitionRunner())
{
    // Every tap on the screen lands here: the pages above it take none. It reaches into the margins
    // as the pages do, so that a page fading in looks the same from edge to edge.
    const Box screen = engine.display().screen();
    auto catcher = layer.add<Rect>(screen.width(), screen.height());
    catcher->setPosition((screen.left + screen.right) / 2, (screen.top + screen.bottom) / 2);
    catcher->alpha = 0.5f;
    catcher->onTouch([](const TouchEvent&) { return true; });
    catcher->onTap([this](const TapEvent&) {
        turn();
        return true;
    });
    turn();
}

void Slideshow::turn()
{
    if (!acceptsTaps_ || !layer_)
        return;
    acceptsTaps_ = false;
    if (nextPage_ > static_cast<int>(pages_.size())) {
        timers_.cancelAll();
        // The owner usually leaves the scene here, which may end this slideshow too.
        if (auto finished = std::move(finished_))
            finished();
        return;
    }
    if (turnTimer_)
        timers_.cancel(turnTimer_);
    if (shown_)
        shown_->removeSelf();

    const Box screen = engine_.display().screen();
    shown_ = layer_->add<Image>(std::string{pages_[static_cast<std::size_t>(nextPage_ - 1)]}, screen.width(),
                                screen.height());
    shown_->setPosition(Display::width / 2, Display::height / 2);
    shown_->alpha = firstAlpha;
    transitions_.to(shown_, Tween{.time = fadeTime, .alpha = 1.0f});
    ++nextPage_;

    timers_.after(fadeTime, [this] {
        acceptsTaps_ = true;
        turnTimer_ = timers_.after(pageTime, [this] { turn(); });
    });
}

} // namespace velmora
