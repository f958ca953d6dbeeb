/*
 * Builds the menu in its constructor and leaves it through startLevel or openStory. Whether a
 * level is open is read from the saved game once, while its button is made, and stays fixed for
 * this menu's life. The share button comes a little later by timer. Both ways out set leaving_ and
 * call destroy before they change the scene, so a second press or a late timer finds the menu
 * already closed.
 */
#include "frontend/menu.hpp"

#include "engine/text.hpp"
#include "shell/game.hpp"

#include <string>

namespace velmora {

namespace {

constexpr float levelScale = 0.8f;
constexpr Color titleColour{0.308f, 0.104f, 0, 1};

} // namespace

Menu::Menu(const SceneContext& context)
    : Scene(context), setting_(context.game), timers_(context.game.engine().scheduler())
{
    offerHooks({Hook::GoBack});
    Game& game = context.game;
    Group& group = context.group;
    game.utility()
        .bgImage(group, "menu/bg")
        ->setPosition(ScreenMetrics::pixelWidth / 2, ScreenMetrics::pixelHeight / 2);

    const std::string story = "assets/menu/storyBtn.png";
    game.ui().newButton(group, ButtonOptions{.image = story,
                                             .over = story,
                                             .emboss = true,
                                             .onRelease = [this](const TouchEvent&) { openStory(); },
                                             .x = ScreenMetrics::pixelWidth - 100,
                                             .y = 70 - game.screen().origY()});

    for (const MenuLevel& level : menuLevels)
        addLevelButton(level);
    // The switches lie in a group on the stage, not in this scene's group, so Setting looks after
    // them itself.
    setting_.createScreen();
    timers_.after(shareDelay, [this] { addSharing(); });

    // Setting::createScreen builds the same file name for its music switch, so the two must stay
    // in step.
    game.utility().playMusic(std::string{Setting::menuMusic} + game.constants().soundExtension);
    game.adManager().showBannerAds();
    game.db().settings().setAdsDue(true);
}

void Menu::addLevelButton(const MenuLevel& level)
{
    Game& game = this->game();
    Group& group = *this->group();
    const bool open = game.utility().canPlayLevel(level.level);
    // Levels count from 1 and the array from 0: level 6 is kept at index 5, which levelOpen reads
    // back the same way.
    open_.at(static_cast<std::size_t>(level.level - 1)) = open;

    const std::string picture = "assets/menu/" + std::to_string(level.level) + ".png";
    // The release handler keeps a reference to the level, which is sound only because the entries
    // of menuLevels live as long as the program. A temporary MenuLevel passed in here would dangle
    // by the time of the press.
    auto button = game.ui().newButton(group, ButtonOptions{.image = picture,
                                                           .over = picture,
                                                           .emboss = true,
                                                           .onRelease =
                                                               [this, &level, open](const TouchEvent&) {
                                                                   if (open)
                                                                       startLevel(level);
                                                               },
                                                           .x = level.at.x,
                                                           .y = level.at.y});
    if (button)
        button->setScale(levelScale);
    // The lock and the title are placed relative to the button's centre: for level 1 at (230, 280)
    // the lock goes to (270, 250) and the title to (230, 335). The button is made for a locked
    // level too, but its release does nothing.
    if (!open) {
        auto lock = group.add<Image>("assets/menu/lock.png");
        lock->setPosition(level.at.x + 40, level.at.y - 30);
        lock->setScale(levelScale);
    }
    auto title = group.add<Text>(std::string{level.title},
                                 TextStyle{.font = "Titania", .size = 20, .align = TextStyle::Align::Centre});
    title->setPosition(level.at.x, level.at.y + 55);
    title->color = titleColour;
}

void Menu::addSharing()
{
    if (leaving_)
        return;
    // The panel is made before the button whose release shows it. It hangs on the stage, and
    // sharePanel_ owns it for as long as the menu lives.
    sharePanel_ = std::make_unique<SharePanel>(game());
    const std::string picture = "assets/buttons/shareBtn.png";
    shareButton_ = game().ui().newButton(
        *group(), ButtonOptions{.image = picture,
                                .over = picture,
                                .emboss = true,
                                .onRelease =
                                    [this](const TouchEvent&) {
                                        if (sharePanel_)
                                            sharePanel_->show();
                                    },
                                .x = 80,
                                .y = ScreenMetrics::pixelHeight - 50 + game().screen().origY()});
}

void Menu::destroy()
{
    game().timers().cancelAll();
    // A share button that has not come yet never comes to a menu that is leaving.
    timers_.cancelAll();
}

void Menu::startLevel(const MenuLevel& level)
{
    // One release leaves once: a second press during the fade starts nothing more.
    if (leaving_)
        return;
    leaving_ = true;
    destroy();
    Game& game = this->game();
    game.gameAnalytics().setNavAnalytics("StartLevel", level.level);
    // The scene change goes to "loadingscreen" for whichever level was pressed, so the level's own
    // scene name is handed over separately, and before the change.
    game.utility().setScreen(std::string{level.scene});
    game.stagero().changeScene("loadingscreen", Effect::Fade);
    game.adManager().hideAds();
}

void Menu::openStory()
{
    if (leaving_)
        return;
    leaving_ = true;
    destroy();
    game().stagero().changeScene("scripts.storyboard");
}

void Menu::goBack()
{
    Game& game = this->game();
    // The answer's handler holds the game and not the menu, so it does not depend on this scene
    // still being there. Button 1 is YES, the first label; any other answer leaves the game
    // running.
    game.engine().alerts().show({"Velmora", "Are you sure you want to exit?", {"YES", "NO"}},
                                [&game](int button) {
                                    if (button == 1)
                                        game.exitGame();
                                });
}

} // namespace velmora
