#pragma once

#include <string_view>

namespace velmora::extras {

/// Where the template screens lead: the game has no scenes of their own names, so their "game" is the
/// farm and their "menu" is the main menu.
struct TemplateTargets {
    static constexpr std::string_view gameplay = "scripts.gameplaylevel1";
    static constexpr std::string_view menu = "scripts.menu";
};

} // namespace velmora::extras
