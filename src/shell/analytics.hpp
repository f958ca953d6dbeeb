#pragma once

#include "engine/host.hpp"

#include <string>

namespace velmora {

/// Logs what the player does with the analytics service; every event names the device.
class Analytics {
public:
    Analytics(Services& services, std::string deviceId, const std::string& appKey);

    void setNavAnalytics(const std::string& event, int level);
    /// "adsClosed" when the activity is "close", else "adsShow".
    void adsAnalytics(const std::string& kind, const std::string& activity);
    const std::string& deviceId() const { return deviceId_; }

private:
    Services& services_;
    std::string deviceId_;
};

} // namespace velmora
