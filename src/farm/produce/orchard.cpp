/*
 * Keeps the standing trees and the locked berry bushes, each in a map by block number. Planting,
 * harvesting and eating first write the saved game inside farm_.act, and change the block and the
 * pictures only when that reports success. A tree that is cut or eaten moves from trees_ to gone_,
 * so its block number is free at once while its last pictures still play.
 */
#include "farm/produce/orchard.hpp"

#include "farm/land/farm_land.hpp"
#include "farm/produce/growth_clock.hpp"
#include "shell/game.hpp"
#include "shell/utility.hpp"

#include <fmt/format.h>

namespace velmora::farm {

namespace {
constexpr int harvestYield = 5;
}

Orchard::Orchard(FarmContext& farm) : farm_(farm), transitions_(farm.game().engine().transitionRunner()) {}

void Orchard::placeSaved(MapBlock& block)
{
    const std::string kindName = block.has.value_or("");
    const FruitKind* kind = findFruitKind(kindName);
    // An unset berry block has never been planted: on level 2 it gets a new bush straight away,
    // otherwise a grey one. A berry block in another state is taken up again like the other
    // fruits.
    if (kindName == berryKind && block.state == save::BlockState::Unset) {
        if (farm_.level() == 2) {
            plantFree(block);
            return;
        }
        auto bush = block.layer->add<Image>("assets/fruits/Blackberry/bb-grey.png");
        bush->setPosition(block.position.x, block.position.y - 30);
        // This entry is what makes the block count as locked, and what unlockBerries() later
        // plants from.
        bushes_[block.blockNo] = bush;
        return;
    }
    if (!kind) {
        // Land kept for something the farm does not grow: it only says so.
        auto area = block.layer->add<Rect>(50, 50);
        area->setPosition(block.position.x, block.position.y);
        area->setFillColor(0, 0, 0, 0.005f);
        area->onTap([this](const TapEvent&) {
            farm_.alert(std::string{berryAlert});
            return true;
        });
        return;
    }
    // Without a stored start the elapsed time is zero and the tree begins anew. A mango started 70
    // s ago comes back at stage 1, as 70 / (5 * 10) is 1.
    start(block, FruitGrowth::resume(*kind, secondsSince(block.since, farm_.now())));
}

void Orchard::start(MapBlock& block, FruitGrowth growth)
{
    // A tree still listed for this block is destroyed and replaced.
    trees_[block.blockNo] = std::make_unique<FruitTree>(farm_, block, growth);
}

bool Orchard::plant(MapBlock& block, const FruitKind& kind)
{
    if (farm_.store().count(kind.plantRow) <= 0) {
        farm_.alert(fmt::format("No More {} in Store", kind.name));
        return false;
    }
    // Spending the plant and recording the tree belong to one act, so the tree appears only once
    // both are saved.
    const bool saved = farm_.act([&] {
        farm_.store().addToStore(kind.plantRow, -1);
        farm_.game().db().farmMap().plantFruit(block.blockNo, kind.name, farm_.now());
    });
    if (saved)
        start(block, FruitGrowth::plant(kind));
    return saved;
}

void Orchard::plantFree(MapBlock& block)
{
    if (farm_.act([&] { farm_.game().db().farmMap().plantFruit(block.blockNo, berryKind, farm_.now()); })) {
        block.state = save::BlockState::On;
        // The berry is in the fruit table, so the lookup cannot come back null.
        start(block, FruitGrowth::plant(*findFruitKind(berryKind)));
    }
}

void Orchard::unlockBerries()
{
    // The list is emptied before the planting starts, so locked() is already false for these
    // blocks while their trees are made.
    auto bushes = std::move(bushes_);
    bushes_.clear();
    for (auto bush = bushes.rbegin(); bush != bushes.rend(); ++bush) {
        if (bush->second)
            bush->second->removeSelf();
        plantFree(farm_.land().block(bush->first));
    }
}

// Null for a block without a standing tree, and also as soon as its tree has been retired, even if
// its pictures still play.
FruitTree* Orchard::at(int blockNo) const
{
    const auto found = trees_.find(blockNo);
    return found == trees_.end() ? nullptr : found->second.get();
}

void Orchard::tellLocked(int blockNo)
{
    const auto bush = bushes_.find(blockNo);
    if (bush == bushes_.end() || !bush->second)
        return;
    if (floatingText_)
        floatingText_->removeSelf();
    floatingText_ = farm_.map().add<Image>("assets/fruits/Blackberry/berry-farm-text.png");
    floatingText_->setPosition(bush->second->x, bush->second->y);
    // The callback holds its own handle: by the time it runs, floatingText_ may already point to
    // the text of a later tap.
    Handle<Image> text = floatingText_;
    transitions_.to(text,
                    {.time = Millis{2000}, .y = bush->second->y - 100, .alpha = 0.6f, .onComplete = [text] {
                         if (text)
                             text->removeSelf();
                     }});
}

void Orchard::harvest(FruitTree& tree)
{
    MapBlock& block = farm_.land().block(tree.blockNo());
    const FruitKind& kind = tree.kind();
    const bool saved = farm_.act(
        [&] {
            farm_.game().db().farmMap().clearFruit(block.blockNo);
            farm_.store().addToStore(kind.name, harvestYield);
        },
        kind.points);
    if (!saved)
        return;
    farm_.playSound("harvest");
    // The land is free as soon as the harvest is saved, without waiting for the pictures.
    block.type = save::BlockType::Free;
    block.has.reset();
    block.isEmpty = true;
    tree.playHarvest();
    retire(block.blockNo);
}

void Orchard::harvestUnder(const DisplayObject& sickle)
{
    // Gathered first and cut afterwards, because harvest() erases the tree from trees_ and would
    // break a loop still running over it. The pointers stay good, as retire() only moves the
    // ownership.
    std::vector<FruitTree*> ripe;
    for (auto tree = trees_.rbegin(); tree != trees_.rend(); ++tree)
        if (tree->second->ripe() && tree->second->picture() &&
            Utility::hasCollided(&sickle, tree->second->picture()))
            ripe.push_back(tree->second.get());
    for (FruitTree* tree : ripe)
        harvest(*tree);
}

// Takes a tree at any stage, ripe or not, and gives neither fruit nor points. On a block without a
// tree it does nothing, so it can be called for whatever block the bear walks over.
void Orchard::eatenAt(int blockNo, Point cave, Group& flightLayer)
{
    FruitTree* tree = at(blockNo);
    if (!tree)
        return;
    if (!farm_.act([&] { farm_.game().db().farmMap().clearFruit(blockNo); }))
        return;
    MapBlock& block = farm_.land().block(blockNo);
    block.type = save::BlockType::Free;
    block.has.reset();
    block.isEmpty = true;
    tree->playEaten(cave, flightLayer);
    retire(blockNo);
}

void Orchard::retire(int blockNo)
{
    const auto found = trees_.find(blockNo);
    if (found == trees_.end())
        return;
    // The tree keeps its address in gone_, which its pending timers rely on, since they captured
    // it. Destroying it here would cut its last pictures short.
    gone_.push_back(std::move(found->second));
    trees_.erase(found);
}

} // namespace velmora::farm
