/*
 * Lays out one tile for each saved level and turns a tap on an open one into the stored level id
 * and a change to the gameplay scene. The title sways in a chain of tweens, each calling sway
 * again when it completes, until destroy breaks the chain.
 */
#include "extras/level_screen.hpp"

#include "extras/template_look.hpp"
#include "extras/template_targets.hpp"
#include "shell/game.hpp"

namespace velmora::extras {

LevelScreen::LevelScreen(const SceneContext& context)
    : Scene(context), transitions_(context.game.engine().transitionRunner())
{
    Game& game = context.game;
    Group& group = context.group;
    TemplateLook(game).background(group);
    title_ = group.add<Image>("assets/leveltitle.png");
    title_->anchorY = 0;
    title_->setPosition(480, -game.screen().origY() - 2);

    // An unreadable saved game lists no levels, and the screen shows no tiles rather than stopping.
    Point at{firstTile.x, firstTile.y - game.screen().origY()};
    for (const save::LevelLock& lock : game.db().levels().all()) {
        addTile(lock, at);
        at.x += tileStep;
        // With the tile positions at x = 60, 160 and 260, the next step gives 360, which is past
        // rowEnd, so the fourth tile goes back to 60 and 100 further down.
        if (at.x > rowEnd) {
            at.x = firstTile.x;
            at.y += tileStep;
        }
    }
    sway();
}

void LevelScreen::addTile(const save::LevelLock& lock, Point at)
{
    Game& game = this->game();
    Group& group = *this->group();
    const std::string picture = "assets/level.png";
    // The handler holds a copy of lock, so it does not depend on the list the constructor loops
    // over. The tile therefore keeps the state it was built with, and a level unlocked later needs
    // a new screen to open.
    auto tile = game.ui().newButton(
        group, ButtonOptions{.image = picture,
                             .over = picture,
                             .onRelease = [this, lock](const TouchEvent&) { tapped(lock); },
                             .x = at.x,
                             .y = at.y});
    TemplateLook(game).text(group, std::to_string(lock.level), 25, {at.x - 8, at.y - 11});
    if (lock.open)
        return;
    // The padlock's place follows from the tile's size on screen: a tile of 100 by 100 puts it 70
    // to the right of the tile's position and 75 above it.
    const Box shown = tile->screenBounds();
    group.add<Image>("assets/lock.png")->setPosition(at.x + shown.width() - 30, at.y - shown.height() + 25);
}

void LevelScreen::tapped(const save::LevelLock& lock)
{
    Game& game = this->game();
    if (!lock.open) {
        game.engine().alerts().show({"Velmora", "This Level is Locked", {"OK"}});
        return;
    }
    game.utility().setLevelId(lock.level);
    destroy();
    game.stagero().changeScene(TemplateTargets::gameplay);
}

void LevelScreen::sway()
{
    if (!title_)
        return;
    // From the starting 480 the title goes to 485, then to 475, then to 485 again, so each end
    // picks the other side.
    const float to = title_->x <= 480 ? 485 : 475;
    transitions_.to(
        title_,
        Tween{.time = Millis(1000), .easing = Easing::InOutQuad, .x = to, .onComplete = [this] { sway(); }});
}

void LevelScreen::destroy()
{
    // Cancelled before the title is removed, so that no tween goes on working on it or calls sway
    // again.
    transitions_.cancelAll();
    if (title_)
        title_->removeSelf();
    title_.reset();
}

} // namespace velmora::extras
