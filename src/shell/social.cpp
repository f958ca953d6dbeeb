/*
 * Shares in two chained requests: a successful login leads to the post, and a successful post to
 * the thanks.
 */
#include "shell/social.hpp"

#include <spdlog/spdlog.h>

namespace velmora {

Social::Social(Services& services, Alerts& alerts, std::string appId)
    : services_(services), alerts_(alerts), appId_(std::move(appId))
{}

Social::~Social()
{
    *alive_ = false;
}

void Social::loginFacebook()
{
    spdlog::info("login facebook {}", appId_);
    if (appId_.empty()) {
        spdlog::info("no id here ");
        return;
    }
    // The answer holds its own share of the flag, so it can read it after the destructor has set
    // it to false and leave this untouched.
    services_.socialLogin(appId_, [this, alive = alive_](bool session) {
        if (*alive && session)
            post();
    });
}

void Social::post()
{
    services_.socialPost("me/feed", std::string(shareText), [this, alive = alive_](bool ok) {
        // Thanking for a post that failed would tell the player something untrue.
        if (*alive && ok)
            alerts_.show({"Velmora", "Thanks for Sharing", {"OK"}});
    });
    spdlog::info("posted request ");
}

} // namespace velmora
