#pragma once

#include "engine/sprite.hpp"
#include "farm/farm_context.hpp"
#include "farm/walkers/step_rule.hpp"

#include <functional>
#include <vector>

namespace velmora::farm {

/// How one walker steps: the bear, a villager, Shabari and the heroes differ only in these.
struct StepTiming {
    Millis glide{967};
    /// A step towards the back changes layer this much later; towards the front at once.
    Millis backLayerDelay{1000};
};

/// A sprite that steps over the farm from block to block, facing its way and changing layer so that
/// the isometric drawing order stays right.
class Walker {
public:
    Walker(FarmContext& farm, Handle<Sprite> sprite, int block);
    Walker(const Walker&) = delete;
    Walker& operator=(const Walker&) = delete;

    Sprite* sprite() const { return sprite_.get(); }
    int block() const { return block_; }
    void setBlock(int block) { block_ = block; }

    /// One step to a block by the farm's rule; returns the way it faced.
    Facing step(int to, const StepTiming& timing, bool turn = true);

    /// Walks a route, one block a tick; `onTick` runs after each step with the tick's number from 1 and the
    /// way it faced, and may end the walk by returning false; `onEnd` runs `endDelay` after the last tick.
    struct Walk {
        std::vector<int> route;
        Millis period{1000};
        StepTiming timing;
        std::function<bool(int tick, Facing facing)> onTick;
        Millis endDelay{800};
        std::function<void()> onEnd;
        /// The first tick aims at the block the walker stands on and neither turns nor restarts it.
        bool firstTickInPlace = false;
    };
    void walk(Walk walk);
    bool walking() const { return walking_; }
    /// Stops the walk under way and everything it had scheduled.
    void halt();

    /// Runs later, unless the walker is gone by then.
    void later(Millis delay, std::function<void()> action);
    void standAt(int block);

private:
    void tick();

    FarmContext& farm_;
    Handle<Sprite> sprite_;
    int block_;
    Walk walk_;
    int ticks_ = 0;
    int generation_ = 0;
    bool walking_ = false;
    Timers steps_;
    Timers timers_;
    Transitions glides_;
};

} // namespace velmora::farm
