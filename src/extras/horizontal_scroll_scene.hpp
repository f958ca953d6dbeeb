#pragma once

#include "engine/text.hpp"
#include "extras/horizontal_scroll.hpp"
#include "extras/viewing_scene.hpp"

namespace velmora::extras {

/// Shows two sideways lists on one screen, a plain one with a scroll bar and one under category
/// headers, and tells which item was tapped.
class HorizontalScrollScene : public ViewingScene {
public:
    static constexpr const char* sceneName = "horizontalscroll";

    explicit HorizontalScrollScene(const SceneContext& context);

    Handle<HorizontalScroll> plainList() const { return plain_; }
    Handle<HorizontalScroll> categoryList() const { return categories_; }

private:
    bool tapped(const std::string& list, const ListItem& item);

    Handle<HorizontalScroll> plain_;
    Handle<HorizontalScroll> categories_;
    Handle<Text> said_;
};

} // namespace velmora::extras
