#pragma once

#include "engine/host.hpp"

#include <functional>
#include <string>

namespace velmora::host {

/// The share popups on a desktop: mail and text message open the desktop's own program for mailto:
/// and sms: addresses; the social share cannot be shown, as no social service is set up here.
class DesktopSharing : public Sharing {
public:
    /// open hands an address to the desktop and says whether that worked.
    using Opener = std::function<bool(const std::string& url)>;
    explicit DesktopSharing(Opener open = openWithDesktop) : open_(std::move(open)) {}

    bool canShare(Kind kind) override { return kind != Kind::Social; }
    void share(Kind kind, const std::string& body, std::function<void(bool sent)> done) override;

    /// The address for a share: mailto:?body=… or sms:?body=…, the body percent-encoded.
    static std::string address(Kind kind, const std::string& body);
    static std::string percentEncoded(const std::string& text);
    /// Starts xdg-open with the address as its one argument, never through a shell.
    static bool openWithDesktop(const std::string& url);

private:
    Opener open_;
};

} // namespace velmora::host
