#pragma once

#include "engine/clock.hpp"
#include "engine/draw_context.hpp"
#include "engine/group.hpp"
#include "engine/host.hpp"
#include "engine/sprite.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora {

/// The display tree: the stage that scenes and popups live on, and an overlay above it for alerts.
class Display {
public:
    Display(Pictures& pictures, Fonts& fonts);
    ~Display();

    Group& stage() { return *stage_; }
    Group& overlay() { return *overlay_; }
    Pictures& pictures() { return pictures_; }
    Fonts& fonts() { return fonts_; }

    /// The logical screen and the margins that the window shows around it (negative origin).
    static constexpr float width = 960;
    static constexpr float height = 540;
    Box screen() const { return screen_; }
    Point origin() const { return {screen_.left, screen_.top}; }
    void setScreen(Box screen, float pixel)
    {
        screen_ = screen;
        pixel_ = pixel;
    }

    /// Flattens the tree into what the host draws this frame.
    DrawList drawList() const;
    /// Frees the removed objects; called at the end of each frame.
    void collect();

    /// Everything shown (not hidden) from back to front, for tests and the drive tool.
    template <class Visit> void forEachShown(Visit&& visit) const
    {
        visitShown(*stage_, visit);
        visitShown(*overlay_, visit);
    }

    /// Every object in the tree, hidden ones too, from back to front; the host asks it which pictures to
    /// keep.
    template <class Visit> void forEachObject(Visit&& visit) const
    {
        visitAll(*stage_, visit);
        visitAll(*overlay_, visit);
    }

    /// The sprites that move on with the game clock.
    void animate(Sprite& sprite) { sprites_.push_back(&sprite); }
    void stopAnimating(Sprite& sprite) { std::erase(sprites_, &sprite); }
    void advanceSprites(Millis now);

    /// Reports pictures that could not be found; the drive tool lists them.
    void reportMissing(const std::string& path);
    std::vector<std::string> takeMissing();

private:
    friend class Group;
    friend class DisplayObject;
    void bury(std::unique_ptr<DisplayObject> object) { graveyard_.push_back(std::move(object)); }

    template <class Visit> static void visitShown(const DisplayObject& object, Visit& visit)
    {
        if (!object.visible)
            return;
        visit(object);
        if (auto* group = dynamic_cast<const Group*>(&object))
            for (std::size_t i = 0; i < group->numChildren(); ++i)
                visitShown(group->child(i), visit);
    }

    template <class Visit> static void visitAll(const DisplayObject& object, Visit& visit)
    {
        visit(object);
        if (auto* group = dynamic_cast<const Group*>(&object))
            for (std::size_t i = 0; i < group->numChildren(); ++i)
                visitAll(group->child(i), visit);
    }

    Pictures& pictures_;
    Fonts& fonts_;
    std::unique_ptr<Group> stage_;
    std::unique_ptr<Group> overlay_;
    std::vector<std::unique_ptr<DisplayObject>> graveyard_;
    std::vector<std::string> missing_;
    std::vector<Sprite*> sprites_;
    std::map<std::string, bool> reported_;
    Box screen_{0, 0, width, height};
    float pixel_ = 0.5f;
};

} // namespace velmora
