/*
 * Draws the trees, answers taps on them and plays their fall. A tap shakes the tree and hands its
 * block and screen point to the owner's callback; felling comes in separately through `fell`. That
 * saves the wood, the axe and the map in one `act` before anything moves, then steps through the
 * fall's pictures by timers. Those timers find the tree again by its block number, and the flight
 * of the wood starts after the last picture.
 */
#include "farm/land/trees.hpp"

#include "farm/land/farm_land.hpp"
#include "farm/market_goods.hpp"
#include "farm/produce/plant_kinds.hpp"
#include "shell/game.hpp"

#include <fmt/format.h>

namespace velmora::farm {

namespace {
constexpr int fallFrames = 12;
constexpr Millis frameTime{33};
} // namespace

Trees::Trees(FarmContext& farm, TreeTap onTap)
    : farm_(farm), onTap_(std::move(onTap)), timers_(farm.scheduler()),
      transitions_(farm.game().engine().transitionRunner())
{
    trees_.reserve(400);
}

void Trees::place(MapBlock& block)
{
    // A block that names no picture gets Tree1.
    auto image = block.layer->add<Image>("assets/others/" + block.has.value_or("Tree1") + ".png");
    image->anchorY = 0.9f;
    image->setPosition(block.position.x, block.position.y);
    // The land around the trunk answers as free land does.
    image->setHitMask(HitMask{image->path()});
    const int blockNo = block.blockNo;
    Image* raw = image.get();
    image->onTap([this, blockNo, raw](const TapEvent&) {
        if (farm_.mapTapSwallowed())
            return true;
        farm_.playSound("harvest");
        shake(*raw);
        onTap_(farm_.land().block(blockNo), farm_.screenPoint(raw->position()));
        return true;
    });
    trees_.push_back({blockNo, image, {}});
}

// The pointer lasts only until `place` adds a tree beyond the reserved room, so the timers keep
// the block number instead.
Trees::Tree* Trees::find(int blockNo)
{
    for (auto& tree : trees_)
        if (tree.blockNo == blockNo)
            return &tree;
    return nullptr;
}

void Trees::shake(Image& tree)
{
    Handle<Image> shaking{&tree};
    const float angles[] = {10, -10, 10, -10, 0};
    // Turns start every 66 ms and last 50, so each ends before the next begins. The last starts at
    // 264 ms and brings the tree back upright.
    for (int turn = 0; turn < 5; ++turn)
        transitions_.to(shaking,
                        {.time = Millis{50}, .delay = Millis{66.0 * turn}, .rotation = angles[turn]});
}

void Trees::fell(int blockNo)
{
    Tree* tree = find(blockNo);
    // `playFall` hides the standing picture, so a second call during the fall stops here and
    // neither uses an axe nor adds wood.
    if (!tree || !tree->image || !tree->image->visible)
        return;
    MapBlock& block = farm_.land().block(blockNo);
    const bool saved = farm_.act([&] {
        // Something built beside the tree on its block stays where it is.
        if (block.type == save::BlockType::Tree)
            farm_.game().db().farmMap().fellTree(blockNo);
        farm_.store().addToStore(woodRow, 1);
        farm_.store().addToStore(axeRow, -1);
    });
    if (saved)
        playFall(*tree);
}

void Trees::playFall(Tree& tree)
{
    const int blockNo = tree.blockNo;
    auto show = [this, blockNo](int frame) {
        Tree* falling = find(blockNo);
        if (!falling || !falling->image)
            return;
        if (falling->frame)
            falling->frame->removeSelf();
        falling->frame =
            falling->image->parent()->add<Image>(fmt::format("assets/others/tree1/{}.png", frame));
        falling->frame->setPosition(falling->image->x, falling->image->y);
    };
    // The first frame is drawn before the tree is hidden, so the block doesn't stand bare until
    // the second one at 66 ms.
    show(1);
    tree.image->visible = false;
    for (int frame = 2; frame <= fallFrames; ++frame)
        timers_.after(frameTime * frame, [show, frame] { show(frame); });
    // The twelfth frame shows at 396 ms and stays for half a second, until 896 ms.
    timers_.after(frameTime * fallFrames + Millis{500}, [this, blockNo] {
        Tree* falling = find(blockNo);
        if (!falling || !falling->frame)
            return;
        // The position and path are read while the frame still exists, because the flight needs
        // both after it is removed.
        const Point from = falling->frame->toScreen({0, 0});
        const std::string picture = falling->frame->path();
        falling->frame->removeSelf();
        if (falling->image)
            falling->image->removeSelf();
        farm_.creditFlight(picture, from);
    });
}

} // namespace velmora::farm
