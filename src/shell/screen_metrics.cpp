/*
 * Turns the display's origin into margins, dropping the sign: -40 gives 40.
 */
#include "shell/screen_metrics.hpp"

#include <cmath>

namespace velmora {

float ScreenMetrics::origX() const
{
    return std::abs(display_.origin().x);
}

float ScreenMetrics::origY() const
{
    return std::abs(display_.origin().y);
}

} // namespace velmora
