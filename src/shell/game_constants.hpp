#pragma once

#include <string>

namespace velmora {

/// The game's fixed identity and the identifiers of the outside services, set when the game is built.
struct GameConstants {
    std::string version = "2.0";
    std::string name = "Velmora";
    std::string socialAppId;
    std::string advertPublisherId;
    std::string advertBannerUnit;
    std::string advertFullScreenUnit;
    std::string analyticsKey;
    /// Every sound path is "audio/" + name + this.
    std::string soundExtension = ".mp3";

    /// The values this build was made with.
    static GameConstants ofBuild();
};

} // namespace velmora
