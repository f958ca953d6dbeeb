#pragma once

#include <span>
#include <string_view>
#include <utility>

namespace velmora::battle {

/// A block's column (0 for the last column, 19) and row, as the heroes look for the road.
using ColumnRow = std::pair<int, int>;
ColumnRow columnRowOf(int block);

/// Which way a walker faces stepping from one block to another: "lrd" one column on, "rlu" one
/// column back, "lru" one row back, and "rld" one row on or anything that is no neighbour.
std::string_view stepFacing(int from, int to);

/// Which way a thrower on block `tile` turns to throw at an enemy on block `enemy`.
std::string_view throwFacing(int enemy, int tile);

/// Which way Lakshman or Ram turns to shoot a shot turned by `rotation` whole degrees.
std::string_view aimFacing(int rotation);

/// The facing towards the nearest road block within four blocks along the tile's column or row,
/// if any; `road` is every road block's column and row, in the order the level lists them.
std::string_view placementFacing(int tile, std::span<const ColumnRow> road);

} // namespace velmora::battle
