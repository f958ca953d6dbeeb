#pragma once

#include "engine/display.hpp"
#include "engine/events.hpp"

#include <map>
#include <vector>

namespace velmora {

/// Gives touches and taps to the objects under the pointer, topmost first, until one takes them.
/// A press and release within tapDistance is also a tap, for what lay under the press down to what took it.
class InputRouter {
public:
    explicit InputRouter(Display& display) : display_(display) {}

    static constexpr float tapDistance = 10;
    /// How far a press moves before a scroll view beneath it takes the drag.
    static constexpr float dragDistance = 8;

    void touch(Phase phase, int id, Point position);
    /// Sends every later event of this touch to one object; none releases it.
    void setFocus(DisplayObject* object, int id = 0);
    void setMultitouch(bool on) { multitouch_ = on; }
    bool multitouch() const { return multitouch_; }
    /// Ends every press as if the fingers had left, as a change of scene or a suspend does.
    void cancelAll();

    /// What takes touches at a screen point, topmost first.
    std::vector<DisplayObject*> objectsAt(Point screen) const;

private:
    struct Press {
        Point start;
        Point last;
        std::vector<Handle<DisplayObject>> tapTargets;
        Handle<DisplayObject> focus;
        bool noTap = false;
        bool taken = false; // something took the press itself
        int taps = 1;
    };

    void began(int id, Point position);
    void deliver(Press& press, Phase phase, int id, Point position);
    void offerDrag(Press& press, int id, Point position);

    Display& display_;
    std::map<int, Press> presses_;
    bool multitouch_ = false;
};

} // namespace velmora
