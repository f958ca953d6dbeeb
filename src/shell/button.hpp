#pragma once

#include "engine/group.hpp"
#include "engine/image.hpp"
#include "engine/input.hpp"
#include "engine/text.hpp"

#include <functional>
#include <optional>
#include <string>

namespace velmora {

/// What a button tells an `onEvent` handler.
struct ButtonEvent {
    enum class Phase { Press, Release } phase = Phase::Press;
    std::string id;
};

/// How a button looks and what it does; only `image` is required.
struct ButtonOptions {
    std::string image;               // the normal picture's path
    std::optional<std::string> over; // the pressed picture, shown at 90% while the finger is down
    std::optional<Color> fillColor;  // tints both pictures
    std::optional<std::string> text;
    float size = 20;
    std::string font = "System Bold";
    Color textColor = colors::white;
    float offset = 0; // moves the label down
    bool emboss = false;
    std::function<void(const TouchEvent&)> onPress;
    std::function<void(const TouchEvent&)> onRelease;
    /// Given, it is told of presses and releases in place of onPress and onRelease.
    std::function<void(const ButtonEvent&)> onEvent;
    float x = 0;
    float y = 0;
    std::string id;
};

/// A picture button: it shows its pressed look while the finger is down on it and acts when the
/// finger is lifted inside it. It takes the press, so nothing beneath it gets the tap.
class Button : public Group {
public:
    Button(InputRouter& input, ButtonOptions options);

    /// (Re)makes the label with the options the button was made with.
    void setText(const std::string& text);
    bool isFocus() const { return focus_; }
    bool pressedLook() const { return over_ && over_->visible; }
    Handle<Text> text() const { return text_; }
    Handle<Text> shadow() const { return shadow_; }
    Handle<Text> highlight() const { return highlight_; }

private:
    bool handle(const TouchEvent& event);
    bool inside(Point screen) const;
    void showPressed(bool pressed);

    InputRouter& input_;
    ButtonOptions options_;
    Handle<Image> normal_;
    Handle<Image> over_;
    Handle<Text> text_, shadow_, highlight_;
    bool focus_ = false;
};

} // namespace velmora
