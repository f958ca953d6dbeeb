/*
 * Keeps a container just off one edge of the screen and moves it in and out. The resting and shown
 * places are worked out afresh from the display at each call, and show and hide both go through
 * slide, which replaces a slide under way.
 */
#include "frontend/sliding_panel.hpp"

#include "shell/game.hpp"

namespace velmora {

SlidingPanel::SlidingPanel(Game& game, Options options)
    : game_(game), options_(std::move(options)), transitions_(game.engine().transitionRunner())
{
    const Box screen = game.engine().display().screen();
    const bool alongTop = options_.location == Location::Top || options_.location == Location::Bottom;
    // A size the caller gives wins over the default. Without one, a panel at the left or right
    // takes a third of the design width plus origX twice.
    width_ = options_.width.value_or(alongTop ? screen.width()
                                              : ScreenMetrics::pixelWidth / 3 + 2 * game.screen().origX());
    height_ =
        options_.height.value_or(alongTop ? ScreenMetrics::pixelHeight / 3 : ScreenMetrics::pixelHeight);
    view_ = game.engine().stage().add<Container>(width_, height_);
    // Whatever of the panel no row takes is still the panel's: nothing beneath it hears of the click.
    view_->onTouch([](const TouchEvent&) { return true; });
    view_->onTap([](const TapEvent&) { return true; });
    const Point at = restingAt();
    view_->setPosition(at.x, at.y);
}

SlidingPanel::~SlidingPanel()
{
    // The handle is empty if the container has already been removed with its scene.
    if (view_)
        view_->removeSelf();
}

Point SlidingPanel::restingAt() const
{
    // Positions are those of the panel's centre, so half its size beyond the edge hides it
    // exactly. A left panel 200 wide with screen.left at 0 rests at x = -100, and shownAt adds the
    // width to give 100.
    const Box screen = game_.engine().display().screen();
    const Point centre{ScreenMetrics::pixelWidth / 2, ScreenMetrics::pixelHeight / 2};
    switch (options_.location) {
    case Location::Left:
        return {screen.left - width_ / 2, centre.y};
    case Location::Right:
        return {screen.right + width_ / 2, centre.y};
    case Location::Bottom:
        return {centre.x, screen.bottom + height_ / 2};
    case Location::Top:
        // Top leaves the switch for the return below, so the function also ends in a value after
        // the last case.
        break;
    }
    return {centre.x, screen.top - height_ / 2};
}

Point SlidingPanel::shownAt() const
{
    const Point rest = restingAt();
    switch (options_.location) {
    case Location::Left:
        return {rest.x + width_, rest.y};
    case Location::Right:
        return {rest.x - width_, rest.y};
    case Location::Bottom:
        return {rest.x, rest.y - height_};
    case Location::Top:
        break;
    }
    return {rest.x, rest.y + height_};
}

void SlidingPanel::show()
{
    slide(shownAt(), options_.inEasing, State::Shown);
}

void SlidingPanel::hide()
{
    slide(restingAt(), options_.outEasing, State::Hidden);
}

void SlidingPanel::slide(Point to, Easing easing, State state)
{
    if (!view_)
        return;
    // The new slide starts from wherever the old one had got to, so a hide during a show turns the
    // panel round. Its target is an absolute place, so showing twice moves it no further.
    transitions_.cancelAll();
    transitions_.to(
        view_,
        Tween{.time = options_.speed, .easing = easing, .x = to.x, .y = to.y, .onComplete = [this, state] {
                  if (!options_.onComplete)
                      return;
                  options_.onComplete(state);
                  completeState_ = state;
              }});
}

} // namespace velmora
