/*
 * Turns the saved blocks into the live land of the farm and keeps the marks that building and
 * walking depend on. Each saved block passes through `lay`, which may first reset it to free land,
 * then copies its data, creates its pictures and hit square, and sets its marks from `groundOf`
 * and the rules. Later changes go through the block itself, `markFootprint` and `setTappable`.
 * `obstacles` reads the marks afresh on each call, so a result taken earlier doesn't follow later
 * changes.
 */
#include "farm/land/farm_land.hpp"

#include "farm/land/grid.hpp"

namespace velmora::farm {

namespace {
using save::BlockType;

/// How a block's content sets it up when the farm is built: may it be built on, may it be walked.
struct Ground {
    bool isEmpty;
    bool hasObstacle;
    bool tappable;
};

// The three answers are independent: a fruit plant can't be built on, yet is walked through and
// takes taps, while a field is walkable but its land takes none.
Ground groundOf(const save::Block& block, const GroundRules& rules)
{
    switch (block.type) {
    case BlockType::Field:
    case BlockType::Hut:
    case BlockType::Farm:
    case BlockType::PotteryPlant:
    case BlockType::Plant:
    case BlockType::Cave:
    case BlockType::Fence:
        return {false, block.type != BlockType::Field, false};
    case BlockType::Fruit:
        return {false, false, true};
    case BlockType::Tree:
        // The tree's picture takes its own taps; the land around it answers as free land does.
        return {rules.treesTakeBuilding, true, rules.treeLandTaps};
    case BlockType::Path:
        // A path is open to walkers when its state is On; in another state it blocks them unless
        // the rules keep paths open.
        return {false, !rules.pathsAlwaysOpen && block.state != save::BlockState::On, false};
    case BlockType::TribalGuard:
        // The guard stands here for good: walkers pass, nothing is built.
        return {false, false, false};
    default:
        return {true, false, !rules.quietBlock || block.blockNo != FarmLand::quietBlock};
    }
}

bool laidAsFreeLand(BlockType type, const GroundRules& rules)
{
    return (rules.plantsAsFreeLand && type == BlockType::Plant) ||
           (rules.fencesAsFreeLand && (type == BlockType::Fence || type == BlockType::TribalGuard));
}
} // namespace

FarmLand::FarmLand(Group& map, const std::vector<save::Block>& blocks, BlockTap onTap,
                   const GroundRules& rules)
    : map_(map), rules_(rules), onTap_(std::move(onTap))
{
    // `block(n)` reads index n - 1, so the saved list must run in block number order from 1
    // without gaps.
    blocks_.reserve(blocks.size());
    for (const auto& saved : blocks)
        lay(saved);
}

void FarmLand::lay(save::Block saved)
{
    // The argument is a copy, so the reset leaves the caller's list alone. It must come before
    // `groundOf`, which then sees the default type and not the plant or fence.
    if (laidAsFreeLand(saved.type, rules_))
        saved = {
            .blockNo = saved.blockNo, .row = saved.row, .column = saved.column, .x = saved.x, .y = saved.y};
    MapBlock& block = blocks_.emplace_back();
    block.blockNo = saved.blockNo;
    block.row = saved.row;
    block.column = saved.column;
    block.position = {static_cast<float>(saved.x), static_cast<float>(saved.y)};
    block.type = saved.type;
    block.has = saved.has;
    block.state = saved.state;
    block.since = saved.since;

    block.layer = map_.add<Group>();
    block.tile = block.layer->add<Image>("assets/land_block.png");
    block.tile->setPosition(block.position.x, block.position.y);
    block.hitArea = block.layer->add<Rect>(50, 50);
    block.hitArea->setPosition(block.position.x, block.position.y);
    // Nearly clear, it is still hit but never drawn; a drawn one costs each block a change of texture.
    block.hitArea->alpha = 0.01f;

    const Ground ground = groundOf(saved, rules_);
    block.isEmpty = ground.isEmpty;
    block.hasObstacle = rules_.marksObstacles && ground.hasObstacle;
    block.obstacleUnmarked = !rules_.marksObstacles;
    setTappable(block, ground.tappable);

    if (saved.type == BlockType::Path) {
        block.tile->alpha = 0.01f;
        block.layer->add<Image>("assets/path.png")->setPosition(block.position.x, block.position.y);
    }
}

void FarmLand::setTappable(MapBlock& block, bool tappable)
{
    if (!tappable) {
        // An empty handler takes the place of the old one, which is how taps are stopped.
        block.hitArea->onTap({});
        return;
    }
    // The handler keeps the number and finds the block at tap time, so it holds no reference into
    // the vector.
    const int blockNo = block.blockNo;
    block.hitArea->onTap([this, blockNo](const TapEvent&) {
        onTap_(this->block(blockNo));
        return true;
    });
}

void FarmLand::markFootprint(int blockNo)
{
    for (int covered : Grid::footprint(blockNo)) {
        // The footprint is cut to the 30 by 30 grid, but the saved list may be shorter, and
        // `block` throws for a number beyond it.
        if (!has(covered))
            continue;
        block(covered).isEmpty = false;
        block(covered).markObstacle(true);
    }
}

Obstacles FarmLand::obstacles() const
{
    Obstacles obstacles;
    for (const auto& block : blocks_) {
        if (!Grid::isBlock(block.blockNo))
            continue;
        if (block.obstacleUnmarked)
            obstacles.leaveUnmarked(block.blockNo);
        else
            obstacles.set(block.blockNo, block.hasObstacle);
    }
    return obstacles;
}

} // namespace velmora::farm
