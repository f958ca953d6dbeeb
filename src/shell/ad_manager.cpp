/*
 * Passes advert requests to the host's services. The constructor starts the advert service with
 * the publisher id, so that has happened before a show call names its kind of advert.
 */
#include "shell/ad_manager.hpp"

#include <spdlog/spdlog.h>

namespace velmora {

AdManager::AdManager(Services& services, const GameConstants& constants)
    : services_(services), constants_(constants)
{
    services_.initAdverts(constants_.advertPublisherId);
}

void AdManager::showBannerAds()
{
    spdlog::info("show banner ads");
    services_.showAdvert("banner");
}

void AdManager::showFullScreenAds()
{
    spdlog::info("show full screen ads ");
    services_.showAdvert("interstitial");
}

void AdManager::hideAds()
{
    services_.hideAdverts();
}

} // namespace velmora
