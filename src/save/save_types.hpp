#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace velmora::save {

/// A moment of the wall clock in whole seconds, as the farm keeps its growth and work times.
using Timestamp = std::chrono::sys_seconds;

/// Told of every save that did not go through, once per player action; the shell shows its alert.
using FailureListener = std::function<void(const std::string& reason)>;

/// What occupies a block of a map.
enum class BlockType {
    Free,
    Field,
    Fruit,
    Farm,
    Hut,
    PotteryPlant,
    Plant,
    Tree,
    Path,
    Cave,
    TribalGuard,
    Fence,
    TowerBlock,
    NonBlock,
};

/// A block's state, whose meaning depends on what occupies it (a road is walkable while `On`, a
/// plant bought while `On`, a field sown while `Unset`, a locked berry bush `Unset`).
enum class BlockState { Unset, On, Off };

/// The five shelves of the farm's store.
enum class Shelf { Crops, Fruits, Animals, Veggies, Others };

/// Which of an item's store rows: the harvest, or what is sown or planted of it.
enum class Stock { Harvest, Seeds, Plant };

/// What stands in a slot of an animal farm.
enum class Occupant { Sheep, Cow, Horse, Bucket };

/// Where the seeding takes the time of day and its random tree pictures from.
struct SaveOptions {
    std::function<Timestamp()> now;
    /// A whole number drawn uniformly from [low, high].
    std::function<int(int low, int high)> pick;
};

} // namespace velmora::save
