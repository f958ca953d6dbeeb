/*
 * Routes the name of a chosen item to the path for fruit, farm or field. The farm and field paths
 * keep one order: check the store count, write store and map inside a single `act`, then change
 * the block in memory only if that call returned true. Fruit is handed whole to the orchard. A
 * farm's block is marked at once, while `AnimalFarms` is called from a timer.
 */
#include "farm/land/builder.hpp"

#include "farm/land/farm_land.hpp"
#include "farm/market_goods.hpp"
#include "farm/produce/animal_farms.hpp"
#include "farm/produce/crop_fields.hpp"
#include "farm/produce/orchard.hpp"
#include "shell/game.hpp"

#include <fmt/format.h>

namespace velmora::farm {

Builder::Builder(FarmContext& farm, CropFields& fields, Orchard& orchard)
    : farm_(farm), fields_(fields), orchard_(orchard), timers_(farm.scheduler())
{}

void Builder::build(MapBlock& block, std::string_view item)
{
    if (const FruitKind* kind = findFruitKind(item)) {
        orchard_.plant(block, *kind);
    } else if (findFarmKind(item)) {
        buildFarm(block, item);
    } else if (item == fieldRow) {
        buildField(block);
    }
}

bool Builder::canPlaceFarm(const FarmLand& land, int blockNo)
{
    if (Grid::onOuterRing(blockNo))
        return false;
    // With the outer ring already refused, the list holds all eight blocks. For block 32, row 2
    // and column 2, they are 1, 2, 3, 31, 33, 61, 62 and 63.
    for (int next : Grid::neighbours(blockNo))
        if (!land.block(next).isEmpty)
            return false;
    return true;
}

void Builder::buildFarm(MapBlock& block, std::string_view farm)
{
    const std::string name{farm};
    if (farm_.store().count(name) <= 0) {
        farm_.alert(fmt::format("No More {} in Store. Please buy from Market Place", name));
        return;
    }
    // A farm refused here keeps its unit in the store.
    if (!canPlaceFarm(farm_.land(), block.blockNo)) {
        farm_.alert("You can't place FARM here.");
        return;
    }
    const bool saved = farm_.act([&] {
        farm_.store().addToStore(name, -1);
        farm_.game().db().farmMap().placeFarm(block.blockNo, name);
    });
    if (!saved)
        return;
    block.type = save::BlockType::Farm;
    block.has = name;
    block.state = save::BlockState::On;
    block.isEmpty = false;
    block.markObstacle(true);
    const int blockNo = block.blockNo;
    // The block is looked up again by number when the timer fires, and `farms_` is tested only
    // then, as it stays null until `setAnimalFarms` is called.
    timers_.after(Millis{0}, [this, blockNo] {
        if (farms_)
            farms_->place(farm_.land().block(blockNo), false);
    });
}

void Builder::buildField(MapBlock& block)
{
    if (farm_.store().count(fieldRow) <= 0) {
        farm_.alert(fmt::format("No More {} in Store. Please buy from Market Place", fieldRow));
        return;
    }
    const bool saved = farm_.act([&] {
        farm_.store().addToStore(fieldRow, -1);
        farm_.game().db().farmMap().placeField(block.blockNo);
    });
    if (saved)
        fields_.placeNew(block);
}

} // namespace velmora::farm
