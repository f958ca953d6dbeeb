/*
 * Sends the bear from its cave to a sown field and back, and sets up the guard's post. A repeating
 * timer starts a raid only when the bear is home and unguarded; from there each walk's end
 * callback starts the next step, out, home and hidden. Whatever way a raid goes, it ends in
 * hide(), which sets atHome_ again and so allows the next one.
 */
#include "farm/walkers/bear.hpp"

#include "farm/land/farm_land.hpp"
#include "farm/walkers/path_finder.hpp"
#include "farm/walkers/raid_target.hpp"
#include "shell/game.hpp"

namespace velmora::farm {

namespace {
constexpr StepTiming bearSteps{.glide = Millis{967}, .backLayerDelay = Millis{1000}};

Handle<Sprite> makeBear(Group& layer, Point at)
{
    // The sheet's 20 frames fall into four walks of five: 1 to 5, 6 to 10, 11 to 15 and 16 to 20.
    std::vector<Sequence> sequences{{.name = "lrd", .start = 1, .count = 5},
                                    {.name = "rld", .start = 6, .count = 5},
                                    {.name = "rlu", .start = 11, .count = 5},
                                    {.name = "lru", .start = 16, .count = 5}};
    auto bear = layer.add<Sprite>(SpriteSheet{"assets/others/BEAR.png", 120, 120, 20}, std::move(sequences));
    bear->setPosition(at.x, at.y);
    bear->play();
    // The bear begins at home, so it is not seen until it sets out.
    bear->visible = false;
    return bear;
}
} // namespace

Bear::Bear(FarmContext& farm, MapBlock& cave, Farmland farmland)
    : farm_(farm), farmland_(std::move(farmland)), cave_(cave.blockNo), raids_(farm.scheduler())
{
    auto picture = cave.layer->add<Image>("assets/others/CAVE.png");
    picture->anchorY = 0.9f;
    picture->setPosition(cave.position.x, cave.position.y);
    walker_ = std::make_unique<Walker>(
        farm, makeBear(*cave.layer, {cave.position.x + 50, cave.position.y - 30}), cave.blockNo);
    // The timer keeps running during a raid; a tick that finds the bear away or guarded is simply
    // skipped.
    raids_.every(raidPeriod, [this] {
        if (guarded_ || !atHome_)
            return;
        if (farmland_.warn)
            farmland_.warn();
        // Set before raid(), not after: with every way blocked, raid() reaches hide() before it
        // returns, and clearing the flag afterwards would leave the bear marked as away for good.
        atHome_ = false;
        raid();
    });
}

void Bear::raid()
{
    Obstacles obstacles = farm_.land().obstacles();
    const int target = RaidTarget::choose(farmland_.sownFields(), obstacles, farm_.game().random());
    // The target stays open for good, so the bear can always stand on it.
    farm_.land().block(target).markObstacle(false);
    // The obstacles were copied before the block was opened, so the copy has to be opened too, or
    // the search would still find the target blocked.
    obstacles.set(target, false);
    const int start = walker_->block() + 1;
    const PathResult path = PathFinder::find(obstacles, start, target);
    if (!path.canMove) {
        // With no way to the field the raid is given up, and walkHome() settles where the bear
        // ends.
        walkHome();
        return;
    }
    walkRoute(path.route(), [this] { walkHome(); });
}

void Bear::walkHome()
{
    // Searched on fresh obstacles, as the land may have changed during the walk out. The way ends
    // on the number after the cave's: for a cave on block 40, block 41.
    const PathResult path = PathFinder::find(farm_.land().obstacles(), walker_->block(), cave_ + 1);
    if (!path.canMove) {
        // Shut out of its way home, it slips back to the cave unseen, free to raid again.
        walker_->setBlock(cave_);
        hide();
        return;
    }
    walkRoute(path.route(), [this] { hide(); });
}

void Bear::walkRoute(std::vector<int> route, std::function<void()> then)
{
    farm_.playSound("bear-entry", true);
    // Counted before the route is moved into the walk, which leaves the vector without its steps.
    const int steps = static_cast<int>(route.size());
    walker_->walk({.route = std::move(route),
                   .timing = bearSteps,
                   .onTick =
                       [this, steps](int tick, Facing facing) {
                           // Runs at each step, on the way home as well as on the way out, so the
                           // bear eats along its whole route and not only at the target.
                           farmland_.eatAt(walker_->block());
                           // Climbing away at the end of a walk, it stops once it is there.
                           if (tick >= steps - 1 && StepRule::towardsTheBack(facing))
                               walker_->later(Millis{1000}, [this] { walker_->sprite()->pause(); });
                           return true;
                       },
                   .onEnd = std::move(then)});
}

void Bear::hide()
{
    if (Sprite* bear = walker_->sprite())
        bear->visible = false;
    // Set even when there is no sprite to hide, or no raid would start again.
    atHome_ = true;
}

void TribalGuard::place()
{
    if (placed_)
        return;
    // Set before the delay, so a second call within the half second does not add a second guard.
    placed_ = true;
    MapBlock& post = farm_.land().block(TribalGuard::block);
    // The post is taken at once, before the guard is seen: it no longer counts as empty and
    // ignores taps, but it can still be walked over.
    post.isEmpty = false;
    post.markObstacle(false);
    farm_.land().setTappable(post, false);
    timers_.after(Millis{500}, [this] {
        MapBlock& standing = farm_.land().block(TribalGuard::block);
        sprite_ = standing.layer->add<Sprite>(
            SpriteSheet{"assets/others/TRIBALGUARD.png", 70, 100, 12},
            std::vector<Sequence>{{.name = "static", .frames = {6, 7}, .time = 10000}});
        sprite_->setPosition(standing.position.x - 30, standing.position.y - 40);
        sprite_->play();
    });
}

} // namespace velmora::farm
