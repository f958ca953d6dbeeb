#pragma once

#include "battle/layout.hpp"
#include "battle/levels/battle_level_data.hpp"
#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "save/map_table.hpp"

#include <functional>
#include <vector>

namespace velmora::battle {

/// The battlefield as drawn: the backdrop (the moving sea at Lanka's shore), one tile group a block in
/// block order so that higher blocks draw over lower ones, the road and trees, and the invisible
/// diamonds that take the taps meant for a block.
class BattleField {
public:
    struct Taps {
        std::function<void(int block)> block; // a block that takes towers
        std::function<void()> field;          // a tree or the bare field
    };

    BattleField(Engine& engine, const BattleLevelData& level, Group& scroll, Random& random, Taps taps);

    /// Draws the grid from the saved map, read back in block order.
    void build(const std::vector<save::Block>& blocks, const Layout& layout);
    /// A block's layer; the field itself for a block the saved map did not have.
    Group& tileGroup(int block) const
    {
        if (block < 1 || block > blockCount || !tiles_[block])
            return scroll_;
        return *tiles_[block];
    }

private:
    void buildBackdrop();
    void buildSea(const Sea& sea);
    void driftSea();

    Engine& engine_;
    const BattleLevelData& level_;
    Group& scroll_;
    Random& random_;
    Taps taps_;
    Transitions transitions_;
    std::vector<Handle<Group>> tiles_;
    Handle<Image> seaFloor_;
    Handle<Rect> water1_;
    Handle<Rect> water2_;
    float drift_ = 0;
};

} // namespace velmora::battle
