#include "engine/input.hpp"

namespace velmora {
namespace {

bool isInside(const DisplayObject& object, const DisplayObject* ancestor)
{
    for (const DisplayObject* o = &object; o; o = o->parent())
        if (o == ancestor)
            return true;
    return false;
}

/// Collects the listening objects under a point, topmost first; returns whether anything there is hit.
bool collect(DisplayObject& object, Point screen, const Transform& parentToScreen,
             std::vector<DisplayObject*>& out)
{
    if (!object.visible && !object.hitTestable)
        return false;
    const Transform toScreen = object.localTransform().then(parentToScreen);
    const Point local = toScreen.inverted().apply(screen);
    bool hit = false;
    if (auto* group = dynamic_cast<Group*>(&object)) {
        const bool container = dynamic_cast<Container*>(group) != nullptr;
        if (container && !group->hitsLocal(local))
            return false;
        for (std::size_t i = group->numChildren(); i-- > 0;)
            hit = collect(group->child(i), screen, toScreen, out) || hit;
        // A container is solid all over its box, so a scroll view can be dragged by its empty parts.
        hit = hit || container;
    } else {
        hit = object.hitsLocal(local);
    }
    if (hit && object.listens())
        out.push_back(&object);
    return hit;
}

} // namespace

std::vector<DisplayObject*> InputRouter::objectsAt(Point screen) const
{
    std::vector<DisplayObject*> found;
    collect(display_.overlay(), screen, {}, found);
    collect(display_.stage(), screen, {}, found);
    return found;
}

void InputRouter::touch(Phase phase, int id, Point position)
{
    if (!multitouch_) {
        // With multitouch off only the first finger counts, under one id.
        if (phase == Phase::Began && !presses_.empty())
            return;
        if (phase != Phase::Began && !presses_.contains(id))
            return;
    }
    if (phase == Phase::Began) {
        began(id, position);
        return;
    }
    auto it = presses_.find(id);
    if (it == presses_.end())
        return;
    Press& press = it->second;
    if (phase == Phase::Moved)
        offerDrag(press, id, position);
    press.last = position;
    deliver(press, phase, id, position);
    if (phase == Phase::Moved)
        return;

    // The press is over: give the tap, if it was one, to what lay under the press.
    Press done = std::move(press);
    presses_.erase(id);
    if (phase != Phase::Ended || done.noTap || distance(done.start, position) > tapDistance)
        return;
    TapEvent tap{position, done.taps, nullptr};
    for (const auto& target : done.tapTargets) {
        // What was hidden since the press gets no tap, unless it takes touches while hidden.
        if (!target || (!target->shownOnScreen() && !(target->hitTestable && !target->removed())))
            continue;
        tap.target = target.get();
        if (target->deliverTap(tap))
            return;
    }
}

void InputRouter::began(int id, Point position)
{
    Press& press = presses_[id];
    press = Press{};
    press.start = press.last = position;
    const auto under = objectsAt(position);
    TouchEvent event{Phase::Began, id, position, position, nullptr};
    for (DisplayObject* object : under) {
        press.tapTargets.emplace_back(object);
        event.target = object;
        if (object->deliverTouch(event)) {
            press.taken = true;
            break;
        }
    }
}

void InputRouter::deliver(Press& press, Phase phase, int id, Point position)
{
    TouchEvent event{phase, id, position, press.start, nullptr};
    if (press.focus) {
        event.target = press.focus.get();
        press.focus->deliverTouch(event);
        return;
    }
    for (DisplayObject* object : objectsAt(position)) {
        event.target = object;
        if (object->deliverTouch(event))
            return;
    }
}

void InputRouter::offerDrag(Press& press, int id, Point position)
{
    if (press.noTap || distance(press.start, position) <= dragDistance)
        return;
    // Only something that holds what took the press may take its drag, never the map under a popup.
    DisplayObject* holder = press.focus ? press.focus.get() : nullptr;
    if (!holder && press.taken && !press.tapTargets.empty())
        holder = press.tapTargets.back().get();
    for (DisplayObject* candidate : objectsAt(press.start)) {
        if (!candidate->takesDrag(position - press.start))
            continue;
        if (holder && !isInside(*holder, candidate))
            continue;
        if (candidate == press.focus.get())
            return;
        if (press.focus) {
            TouchEvent cancel{Phase::Cancelled, id, position, press.start, press.focus.get()};
            press.focus->deliverTouch(cancel);
        }
        press.noTap = true;
        press.focus = Handle<DisplayObject>(candidate);
        TouchEvent start{Phase::Began, id, press.start, press.start, candidate};
        candidate->deliverTouch(start);
        return;
    }
}

void InputRouter::setFocus(DisplayObject* object, int id)
{
    if (presses_.empty())
        return;
    auto it = presses_.find(id);
    if (it == presses_.end())
        it = presses_.begin(); // with one finger, its id does not matter
    it->second.focus = Handle<DisplayObject>(object);
}

void InputRouter::cancelAll()
{
    auto presses = std::move(presses_);
    presses_.clear();
    for (auto& [id, press] : presses) {
        if (!press.focus)
            continue;
        TouchEvent cancel{Phase::Cancelled, id, press.last, press.start, press.focus.get()};
        press.focus->deliverTouch(cancel);
    }
}

} // namespace velmora
