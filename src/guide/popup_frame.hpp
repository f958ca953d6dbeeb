#pragma once

#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"

#include <functional>
#include <string>

namespace velmora {

/// The frame every guide-style popup is drawn in: a group on the stage whose black cover takes every
/// touch and tap, with pictures laid out for the 960 by 540 screen, then scaled 0.8 and placed at (100, 50).
///
/// Closing removes the whole group at once, so a second click on a closing popup finds nothing to press.
class PopupFrame {
public:
    static constexpr Point centre{480, 270};
    static constexpr Point closeButtonAt{770, 80};
    static constexpr std::string_view closeButtonPicture = "assets/store1/close-button.png";

    PopupFrame(Engine& engine, float coverAlpha);
    ~PopupFrame() { close(); }
    PopupFrame(const PopupFrame&) = delete;
    PopupFrame& operator=(const PopupFrame&) = delete;

    /// Gives the popup its size on the screen; called once everything is in it.
    void place();

    Handle<Image> addPicture(const std::string& path, Point at = centre);
    /// A picture stretched to a size, as full-screen pages are.
    Handle<Image> addPicture(const std::string& path, Point at, Size size);
    /// The close button; its tap is taken and does nothing more once the popup has closed.
    Handle<Image> addCloseButton(std::function<void()> onClose);
    /// Taps anywhere on the popup that no button of it takes.
    void onCoverTap(std::function<void()> action);

    void setCoverAlpha(float alpha);
    Group* group() const { return group_.get(); }
    Handle<Rect> cover() const { return cover_; }
    bool isOpen() const { return static_cast<bool>(group_); }
    /// Removes the popup and everything in it.
    void close();

private:
    Handle<Group> group_;
    Handle<Rect> cover_;
    std::function<void()> coverTap_;
};

} // namespace velmora
