#pragma once

#include "engine/group.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "save/map_table.hpp"

#include <optional>
#include <string>

namespace velmora::farm {

/// One block of the farm while it is played: what the saved game says stands there, whether it may be
/// built on or walked over, and the layer that draws it and what stands on it.
struct MapBlock {
    int blockNo = 0;
    int row = 0;
    int column = 0;
    Point position; // the block's centre in the map
    save::BlockType type = save::BlockType::Free;
    std::optional<std::string> has;
    save::BlockState state = save::BlockState::Unset;
    std::optional<save::Timestamp> since;

    /// Nothing stands here: a tap may open the build popup, and a farm may go up next to it.
    bool isEmpty = true;
    /// Walkers routed round obstacles may not enter it.
    bool hasObstacle = false;
    /// Laid with neither mark, as the earliest farm lays all its land: the path finder keeps out of it
    /// until play marks it, while a raid may still be aimed at it.
    bool obstacleUnmarked = false;

    /// Drawn in front of every block with a lower number.
    Handle<Group> layer;
    Handle<Image> tile;
    /// An unseen square that takes the taps on the land.
    Handle<Rect> hitArea;

    void markObstacle(bool blocked)
    {
        hasObstacle = blocked;
        obstacleUnmarked = false;
    }

    /// Where a walker or a building's picture stands on the block.
    Point standPoint(float height = 30) const { return {position.x, position.y - height}; }
};

} // namespace velmora::farm
