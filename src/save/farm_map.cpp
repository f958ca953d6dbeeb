/*
 * Turns each thing the player does on the farm into one update of one block. A field left out of
 * the change keeps its column as it was, so each method names just what its action alters. None of
 * them looks at the block's present state first; the caller must know that the action fits.
 */
#include "save/farm_map.hpp"

#include <string>

namespace velmora::save {

namespace {

// The change holds an optional inside an optional for the contents: the outer one says whether to
// write the column, the inner one whether there is a name to write.
std::optional<std::string> named(std::string_view name)
{
    return std::string{name};
}

// Written as 'nil' and '0': the block holds nothing, and nothing grows or works on it.
const std::optional<std::string> noName;
// Passing this clears the time, whereas leaving since out would keep the old one.
const std::optional<Timestamp> noTime;

} // namespace

FarmMap::FarmMap(Connection& connection) : MapTable(connection, "LEVELMAP1", farmShape) {}

bool FarmMap::placeField(int blockNo)
{
    return update(blockNo, {.type = BlockType::Field, .state = BlockState::On});
}

bool FarmMap::sowCrop(int blockNo, std::string_view crop, Timestamp at)
{
    // The type is not touched, so the block must already be a field. Sowing moves its state from
    // On to Unset, and clearing the crop later sets Off.
    return update(blockNo, {.has = named(crop), .state = BlockState::Unset, .since = at});
}

bool FarmMap::clearCrop(int blockNo)
{
    return update(blockNo, {.has = noName, .state = BlockState::Off, .since = noTime});
}

bool FarmMap::plantFruit(int blockNo, std::string_view fruit, Timestamp at)
{
    return update(blockNo,
                  {.type = BlockType::Fruit, .has = named(fruit), .state = BlockState::On, .since = at});
}

bool FarmMap::clearFruit(int blockNo)
{
    return update(blockNo,
                  {.type = BlockType::Free, .has = noName, .state = BlockState::Unset, .since = noTime});
}

bool FarmMap::placeFarm(int blockNo, std::string_view farm)
{
    return update(blockNo, {.type = BlockType::Farm, .has = named(farm), .state = BlockState::On});
}

bool FarmMap::fellTree(int blockNo)
{
    // Ends as free land like a cleared fruit block, but with the state Off instead of Unset.
    return update(blockNo,
                  {.type = BlockType::Free, .has = noName, .state = BlockState::Off, .since = noTime});
}

bool FarmMap::startPottery(int blockNo, Timestamp at)
{
    return update(blockNo, {.type = BlockType::PotteryPlant, .state = BlockState::On, .since = at});
}

bool FarmMap::stopPottery(int blockNo)
{
    return update(blockNo, {.type = BlockType::PotteryPlant, .state = BlockState::Off, .since = noTime});
}

bool FarmMap::buyPlant(int blockNo, std::string_view plant, Timestamp at)
{
    return update(blockNo,
                  {.type = BlockType::Plant, .has = named(plant), .state = BlockState::On, .since = at});
}

bool FarmMap::makeChariot(int blockNo)
{
    // Only the name changes; the plant's type, state and time stay.
    return update(blockNo, {.has = named("CHARIOT")});
}

bool FarmMap::openHut(int blockNo)
{
    return update(blockNo, {.type = BlockType::Hut, .has = named("HUT"), .state = BlockState::On});
}

bool FarmMap::placeTribalGuard(int blockNo)
{
    return update(blockNo, {.type = BlockType::TribalGuard, .has = named("GUARD"), .state = BlockState::On});
}

} // namespace velmora::save
