/*
 * Lays a tiled floor screensWide screens across, lets snow fall in it and scrolls both by
 * dragging. The snow is a child of world_ and also follows it, so dragged has the effect correct
 * the flakes after each move. The SNOW button belongs to the scene's group and stays put while the
 * world scrolls.
 */
#include "extras/particle_effect_scene.hpp"

#include "extras/template_look.hpp"
#include "shell/game.hpp"

#include <algorithm>

namespace velmora::extras {

namespace {

constexpr float tile = 128;

} // namespace

ParticleEffectScene::ParticleEffectScene(const SceneContext& context)
    : ViewingScene(context), effect_(context.game)
{
    Group& group = context.group;
    world_ = group.add<Group>();
    // The cast drops the fraction and the added column covers the rest: a width of 1000 gives 7.8,
    // so 7 + 1 = 8 columns.
    const int columns = static_cast<int>(screensWide * ScreenMetrics::pixelWidth / tile) + 1;
    for (int column = 0; column < columns; ++column)
        for (int row = 0; row < 5; ++row)
            world_->add<Image>("assets/bgTile.png", tile, tile)
                ->setPosition(tile / 2 + tile * column, tile / 2 + tile * row);
    world_->onTouch([this](const TouchEvent& event) { return dragged(event); });
    effect_.createSnowEffect(*world_, world_);
    TemplateLook(context.game).button(group, "SNOW", {780, 50}, [this] { toggleSnow(); });
}

bool ParticleEffectScene::dragged(const TouchEvent& event)
{
    if (event.phase == Phase::Began) {
        game().engine().input().setFocus(world_.get(), event.id);
        // Remembers where the world was grabbed, so it does not jump to the finger. With the world
        // at -200 and a touch at 500 this is 700, and a move to 450 puts the world at -250.
        grabbedAt_ = event.position.x - world_->x;
        return true;
    }
    if (event.phase == Phase::Moved) {
        // Two screens of 960 would allow x from -960 to 0, which keeps both ends of the world from
        // coming inside the screen.
        const float leftmost = -(screensWide - 1) * ScreenMetrics::pixelWidth;
        world_->x = std::clamp(event.position.x - grabbedAt_, leftmost, 0.0f);
        effect_.resetSnowPosition();
        return true;
    }
    // Every phase other than Began and Moved ends the drag and gives back the focus taken at its
    // start.
    game().engine().input().setFocus(nullptr, event.id);
    return true;
}

void ParticleEffectScene::toggleSnow()
{
    if (effect_.showEffect())
        effect_.destroy();
    else
        effect_.createSnowEffect(*world_, world_);
}

} // namespace velmora::extras
