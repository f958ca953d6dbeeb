#pragma once

#include "save/save_types.hpp"

#include <span>
#include <string_view>

namespace velmora::save {

struct FieldSeed {
    std::string_view crop;
    int growTime, harvestTime, price, harvestPoints, salePoints;
};

struct StoreSeed {
    std::string_view name;
    int count, price;
};

struct ShelfSeed {
    Shelf shelf;
    std::span<const StoreSeed> rows;
};

/// One block the first run sets on the farm map after laying out free land.
struct BlockSeed {
    int blockNo;
    BlockType type;
    std::string_view has; // empty for none
    BlockState state;
    bool stampsTime; // RTIME is the moment of seeding, else none
};

/// A run of tree columns in one row of the farm.
struct TreeRun {
    int row, firstColumn, lastColumn;
};

/// What a new game starts with: levels, produce values, store, plants and helps, and the farm's layout.
class SeedData {
public:
    static std::span<const FieldSeed> fields();
    /// In the order the first run fills them: crops, fruits, veggies, animals, others.
    static std::span<const ShelfSeed> shelves();
    static std::span<const std::string_view> plants();
    static std::span<const std::string_view> helpTopics();

    /// The fields, hut and farms; then the pottery, the plants and the cave.
    static std::span<const BlockSeed> buildings();
    static std::span<const BlockSeed> workshops();
    static std::span<const TreeRun> trees();
    /// The berry bushes, locked until the second farm level.
    static std::span<const int> berryBushes();
};

} // namespace velmora::save
