/*
 * Draws the battlefield into the scroll group and turns taps on it into two callbacks, one for a
 * block that takes towers and one for everything else. The constructor lays down the sea, the
 * backdrop and a cover that catches taps on the bare field; build then adds one group for each
 * saved block on top. Later additions draw over earlier ones, so the order of these steps is also
 * the order of depth. A level with a sea keeps it moving through a transition that starts its own
 * next round.
 */
#include "battle/scene/battle_field.hpp"

#include "engine/easing.hpp"

namespace velmora::battle {

BattleField::BattleField(Engine& engine, const BattleLevelData& level, Group& scroll, Random& random,
                         Taps taps)
    : engine_(engine), level_(level), scroll_(scroll), random_(random), taps_(std::move(taps)),
      transitions_(engine.transitionRunner()), tiles_(blockCount + 1)
{
    // The sea goes in before the backdrop, so that the shore's picture lies over the water and not
    // under it.
    if (level.sea)
        buildSea(*level.sea);
    buildBackdrop();
    scroll.setPosition(level.field.x, level.field.y);
    scroll.setScale(level.field.scale);
}

void BattleField::buildSea(const Sea& sea)
{
    seaFloor_ = scroll_.add<Image>(std::string(sea.floor.path));
    seaFloor_->setPosition(sea.floor.at.x, sea.floor.at.y);
    Box screen = engine_.display().screen();
    float width = screen.width();
    float height = screen.height();
    bool wide = width > height;
    for (int i = 0; i < 2; ++i) {
        const SeaLayer& layer = sea.layers[i];
        auto water = scroll_.add<Rect>(width, height);
        water->setPosition(sea.centre.x, sea.centre.y);
        // Square tiles whose side is a share of the layer's longer side.
        float across = layer.fillScale * (wide ? 1 : height / width);
        // The fill scales are shares of the rect's own width and height, so the shorter side needs
        // a larger share. On a 960 by 540 screen a fillScale of 0.25 gives 0.25 across and 0.444
        // down, which is 240 units both ways.
        float down = layer.fillScale * (wide ? width / height : 1);
        water->imageFill = ImageFill{.path = std::string(sea.fill),
                                     .wrapX = ImageFill::Wrap::Repeat,
                                     .wrapY = ImageFill::Wrap::Mirror,
                                     .scaleX = across,
                                     .scaleY = down,
                                     .rotation = layer.rotation,
                                     .wobble = layer.wobble};
        water->alpha = layer.alpha;
        (i == 0 ? water1_ : water2_) = water;
    }
    driftSea();
}

// Runs one round of the sea's movement; the first layer's drift calls it again on completion, so
// exactly one of the transitions may carry that callback. The drift only grows, and the fill
// repeats along x, so the water keeps moving one way without a jump back.
void BattleField::driftSea()
{
    if (!water1_)
        return;
    // Half a tile every four seconds, while the floor and the layers breathe.
    drift_ += 0.5f;
    transitions_.to(water1_, {.time = Millis(4000), .fillX = drift_, .onComplete = [this] { driftSea(); }});
    transitions_.to(water2_, {.time = Millis(4000), .fillX = drift_});
    // The floor's fade takes 3000 ms and the next round comes after 4000, so its alpha is at rest
    // when compared here. Rounds then alternate: floor 0.8 with layers at 1 and 0.6, then floor 1
    // with layers at 0.9 and 0.4. A fade longer than the drift would upset this.
    bool floorFull = seaFloor_->alpha == 1;
    transitions_.to(seaFloor_,
                    {.time = Millis(3000), .easing = Easing::InOutQuad, .alpha = floorFull ? 0.8f : 1.0f});
    transitions_.to(water1_,
                    {.time = Millis(3000), .easing = Easing::InOutQuad, .alpha = floorFull ? 1.0f : 0.9f});
    transitions_.to(water2_,
                    {.time = Millis(3600), .easing = Easing::InOutQuad, .alpha = floorFull ? 0.6f : 0.4f});
}

void BattleField::buildBackdrop()
{
    if (level_.backdrop) {
        auto picture = scroll_.add<Image>(std::string(level_.backdrop->path));
        picture->setPosition(level_.backdrop->at.x, level_.backdrop->at.y);
        picture->xScale = level_.backdrop->xScale;
        picture->yScale = level_.backdrop->yScale;
    }
    // Added before any tile, the cover gets only the taps that no tree or diamond lies over.
    auto cover = scroll_.add<Rect>(960, 540);
    cover->setPosition(480, 270);
    cover->xScale = level_.fieldCover.xScale;
    cover->yScale = level_.fieldCover.yScale;
    cover->alpha = level_.fieldCover.alpha;
    cover->onTap([this](const TapEvent&) {
        taps_.field();
        return true;
    });
}

void BattleField::build(const std::vector<save::Block>& blocks, const Layout& layout)
{
    for (const save::Block& row : blocks) {
        int number = row.blockNo;
        // Block numbers come from saved data and index tiles_, which has blockCount + 1 slots so
        // that they can be used directly from 1; slot 0 stays empty.
        if (number < 1 || number > blockCount)
            continue;
        auto tile = scroll_.add<Group>();
        tiles_[number] = tile;
        Place at{static_cast<float>(row.x), static_cast<float>(row.y)};
        auto block = tile->add<Image>(std::string(level_.blockImage));
        block->setPosition(at.x, at.y);
        block->alpha = level_.blockAlpha;

        std::optional<TileKind> kind = layout.kindOf(number);
        if (kind == TileKind::Path) {
            if (!level_.pathTile.empty())
                tile->add<Image>(std::string(level_.pathTile))->setPosition(at.x, at.y);
            if (level_.fortress && level_.fortress->block == number)
                tile->add<Image>(std::string(level_.fortress->picture))
                    ->setPosition(at.x, at.y - level_.fortress->height);
        } else if (kind == TileKind::Tree) {
            // The saved name doubles as the file name: "Tree2" loads assets/others/Tree2.png. A
            // row without one gets a random tree.
            std::string picture = row.has ? *row.has : "Tree" + std::to_string(random_.between(1, 3));
            auto tree = tile->add<Image>("assets/others/" + picture + ".png");
            tree->anchorY = 0.9f; // it stands on its block
            tree->setPosition(at.x, at.y);
            tree->onTap([this](const TapEvent&) {
                taps_.field();
                return true;
            });
        } else if (layout.takesTowers(number)) {
            // The block's diamond, not seen but taking taps; it stays under any tower bought for it.
            float w = block->width() > 0 ? block->width() : 138;
            float h = block->height() > 0 ? block->height() : 69;
            auto diamond =
                tile->add<Polygon>(std::vector<Point>{{-w / 2, 0}, {0, -h / 2}, {w / 2, 0}, {0, h / 2}});
            diamond->setPosition(at.x, at.y);
            diamond->setScale(0.9f);
            diamond->setFillColor(0, 1, 0, 1);
            diamond->alpha = 0.01f;
            diamond->onTap([this, number](const TapEvent&) {
                taps_.block(number);
                return true;
            });
        }
    }
}

} // namespace velmora::battle
