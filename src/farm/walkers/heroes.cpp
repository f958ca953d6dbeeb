/*
 * A hero gets a Walker when first placed and keeps it from then on; his walks are straight runs
 * along the road, 30 block numbers to a step. The two bring methods stagger the entrances with
 * timers, then start a patrol timer that sends the group up and down in turn. A hero must be
 * placed before he walks, because walk uses his walker without a test. The direction flags turn
 * only when a patrol really sets out, so they keep matching the end where the group stands.
 */
#include "farm/walkers/heroes.hpp"

#include "farm/land/farm_land.hpp"
#include "shell/game.hpp"

namespace velmora::farm {

namespace {
constexpr StepTiming heroSteps{.glide = Millis{967}, .backLayerDelay = Millis{1000}};
constexpr int roadTop = 16;
constexpr int roadBottom = 886;
constexpr int sugreevStart = 885;

// Frames 1 to 7 and 8 to 14 hold the walks down and up, in an order that differs between the
// sheets, so the caller passes the first frame of each. The standing frames follow from 15: two of
// them are 15 and 16.
std::vector<Sequence> walking(int downFirst, int upFirst, int staticFrames, double staticTime)
{
    std::vector<int> frames;
    for (int frame = 15; frame < 15 + staticFrames; ++frame)
        frames.push_back(frame);
    return {{.name = "rld", .start = downFirst, .count = 7},
            {.name = "lru", .start = upFirst, .count = 7},
            {.name = "static", .frames = frames, .time = staticTime}};
}
} // namespace

Heroes::Look Heroes::lookOf(Hero hero)
{
    switch (hero) {
    case Rama:
        return {{"assets/others/rama.png", 87, 107.5f, 16}, walking(1, 8, 2, 10000)};
    case Lakshman:
        return {{"assets/others/lakshman.png", 87, 107.5f, 16}, walking(1, 8, 2, 10000)};
    case Hanuman:
        return {{"assets/others/hanuman.png", 97, 120, 16}, walking(1, 8, 2, 10000)};
    case Jambavant:
        return {{"assets/others/jambavant.png", 94, 120, 16}, walking(8, 1, 2, 10500)};
    case Sugreev:
        break;
    }
    // His sheet has sixteen frames: he stands on the last two.
    return {{"assets/others/sugreev.png", 83, 120, 16}, walking(8, 1, 2, 13000)};
}

Heroes::Heroes(FarmContext& farm) : farm_(farm), timers_(farm.scheduler()) {}

Heroes::~Heroes() = default;

Walker& Heroes::place(Hero hero, int block)
{
    auto& walker = walkers_[hero];
    if (!walker) {
        Look look = lookOf(hero);
        auto sprite = farm_.land().block(block).layer->add<Sprite>(look.sheet, std::move(look.sequences));
        walker = std::make_unique<Walker>(farm_, sprite, block);
    }
    // Halted before it is moved, so that a walk still under way cannot carry the hero off the
    // block again.
    walker->halt();
    walker->standAt(block);
    walker->sprite()->visible = true;
    return *walker;
}

int Heroes::block(Hero hero) const
{
    // Blocks count from 1, so 0 can stand for a hero who was never placed.
    return walkers_[hero] ? walkers_[hero]->block() : 0;
}

bool Heroes::placed(Hero hero) const
{
    return walkers_[hero] != nullptr;
}

bool Heroes::anyWalking(std::initializer_list<Hero> heroes) const
{
    for (Hero hero : heroes)
        if (walkers_[hero] && walkers_[hero]->walking())
            return true;
    return false;
}

void Heroes::walk(Hero hero, int steps, bool up, Mode mode, std::optional<int> from)
{
    Walker& walker = *walkers_[hero];
    const int start = from.value_or(walker.block());
    std::vector<int> route;
    // The start itself is not on the route: 11 steps up from 346 give 316 down to 16.
    for (int step = 1; step <= steps; ++step)
        route.push_back(start + (up ? -30 : 30) * step);
    walker.walk({.route = std::move(route),
                 .timing = heroSteps,
                 .onTick =
                     [&walker, steps, up](int tick, Facing) {
                         if (up && tick >= steps - 1)
                             walker.later(Millis{1000}, [&walker] { walker.sprite()->pause(); });
                         return true;
                     },
                 .endDelay = Millis{800},
                 .onEnd =
                     [&walker, mode] {
                         Sprite* sprite = walker.sprite();
                         if (mode == Mode::Hide) {
                             sprite->visible = false;
                             return;
                         }
                         sprite->setSequence("static");
                         sprite->play();
                     }});
}

void Heroes::bringRamaAndLakshman()
{
    place(Lakshman, roadTop);
    // Lakshman stops on 16 + 12 * 30 = 376 and Rama, with one step fewer, on 346, so they stand
    // one behind the other. A patrol of 11 steps takes them up to 46 and 16, and the next one
    // back.
    walk(Lakshman, 12, false, Mode::Stop);
    timers_.after(Millis{1500}, [this] {
        place(Rama, roadTop);
        walk(Rama, 11, false, Mode::Stop);
    });
    timers_.every(patrolPeriod, [this] {
        // A turn is skipped while either of them still walks. The flag is left alone then, so the
        // next turn goes the way this one would have gone.
        if (!placed(Rama) || anyWalking({Rama, Lakshman}))
            return;
        const bool up = ramaGoesUpNext_;
        ramaGoesUpNext_ = !up;
        walk(Rama, 11, up, Mode::Stop);
        walk(Lakshman, 11, up, Mode::Stop);
    });
}

void Heroes::placeHanuman(bool visit)
{
    place(Hanuman, roadBottom).sprite()->setSequence("lru");
    hanumanGoesDownNext_ = true;
    if (!visit)
        return;
    walk(Hanuman, 16, true, Mode::Stop);
    timers_.after(Millis{30000}, [this] { walk(Hanuman, 16, false, Mode::Hide); });
}

void Heroes::bringSugreevAndJambavant()
{
    if (!placed(Hanuman))
        placeHanuman(false);
    walkers_[Hanuman]->sprite()->visible = true;
    hanumanGoesDownNext_ = true;
    // The route is counted from the bottom end wherever his walker stands, since an earlier visit
    // may have moved it: he stops on 886 - 16 * 30 = 406. Jambavant stops on 436 and Sugreev on
    // 435.
    walk(Hanuman, 16, true, Mode::Stop, roadBottom);
    timers_.after(Millis{2000}, [this] {
        place(Jambavant, roadBottom);
        walk(Jambavant, 15, true, Mode::Stop);
    });
    timers_.after(Millis{4000}, [this] {
        place(Sugreev, sugreevStart);
        walk(Sugreev, 15, true, Mode::Stop);
    });
    timers_.every(patrolPeriod, [this] {
        if (!placed(Jambavant) || !placed(Sugreev) || anyWalking({Hanuman, Jambavant, Sugreev}))
            return;
        const bool down = hanumanGoesDownNext_;
        hanumanGoesDownNext_ = !down;
        // Fifteen steps down bring the three to 856, 886 and 885; the next patrol returns them to
        // 406, 436 and 435.
        for (Hero hero : {Hanuman, Jambavant, Sugreev})
            walk(hero, 15, !down, Mode::Stop);
    });
}

} // namespace velmora::farm
