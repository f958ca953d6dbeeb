/*
 * Builds the pause menu's cover and buttons in one group on the stage and takes that group away
 * again; the handle to the group is also the record of whether the menu is open. Resuming and
 * leaving both close the menu first and then dispatch RESUME_ALL, after resumeDelay when resuming
 * and at once when leaving. The switches save a setting before they show it, and showing it means
 * changing alpha only: both buttons of a pair stay in place.
 */
#include "extras/pause_menu.hpp"

#include "extras/template_look.hpp"
#include "extras/template_targets.hpp"
#include "shell/game.hpp"

namespace velmora::extras {

namespace {

constexpr float step = 50;

} // namespace

PauseMenu::PauseMenu(Game& game) : game_(game), timers_(game.engine().scheduler()) {}

// The group hangs on the stage, so it would outlast the menu if it were not removed here.
PauseMenu::~PauseMenu()
{
    destroy();
}

void PauseMenu::createScreen()
{
    // A second group would replace the handle to the first, and destroy() could then no longer
    // reach the old one.
    if (isCreated())
        return;
    localGroup_ = game_.engine().stage().add<Group>();
    Group& group = *localGroup_;
    const ScreenMetrics& screen = game_.screen();

    // The cover grows by the margin on both sides: with an origX of 40 it is 80 wider than the
    // content and, being centred, reaches 40 past each edge.
    bg_ = group.add<Rect>(ScreenMetrics::pixelWidth + 2 * screen.origX(),
                          ScreenMetrics::pixelHeight + 2 * screen.origY());
    bg_->setPosition(ScreenMetrics::pixelWidth / 2, ScreenMetrics::pixelHeight / 2);
    bg_->setFillColor(0, 0, 0, 0.2f);
    bg_->onTouch([](const TouchEvent&) { return true; });
    bg_->onTap([](const TapEvent&) { return true; });

    const float top = ScreenMetrics::pixelHeight / 3.5f;
    resumeBtn_ = addButton("RESUME", top, {}, [this](const TouchEvent&) {
        destroy();
        // The timer belongs to the menu and not to the group, so it still fires after destroy()
        // has removed the buttons.
        timers_.after(resumeDelay, [this] { game_.engine().events().dispatch("RESUME_ALL"); });
    });
    restartBtn_ = addButton("RESTART", top + step, {},
                            [this](const TouchEvent&) { leaveTo(TemplateTargets::gameplay); });
    // In each pair the OFF button lies above the ON one, so it is the one the finger finds.
    const auto sound = [this](const TouchEvent&) { toggleSound(); };
    // The switches act on the press, the other buttons on the release.
    sndFxOnBtn_ = addButton("SFX ON", top + 2 * step, sound, {});
    sndFxOffBtn_ = addButton("SFX OFF", top + 2 * step, sound, {});
    const auto music = [this](const TouchEvent&) { toggleMusic(); };
    musicOnBtn_ = addButton("MUSIC ON", top + 3 * step, music, {});
    musicOffBtn_ = addButton("MUSIC OFF", top + 3 * step, music, {});
    backBtn_ =
        addButton("MENU", top + 4 * step, {}, [this](const TouchEvent&) { leaveTo(TemplateTargets::menu); });

    save::Settings& settings = game_.db().settings();
    // A setting that was never saved is stored as on, so the first menu a player opens shows both
    // switches on.
    if (!settings.isSet(save::ValueFile::Sound))
        settings.setSoundOn(true);
    if (!settings.isSet(save::ValueFile::Music))
        settings.setMusicOn(true);
    showSwitch(sndFxOnBtn_, sndFxOffBtn_, settings.soundOn(), hiddenAlpha);
    showSwitch(musicOnBtn_, musicOffBtn_, settings.musicOn(), hiddenAlpha);
}

Handle<Button> PauseMenu::addButton(const std::string& label, float y,
                                    std::function<void(const TouchEvent&)> onPress,
                                    std::function<void(const TouchEvent&)> onRelease)
{
    return game_.ui().newButton(*localGroup_, ButtonOptions{.image = TemplateLook::buttonPicture,
                                                            .over = TemplateLook::buttonPicture,
                                                            .text = label,
                                                            .size = TemplateLook::buttonTextSize,
                                                            .font = TemplateLook::font,
                                                            .emboss = true,
                                                            .onPress = std::move(onPress),
                                                            .onRelease = std::move(onRelease),
                                                            .x = ScreenMetrics::pixelWidth / 2,
                                                            .y = y});
}

void PauseMenu::destroy()
{
    if (!isCreated())
        return;
    localGroup_->removeSelf();
    // Emptying this handle makes isCreated() false, which lets createScreen() build the menu
    // again.
    localGroup_.reset();
    bg_.reset();
}

void PauseMenu::resumePause()
{
    if (!isCreated())
        return;
    destroy();
    timers_.after(resumeDelay, [this] { game_.engine().events().dispatch("RESUME_ALL"); });
}

void PauseMenu::leaveTo(std::string_view scene)
{
    destroy();
    game_.engine().events().dispatch("RESUME_ALL");
    if (destroyGame_)
        destroyGame_();
    // The view is copied, not its characters, so the name must live until the timer fires; the
    // TemplateTargets constants do.
    timers_.after(resumeDelay, [this, scene] { game_.stagero().changeScene(scene); });
}

void PauseMenu::toggleSound()
{
    save::Settings& settings = game_.db().settings();
    const bool on = !settings.soundOn();
    // The switch shows what was saved, so a file that could not be written leaves it as it was.
    if (!settings.setSoundOn(on))
        return;
    // The sound is heard only when sound is being switched on, whereas toggleMusic() plays it on
    // each press.
    if (on && toggleButtonSound_)
        game_.utility().playSfx(*toggleButtonSound_);
    showSwitch(sndFxOnBtn_, sndFxOffBtn_, on, switchedOffAlpha);
}

void PauseMenu::toggleMusic()
{
    if (toggleButtonSound_)
        game_.utility().playSfx(*toggleButtonSound_);
    save::Settings& settings = game_.db().settings();
    const bool on = !settings.musicOn();
    if (!settings.setMusicOn(on))
        return;
    showSwitch(musicOnBtn_, musicOffBtn_, on, switchedOffAlpha);
    // Switching music off stops the track; switching it on only saves and shows the setting.
    if (!on && bgMusic_)
        game_.loader().stopAudio(*bgMusic_);
}

void PauseMenu::showSwitch(Handle<Button> on, Handle<Button> off, bool isOn, float offAlpha)
{
    // With sound on and an offAlpha of 0.05 the ON button gets 1 and the OFF button 0.05; with
    // sound off they trade values.
    on->alpha = isOn ? 1 : offAlpha;
    off->alpha = isOn ? offAlpha : 1;
}

} // namespace velmora::extras
