/*
 * She walks a fixed path of five blocks to and fro, each finished walk planning the next one in
 * the opposite direction after a pause. Rama's presence breaks that chain: she halts on the step
 * that leaves the path's fourth block, and no new walk is planned at a path end. The timer set in
 * ramaCame then starts the pacing again.
 */
#include "farm/walkers/shabari_walk.hpp"

#include "farm/land/farm_land.hpp"
#include "shell/game.hpp"

#include <algorithm>

namespace velmora::farm {

namespace {
constexpr int nearRama = 3; // the fourth walk block
}

ShabariWalk::ShabariWalk(FarmContext& farm, int hutBlock) : farm_(farm), timers_(farm.scheduler())
{
    // The path lies two rows below the hut and runs from two columns right of it to two columns
    // left: hut 100 gives 162, 161, 160, 159, 158. Its blocks are taken here, before she first
    // walks.
    for (int step = 0; step < 5; ++step) {
        path_[static_cast<std::size_t>(step)] = hutBlock + 62 - step;
        MapBlock& block = farm.land().block(hutBlock + 62 - step);
        block.isEmpty = false;
        block.markObstacle(true);
    }
    MapBlock& first = farm.land().block(path_[0]);
    std::vector<Sequence> sequences{{.name = "rlu", .start = 1, .count = 5},
                                    {.name = "lru", .start = 6, .count = 5},
                                    {.name = "lrd", .start = 11, .count = 5},
                                    {.name = "rld", .start = 16, .count = 5}};
    auto sprite = first.layer->add<Sprite>(SpriteSheet{sheet, 58, 90, 20}, std::move(sequences));
    const Point at = first.standPoint();
    sprite->setPosition(at.x, at.y);
    walker_ = std::make_unique<Walker>(farm, sprite, path_[0]);
    timers_.after(firstWalk, [this] { walk(true, Mode::Stop); });
}

void ShabariWalk::ramaCame()
{
    ramaPresent_ = true;
    timers_.after(ramaStay, [this] {
        ramaPresent_ = false;
        // The way back is counted from the path's last block, whichever way she was going when she
        // halted.
        walker_->setBlock(path_[4]);
        walk(false, Mode::Stop);
    });
}

void ShabariWalk::walk(bool forward, Mode mode)
{
    const Millis stepTime = farm_.game().utility().getMovementSpeed(Millis{2000});
    // The glide is 33 ms shorter than the period, so a step is finished before the next tick
    // begins.
    const StepTiming timing{.glide = stepTime - Millis{33}, .backLayerDelay = stepTime - Millis{33}};
    std::vector<int> route(path_.begin(), path_.end());
    if (!forward)
        std::reverse(route.begin(), route.end());
    const int start = walker_->block();
    walker_->walk({.route = route,
                   .period = stepTime,
                   .timing = timing,
                   .onTick =
                       [this, route, start, stepTime, forward, mode](int tick, Facing facing) {
                           // This is the block that the step leaves. The route holds the block she
                           // starts from, so tick 1 is on the spot and tick 5 is the last; going
                           // forward, she leaves the fourth block on tick 5, going back on tick 3.
                           const int before = tick == 1 ? start : route[static_cast<std::size_t>(tick - 2)];
                           if (ramaPresent_ && before == path_[nearRama]) {
                               // She has met Rama: this step beside him is her last until he has stayed a
                               // while.
                               walker_->later(Millis{800} + stepTime, [this] { walker_->sprite()->pause(); });
                               return false;
                           }
                           if (tick < 5)
                               return true;
                           // Of the walks started here only a forward Stop walk gets this: she
                           // ends on the fifth block but is drawn in the layer of the fourth.
                           if (mode == Mode::Stop && StepRule::towardsTheBack(facing)) {
                               const int fourth = route[3];
                               walker_->later(stepTime, [this, fourth] {
                                   farm_.land().layer(fourth).insert(*walker_->sprite());
                               });
                           }
                           // Mode::Hide does not hide her; it only stops her animation 100 ms
                           // sooner and skips the change of layer above.
                           const Millis rest = mode == Mode::Hide ? stepTime - Millis{100} : stepTime;
                           walker_->later(Millis{800} + rest, [this] { walker_->sprite()->pause(); });
                           walker_->later(Millis{800}, [this, forward] {
                               if (ramaPresent_)
                                   return;
                               timers_.after(pause, [this, forward] { walk(!forward, Mode::Hide); });
                           });
                           return true;
                       },
                   .firstTickInPlace = true});
}

} // namespace velmora::farm
