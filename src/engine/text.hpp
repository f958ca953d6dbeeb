#pragma once

#include "engine/display_object.hpp"

#include <string>

namespace velmora {

/// A text in one line, or wrapped in a box of a given width.
class Text : public DisplayObject {
public:
    Text(std::string text, TextStyle style) : text_(std::move(text)), style_(std::move(style)) {}

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    Color color = colors::white;
    void setColor(float r, float g, float b, float a = 1) { color = Color::clamped(r, g, b, a); }
    float width() const { return size_.width; }
    float height() const { return size_.height; }

    Box contentBox() const override { return anchoredBox(size_.width, size_.height); }
    void draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const override;
    std::string label() const override { return text_; }

protected:
    void joinedDisplay() override { measure(); }

private:
    void measure();

    std::string text_;
    TextStyle style_;
    TextureRef texture_{TextureRef::Kind::Text, text_, style_}; // kept with the text and its style
    Size size_;
};

} // namespace velmora
