#include "battle/scene/tower_look.hpp"

#include "battle/scene/sprite_sheets.hpp"

namespace velmora::battle {
namespace {
/// How near a drawn pixel of a hero's frame a tap may land and still be his.
constexpr float heroReach = 8;
} // namespace

TowerLook::TowerLook(Engine& engine, Group& tile, const Tower& tower, bool showsWear,
                     std::function<void()> tapped)
    : transitions_(engine.transitionRunner())
{
    Place at = tower.position();
    const TowerKind& kind = tower.kind();
    if (kind.sheet) {
        sprite_ = tile.add<MaskedSprite>(spriteSheetOf(kind.sheet->sheet), throwingSequences(*kind.sheet),
                                         heroReach);
        body_ = sprite_;
    } else {
        auto image = tile.add<Image>("assets/level3/" + std::string(kind.image) + ".png");
        image->setHitMask(HitMask{image->path()});
        body_ = image;
    }
    body_->setPosition(at.x, at.y);
    // A tap on the tower itself opens its popup, so the block beneath gets none; one on the clear parts of
    // a tall tower's picture goes on to the block that shows through them.
    body_->onTap([tapped = std::move(tapped)](const TapEvent&) {
        tapped();
        return true;
    });
    if (showsWear && !kind.sheet) {
        Place tileAt = tower.tilePlace();
        frame_ = tile.add<Image>("assets/level3/enemyHealthPlaceHolder.png", 61, 20);
        frame_->setPosition(tileAt.x, tileAt.y - 185);
        bar_ = tile.add<Image>("assets/level3/enemyHealth.png", 59, 18);
        bar_->anchorX = 0;
        bar_->setPosition(tileAt.x - 30, tileAt.y - 185);
    }
    if (sprite_ && !tower.facing.empty())
        turn(tower.facing, false);
}

void TowerLook::turn(std::string_view facing, bool play)
{
    if (!sprite_)
        return;
    sprite_->setSequence(std::string(facing));
    if (play)
        sprite_->play();
}

void TowerLook::rest()
{
    if (sprite_)
        sprite_->setFrame(1);
}

void TowerLook::showWear(const Tower& tower)
{
    if (!bar_ || tower.maxShot == 0)
        return;
    transitions_.to(bar_,
                    {.time = Millis(100), .xScale = 1.0f - static_cast<float>(tower.hits) / tower.maxShot});
}

void TowerLook::remove()
{
    for (const Handle<DisplayObject>& part :
         {body_, Handle<DisplayObject>(frame_), Handle<DisplayObject>(bar_)})
        if (part)
            part->removeSelf();
}

} // namespace velmora::battle
