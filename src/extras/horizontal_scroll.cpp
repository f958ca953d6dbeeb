/*
 * Lays pictures out in a row and moves the whole group sideways under the finger. A touch starts
 * `track`, which samples the speed each frame; lifting the finger swaps it for `glide`, which
 * slows the list down and hands over to `springTo` when it lies outside its limits. Dragging,
 * gliding, springing and `scrollTo` all move the same `x`, so a new touch first stops glide and
 * spring. The scroll bar is a sibling of the list, so it has to be placed again when `x` changes.
 */
#include "extras/horizontal_scroll.hpp"

#include "engine/text.hpp"
#include "shell/game.hpp"

#include <cmath>

namespace velmora::extras {

Handle<HorizontalScroll> HorizontalScroll::newList(Game& game, Group& parent, ListOptions options)
{
    auto list = parent.add<HorizontalScroll>(game, std::move(options));
    list->build();
    return list;
}

HorizontalScroll::HorizontalScroll(Game& game, ListOptions options)
    : game_(game), engine_(game.engine()), options_(std::move(options)),
      transitions_(engine_.transitionRunner())
{}

HorizontalScroll::~HorizontalScroll() = default;

void HorizontalScroll::build()
{
    // The list starts at rest against its left margin.
    x = y = options_.top;
    const float itemsAt = options_.cat ? headerHeight : 0;
    const auto entries = ordered();
    const std::optional<std::string> pressed =
        options_.over ? std::optional<std::string>("ui/" + *options_.over + ".png") : std::nullopt;
    float nextX = 0;
    std::size_t groupStart = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        auto item = add<ListItem>(static_cast<int>(i) + 1, entries[i]);
        item->build("ui/" + entries[i].name + ".png", pressed);
        item->setPosition(nextX, itemsAt);
        // Later items lie behind earlier ones.
        item->toBack();
        item->onTouch([this, item](const TouchEvent& event) { return item && touched(*item, event); });
        items_.push_back(item);
        // The width ends at the last item, without a gap: two items 100 wide stand at 0 to 100 and
        // 120 to 220, so it is 220.
        width_ = nextX + item->width();
        nextX = width_ + gap;
        if (options_.callback)
            options_.callback(*item);
        // A group ends at the last entry or where the next category differs, so equal categories
        // must lie side by side, as `ordered` leaves them.
        const bool groupEnds = i + 1 == entries.size() || entries[i + 1].category != entries[i].category;
        if (options_.cat && groupEnds) {
            addHeader(entries[i].category, items_[groupStart]->x, width_);
            groupStart = i + 1;
        }
    }
}

std::vector<ListEntry> HorizontalScroll::ordered() const
{
    if (!options_.cat)
        return options_.data;
    // Categories missing from `order` follow as they first appear: with `order` {b} and data a1,
    // b1, a2 the result is b1, a1, a2. `order` should name a category once, as each mention copies
    // its entries.
    std::vector<std::string> categories = options_.order;
    for (const ListEntry& entry : options_.data)
        if (!inTable(entry.category, categories))
            categories.push_back(entry.category);
    std::vector<ListEntry> entries;
    for (const std::string& category : categories)
        for (const ListEntry& entry : options_.data)
            if (entry.category == category)
                entries.push_back(entry);
    return entries;
}

void HorizontalScroll::addHeader(const std::string& name, float from, float to)
{
    // A header spans its own items and scrolls with them.
    const float width = to - from;
    if (options_.categoryBackground) {
        auto bar = add<Image>("ui/" + *options_.categoryBackground + ".png", width, headerHeight);
        bar->setPosition(from + width / 2, headerHeight / 2);
        headers_.emplace_back(bar);
    } else {
        auto bar = add<Rect>(width, headerHeight);
        bar->setPosition(from + width / 2, headerHeight / 2);
        bar->setFillColor(0, 0, 0);
        headers_.emplace_back(bar);
    }
    const TextStyle style{.font = "System Bold", .size = 16};
    // The shadow goes in first, one unit further right and down, so the text lies over it.
    auto shadow = add<Text>(name, style);
    shadow->setColor(0, 0, 0);
    shadow->anchorX = 0;
    shadow->setPosition(from + 7, headerHeight / 2 + 1);
    auto text = add<Text>(name, style);
    text->anchorX = 0;
    text->setPosition(from + 6, headerHeight / 2);
    headers_.emplace_back(shadow);
    headers_.emplace_back(text);
}

float HorizontalScroll::rightLimit() const
{
    // A screen 960 wide, a list of 1500 and a margin of 48 give -588; for a list that fits, this
    // may lie right of `leftLimit`.
    return ScreenMetrics::pixelWidth - width_ - options_.bottom;
}

bool HorizontalScroll::touched(ListItem& item, const TouchEvent& event)
{
    InputRouter& input = engine_.input();
    switch (event.phase) {
    case Phase::Began: {
        input.setFocus(&item, event.id);
        startX_ = lastX_ = event.position.x;
        velocity_ = 0;
        transitions_.cancel(tween_);
        inertia_.cancel();
        trackedX_ = x;
        trackedAt_ = engine_.now();
        tracking_ = engine_.onFrame([this] { track(); });
        fadeScrollBar(1, Millis(200));
        // The pressed look comes with the next frame, so a quick drag never flashes it.
        pendingPress_ = item.onPicture(event.position) ? Handle<ListItem>(&item) : Handle<ListItem>();
        return options_.onPress ? options_.onPress(event) : true;
    }
    case Phase::Moved:
        pendingPress_.reset();
        item.showPressed(false);
        x += event.position.x - lastX_;
        lastX_ = event.position.x;
        placeScrollBar();
        return true;
    case Phase::Ended:
    case Phase::Cancelled: {
        tracking_.cancel();
        // Starting the clock here keeps the time of the drag out of the first glide step.
        glidedAt_ = engine_.now();
        inertia_ = engine_.onFrame([this] { glide(); });
        bool result = true;
        // A tap must end on the picture less than 10 units from where it began, measured sideways
        // only; it also clears the speed, so the list does not glide on. A cancelled touch never
        // counts as one.
        if (event.phase == Phase::Ended && item.onPicture(event.position) &&
            std::abs(event.position.x - startX_) < tapReach) {
            velocity_ = 0;
            if (options_.onRelease)
                result = options_.onRelease(event, item);
        }
        input.setFocus(nullptr, event.id);
        pendingPress_.reset();
        item.showPressed(false);
        return result;
    }
    }
    return true;
}

void HorizontalScroll::track()
{
    if (pendingPress_) {
        pendingPress_->showPressed(true);
        pendingPress_.reset();
    }
    const Millis now = engine_.now();
    const double elapsed = (now - trackedAt_).count();
    // With no time passed the division below would be by zero, so the old speed stands.
    if (elapsed <= 0)
        return;
    velocity_ = (x - trackedX_) / elapsed;
    trackedX_ = x;
    trackedAt_ = now;
}

void HorizontalScroll::glide()
{
    const Millis now = engine_.now();
    const double elapsed = (now - glidedAt_).count();
    glidedAt_ = now;
    if (std::abs(velocity_) < restingSpeed) {
        velocity_ = 0;
        inertia_.cancel();
        fadeScrollBar(0, Millis(400));
    } else {
        // Friction acts once a frame: from 1 unit a millisecond, a 16 ms frame gives 0.9 and a
        // move of floor(14.4) = 14, and after 44 frames the speed is below the resting limit.
        velocity_ *= friction;
        x += static_cast<float>(std::floor(velocity_ * elapsed));
        placeScrollBar();
    }
    // A list dropped outside its margins springs back even when it was let go without speed.
    keepInside();
}

void HorizontalScroll::keepInside()
{
    // With a right limit of zero or more, both branches lead back to the left margin: a list 300
    // wide on a 960 screen has its limit at 612 and comes to rest at 20 with the default margins.
    const float left = leftLimit(), right = rightLimit();
    if (x > left)
        springTo(left);
    else if (x < right)
        springTo(right < 0 ? right : left);
}

void HorizontalScroll::springTo(float target)
{
    // The glide must stop first, or it and the tween would both move `x`.
    inertia_.cancel();
    velocity_ = 0;
    transitions_.cancel(tween_);
    tween_ = transitions_.to(
        Handle<DisplayObject>(this),
        Tween{.time = springTime, .easing = Easing::OutQuad, .x = target, .onComplete = [this, target] {
                  x = target;
                  placeScrollBar();
              }});
}

void HorizontalScroll::scrollTo(float dx)
{
    const float target = x + dx;
    Millis last = engine_.now();
    scrolling_ = engine_.onFrame([this, target, last]() mutable {
        const Millis now = engine_.now();
        const float step = static_cast<float>((now - last).count());
        last = now;
        // The clamp lands on `target` itself, which makes the exact comparison below work: from 20
        // by -50 at 16 ms a frame, `x` goes 4, -12, -28, -30.
        x = target > x ? std::min(target, x + step) : std::max(target, x - step);
        placeScrollBar();
        if (x == target)
            scrolling_.cancel();
    });
}

float HorizontalScroll::barLength(float view, float list)
{
    // The bar shortens as the list outgrows the view; below half the view's length the rule would go
    // negative, so a list that fits shows the whole bar.
    const float below = 2 * list - view;
    if (below <= 0)
        return view;
    // A list of 1500 in a view of 960 gives 960 * 1500 / 2040, about 706; longer lists approach
    // half the view.
    return std::clamp(view * list / below, barThickness, view);
}

void HorizontalScroll::addScrollBar(float r, float g, float b, float a)
{
    removeScrollBar();
    Group* holder = parent();
    if (!holder)
        return;
    const float view = ScreenMetrics::pixelWidth + 2 * game_.screen().origX();
    scrollBar_ = holder->add<RoundedRect>(barLength(view, width_), barThickness, 2);
    scrollBar_->setFillColor(r, g, b, a);
    placeScrollBar();
    fadeScrollBar(0, Millis(400));
}

void HorizontalScroll::placeScrollBar()
{
    if (!scrollBar_)
        return;
    const float margin = game_.screen().origX();
    const float view = ScreenMetrics::pixelWidth + 2 * margin;
    const float span = leftLimit() - rightLimit();
    // The share runs from 0 at the left margin to 1 at the right limit, clamped because a drag may
    // pull the list past either; a span of zero or less leaves nothing to scroll.
    const float share = span > 0 ? std::clamp((leftLimit() - x) / span, 0.0f, 1.0f) : 0;
    const float length = scrollBar_->width;
    scrollBar_->setPosition(-margin + length / 2 + share * (view - length),
                            ScreenMetrics::pixelHeight + game_.screen().origY() - barThickness);
}

void HorizontalScroll::fadeScrollBar(float to, Millis time)
{
    if (scrollBar_)
        transitions_.to(scrollBar_, Tween{.time = time, .alpha = to});
}

void HorizontalScroll::removeScrollBar()
{
    if (scrollBar_)
        scrollBar_->removeSelf();
    scrollBar_.reset();
}

void HorizontalScroll::addOnTop(DisplayObject& object, Point at)
{
    const float height = object.contentBox().height() * object.yScale;
    // The others move before the object is inserted, so it is not shifted itself.
    for (std::size_t i = 0; i < numChildren(); ++i)
        child(i).y += height;
    insert(object);
    object.setPosition(at.x, at.y);
}

void HorizontalScroll::addOnBottom(DisplayObject& object, Point at)
{
    // Read before the insertion, so that the object does not count towards the bottom it is placed
    // under.
    const float bottom = contentBox().bottom;
    insert(object);
    object.setPosition(at.x, bottom + at.y);
}

void HorizontalScroll::cleanUp()
{
    // Frame work and tweens stop before the items go, so they do not move a list that is being
    // emptied.
    tracking_.cancel();
    inertia_.cancel();
    scrolling_.cancel();
    transitions_.cancelAll();
    items_.clear();
    headers_.clear();
    clear();
    removeScrollBar();
    width_ = 0;
}

void HorizontalScroll::detachedFromTree()
{
    tracking_.cancel();
    inertia_.cancel();
    scrolling_.cancel();
    // The bar stands beside the list: removed alone, the list takes it along; removed with its
    // parent, the bar goes with the parent anyway.
    if (!parent())
        removeScrollBar();
    Group::detachedFromTree();
}

} // namespace velmora::extras
