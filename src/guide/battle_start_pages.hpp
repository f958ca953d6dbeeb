/*
 * Holds the start helps of battle levels 3 to 6 as a table fixed at compile time, one row for each
 * level. The help's code finds a row by its level, draws the first `firstPageCount` pictures and
 * swaps them for `secondPage` at a tap.
 */
#pragma once

#include "guide/margin_point.hpp"

#include <array>
#include <string_view>

namespace velmora {

/// One picture of a start help's first page.
struct PagePicture {
    std::string_view path;
    // An entry that gives only a path lands in the middle of the 960 by 540 layout and ignores the
    // margins.
    MarginPoint at{480, 270};
};

/// What the start help of one battle level shows: a first page, and after a tap the page it closes from.
struct BattleStartPages {
    // The lookup stops at the first match, so a second row for the same level would not be shown.
    int level = 0;
    std::string_view topic;
    float coverAlpha = 0.8f;
    /// Levels 3 and 4 point at the screen first, with the guide hidden behind the pointers.
    bool guideHiddenOnFirstPage = true;
    // Level 3 fills all seven slots. `firstPageCount` must equal the number of filled slots and
    // stay within 7, because the drawing loop trusts it.
    std::array<PagePicture, 7> firstPage{};
    int firstPageCount = 0;
    std::string_view secondPage;
};

// Levels 5 and 6 share this second page, so a change here shows in both.
inline constexpr std::string_view battleTip = "assets/level4/tip.png";

// The four numbers are x, y and the margin factors. With a side margin of 40 and no top margin,
// level 3's pause pointer {100, 50, -1, -1} goes to (60, 50), before the popup's own scale.
inline constexpr std::array battleStartPages{
    BattleStartPages{
        .level = 3,
        .topic = "LEVEL3START",
        .firstPage = {{
            {"assets/shabari/help/level3/level3-pause-button.png", {100, 50, -1, -1}},
            {"assets/shabari/help/level3/level3-enemy track.png", {100, 250, 0, 1}},
            {"assets/shabari/help/level3/level3-entery point of enemy.png", {100, 450, -1, 1}},
            {"assets/shabari/help/level3/level3-next wave.png", {350, 520, -1, 1}},
            {"assets/shabari/help/level3/level3-tower palcing.png", {550, 280}},
            {"assets/shabari/help/level3/level3-exit point of enemy.png", {890, 95, 1, -1}},
            {"assets/shabari/help/level1-goals-help.png", {870, 400, 1, 1}},
        }},
        .firstPageCount = 7,
        .secondPage = "assets/shabari/level-3-goals-text.png",
    },
    BattleStartPages{
        .level = 4,
        .topic = "LEVEL4START",
        .firstPage = {{
            {"assets/shabari/help/level4/tower-help.png", {440, 180, -1, 0}},
            {"assets/shabari/help/level4/upgrade.png", {480, 500, 0, 1}},
        }},
        .firstPageCount = 2,
        .secondPage = "assets/shabari/level-4-goals-text.png",
    },
    BattleStartPages{
        .level = 5,
        .topic = "LEVEL5START",
        .coverAlpha = 0.3f,
        .guideHiddenOnFirstPage = false,
        .firstPage = {{{"assets/shabari/level-5-goals-text.png"}, {"assets/shabari/tap-to-go-on-text.png"}}},
        .firstPageCount = 2,
        .secondPage = battleTip,
    },
    BattleStartPages{
        .level = 6,
        .topic = "LEVEL6START",
        .coverAlpha = 0.3f,
        .guideHiddenOnFirstPage = false,
        .firstPage = {{{"assets/shabari/level-6-goals-text.png"}, {"assets/shabari/tap-to-go-on-text.png"}}},
        .firstPageCount = 2,
        .secondPage = battleTip,
    },
};

} // namespace velmora
