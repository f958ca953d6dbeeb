#pragma once

#include "engine/handle.hpp"

namespace velmora::farm {

/// Anything whose growth the growth meter can show: a crop, a fruit tree, a fed sheep or cow.
class Growing {
public:
    virtual ~Growing() = default;
    /// The whole time, the seconds left, and the counter of elapsed seconds its own tick moves on.
    virtual int actualWaitingTime() const = 0;
    virtual int waitingTime() const = 0;
    virtual int animatedTime() const = 0;
    virtual void setAnimatedTime(int counter) = 0;

    Lifeline& lifeline() { return lifeline_; }

private:
    Lifeline lifeline_;
};

} // namespace velmora::farm
