#pragma once

#include "engine/image.hpp"
#include "farm/farm_context.hpp"
#include "farm/land/map_block.hpp"

#include <functional>
#include <vector>

namespace velmora::farm {

/// The trees that cover most of the farm: a tap shakes one, an axe fells it for a piece of wood.
class Trees {
public:
    using TreeTap = std::function<void(MapBlock& block, Point screenPoint)>;
    Trees(FarmContext& farm, TreeTap onTap);

    void place(MapBlock& block);
    /// Felled with an axe: the wood is in the store and the axe used before the tree falls.
    void fell(int blockNo);

private:
    struct Tree {
        int blockNo;
        Handle<Image> image;
        Handle<Image> frame;
    };
    Tree* find(int blockNo);
    void shake(Image& tree);
    void playFall(Tree& tree);

    FarmContext& farm_;
    TreeTap onTap_;
    std::vector<Tree> trees_;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora::farm
