/*
 * Fills the service identifiers from values fixed at build time; the remaining fields keep their
 * defaults from the struct.
 */
#include "shell/game_constants.hpp"

#include "shell/game_constants_values.hpp"

namespace velmora {

GameConstants GameConstants::ofBuild()
{
    GameConstants constants;
    constants.socialAppId = VELMORA_SOCIAL_APP_ID;
    constants.advertPublisherId = VELMORA_ADVERT_PUBLISHER_ID;
    // Prefix "p-", publisher "12" and unit "34" would give "p-12/34". The leading std::string
    // makes each + a string join.
    constants.advertBannerUnit = std::string(VELMORA_ADVERT_UNIT_PREFIX) + VELMORA_ADVERT_PUBLISHER_ID + "/" +
                                 VELMORA_ADVERT_BANNER_UNIT;
    constants.advertFullScreenUnit = std::string(VELMORA_ADVERT_UNIT_PREFIX) + VELMORA_ADVERT_PUBLISHER_ID +
                                     "/" + VELMORA_ADVERT_FULLSCREEN_UNIT;
    constants.analyticsKey = VELMORA_ANALYTICS_KEY;
    return constants;
}

} // namespace velmora
