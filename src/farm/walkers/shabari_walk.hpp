#pragma once

#include "farm/walkers/walker.hpp"

#include <array>
#include <memory>

namespace velmora::farm {

/// Shabari pacing the five blocks in front of her hut, pausing at each end; while Rama is on the farm
/// she stands beside him, and goes back to her pacing five minutes after he came.
class ShabariWalk {
public:
    ShabariWalk(FarmContext& farm, int hutBlock);
    static constexpr const char* sheet = "assets/others/SHABARIANIMATION.png";

    /// Rama is here: she halts beside him the next time she passes, and returns 300 s later.
    void ramaCame();
    int block() const { return walker_->block(); }

    static constexpr Millis firstWalk{5000};
    static constexpr Millis pause{100000};
    static constexpr Millis ramaStay{300000};

private:
    enum class Mode { Stop, Hide };
    void walk(bool forward, Mode mode);

    FarmContext& farm_;
    std::array<int, 5> path_{};
    std::unique_ptr<Walker> walker_;
    bool ramaPresent_ = false;
    Timers timers_;
};

} // namespace velmora::farm
