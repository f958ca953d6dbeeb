#pragma once

#include "farm/farm_rules.hpp"
#include "farm/land/map_block.hpp"
#include "farm/walkers/path_finder.hpp"

#include <functional>
#include <vector>

namespace velmora::farm {

/// The farm's 900 blocks, each drawn in a layer of its own in the map, later block numbers in front.
class FarmLand {
public:
    using BlockTap = std::function<void(MapBlock&)>;

    /// Lays out the blocks as the saved game keeps them; a tap on the land of a block goes to `onTap`.
    FarmLand(Group& map, const std::vector<save::Block>& blocks, BlockTap onTap,
             const GroundRules& rules = {});
    FarmLand(const FarmLand&) = delete;
    FarmLand& operator=(const FarmLand&) = delete;

    MapBlock& block(int blockNo) { return blocks_.at(static_cast<std::size_t>(blockNo - 1)); }
    const MapBlock& block(int blockNo) const { return blocks_.at(static_cast<std::size_t>(blockNo - 1)); }
    bool has(int blockNo) const { return blockNo >= 1 && blockNo <= static_cast<int>(blocks_.size()); }
    std::vector<MapBlock>& blocks() { return blocks_; }
    Group& layer(int blockNo) { return *block(blockNo).layer; }
    Group& map() { return map_; }

    /// Marks the 3 by 3 ground of a building as taken and impassable; its own block is left as it is.
    void markFootprint(int blockNo);
    /// Lets the land of a block take taps again, or stops it.
    void setTappable(MapBlock& block, bool tappable);
    Obstacles obstacles() const;

    /// The one block of free land that never answers a tap.
    static constexpr int quietBlock = 352;

private:
    void lay(save::Block saved);

    Group& map_;
    GroundRules rules_;
    BlockTap onTap_;
    std::vector<MapBlock> blocks_;
};

} // namespace velmora::farm
