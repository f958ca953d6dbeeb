#pragma once

#include "engine/group.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"

#include <functional>
#include <optional>
#include <string>

namespace velmora::extras {

/// What one item of a sideways list shows, and the category it is listed under.
struct ListEntry {
    std::string name;
    std::string category;
};

/// One picture of a sideways list, with its pressed look and a touch area a little wider than itself.
class ListItem : public Group {
public:
    static constexpr float touchMargin = 25;

    ListItem(int id, ListEntry data) : id_(id), data_(std::move(data)) {}

    /// Lays the item out once it belongs to the display, so that its picture's size is known.
    void build(const std::string& picture, const std::optional<std::string>& pressed);

    int id() const { return id_; }
    const ListEntry& data() const { return data_; }
    float width() const { return default_ ? default_->width() : 0; }
    float height() const { return default_ ? default_->height() : 0; }
    Handle<Image> picture() const { return default_; }
    Handle<Image> pressedPicture() const { return over_; }
    /// Whether a point of the screen lies on the picture itself, not only on the wider touch area.
    bool onPicture(Point screen) const;
    void showPressed(bool pressed);

private:
    int id_;
    ListEntry data_;
    Handle<Image> default_;
    Handle<Image> over_;
    Handle<Rect> touchArea_;
};

} // namespace velmora::extras
