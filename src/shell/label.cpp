/*
 * Keeps one text lined up within a box: the constructor makes and aligns it, and setText aligns it
 * again after each change.
 */
#include "shell/label.hpp"

namespace velmora {

Label::Label(LabelOptions options) : options_(std::move(options))
{
    // Leaving text_ empty here also makes setText return early, so align never reads bounds that
    // were not given.
    if (!options_.bounds)
        return;
    TextStyle style;
    style.font = options_.font;
    style.size = options_.size;
    text_ = add<Text>(options_.text, style);
    text_->color = options_.textColor;
    align();
}

void Label::setText(const std::string& text)
{
    if (!text_)
        return;
    text_->setText(text);
    align();
}

void Label::align()
{
    // Anchoring by the edge keeps the text aligned whatever size the font gives it.
    const Box& box = *options_.bounds;
    switch (options_.align) {
    case LabelOptions::Align::Left:
        text_->anchorX = 0;
        text_->x = box.left;
        break;
    case LabelOptions::Align::Right:
        text_->anchorX = 1;
        text_->x = box.right;
        break;
    case LabelOptions::Align::Centre:
        text_->anchorX = 0.5f;
        // A box with left 100 and width 60 centres the text on x = 130.
        text_->x = box.left + box.width() / 2;
        break;
    }
    text_->anchorY = 0;
    text_->y = box.top;
}

} // namespace velmora
