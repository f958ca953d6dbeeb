/*
 * Keeps two buttons at one spot in step with a stored sound or music setting. Construction stores
 * an unset setting as on. A press writes the opposite value and, only if that succeeds, swaps the
 * pictures and, for music, plays or pauses the track.
 */
#include "guide/setting_switch.hpp"

#include "shell/game.hpp"

namespace velmora {

namespace {

save::ValueFile fileOf(SettingSwitch::Kind kind)
{
    return kind == SettingSwitch::Kind::Sound ? save::ValueFile::Sound : save::ValueFile::Music;
}

} // namespace

SettingSwitch::SettingSwitch(Game& game, Group& parent, Kind kind, Look look, std::string music)
    : game_(game), kind_(kind), music_(std::move(music))
{
    // The release handler holds `this`, so the switch must stay at its address for as long as its
    // buttons can be pressed.
    auto button = [&](const std::string& picture) {
        return game.ui().newButton(parent, ButtonOptions{.image = picture,
                                                         .over = picture,
                                                         .onRelease = [this](const TouchEvent&) { flip(); },
                                                         .x = look.at.x,
                                                         .y = look.at.y});
    };
    onButton_ = button(look.onPicture);
    offButton_ = button(look.offPicture);

    auto& settings = game.db().settings();
    if (!settings.isSet(fileOf(kind)))
        kind == Kind::Sound ? settings.setSoundOn(true) : settings.setMusicOn(true);
    // Shows what the settings report, not the default just asked for.
    show(on());
}

bool SettingSwitch::on() const
{
    auto& settings = game_.db().settings();
    return kind_ == Kind::Sound ? settings.soundOn() : settings.musicOn();
}

void SettingSwitch::flip()
{
    auto& settings = game_.db().settings();
    const bool nowOn = !on();
    // A setting that could not be written keeps its picture: the player has been told.
    if (!(kind_ == Kind::Sound ? settings.setSoundOn(nowOn) : settings.setMusicOn(nowOn)))
        return;
    show(nowOn);
    // A sound switch, or a music switch given no track, is done once the setting and the pictures
    // have changed.
    if (kind_ != Kind::Music || music_.empty())
        return;
    if (nowOn)
        game_.utility().playMusic(music_);
    else
        game_.loader().pauseAudio(music_);
}

void SettingSwitch::show(bool on)
{
    if (onButton_)
        onButton_->visible = on;
    if (offButton_)
        offButton_->visible = !on;
}

} // namespace velmora
