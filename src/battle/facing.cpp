/*
 * Turns block numbers and rotations into the names of facings. Blocks count from 1 with 19 to a
 * row, so neighbours differ by 1 along a row and by 19 along a column.
 */
#include "battle/facing.hpp"

#include "battle/layout.hpp"

namespace velmora::battle {

ColumnRow columnRowOf(int block)
{
    // Block 19 gives column 0, row 1, and block 20 gives column 1, row 2.
    return {block % gridSide, (block + gridSide - 1) / gridSide};
}

std::string_view stepFacing(int from, int to)
{
    if (from - to == 1)
        return "rlu";
    if (to - from == 1)
        return "lrd";
    if (from - to == gridSide)
        return "lru";
    return "rld";
}

std::string_view throwFacing(int enemy, int tile)
{
    // The last block of the row before the tower's (for a tower in the last column, its own).
    int rowStart = tile / gridSide * gridSide;
    // For a tower on 100 rowStart is 95: enemies up to 95 give "lru", 96 to 99 "rlu", 101 to 114
    // "lrd", and the rest "rld".
    if (enemy <= rowStart)
        return "lru";
    if (enemy < tile)
        return "rlu";
    if (enemy > tile && enemy <= rowStart + gridSide)
        return "lrd";
    return "rld";
}

std::string_view aimFacing(int rotation)
{
    // Brings a negative rotation into the range tested below: -90 becomes 270, which gives
    // "bright".
    double r = rotation < 0 ? rotation + 360 : rotation;
    if (r > 42.5 && r <= 67.5)
        return "rld";
    if (r > 67.5 && r <= 90)
        return "fleft";
    if (r > 90 && r <= 112.5)
        return "bleft";
    if (r > 112.5 && r <= 127.5)
        return "rlu";
    if (r > 127.5 && r <= 222.5)
        return "back";
    if (r > 222.5 && r <= 247.5)
        return "lru";
    if (r > 247.5 && r <= 270)
        return "bright";
    if (r > 270 && r <= 292.5)
        return "fright";
    if (r > 292.5 && r <= 315.5)
        return "lrd";
    return "front";
}

std::string_view placementFacing(int tile, std::span<const ColumnRow> road)
{
    auto [column, row] = columnRowOf(tile);
    // Searches outwards, so the nearest road block wins. At equal distance the column goes before
    // the row, and a higher row before a lower one.
    for (int k = 1; k <= 4; ++k) {
        bool on = false;
        bool back = false;
        for (auto [c, r] : road) {
            if (c != column)
                continue;
            on = on || r == row + k;
            back = back || r == row - k;
        }
        if (on)
            return "rld";
        if (back)
            return "lru";
        // Read from the end, so when the road lies equally far on both sides, the block listed
        // later decides.
        for (auto entry = road.rbegin(); entry != road.rend(); ++entry) {
            if (entry->second != row)
                continue;
            if (entry->first == column + k)
                return "lrd";
            if (entry->first == column - k)
                return "rlu";
        }
    }
    return {};
}

} // namespace velmora::battle
