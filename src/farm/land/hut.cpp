/*
 * Shows the hut locked or open and sends a butterfly back and forth past it. The constructor
 * settles the open state, marks the ground, draws the hut and then starts the butterfly, whose
 * place is taken from the hut's picture. `open` saves first and redraws afterwards through the
 * same `showHut`. Pictures go into the layer of the front block, not that of the hut's own block.
 */
#include "farm/land/hut.hpp"

#include "farm/land/farm_land.hpp"
#include "shell/game.hpp"

namespace velmora::farm {

Hut::Hut(FarmContext& farm, MapBlock& block)
    : farm_(farm), block_(block), front_(farm.land().layer(Grid::frontBlock(block.blockNo))),
      timers_(farm.scheduler()), transitions_(farm.game().engine().transitionRunner())
{
    open_ = opens(block, farm.level());
    // A hut opened by the level alone has no On state saved yet, so it is written here; one
    // already On is not written again.
    if (open_ && block.state != save::BlockState::On)
        farm.game().db().farmMap().openHut(block.blockNo);
    farm.land().markFootprint(block.blockNo);
    showHut();
    butterfly_ =
        front_.add<Sprite>(SpriteSheet{"assets/others/butterfly1.png", 30, 18, 4},
                           std::vector<Sequence>{{.name = "anim1", .start = 2, .count = 3, .time = 2000},
                                                 {.name = "anim2", .start = 1, .count = 4, .time = 200}});
    butterfly_->setPosition(hut_->x - 150, hut_->y - 10);
    butterfly_->play();
    timers_.every(butterflyPeriod, [this] { flyButterfly(); });
}

void Hut::showHut()
{
    if (hut_)
        hut_->removeSelf();
    hut_ = front_.add<Image>(std::string{pictureOf(open_)});
    hut_->setPosition(block_.position.x, block_.position.y - 30);
    // Only the hut itself answers, not the clear parts of its picture.
    hut_->setHitMask(HitMask{hut_->path()});
    hut_->onTap([this](const TapEvent&) {
        if (!open_ && !farm_.mapTapSwallowed())
            farm_.alert(std::string{lockedAlert});
        return true;
    });
    // A redrawn hut is added after the butterfly and would cover it. On the first call there is no
    // butterfly yet.
    if (butterfly_)
        butterfly_->toFront();
}

void Hut::open()
{
    if (open_)
        return;
    // When the save doesn't go through, the hut stays locked in memory too, and a later call can
    // try again.
    if (!farm_.act([&] { farm_.game().db().farmMap().openHut(block_.blockNo); }))
        return;
    open_ = true;
    showHut();
}

void Hut::flyButterfly()
{
    if (!butterfly_ || !hut_)
        return;
    butterfly_->xScale = -butterfly_->xScale;
    butterfly_->setSequence("anim2");
    butterfly_->play();
    // The target is measured from the hut, not from the butterfly: it starts at -150, flies to
    // +140, then to -140, and so on.
    const float x = hut_->x + (flyRight_ ? 140.0f : -140.0f);
    flyRight_ = !flyRight_;
    // The callback runs five seconds later, so it keeps its own handle and tests it before use.
    Handle<Sprite> butterfly = butterfly_;
    transitions_.to(butterfly_,
                    {.time = Millis{5000}, .easing = Easing::InOutQuad, .x = x, .onComplete = [butterfly] {
                         if (butterfly) {
                             butterfly->setSequence("anim1");
                             butterfly->play();
                         }
                     }});
}

} // namespace velmora::farm
