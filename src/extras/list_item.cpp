#include "extras/list_item.hpp"

namespace velmora::extras {

void ListItem::build(const std::string& picture, const std::optional<std::string>& pressed)
{
    default_ = add<Image>(picture);
    default_->anchorX = default_->anchorY = 0;
    if (pressed) {
        over_ = add<Image>(*pressed);
        over_->anchorX = over_->anchorY = 0;
        over_->visible = false;
    }
    // Nearly invisible, so it is not drawn but still takes the touches between the pictures.
    touchArea_ = add<Rect>(width() + touchMargin, height());
    touchArea_->anchorX = touchArea_->anchorY = 0;
    touchArea_->x = -touchMargin / 2;
    touchArea_->alpha = 0.01f;
}

bool ListItem::onPicture(Point screen) const
{
    return default_ && default_->screenBounds().contains(screen);
}

void ListItem::showPressed(bool pressed)
{
    if (!over_)
        return;
    over_->visible = pressed;
    default_->visible = !pressed;
}

} // namespace velmora::extras
