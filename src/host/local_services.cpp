/*
 * Stands in for the online services by logging each call and, when an event list was given, adding
 * adverts shown or hidden and analytics events to it. Logins and posts are only logged and
 * answered with failure.
 */
#include "host/local_services.hpp"

#include <spdlog/spdlog.h>

namespace velmora::host {

void LocalServices::initAdverts(const std::string& publisherId)
{
    spdlog::info("adverts: started for {}", publisherId);
}

void LocalServices::showAdvert(const std::string& kind)
{
    spdlog::info("adverts: {} shown", kind);
    if (events_)
        events_->add({OutsideEvent::Kind::Advert, kind, {}});
}

void LocalServices::hideAdverts()
{
    spdlog::info("adverts: hidden");
    // Hiding shares the Advert kind with showing; only the name "hide" tells them apart.
    if (events_)
        events_->add({OutsideEvent::Kind::Advert, "hide", {}});
}

void LocalServices::initAnalytics(const std::string& appKey)
{
    spdlog::info("analytics: started for {}", appKey);
}

void LocalServices::logEvent(const std::string& name,
                             const std::vector<std::pair<std::string, std::string>>& params)
{
    std::string line;
    // Each pair brings its own leading space, so name "start" with level 3 logs "start level=3",
    // and no pairs leave the bare name.
    for (const auto& [key, value] : params)
        line += " " + key + "=" + value;
    spdlog::info("analytics: {}{}", name, line);
    if (events_)
        events_->add({OutsideEvent::Kind::Analytics, name, params});
}

void LocalServices::socialLogin(const std::string& appId, std::function<void(bool session)> done)
{
    spdlog::info("social: no login here for {}", appId);
    // The refusal arrives before this call returns, so the caller must be ready for done by then.
    if (done)
        done(false);
}

void LocalServices::socialPost(const std::string& path, const std::string& message,
                               std::function<void(bool ok)> done)
{
    spdlog::info("social: not posted to {}: {}", path, message);
    if (done)
        done(false);
}

} // namespace velmora::host
