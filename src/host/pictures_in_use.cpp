/*
 * Collects the picture paths of the display's objects into a set, so a path shared by several
 * objects appears once. A sprite's label serves as its path, and a shape counts only if it has an
 * image fill.
 */
#include "host/pictures_in_use.hpp"

#include "engine/display.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/sprite.hpp"

namespace velmora::host {

std::set<std::string> picturesInUse(const Display& display)
{
    std::set<std::string> paths;
    display.forEachObject([&](const DisplayObject& object) {
        if (auto* image = dynamic_cast<const Image*>(&object))
            paths.insert(image->path());
        else if (auto* sprite = dynamic_cast<const Sprite*>(&object))
            paths.insert(sprite->label());
        else if (auto* shape = dynamic_cast<const Shape*>(&object); shape && shape->imageFill)
            paths.insert(shape->imageFill->path);
    });
    return paths;
}

} // namespace velmora::host
