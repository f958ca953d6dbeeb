#pragma once

#include "host/headless_host.hpp"

#include <nlohmann/json.hpp>
#include <string>

namespace velmora::tools {

/// The drive tool's conversation: one command a line in, one JSON answer out. Only "wait" takes time.
class DriveSession {
public:
    explicit DriveSession(host::HeadlessHost& host) : host_(host) {}

    nlohmann::ordered_json answer(const std::string& line);
    /// The game has ended itself; the tool stops after this answer.
    bool finished() const { return host_.ended(); }

private:
    /// Runs one command; returns an error text when it is not understood. "look" fills `objects`.
    std::string run(const std::string& command, const std::string& rest, nlohmann::ordered_json& objects);
    nlohmann::ordered_json look(const std::string& filter);
    nlohmann::ordered_json events();

    host::HeadlessHost& host_;
};

} // namespace velmora::tools
