#pragma once

#include "save/save_types.hpp"

#include <algorithm>
#include <chrono>
#include <optional>

namespace velmora::farm {

/// Seconds of growth or work since a stored start. A start in the future (the clock was set back)
/// counts as no time at all, and no start as none either.
inline std::chrono::seconds secondsSince(std::optional<save::Timestamp> since, save::Timestamp now)
{
    if (!since)
        return std::chrono::seconds{0};
    return std::max(std::chrono::seconds{0}, now - *since);
}

} // namespace velmora::farm
