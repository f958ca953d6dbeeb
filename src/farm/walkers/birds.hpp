#pragma once

#include "engine/sprite.hpp"
#include "farm/farm_context.hpp"

namespace velmora::farm {

/// Every minute one or two birds cross the screen over everything, their shadows on the ground below.
class Birds {
public:
    Birds(FarmContext& farm, Group& sky);

    static constexpr Millis period{60000};

private:
    void fly();
    void flyOne(int k, float sign, Point start, Point end);

    FarmContext& farm_;
    Group& sky_;
    Timers timers_;
    Transitions flights_;
};

} // namespace velmora::farm
