/*
 * Keeps a fixed number of flakes falling, each on its own tween of random length down to y = 540.
 * When a tween completes, fall puts the flake back above the top and starts the next one, until
 * destroy clears showEffect_ and cancels the tweens. Flakes may be children of the scrolled world,
 * so worldX is used to turn screen positions into positions inside it.
 */
#include "extras/particle_effect.hpp"

#include "shell/game.hpp"

#include <string>

namespace velmora::extras {

ParticleEffect::ParticleEffect(Game& game) : game_(game), transitions_(game.engine().transitionRunner()) {}

Handle<Group> ParticleEffect::createSnowEffect(Group& parent, Handle<Group> world)
{
    // Ends a snowfall that is still running, so a repeated call does not leave a second group of
    // flakes behind.
    destroy();
    whichGroup_ = world;
    showEffect_ = true;
    snow_ = parent.add<Group>();
    Random& random = game_.random();
    for (int i = 0; i < flakeCount; ++i) {
        const std::string path =
            "ui/snowparticle/SnowParticle" + std::to_string(random.between(1, 4)) + ".png";
        const float width = static_cast<float>(random.between(smallest, largest));
        const float height = static_cast<float>(random.between(smallest, largest));
        auto flake = snow_->add<Image>(path, width, height);
        // Heights run from -1080 to 540, so some flakes begin in view and others well above it,
        // and they do not come down as one line.
        flake->setPosition(static_cast<float>(random.between(0, 960)),
                           static_cast<float>(random.between(-2 * 540, 540)));
    }
    // The test comes before the decrement, so the unsigned index stops after 0 instead of wrapping
    // round.
    for (std::size_t i = snow_->numChildren(); i-- > 0;) {
        Handle<Image> flake(dynamic_cast<Image*>(&snow_->child(i)));
        transitions_.to(flake, Tween{.time = Millis(random.between(quickest, slowest)),
                                     .x = static_cast<float>(random.between(0, 960)),
                                     .y = 540,
                                     .onComplete = [this, flake] { fall(flake); }});
    }
    return snow_;
}

void ParticleEffect::fall(Handle<Image> flake)
{
    if (!showEffect_ || !flake)
        return;
    Random& random = game_.random();
    // The flake comes back in at the top of what the screen shows of the scrolled world.
    const int left = static_cast<int>(-worldX());
    // With the world at x = -300, left is 300 and the flake lands between 300 and 1260, which is 0
    // to 960 on the screen.
    flake->setPosition(static_cast<float>(random.between(left, left + 960)), -10);
    transitions_.to(flake, Tween{.time = Millis(random.between(quickest, slowest)),
                                 .x = static_cast<float>(random.between(left, left + 960)),
                                 .y = 540,
                                 .onComplete = [this, flake] { fall(flake); }});
}

void ParticleEffect::resetSnowPosition()
{
    if (!snow_)
        return;
    const float offset = worldX();
    for (std::size_t i = 0; i < snow_->numChildren(); ++i) {
        DisplayObject& flake = snow_->child(i);
        // The sum is the flake's place on the screen. With the world at -300, a flake at 100 would
        // show at -200; it is moved to 400 and so shows at 100.
        if (flake.x + offset < 0)
            flake.x -= offset;
    }
}

void ParticleEffect::destroy()
{
    // Cleared first, so a call to fall from here on starts no new tween.
    showEffect_ = false;
    transitions_.cancelAll();
    if (!snow_)
        return;
    snow_->removeSelf();
    snow_.reset();
}

} // namespace velmora::extras
