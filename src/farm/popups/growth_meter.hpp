#pragma once

#include "engine/image.hpp"
#include "engine/text.hpp"
#include "farm/farm_context.hpp"
#include "farm/popups/field_popups.hpp"
#include "farm/popups/growing.hpp"

namespace velmora::farm {

/// How long a crop, a fruit tree or a fed animal still needs: a bar and the minutes and seconds left.
class GrowthMeter : public FieldPopup {
public:
    GrowthMeter(FieldPopups& popups, Group& frame, FarmContext& farm, Point at, Growing& growing);

    /// "min : sec" of the time left, without leading zeros.
    static std::string timeLeft(int seconds);
    void shut() override { timers_.cancelAll(); }

private:
    void refresh();

    FieldPopups& popups_;
    Handle<Growing> growing_;
    Handle<Image> bar_;
    Handle<Text> text_;
    float unit_ = 0;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora::farm
