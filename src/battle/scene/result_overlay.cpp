/*
 * Shows the end of a battle and decides where the player goes next. A win tries to unlock the next
 * level at once and leaves on a tap on the cover; a loss leaves through the retry button. Both
 * paths draw into one frame made on demand, and both run the battle's teardown before changing the
 * scene.
 */
#include "battle/scene/result_overlay.hpp"

#include "shell/game.hpp"

namespace velmora::battle {

ResultOverlay::ResultOverlay(Game& game, const BattleLevelData& level, std::function<void()> teardown)
    : game_(game), level_(level), teardown_(std::move(teardown))
{}

PopupFrame& ResultOverlay::frame()
{
    // Made at first use and kept until destroy, so further calls return the same frame.
    if (!frame_)
        frame_ = std::make_unique<PopupFrame>(game_.engine(), level_.overlayAlpha);
    return *frame_;
}

void ResultOverlay::levelCleared()
{
    game_.gameAnalytics().setNavAnalytics("Level WON", level_.level);
    game_.adManager().showFullScreenAds();
    PopupFrame& overlay = frame();
    // Must come before the closing sound is played below, or that sound would be unloaded too.
    game_.loader().unloadAllAudio();
    // Saved as the overlay opens: a game closed before the tap keeps the next level open.
    bool unlocked = !level_.unlocks || game_.utility().unlockTheLevel(level_.unlocks);
    // A level with nothing to unlock counts as unlocked and goes straight to winLeadsTo. The
    // lambda is mutable so that the second try can update its own copy of the result.
    overlay.onCoverTap([this, unlocked]() mutable {
        // An unlock that was not saved is tried once more; a win that still cannot be kept leads to the
        // menu, which shows what is open, rather than into a battle that a restart would lock again.
        if (!unlocked)
            unlocked = game_.utility().unlockTheLevel(level_.unlocks);
        std::string next(unlocked ? level_.winLeadsTo : std::string_view{"scripts.menu"});
        // Copied to locals because the teardown destroys this overlay, and this handler with it;
        // from then on neither members nor captures may be used.
        Game& game = game_;
        auto teardown = teardown_;
        if (teardown)
            teardown(); // this overlay goes with the battle
        game.stagero().changeScene(next, Effect::Fade);
    });
    overlay.addPicture("assets/shabari/shabariBgHappy.png");
    overlay.addPicture(std::string(level_.winPicture));
    game_.utility().playSfx("audio/spashWinLose.mp3");
    overlay.place();
}

void ResultOverlay::levelFailed()
{
    game_.gameAnalytics().setNavAnalytics("Level Failed", level_.level);
    game_.adManager().showFullScreenAds();
    PopupFrame& overlay = frame();
    game_.loader().unloadAllAudio();
    overlay.addPicture("assets/shabari/shabariBgSad.png");
    overlay.addPicture(std::string(level_.losePicture));
    game_.ui().newButton(*overlay.group(), {.image = "assets/level3/retryBtn.png",
                                            .over = "assets/level3/retryBtn.png",
                                            .onRelease =
                                                [this](const TouchEvent&) {
                                                    // As after a win, everything needed past the
                                                    // teardown is copied first, here also the scene's
                                                    // name and the level's number.
                                                    Game& game = game_;
                                                    std::string scene(level_.scene);
                                                    int level = level_.level;
                                                    auto teardown = teardown_;
                                                    game.gameAnalytics().setNavAnalytics("Level Retry",
                                                                                         level);
                                                    if (teardown)
                                                        teardown();
                                                    // The loading screen opens the screen set here, so
                                                    // this comes before the change of scene.
                                                    game.utility().setScreen(scene);
                                                    game.stagero().changeScene("loadingscreen", Effect::Fade);
                                                    game.adManager().showFullScreenAds();
                                                },
                                            .x = 480,
                                            .y = 500});
    game_.utility().playSfx("audio/spashWinLose.mp3");
    overlay.place();
}

} // namespace velmora::battle
