#pragma once

#include "engine/host.hpp"
#include "host/outside_events.hpp"

namespace velmora::host {

/// Adverts, analytics and the social network, kept on this machine: each call writes one console line,
/// shows nothing and sends nothing. The drive tool also hears them as events.
class LocalServices : public Services {
public:
    explicit LocalServices(OutsideEvents* events = nullptr) : events_(events) {}

    void initAdverts(const std::string& publisherId) override;
    void showAdvert(const std::string& kind) override;
    void hideAdverts() override;
    void initAnalytics(const std::string& appKey) override;
    void logEvent(const std::string& name,
                  const std::vector<std::pair<std::string, std::string>>& params) override;
    void socialLogin(const std::string& appId, std::function<void(bool session)> done) override;
    void socialPost(const std::string& path, const std::string& message,
                    std::function<void(bool ok)> done) override;

private:
    OutsideEvents* events_;
};

} // namespace velmora::host
