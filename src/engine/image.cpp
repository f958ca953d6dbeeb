/*
 * Settles a picture's size when it joins a display, then draws it as one tinted quad.
 */
#include "engine/image.hpp"

#include "engine/display.hpp"
#include "engine/draw_context.hpp"

namespace velmora {

void Image::joinedDisplay()
{
    auto natural = display()->pictures().size(path_);
    if (!natural)
        display()->reportMissing(path_);
    // A size from the constructor or resize() wins over the natural one.
    if (!size_)
        size_ = natural.value_or(Size{});
}

void Image::draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const
{
    const float alphaNow = parentAlpha * alpha;
    if (alphaNow <= 0.01f)
        return;
    Color colour = tint;
    colour.a *= alphaNow;
    context.quad(texture_, toScreen, contentBox(), colour);
}

} // namespace velmora
