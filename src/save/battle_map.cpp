/*
 * Opens the table that belongs to the level and rewrites single blocks of it through the shared
 * update.
 */
#include "save/battle_map.hpp"

#include "save/schema.hpp"

#include <string>

namespace velmora::save {

BattleMap::BattleMap(Connection& connection, int level)
    : MapTable(connection, Schema::battleMapTable(level), battleShape)
{}

bool BattleMap::setBlock(int blockNo, BlockType type, std::string_view has, BlockState state)
{
    // The time is not set here, so RTIME keeps what it held.
    return update(blockNo,
                  {.type = type, .has = std::optional<std::string>{std::string{has}}, .state = state});
}

} // namespace velmora::save
