/*
 * Builds the pause popup's buttons and switches inside a frame that exists only while the popup is
 * open. Resume closes the popup and hands control back to the battle; restart and menu run the
 * battle's teardown before they change the scene. The frame doubles as the open flag, so a second
 * call to createScreen does nothing until destroy has run.
 */
#include "battle/scene/pause_popup.hpp"

#include "shell/game.hpp"

namespace velmora::battle {

PausePopup::PausePopup(Game& game, const BattleLevelData& level)
    : game_(game), level_(level), timers_(game.engine().scheduler())
{}

void PausePopup::button(const char* picture, float x, float y, std::function<void()> action)
{
    game_.ui().newButton(*frame_->group(),
                         {.image = picture,
                          .over = picture,
                          .onRelease = [action = std::move(action)](const TouchEvent&) { action(); },
                          .x = x,
                          .y = y});
}

void PausePopup::closeSoon()
{
    // The wait lets the pressed button's release handler finish before the frame that holds the
    // button is destroyed. Until then isCreated stays true.
    timers_.after(Millis(33), [this] { destroy(); });
}

void PausePopup::createScreen(std::function<void()> resume, std::function<void()> teardown)
{
    if (frame_)
        return;
    frame_ = std::make_unique<PopupFrame>(game_.engine(), level_.pause.blockerAlpha);
    frame_->addPicture("assets/popup/velmora.png");
    float left = level_.pause.left;
    float right = level_.pause.right;
    Game& game = game_;
    const BattleLevelData& level = level_;

    button("assets/level3/resumeBtn.png", left, 240, [this, resume] {
        closeSoon();
        if (resume)
            resume();
    });
    button("assets/level3/restartBtn.png", right, 240, [this, &game, &level, teardown] {
        game.gameAnalytics().setNavAnalytics("Restart Level", level.level);
        closeSoon();
        if (teardown)
            teardown();
        // The battle's name is stored before the change, because the loading screen is what leads
        // on to it.
        game.utility().setScreen(std::string(level.scene));
        game.stagero().changeScene("loadingscreen", Effect::Fade);
    });
    button("assets/level3/menuBtn.png", left, 440, [this, &game, teardown] {
        closeSoon();
        if (teardown)
            teardown();
        game.stagero().changeScene("scripts.menu");
        game.adManager().showFullScreenAds();
    });
    // The same switches as the menu's: a press flips the setting, and the music pauses or plays on.
    sound_ = std::make_unique<SettingSwitch>(
        game_, *frame_->group(), SettingSwitch::Kind::Sound,
        SettingSwitch::Look{"assets/level3/sfxOnBtn.png", "assets/level3/sfxOffBtn.png", {left, 340}});
    music_ = std::make_unique<SettingSwitch>(
        game_, *frame_->group(), SettingSwitch::Kind::Music,
        SettingSwitch::Look{"assets/level3/musicOnBtn.png", "assets/level3/musicOffBtn.png", {right, 340}},
        battleMusic);
    button("assets/level3/helpBtn.png", right, 440, [this] {
        // The tip is held in tips_, not in the frame, so it outlives this handler and the popup's
        // closing.
        auto& tip = tips_.emplace_back(std::make_unique<ShabariScreen>(game_));
        // A tipLevel of zero picks the call without a level.
        if (level_.pause.tipLevel)
            tip->createLevel3HelpScreen1(level_.pause.tipLevel);
        else
            tip->createLevel3HelpScreen1();
    });
    frame_->place();
}

void PausePopup::destroy()
{
    // The switches were built in the frame's group, so they go before it.
    sound_.reset();
    music_.reset();
    frame_.reset();
}

} // namespace velmora::battle
