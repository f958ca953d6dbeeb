/*
 * Turns a share request into a mailto: or sms: address and passes it to the opener, by default one
 * that starts xdg-open.
 */
#include "host/desktop_sharing.hpp"

#include <array>
#include <cstdio>
#include <spawn.h>
#include <spdlog/spdlog.h>
#include <sys/wait.h>

extern char** environ;

namespace velmora::host {

std::string DesktopSharing::percentEncoded(const std::string& text)
{
    std::string encoded;
    // Bytes are read as unsigned so that those above 127 format as two digits: "a b" becomes
    // "a%20b", and a UTF-8 "é" becomes "%C3%A9".
    for (const unsigned char c : text) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                           c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            // Room for the percent sign, two digits and the terminating null.
            std::array<char, 4> hex{};
            std::snprintf(hex.data(), hex.size(), "%%%02X", c);
            encoded += hex.data();
        }
    }
    return encoded;
}

std::string DesktopSharing::address(Kind kind, const std::string& body)
{
    return std::string(kind == Kind::Mail ? "mailto:" : "sms:") + "?body=" + percentEncoded(body);
}

bool DesktopSharing::openWithDesktop(const std::string& url)
{
    // Children of earlier shares that have ended are reaped here, without waiting for the others:
    // a mail program started in the foreground must not hold up the game.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
    std::string program = "xdg-open";
    std::string argument = url;
    std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Zero means the program was started, not that the player sent anything; the child is left
    // running.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ) != 0) {
        spdlog::warn("xdg-open cannot be started");
        return false;
    }
    return true;
}

void DesktopSharing::share(Kind kind, const std::string& body, std::function<void(bool sent)> done)
{
    bool sent = false;
    if (canShare(kind))
        sent = open_(address(kind, body));
    else
        spdlog::info("the social share cannot be shown: no social service is set up");
    // The callback, when given, runs before share() returns, and also for a kind that cannot be
    // shared, with false.
    if (done)
        done(sent);
}

} // namespace velmora::host
