#pragma once

#include "engine/host.hpp"
#include "shell/game_constants.hpp"

namespace velmora {

/// The banner and the full-screen adverts of the advert network.
class AdManager {
public:
    AdManager(Services& services, const GameConstants& constants);

    void showBannerAds();
    void showFullScreenAds();
    void hideAds();

private:
    Services& services_;
    const GameConstants& constants_;
};

} // namespace velmora
