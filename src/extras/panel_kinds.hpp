#pragma once

#include "engine/clock.hpp"
#include "engine/geometry.hpp"

#include <optional>
#include <string_view>

namespace velmora::extras {

/// What sets one information panel apart from the others.
struct PanelKind {
    std::string_view name;
    /// The panel's picture, drawn at half scale over the middle of the screen.
    std::string_view panel;
    std::optional<std::string_view> title;
    /// Shows a picture of the element it explains, named when it opens.
    bool showsElement = false;
    bool okButton = false;
    /// Where the panel hides above the screen; a panel without it does not move by itself.
    std::optional<float> yTo;
    /// Slides down from its hiding place when it opens.
    bool slidesIn = false;
    /// Slides back up before it closes after OK; otherwise it closes at once.
    bool slidesOutOnOk = false;
    Millis okCallbackDelay{0};
    Millis closeDelay{0};
    /// A panel that keeps its OK callback may be opened again with the same one.
    bool keepsCallBack = false;
    /// Opening it again shows the new one in place of the one open; the others stay as they are.
    bool replacesOpenPanel = false;
    /// Its one move is the move away, which closes it.
    bool moveCloses = false;
};

namespace panels {

inline constexpr float hiddenAt = -540 / 1.1f;

inline constexpr PanelKind aboutUs{
    .name = "aboutus",
    .panel = "gamebg",
    .title = "About Us",
};

inline constexpr PanelKind help{
    .name = "help",
    .panel = "menu/settings/helpPanal",
    .okButton = true,
    .yTo = hiddenAt,
    .slidesIn = true,
    .slidesOutOnOk = true,
    .okCallbackDelay = Millis(33),
};

inline constexpr PanelKind inGameHelp{
    .name = "inGameHelp",
    .panel = "menu/settings/panal",
    .showsElement = true,
    .okButton = true,
    .yTo = hiddenAt,
    .okCallbackDelay = Millis(100),
    .closeDelay = Millis(33),
    .keepsCallBack = true,
    .replacesOpenPanel = true,
    .moveCloses = true,
};

} // namespace panels

} // namespace velmora::extras
