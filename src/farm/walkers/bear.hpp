#pragma once

#include "farm/land/map_block.hpp"
#include "farm/walkers/walker.hpp"

#include <memory>

namespace velmora::farm {

/// The bear of the cave: every three minutes it walks to a sown field or open land on its side of the
/// road, eats what stands on every block it enters, and walks home, until the tribal guard is bought.
class Bear {
public:
    struct Farmland {
        std::function<std::vector<int>()> sownFields;
        /// The bear eats the crop or the fruit of a block; the cave's point is where it flies.
        std::function<void(int blockNo)> eatAt;
        /// Before each raid; none lets the bear raid unannounced.
        std::function<void()> warn;
    };

    Bear(FarmContext& farm, MapBlock& cave, Farmland farmland);

    /// The guard ends the raids for good; one under way runs to its end.
    void guard() { guarded_ = true; }
    int block() const { return walker_->block(); }
    bool atHome() const { return atHome_; }

    static constexpr Millis raidPeriod{180000};

private:
    void raid();
    void walkHome();
    void hide();
    void walkRoute(std::vector<int> route, std::function<void()> then);

    FarmContext& farm_;
    Farmland farmland_;
    int cave_;
    std::unique_ptr<Walker> walker_;
    bool atHome_ = true;
    bool guarded_ = false;
    Timers raids_;
};

/// The tribal guard who stands on block 423 once bought, and keeps the bear in its cave.
class TribalGuard {
public:
    explicit TribalGuard(FarmContext& farm) : farm_(farm), timers_(farm.scheduler()) {}
    /// Shown a moment later; the block takes no building from now on, though walkers pass.
    void place();
    bool placed() const { return placed_; }

    static constexpr int block = 423;

private:
    FarmContext& farm_;
    Handle<Sprite> sprite_;
    bool placed_ = false;
    Timers timers_;
};

} // namespace velmora::farm
