/*
 * Once per period a timer picks one direction for the whole flight and sends one or two birds
 * across, each with a dark copy of itself as its shadow. Both sprites of a pair share size,
 * sequence and flight time, so the shadow keeps its distance all the way. A sprite removes itself
 * when its flight ends, so nothing here has to keep track of the birds in the air.
 */
#include "farm/walkers/birds.hpp"

#include "shell/game.hpp"

namespace velmora::farm {

namespace {
SpriteSheet birdSheet()
{
    return {"assets/others/bird1.png", 80, 110, 7};
}

std::vector<Sequence> birdSequences()
{
    return {{.name = "anim1", .start = 1, .count = 7, .time = 600},
            {.name = "anim2", .start = 1, .count = 7, .time = 400},
            {.name = "anim3", .start = 1, .count = 7, .time = 500}};
}
} // namespace

Birds::Birds(FarmContext& farm, Group& sky)
    : farm_(farm), sky_(sky), timers_(farm.scheduler()), flights_(farm.game().engine().transitionRunner())
{
    timers_.every(period, [this] { fly(); });
}

void Birds::fly()
{
    Random& random = farm_.game().random();
    const bool leftwards = random.between(1, 2) == 1;
    const float sign = leftwards ? 1.0f : -1.0f;
    const Point start = leftwards ? Point{1100, 200} : Point{-100, 200};
    const Point end = leftwards ? Point{-100, 600} : Point{1300, 600};
    const int count = random.between(1, 2);
    for (int k = 1; k <= count; ++k)
        flyOne(k, sign, start, end);
}

void Birds::flyOne(int k, float sign, Point start, Point end)
{
    Random& random = farm_.game().random();
    const std::string sequence = "anim" + std::to_string(random.between(1, 3));
    const float size = static_cast<float>(random.between(5, 10)) / 10;
    const Millis time =
        farm_.game().utility().getMovementSpeed(Millis{static_cast<double>(random.between(3000, 4000))});
    // Later birds start 50 further right and 10 lower per k, and each draws its own end.
    // Leftwards, bird 2 starts at (1200, 220) and ends with x from -300 to -200 and y from 300 to
    // 550.
    const Point from = start + Point{50.0f * k, 10.0f * k};
    const Point to = end - Point{static_cast<float>(random.between(100, 200)),
                                 static_cast<float>(random.between(50, 300))};
    const Point shadowOffset{sign * 100, 100};

    auto make = [&](Point at) {
        auto bird = sky_.add<Sprite>(birdSheet(), birdSequences());
        bird->setSequence(sequence);
        bird->play();
        // A negative xScale mirrors the sprite, so one sheet serves both directions.
        bird->xScale = sign * size;
        bird->yScale = size;
        bird->setPosition(at.x, at.y);
        return bird;
    };
    auto shadow = make(from + shadowOffset);
    shadow->tint = Color{0, 0, 0, 1};
    shadow->alpha = 0.3f;
    auto bird = make(from);
    auto flyTo = [&](Handle<Sprite> flying, Point at) {
        // The handle is tested before use because the sprite may be gone before its flight is
        // over.
        flights_.to(flying, {.time = time, .x = at.x, .y = at.y, .onComplete = [flying] {
                                 if (flying)
                                     flying->removeSelf();
                             }});
    };
    flyTo(bird, to);
    flyTo(shadow, to + shadowOffset);
}

} // namespace velmora::farm
