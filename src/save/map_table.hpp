#pragma once

#include "save/connection.hpp"
#include "save/save_types.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::save {

/// One block of a map as the saved game keeps it.
struct Block {
    int blockNo = 0;
    int row = 0;
    int column = 0;
    double x = 0; // the block's centre in the map layer
    double y = 0;
    BlockType type = BlockType::Free;
    std::optional<std::string> has; // which crop, fruit, farm, plant or tree picture
    BlockState state = BlockState::Unset;
    std::optional<Timestamp> since; // when its growth or work began
};

/// The grid a map table lays out: its width and where block positions are shifted to.
struct MapShape {
    int width;
    double offsetX;
    double offsetY;

    /// The isometric centre of a block, 69 units on a side.
    double x(int row, int column) const { return offsetX + 69.0 * (column - row); }
    double y(int row, int column) const { return offsetY + 34.5 * (row + column); }
};

/// The rows of one map table, read whole in block order, and the update of single blocks by number.
class MapTable {
public:
    MapTable(Connection& connection, std::string_view table, MapShape shape);

    /// In block order, which is how the scenes number their blocks. A cell that is nonsense reads as
    /// what the block's place in the grid says, or as free land.
    std::vector<Block> blocks() const;

protected:
    /// The cells to write: one left out stays as it is, an empty name or time writes 'nil' or '0'.
    struct Change {
        std::optional<BlockType> type = std::nullopt;
        std::optional<std::optional<std::string>> has = std::nullopt;
        std::optional<BlockState> state = std::nullopt;
        std::optional<std::optional<Timestamp>> since = std::nullopt;
    };
    bool update(int blockNo, const Change& change);

private:
    Block readRow(const SQLite::Statement& row, int place) const;

    Connection& connection_;
    std::string table_;
    MapShape shape_;
};

} // namespace velmora::save
