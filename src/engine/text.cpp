/*
 * Draws a text as one textured quad, and keeps the texture's key and the measured size in step
 * with the text and style.
 */
#include "engine/text.hpp"

#include "engine/display.hpp"
#include "engine/draw_context.hpp"

namespace velmora {

void Text::setText(std::string text)
{
    if (text == text_)
        return;
    text_ = std::move(text);
    texture_.path = text_;
    measure();
}

void Text::setStyle(TextStyle style)
{
    style_ = std::move(style);
    texture_.style = style_;
    measure();
}

void Text::measure()
{
    // Fonts come from the display, so a text outside one is measured when it joins.
    if (!display())
        return;
    size_ = display()->fonts().measure(text_, style_);
}

void Text::draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const
{
    const float alphaNow = parentAlpha * alpha;
    if (alphaNow <= 0.01f || text_.empty())
        return;
    Color colour = color;
    colour.a *= alphaNow;
    context.quad(texture_, toScreen, contentBox(), colour);
}

} // namespace velmora
