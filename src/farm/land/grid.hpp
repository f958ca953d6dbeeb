#pragma once

#include <array>
#include <optional>
#include <vector>

namespace velmora::farm {

/// A place on the farm's 30 by 30 grid, counted from 1 both ways.
struct Cell {
    int row = 1;
    int column = 1;
    friend bool operator==(Cell, Cell) = default;
};

/// How blocks are numbered on the farm, and which blocks a building stands on.
class Grid {
public:
    static constexpr int width = 30;
    static constexpr int blockCount = width * width;

    static constexpr int blockNo(Cell cell) { return (cell.row - 1) * width + cell.column; }
    static constexpr Cell cellOf(int blockNo)
    {
        return {(blockNo - 1) / width + 1, (blockNo - 1) % width + 1};
    }
    static constexpr bool contains(Cell cell)
    {
        return cell.row >= 1 && cell.row <= width && cell.column >= 1 && cell.column <= width;
    }
    static constexpr bool isBlock(int blockNo) { return blockNo >= 1 && blockNo <= blockCount; }

    /// The block at a step of rows and columns from another, or none past the grid's edge.
    static std::optional<int> step(int blockNo, int rows, int columns);

    /// A farm, the pottery plant, a plant or the hut stands on 3 by 3 ground: the eight blocks around
    /// its own, and two columns to its right in its own row and the row above. Never round an edge.
    static std::vector<int> footprint(int blockNo);
    /// A building's picture goes into the layer of the block diagonally in front, drawn after its ground.
    static int frontBlock(int blockNo) { return step(blockNo, 1, 1).value_or(blockNo); }

    /// Farms keep off the outer ring, so their ground never leaves the map.
    static bool onOuterRing(int blockNo);
    /// The eight blocks that must be empty before a farm goes up.
    static std::vector<int> neighbours(int blockNo);
};

} // namespace velmora::farm
