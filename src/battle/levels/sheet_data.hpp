#pragma once

#include <span>
#include <string_view>

namespace velmora::battle {

/// The first and last frame of a sequence on its sheet, counted from 1.
struct FrameRun {
    int first = 1;
    int last = 1;

    constexpr int count() const { return last - first + 1; }
};

/// A named run of frames beside the four facings, as Lakshman's and Ram's aims.
struct NamedRun {
    std::string_view name;
    FrameRun frames;
};

/// The four facings of a walker or thrower, named by the screen direction of a step on the grid.
struct Facings {
    FrameRun rlu; // one column back
    FrameRun lru; // one row back
    FrameRun lrd; // one column on
    FrameRun rld; // one row on
};

/// A picture cut into equal frames, by the logical sizes its artist gave.
struct SheetData {
    std::string_view path;
    float frameWidth = 0;
    float frameHeight = 0;
    int frames = 0;
    float contentWidth = 0;
    float contentHeight = 0;

    constexpr int columns() const { return static_cast<int>(contentWidth / frameWidth + 1e-3f); }
    constexpr int rows() const { return (frames + columns() - 1) / columns(); }
    /// A frame no taller or wider than the sheet leaves room for: a stated size that runs past the
    /// picture's edge would show a sliver of nothing on its last row.
    constexpr SheetData clamped() const
    {
        SheetData sheet = *this;
        if (sheet.frameHeight * rows() > contentHeight)
            sheet.frameHeight = contentHeight / rows();
        if (sheet.frameWidth * columns() > contentWidth)
            sheet.frameWidth = contentWidth / columns();
        return sheet;
    }
};

/// An enemy's sheet: every facing loops for ever, all four frames in 700 ms in all.
struct EnemySheet {
    SheetData sheet;
    Facings facings;
};

/// A tower's sheet: every sequence plays once and stays on its last frame.
struct TowerSheet {
    SheetData sheet;
    Facings facings;
    double facingTime = 500; // ms for one throw
    std::span<const NamedRun> aims = {};
    double aimTime = 500;
};

} // namespace velmora::battle
