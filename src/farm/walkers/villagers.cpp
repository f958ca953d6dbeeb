/*
 * Two villagers come in along a row, wait to be tapped for a barter, and go home when goHome is
 * called. Two flags carry the cycle: atHome alone is set before a visit, neither while walking,
 * canTap alone while waiting. A visit timer that fires at any other time than at home does
 * nothing, so a villager who is never sent home goes on waiting with the same request. Both ways
 * share one walk method, which tells arrival at the stand from arrival at home by the facing of
 * the last step.
 */
#include "farm/walkers/villagers.hpp"

#include "farm/land/farm_land.hpp"
#include "farm/produce/barter_requests.hpp"
#include "shell/game.hpp"

namespace velmora::farm {

namespace {
constexpr StepTiming villagerSteps{.glide = Millis{984}, .backLayerDelay = Millis{700}};
// Thirteen blocks are listed but the last is not walked onto, so the way back is 12 steps. The man
// goes from 407 to 419 and the woman, on her usual way, from 378 to 390.
constexpr int wayBack = 13;
} // namespace

struct Villagers::Villager {
    const Look* look = nullptr;
    std::unique_ptr<Walker> walker;
    bool canTap = false;
    bool atHome = true;
    int request = 1;
};

const std::array<Villagers::Look, 2>& Villagers::looks()
{
    // Made by a function of its own: GCC's optimiser, inlining the array's clean-up into this one, takes
    // the strings for uninitialised.
    static const std::array<Look, 2> made = [] {
        // After the sheet and its sequences come the home block, the steps to the stand and the
        // time between visits. The two sheets hold their walks in opposite order, hence the
        // swapped start frames.
        return std::array<Look, 2>{
            Look{{"assets/others/TRIBALMALE.png", 64, 100, 16},
                 {{.name = "lrd", .start = 1, .count = 7},
                  {.name = "rlu", .start = 8, .count = 7},
                  {.name = "static", .start = 15, .count = 2, .time = 14000}},
                 420,
                 13,
                 Millis{60000}},
            Look{{"assets/others/TRIBALFEMALE.png", 68, 100, 16},
                 {{.name = "rlu", .start = 1, .count = 7},
                  {.name = "lrd", .start = 8, .count = 7},
                  {.name = "static", .start = 15, .count = 2, .time = 10000}},
                 390,
                 12,
                 Millis{120000}},
        };
    }();
    return made;
}

Villagers::Villagers(FarmContext& farm, Barter barter, std::optional<Way> womanWay)
    : farm_(farm), barter_(std::move(barter)), looks_(looks()), timers_(farm.scheduler())
{
    // Only this object's copy of the looks is changed, not the shared table. It is done before the
    // loop, which reads the home block for the sprite and the walker.
    if (womanWay) {
        looks_[1].home = womanWay->home;
        looks_[1].steps = womanWay->steps;
    }
    for (std::size_t which = 0; which < villagers_.size(); ++which) {
        auto villager = std::make_unique<Villager>();
        villager->look = &looks_[which];
        MapBlock& home = farm.land().block(villager->look->home);
        auto sprite = home.layer->add<Sprite>(villager->look->sheet, villager->look->sequences);
        sprite->setSequence("rlu");
        sprite->play();
        sprite->visible = false;
        sprite->setPosition(home.position.x + 50, home.position.y - 30);
        const int index = static_cast<int>(which);
        sprite->onTap([this, index](const TapEvent&) {
            if (!farm_.mapTapSwallowed() && waiting(index))
                barter_(index, request(index));
            return true;
        });
        villager->walker = std::make_unique<Walker>(farm, sprite, villager->look->home);
        // The reference is to the object on the heap, so it stays good for the timer after the
        // pointer has moved into the array.
        Villager& made = *villager;
        villagers_[which] = std::move(villager);
        timers_.every(made.look->visits, [this, &made] {
            if (made.atHome && !made.canTap)
                comeIn(made);
        });
    }
    // The man comes at once; the woman at her first visit.
    comeIn(*villagers_[0]);
}

Villagers::~Villagers()
{
    // The tap handlers hold this object's address, while the sprites were added to the map's
    // layers and may outlive it, so the handlers are taken off here.
    for (auto& villager : villagers_)
        if (villager && villager->walker->sprite())
            villager->walker->sprite()->onTap({});
}

bool Villagers::waiting(int villager) const
{
    return villagers_[static_cast<std::size_t>(villager)]->canTap;
}

int Villagers::request(int villager) const
{
    return villagers_[static_cast<std::size_t>(villager)]->request;
}

void Villagers::comeIn(Villager& villager)
{
    const int home = villager.look->home;
    MapBlock& block = farm_.land().block(home);
    if (Sprite* sprite = villager.walker->sprite()) {
        // The last walk left the sprite in the layer of another block, so it is put back into the
        // home layer before it sets out again.
        block.layer->insert(*sprite);
        sprite->setPosition(block.position.x + 50, block.position.y - 30);
        sprite->setSequence("rlu");
        sprite->play();
    }
    // The man's way back ends on 419, not on his home 420. Setting the block makes the first step,
    // to 419, a true step along the row instead of one on the spot.
    villager.walker->setBlock(home);
    villager.atHome = false;
    villager.canTap = false;
    villager.request = BarterRequests::draw(farm_.level(), farm_.game().random());
    std::vector<int> blocks;
    // One block more than the steps, since walk drops the last: the man's list runs from 419 to
    // 406 and he stops on 407.
    for (int step = 1; step <= villager.look->steps + 1; ++step)
        blocks.push_back(home - step);
    walk(villager, std::move(blocks), true);
}

void Villagers::goHome(int index)
{
    Villager& villager = *villagers_[static_cast<std::size_t>(index)];
    if (!villager.canTap)
        return;
    // Cleared before he sets out, so a second call on the way home does nothing and taps no longer
    // open a barter.
    villager.canTap = false;
    std::vector<int> blocks;
    for (int step = 1; step <= wayBack; ++step)
        blocks.push_back(villager.walker->block() + step);
    walk(villager, std::move(blocks), false);
}

void Villagers::walk(Villager& villager, std::vector<int> blocks, bool in)
{
    // The list's last block is never walked onto: it is where the villager looks towards.
    const int lastButTwo = blocks.size() >= 3 ? blocks[blocks.size() - 3] : villager.walker->block();
    // The list must not be empty, as its last block is cut off here.
    std::vector<int> route(blocks.begin(), blocks.end() - 1);
    const int steps = static_cast<int>(route.size());
    Walker& walker = *villager.walker;
    Villager* walking = &villager;
    walker.walk({.route = std::move(route),
                 .timing = villagerSteps,
                 .onTick =
                     [this, walking, steps, in, lastButTwo](int tick, Facing facing) {
                         if (tick != steps)
                             return true;
                         Walker& arrived = *walking->walker;
                         // Walking in lowers the block number and faces the back, walking home
                         // raises it, so the facing of the last step tells which end was reached.
                         if (StepRule::towardsTheBack(facing)) {
                             arrived.later(Millis{1000}, [this, walking, in, lastButTwo] {
                                 Sprite* sprite = walking->walker->sprite();
                                 sprite->pause();
                                 walking->canTap = true;
                                 if (!in)
                                     return;
                                 sprite->setSequence("static");
                                 sprite->play();
                                 // The waiting villager is drawn in the layer of the block before
                                 // the stand: 408 for the man on 407.
                                 farm_.land().layer(lastButTwo).insert(*sprite);
                             });
                         } else {
                             arrived.later(Millis{800}, [walking] {
                                 // Set only now, 800 ms after the last tick, so that no new visit
                                 // can begin while the villager is still walking home.
                                 walking->atHome = true;
                                 walking->walker->sprite()->visible = false;
                             });
                         }
                         return true;
                     },
                 .endDelay = Millis{0}});
}

} // namespace velmora::farm
