#pragma once

#include "save/connection.hpp"

#include <string_view>

namespace velmora::save {

/// Which of Shabari's one-time helps the player has already seen.
class HelpTopics {
public:
    explicit HelpTopics(Connection& connection);

    /// A topic without a row, or with nonsense in it, has not been shown.
    bool shown(std::string_view topic) const;
    /// Marked as the help opens, before the player has seen it; never unmarked.
    bool markShown(std::string_view topic);

private:
    Connection& connection_;
};

} // namespace velmora::save
