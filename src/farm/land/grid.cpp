/*
 * Finds the blocks around a given one by going through rows and columns, so that a step over an
 * edge yields nothing. `footprint` and `neighbours` share one helper and differ only in their
 * table of steps.
 */
#include "farm/land/grid.hpp"

#include <utility>

namespace velmora::farm {

namespace {
constexpr std::array<std::pair<int, int>, 10> footprintSteps{
    {{-1, -1}, {-1, 0}, {-1, 1}, {-1, 2}, {0, -1}, {0, 1}, {0, 2}, {1, -1}, {1, 0}, {1, 1}}};
constexpr std::array<std::pair<int, int>, 8> neighbourSteps{
    {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}}};

// Steps off the grid are left out, so the result can be shorter than the table: the neighbours of
// block 1 are 2, 31 and 32.
template <std::size_t n> std::vector<int> around(int blockNo, const std::array<std::pair<int, int>, n>& steps)
{
    std::vector<int> blocks;
    for (const auto& [rows, columns] : steps)
        if (const auto block = Grid::step(blockNo, rows, columns))
            blocks.push_back(*block);
    return blocks;
}
} // namespace

std::optional<int> Grid::step(int blockNo, int rows, int columns)
{
    if (!isBlock(blockNo))
        return std::nullopt;
    // Adding to the number itself would wrap: one column right of block 30 would give 31, which is
    // row 2, column 1.
    const Cell from = cellOf(blockNo);
    const Cell to{from.row + rows, from.column + columns};
    if (!contains(to))
        return std::nullopt;
    return Grid::blockNo(to);
}

std::vector<int> Grid::footprint(int blockNo)
{
    return around(blockNo, footprintSteps);
}

bool Grid::onOuterRing(int blockNo)
{
    const Cell cell = cellOf(blockNo);
    return cell.row == 1 || cell.row == width || cell.column == 1 || cell.column == width;
}

std::vector<int> Grid::neighbours(int blockNo)
{
    return around(blockNo, neighbourSteps);
}

} // namespace velmora::farm
