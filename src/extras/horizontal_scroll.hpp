#pragma once

#include "engine/engine.hpp"
#include "engine/shapes.hpp"
#include "extras/list_item.hpp"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {
class Game;
}

namespace velmora::extras {

/// How a sideways list is made; `callback` is required.
struct ListOptions {
    std::vector<ListEntry> data;
    /// The pressed picture of every item, by name.
    std::optional<std::string> over;
    std::function<bool(const TouchEvent&)> onPress;
    std::function<bool(const TouchEvent&, ListItem&)> onRelease;
    /// Told of every item right after it is made.
    std::function<void(ListItem&)> callback;
    /// The margins: the list rests no further right than `top` and no further left than `bottom`
    /// from the right edge, and stands `top` below the screen's top.
    float top = 20;
    float bottom = 48;
    /// Lists the items under one header per category (`cat`), in `order` and then as they come.
    bool cat = false;
    std::vector<std::string> order;
    std::optional<std::string> categoryBackground;
};

/// A row of pictures that the player drags sideways: it glides on after the finger lifts, springs
/// back inside its margins, and tells a tap on an item. Every list keeps its own glide, so two lists
/// on one screen move apart.
class HorizontalScroll : public Group {
public:
    static constexpr float gap = 20;
    static constexpr float tapReach = 10;
    static constexpr double friction = 0.9;
    static constexpr double restingSpeed = 0.01; // units a millisecond
    static constexpr Millis springTime{400};
    static constexpr float headerHeight = 24;
    static constexpr float barThickness = 5;

    /// Makes a list at the top of `parent`; item pictures come from "ui/".
    static Handle<HorizontalScroll> newList(Game& game, Group& parent, ListOptions options);

    HorizontalScroll(Game& game, ListOptions options);
    ~HorizontalScroll() override;

    /// Moves the list by dx at one unit a millisecond, stopping exactly there.
    void scrollTo(float dx);
    /// A thin bar along the bottom of the screen that shows where the list stands; it fades out.
    void addScrollBar(float r = 0, float g = 0, float b = 0, float a = 1);
    void removeScrollBar();
    /// Puts an object above the items, moving them down by its height, or below them.
    void addOnTop(DisplayObject& object, Point at);
    void addOnBottom(DisplayObject& object, Point at);
    /// Stops the list's frame work and removes every item and the scroll bar.
    void cleanUp();
    template <class T, class List> static bool inTable(const T& e, const List& t)
    {
        return std::find(std::begin(t), std::end(t), e) != std::end(t);
    }

    const std::vector<Handle<ListItem>>& items() const { return items_; }
    float listWidth() const { return width_; }
    float leftLimit() const { return options_.top; }
    float rightLimit() const;
    double velocity() const { return velocity_; }
    bool gliding() const { return inertia_.active(); }
    Handle<RoundedRect> scrollBar() const { return scrollBar_; }
    /// How long the bar is for a list of a given length in a view of another.
    static float barLength(float view, float list);

protected:
    void detachedFromTree() override;

private:
    void build();
    std::vector<ListEntry> ordered() const;
    void addHeader(const std::string& name, float from, float to);
    bool touched(ListItem& item, const TouchEvent& event);
    void track();
    void glide();
    void keepInside();
    void springTo(float x);
    void placeScrollBar();
    void fadeScrollBar(float to, Millis time);

    Game& game_;
    Engine& engine_;
    ListOptions options_;
    std::vector<Handle<ListItem>> items_;
    std::vector<Handle<DisplayObject>> headers_;
    float width_ = 0;

    // The touch that moves the list now.
    float startX_ = 0;
    float lastX_ = 0;
    Handle<ListItem> pendingPress_;
    double velocity_ = 0;
    float trackedX_ = 0;
    Millis trackedAt_{0};
    Millis glidedAt_{0};
    Subscription tracking_;
    Subscription inertia_;
    Subscription scrolling_;
    TransitionId tween_;

    Handle<RoundedRect> scrollBar_;
    Transitions transitions_;
};

} // namespace velmora::extras
