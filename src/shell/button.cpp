/*
 * Builds a picture button from its options and turns raw touches into press and release calls. A
 * touch that begins on it takes the input focus and sets focus_; later phases are answered while
 * that flag is set, and the end or cancelling of the touch gives both up. showPressed swaps the
 * two pictures, while hit testing stays with the normal one.
 */
#include "shell/button.hpp"

namespace velmora {

Button::Button(InputRouter& input, ButtonOptions options) : input_(input), options_(std::move(options))
{
    normal_ = add<Image>(options_.image);
    if (options_.over) {
        over_ = add<Image>(*options_.over);
        over_->visible = false;
        // The pressed look is the picture shrunk a little, as if pushed in.
        over_->setScale(0.9f);
    }
    if (options_.fillColor) {
        const Color c = *options_.fillColor;
        normal_->setTint(c.r, c.g, c.b);
        if (over_)
            over_->setTint(c.r, c.g, c.b);
    }
    if (options_.text)
        setText(*options_.text);
    setPosition(options_.x, options_.y);
    onTouch([this](const TouchEvent& event) { return handle(event); });
}

void Button::setText(const std::string& text)
{
    // The label can be remade at any time, so the old texts go first; otherwise they would stay
    // beneath the new one.
    for (Handle<Text>* old : {&text_, &shadow_, &highlight_})
        if (*old)
            (*old)->removeSelf();
    TextStyle style;
    style.font = options_.font;
    style.size = options_.size;
    // With an offset of 2 the highlight sits at (1.5, 3.5), the shadow at (-1, 1) and the text
    // itself at (0, 2).
    if (options_.emboss) {
        highlight_ = add<Text>(text, style);
        highlight_->color = colors::white;
        highlight_->setPosition(1.5f, 1.5f + options_.offset);
        shadow_ = add<Text>(text, style);
        shadow_->color = colors::black;
        shadow_->setPosition(-1, -1 + options_.offset);
    }
    text_ = add<Text>(text, style);
    text_->color = options_.textColor;
    text_->setPosition(0, options_.offset);
}

bool Button::handle(const TouchEvent& event)
{
    if (event.phase == Phase::Began) {
        showPressed(true);
        if (options_.onEvent)
            options_.onEvent({ButtonEvent::Phase::Press, options_.id});
        else if (options_.onPress)
            options_.onPress(event);
        input_.setFocus(this, event.id);
        focus_ = true;
        return true;
    }
    // A touch that began elsewhere and crosses the button is none of its business.
    if (!focus_)
        return false;
    const bool within = inside(event.position);
    if (event.phase == Phase::Moved) {
        // Sliding off keeps the focus, so the pressed look comes back when the finger returns.
        showPressed(within);
        return true;
    }
    showPressed(false);
    input_.setFocus(nullptr, event.id);
    focus_ = false;
    // A cancelled touch, or one lifted outside, resets the button without acting.
    if (event.phase == Phase::Ended && within) {
        if (options_.onEvent)
            options_.onEvent({ButtonEvent::Phase::Release, options_.id});
        else if (options_.onRelease)
            options_.onRelease(event);
    }
    return true;
}

bool Button::inside(Point screen) const
{
    // The normal picture's box, whichever picture shows, so the pressed look does not shrink it.
    return normal_ && normal_->screenBounds().contains(screen);
}

void Button::showPressed(bool pressed)
{
    // With no pressed picture the normal one has to stay visible.
    if (!over_)
        return;
    over_->visible = pressed;
    normal_->visible = !pressed;
}

} // namespace velmora
