#pragma once

#include "save/map_table.hpp"

#include <string_view>

namespace velmora::save {

/// The farm's 30 by 30 blocks, shared by both farm levels, and everything the player does to one of them.
class FarmMap : public MapTable {
public:
    static constexpr MapShape farmShape{30, 2 * 960.0, 0};

    explicit FarmMap(Connection& connection);

    bool placeField(int blockNo);
    bool sowCrop(int blockNo, std::string_view crop, Timestamp at);
    /// Harvested, or eaten by a bear: the field stays, empty.
    bool clearCrop(int blockNo);
    bool plantFruit(int blockNo, std::string_view fruit, Timestamp at);
    /// Harvested, or eaten by a bear: the block is free land again.
    bool clearFruit(int blockNo);
    bool placeFarm(int blockNo, std::string_view farm);
    bool fellTree(int blockNo);
    bool startPottery(int blockNo, Timestamp at);
    bool stopPottery(int blockNo);
    bool buyPlant(int blockNo, std::string_view plant, Timestamp at);
    /// The cart plant, fed ten times, has become the chariot.
    bool makeChariot(int blockNo);
    /// Shabari leaves the hut to meet Rama; it stays open for good.
    bool openHut(int blockNo);
    bool placeTribalGuard(int blockNo);
};

} // namespace velmora::save
