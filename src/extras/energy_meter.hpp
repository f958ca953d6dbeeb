#pragma once

#include "engine/image.hpp"
#include "engine/text.hpp"
#include "engine/timers.hpp"
#include "engine/transitions.hpp"

namespace velmora {
class Game;
}

namespace velmora::extras {

/// The early farm's energy meter: points fill the bar towards a target, and each time they pass it
/// the target rises and the bar starts again. Nothing of it is saved.
class EnergyMeter {
public:
    static constexpr int firstTarget = 200;
    static constexpr int targetStep = 200;
    static constexpr Point starAt{360, 45};

    EnergyMeter(Game& game, Group& hud);

    void updateEnergyMeter(int points);

    int points() const { return points_; }
    int target() const { return target_; }
    Handle<Image> star() const { return star_; }
    Handle<Image> bar() const { return bar_; }
    Handle<Text> text() const { return text_; }
    float fullBarScale() const { return barScale_; }

private:
    int points_ = 0;
    int target_ = firstTarget;
    Handle<Image> bar_;
    Handle<Image> star_;
    Handle<Text> text_;
    float barScale_ = 0.5f;
    float starScale_ = 0.5f;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora::extras
