/*
 * Runs one animal from feeding to product. A tap feeds a hungry animal with hay; for a sheep or
 * cow that starts a countdown ticking once a second, which ends by showing the product, and a tap
 * on the product collects it and makes the animal hungry again. A horse has no countdown: feeding
 * it puts a horse row in the store at once. Changes to the saved game go through act(), and the
 * fields and pictures follow only when it succeeds.
 */
#include "farm/produce/animal.hpp"

#include "farm/produce/crop_kinds.hpp"
#include "farm/produce/growth_clock.hpp"
#include "shell/game.hpp"

#include <fmt/format.h>

namespace velmora::farm {

SpriteSheet Animal::sheetOf(save::Occupant occupant)
{
    switch (occupant) {
    case save::Occupant::Sheep:
        return {"assets/others/SHEEP.png", 100, 85, 16};
    case save::Occupant::Cow:
        return {"assets/others/COW.png", 400.0f / 3, 400.0f / 3, 9};
    default:
        return {"assets/others/HORSE.png", 150, 122, 10};
    }
}

// The ranges must stay within the frame counts of sheetOf(): a sheep uses 1 to 4 and 5 to 16 of
// its 16 frames, a cow 1 to 6 and 7 to 9 of its 9.
std::vector<Sequence> Animal::sequencesOf(save::Occupant occupant)
{
    switch (occupant) {
    case save::Occupant::Sheep:
        // The first four frames are the wool growing back, shown one at a time.
        return {{.name = "anim1", .start = 1, .count = 4, .time = 100},
                {.name = "anim2", .start = 5, .count = 12}};
    case save::Occupant::Cow:
        return {{.name = "anim1", .start = 1, .count = 6},
                {.name = "anim2", .start = 7, .count = 3, .time = 500}};
    default:
        return {{.name = "anim", .start = 1, .count = 10, .time = 1500}};
    }
}

Animal::Animal(FarmContext& farm, const FarmKind& kind, const Place& place, const save::Animal* saved,
               std::function<void(Animal&)> openMeter)
    : farm_(farm), kind_(kind), farmBlock_(place.farmBlock), slot_(place.slot),
      openMeter_(std::move(openMeter)), timers_(farm.scheduler()), wool_(farm.scheduler())
{
    sprite_ = place.layer.add<MaskedSprite>(sheetOf(kind.animal), sequencesOf(kind.animal));
    sprite_->setPosition(place.at.x, place.at.y);
    sprite_->onTap([this](const TapEvent&) {
        if (!farm_.mapTapSwallowed())
            onTap();
        return true;
    });
    fed_ = saved && saved->fed;
    switch (kind.animal) {
    case save::Occupant::Sheep:
        showWool(1);
        break;
    case save::Occupant::Cow: {
        sprite_->setSequence(fed_ ? "anim1" : "anim2");
        // The delayed start holds the sprite's handle rather than this, and checks it, since the
        // sprite may be gone by then. A stored cow in slot 3 starts after 300 ms, a newly placed
        // one after 0.
        Handle<Sprite> cow = sprite_;
        // Stored cows do not all chew in step.
        timers_.after(Millis{saved ? 100.0 * slot_ : 0.0}, [cow] {
            if (cow)
                cow->play();
        });
        break;
    }
    default:
        sprite_->play();
        break;
    }
    // fed_ is true only when there is a saved row, so fedAt can be read here. An animal fed 45
    // seconds ago has 15 left.
    if (fed_ && kind.animal != save::Occupant::Horse)
        startCountdown(AnimalCountdown::resume(secondsSince(saved->fedAt, farm.now())));
}

Animal::~Animal()
{
    // The sprite sits in the layer and can outlive this object, while its tap handler holds this;
    // the handler is therefore cleared.
    if (sprite_)
        sprite_->onTap({});
}

void Animal::remove()
{
    timers_.cancelAll();
    wool_.cancelAll();
    if (sprite_)
        sprite_->removeSelf();
    if (product_)
        product_->removeSelf();
}

void Animal::onTap()
{
    farm_.playSound(kind_.sound);
    if (!fed_) {
        feed();
        return;
    }
    // Between feeding and the product, a tap opens the meter. A fed horse has no countdown, so
    // tapping it only plays its sound.
    if (countdown_ && !product_)
        openMeter_(*this);
}

void Animal::feed()
{
    if (farm_.store().count(hayRow) <= 0) {
        farm_.alert("Don't have 'HAY' in Store. Please buy from Market Place");
        return;
    }
    // Hay and feeding time are saved together. If that fails the animal stays hungry and the next
    // tap tries again.
    const bool saved = farm_.act([&] {
        farm_.store().addToStore(hayRow, -1);
        farm_.game().db().animalFarms().feed(kind_.animal, slot_, farmBlock_, farm_.now());
        if (kind_.animal == save::Occupant::Horse)
            farm_.store().addToStore(horseRow, 1);
    });
    if (!saved)
        return;
    fed_ = true;
    farm_.alert(fmt::format("You Fed the {} WITH HAY", kind_.animalName));
    if (kind_.animal == save::Occupant::Horse)
        return;
    startCountdown(AnimalCountdown::fed());
    if (kind_.animal == save::Occupant::Cow) {
        sprite_->setSequence("anim1");
        sprite_->play();
    }
}

void Animal::startCountdown(AnimalCountdown countdown)
{
    countdown_ = countdown;
    // The repeat count is only an upper limit, as tick() reports ready when two seconds or fewer
    // are left. From 60 that is the 59th tick; an overdue product needs just one.
    timers_.every(
        Millis{1000},
        [this] {
            if (countdown_ && countdown_->tick()) {
                showProduct();
                timers_.cancelAll();
            }
        },
        countdown.ticks());
    if (kind_.animal != save::Occupant::Sheep)
        return;
    // A fresh countdown of 60 gives a step of 15, so the stages come at 15, 30, 45 and 60 seconds.
    // The last falls after the product at 59, which is why wool has its own timers: cancelling
    // timers_ must not stop it.
    const int step = countdown.woolStep();
    for (int stage = 1; stage <= 4; ++stage)
        wool_.after(Millis{1000.0 * step * stage}, [this, stage] { showWool(stage); });
}

void Animal::showWool(int stage)
{
    // Stages 1 to 3 are still frames; stage 4 starts the moving sequence of the full fleece.
    if (stage < 4) {
        sprite_->setSequence("anim1");
        sprite_->setFrame(stage);
        return;
    }
    sprite_->setSequence("anim2");
    sprite_->play();
}

void Animal::showProduct()
{
    if (product_ || kind_.productRow.empty())
        return;
    const Point offset = kind_.animal == save::Occupant::Sheep ? Point{20, -50} : Point{40, -50};
    product_ = sprite_->parent()->add<Image>(fmt::format("assets/icons/{}-icon.png", kind_.productRow));
    product_->setPosition(sprite_->x + offset.x, sprite_->y + offset.y);
    product_->onTap([this](const TapEvent&) {
        if (!farm_.mapTapSwallowed())
            collect();
        return true;
    });
}

void Animal::collect()
{
    // The product enters the store and the animal's row is cleared in one act(). On failure the
    // product stays in place and can be tapped again.
    const bool saved = farm_.act([&] {
        farm_.store().addToStore(kind_.productRow, 1);
        farm_.game().db().animalFarms().collect(kind_.animal, slot_, farmBlock_);
    });
    if (!saved)
        return;
    if (kind_.animal == save::Occupant::Sheep) {
        sprite_->pause();
        showWool(1);
    } else {
        sprite_->setSequence("anim2");
        sprite_->play();
    }
    fed_ = false;
    countdown_.reset();
    timers_.cancelAll();
    // A sheep's product can be collected before its last wool stage is due; left running, that
    // timer would put the wool back on a shorn sheep.
    wool_.cancelAll();
    // Position and picture are read before the product is removed, because the credit flight needs
    // both.
    const Point from = product_->toScreen({0, 0});
    const std::string picture = product_->path();
    product_->removeSelf();
    product_.reset();
    farm_.creditFlight(picture, from);
}

} // namespace velmora::farm
