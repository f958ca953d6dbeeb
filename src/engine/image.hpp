#pragma once

#include "engine/display_object.hpp"

#include <optional>
#include <string>

namespace velmora {

/// A picture file, at its natural size (half its pixel size) or stretched to a given one.
class Image : public DisplayObject {
public:
    explicit Image(std::string path) : path_(std::move(path)) {}
    Image(std::string path, float width, float height) : path_(std::move(path)), size_(Size{width, height}) {}

    const std::string& path() const { return path_; }
    float width() const { return size_ ? size_->width : 0; }
    float height() const { return size_ ? size_->height : 0; }
    void resize(float newWidth, float newHeight) { size_ = Size{newWidth, newHeight}; }
    /// Multiplies the picture's colours; white leaves them as they are.
    Color tint = colors::white;
    void setTint(float r, float g, float b, float a = 1) { tint = Color::clamped(r, g, b, a); }

    Box contentBox() const override { return anchoredBox(width(), height()); }
    void draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const override;
    std::string label() const override { return path_; }

protected:
    void joinedDisplay() override;

private:
    std::string path_;
    TextureRef texture_{TextureRef::Kind::Picture, path_, {}}; // made once: a frame draws thousands
    std::optional<Size> size_;
};

} // namespace velmora
