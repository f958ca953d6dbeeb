#pragma once

#include "engine/alerts.hpp"
#include "engine/display.hpp"
#include "engine/event_bus.hpp"
#include "engine/input.hpp"
#include "engine/timers.hpp"
#include "engine/transitions.hpp"

namespace velmora {

/// The system's events that reach the game.
enum class SystemEvent { Suspend, Resume, Exit };

/// One game's world: its display tree, clock, timers, transitions, input and events.
/// A host feeds it input and frames; a test can make as many as it likes.
class Engine {
public:
    explicit Engine(HostServices host);

    HostServices& host() { return host_; }
    Display& display() { return display_; }
    Group& stage() { return display_.stage(); }
    InputRouter& input() { return input_; }
    Scheduler& scheduler() { return scheduler_; }
    TransitionRunner& transitionRunner() { return transitions_; }
    EventBus& events() { return bus_; }
    Alerts& alerts() { return alerts_; }
    Millis now() const { return scheduler_.now(); }

    static constexpr int framesPerSecond = 60;

    /// Runs one frame at the given game time: timers, transitions, sprites, frame listeners, then frees the
    /// removed.
    void frame(Millis now);
    [[nodiscard]] Subscription onFrame(std::function<void()> listener);
    /// Key listeners return true to consume the key.
    [[nodiscard]] Subscription onKey(std::function<bool(const KeyEvent&)> listener)
    {
        return keys_.add(std::move(listener));
    }
    [[nodiscard]] Subscription onSystem(std::function<void(SystemEvent)> listener);
    /// Mouse wheel steps over a point; scroll views beneath it listen.
    [[nodiscard]] Subscription onWheel(std::function<bool(Point, float)> listener)
    {
        return wheel_.add(std::move(listener));
    }

    // What the host delivers.
    void touch(Phase phase, int id, Point position) { input_.touch(phase, id, position); }
    bool key(const KeyEvent& event) { return keys_.dispatch(event); }
    void system(SystemEvent event) { system_.broadcast(event); }
    void wheel(Point position, float steps) { wheel_.dispatch(position, steps); }

private:
    HostServices host_;
    Display display_;
    Scheduler scheduler_;
    TransitionRunner transitions_;
    InputRouter input_;
    EventBus bus_;
    Listeners<> frameListeners_;
    Listeners<const KeyEvent&> keys_;
    Listeners<SystemEvent> system_;
    Listeners<Point, float> wheel_;
    Alerts alerts_;
};

} // namespace velmora
