#pragma once

#include "engine/alerts.hpp"
#include "engine/host.hpp"

#include <memory>
#include <string>
#include <string_view>

namespace velmora {

/// Logs in to the social network and posts the game's share text to the player's wall.
class Social {
public:
    Social(Services& services, Alerts& alerts, std::string appId);
    ~Social();

    /// What the share popups and the post carry (with a soft hyphen in "real-time").
    static constexpr std::string_view shareText =
        "I'm playing Velmora a fantasy real \xC2\xADtime strategy mobile game!";

    /// Thanks the player only when the post went through.
    void loginFacebook();

private:
    void post();

    Services& services_;
    Alerts& alerts_;
    std::string appId_;
    /// Answers that arrive after the game is gone are dropped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace velmora
