/*
 * Turns game events into entries for the analytics service, which the constructor starts, and
 * stamps them with the device id kept from construction.
 */
#include "shell/analytics.hpp"

namespace velmora {

Analytics::Analytics(Services& services, std::string deviceId, const std::string& appKey)
    : services_(services), deviceId_(std::move(deviceId))
{
    services_.initAnalytics(appKey);
}

void Analytics::setNavAnalytics(const std::string& event, int level)
{
    // The level goes out as text: level 7 is logged as "7".
    services_.logEvent(event, {{"deviceID", deviceId_}, {"levelNo", std::to_string(level)}});
}

void Analytics::adsAnalytics(const std::string& kind, const std::string& activity)
{
    services_.logEvent(activity == "close" ? "adsClosed" : "adsShow",
                       {{"adsType", kind}, {"deviceID", deviceId_}});
}

} // namespace velmora
