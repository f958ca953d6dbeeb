#include "guide/popup_frame.hpp"

#include <algorithm>

namespace velmora {

namespace {

constexpr float popupScale = 0.8f;
constexpr Point popupAt{100, 50};
// Scaled up so that the cover also darkens the letterbox margins of a wide or tall window, and
// still reaches the edges when the window changes shape while the popup is open.
constexpr float coverScale = 4;

/// How far the cover must be stretched along one axis to reach both edges of the window, once the
/// popup's own scale and place are applied; never less than `coverScale`.
float coverScaleToReach(float low, float high, float placedAt, float centre, float length)
{
    const float centreOnScreen = placedAt + popupScale * centre;
    const float halfNeeded = std::max(centreOnScreen - low, high - centreOnScreen) / popupScale;
    return std::max(coverScale, 2 * halfNeeded / length);
}

} // namespace

PopupFrame::PopupFrame(Engine& engine, float coverAlpha) : group_(engine.stage().add<Group>())
{
    cover_ = group_->add<Rect>(Display::width, Display::height);
    cover_->setPosition(centre.x, centre.y);
    const Box screen = engine.display().screen();
    cover_->xScale = coverScaleToReach(screen.left, screen.right, popupAt.x, centre.x, Display::width);
    cover_->yScale = coverScaleToReach(screen.top, screen.bottom, popupAt.y, centre.y, Display::height);
    cover_->fill = colors::black;
    cover_->alpha = coverAlpha;
    cover_->onTouch([](const TouchEvent&) { return true; });
    cover_->onTap([this](const TapEvent&) {
        if (coverTap_) {
            // The action may close the popup and with it this frame's listener; it runs last.
            auto action = coverTap_;
            action();
        }
        return true;
    });
}

void PopupFrame::place()
{
    if (!group_)
        return;
    group_->setScale(popupScale);
    group_->setPosition(popupAt.x, popupAt.y);
}

Handle<Image> PopupFrame::addPicture(const std::string& path, Point at)
{
    if (!group_)
        return {};
    auto picture = group_->add<Image>(path);
    picture->setPosition(at.x, at.y);
    return picture;
}

Handle<Image> PopupFrame::addPicture(const std::string& path, Point at, Size size)
{
    if (!group_)
        return {};
    auto picture = group_->add<Image>(path, size.width, size.height);
    picture->setPosition(at.x, at.y);
    return picture;
}

Handle<Image> PopupFrame::addCloseButton(std::function<void()> onClose)
{
    auto button = addPicture(std::string{closeButtonPicture}, closeButtonAt);
    if (!button)
        return {};
    Handle<Group> group = group_;
    // The press is taken too, so that nothing beneath the popup hears of it.
    button->onTouch([](const TouchEvent&) { return true; });
    button->onTap([group, onClose = std::move(onClose)](const TapEvent&) {
        if (group && onClose) {
            auto action = onClose;
            action();
        }
        return true;
    });
    return button;
}

void PopupFrame::onCoverTap(std::function<void()> action)
{
    coverTap_ = std::move(action);
}

void PopupFrame::setCoverAlpha(float alpha)
{
    if (cover_)
        cover_->alpha = alpha;
}

void PopupFrame::close()
{
    if (!group_)
        return;
    group_->removeSelf();
    group_.reset();
    cover_.reset();
    coverTap_ = nullptr;
}

} // namespace velmora
