#pragma once

#include "save/map_table.hpp"

#include <string_view>

namespace velmora::save {

/// The 19 by 19 blocks of one battle, whose layout the battle writes afresh at every entry.
class BattleMap : public MapTable {
public:
    static constexpr MapShape battleShape{19, 960 / 2.0, -540 / 2.6};

    /// `level` is 3 to 6.
    BattleMap(Connection& connection, int level);

    /// A path, tree, tower or closed block of the level's layout.
    bool setBlock(int blockNo, BlockType type, std::string_view has, BlockState state);
};

} // namespace velmora::save
