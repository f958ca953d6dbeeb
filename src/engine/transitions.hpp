#pragma once

#include "engine/clock.hpp"
#include "engine/display_object.hpp"
#include "engine/easing.hpp"
#include "engine/handle.hpp"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace velmora {

/// Where a transition takes its target; only the values given change.
struct Tween {
    Millis time{500};
    Millis delay{0};
    Easing easing = Easing::Linear;
    std::optional<float> x, y, xScale, yScale, rotation, alpha;
    std::optional<float> fillX, fillY; // a shape's picture fill offset, to make it drift
    std::function<void()> onComplete;
};

struct TransitionId {
    std::uint64_t value = 0;
    explicit operator bool() const { return value != 0; }
    friend auto operator<=>(TransitionId, TransitionId) = default;
};

/// Every running transition; each ends when it completes, is cancelled, or its target is removed.
class TransitionRunner {
public:
    TransitionId start(Handle<DisplayObject> target, Tween tween, bool from);
    void advanceTo(Millis now);
    void cancel(TransitionId id) { running_.erase(id.value); }
    void pause(TransitionId id);
    void resume(TransitionId id);
    bool active(TransitionId id) const { return running_.contains(id.value); }
    std::size_t size() const { return running_.size(); }
    Millis now() const { return now_; }

private:
    struct Channel {
        float DisplayObject::*field = nullptr; // or a fill offset when null
        int fillAxis = 0;
        float from = 0;
        float to = 0;
    };
    struct Running {
        Handle<DisplayObject> target;
        Tween tween;
        bool from = false;
        bool begun = false;
        Millis startsAt{0};
        bool paused = false;
        Millis pausedAt{0};
        std::vector<Channel> channels;
    };
    void begin(Running& running);

    Millis now_{0};
    std::uint64_t nextId_ = 1;
    std::map<std::uint64_t, Running> running_;
};

/// Transitions that belong to somebody: they end when their owner does.
class Transitions {
public:
    explicit Transitions(TransitionRunner& runner) : runner_(&runner) {}
    ~Transitions() { cancelAll(); }
    Transitions(const Transitions&) = delete;
    Transitions& operator=(const Transitions&) = delete;

    /// Moves the target from where it is to the tween's values.
    TransitionId to(Handle<DisplayObject> target, Tween tween)
    {
        return keep(runner_->start(target, std::move(tween), false));
    }
    /// Moves the target from the tween's values to where it is now.
    TransitionId from(Handle<DisplayObject> target, Tween tween)
    {
        return keep(runner_->start(target, std::move(tween), true));
    }
    void cancel(TransitionId id);
    void pause(TransitionId id) { runner_->pause(id); }
    void resume(TransitionId id) { runner_->resume(id); }
    bool active(TransitionId id) const { return runner_->active(id); }
    void pauseAll();
    void resumeAll();
    void cancelAll();

private:
    TransitionId keep(TransitionId id);

    TransitionRunner* runner_;
    std::vector<TransitionId> owned_;
};

} // namespace velmora
