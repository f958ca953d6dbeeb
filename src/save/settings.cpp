/*
 * Keeps each setting as text in a file of its own and holds no copy, so every read asks
 * OneValueFiles again. Text that is no number counts as on for sound and music, but as not due for
 * the ads flag.
 */
#include "save/settings.hpp"

#include "save/value_text.hpp"

#include <array>
#include <string>

namespace velmora::save {

Settings::Settings(OneValueFiles& files) : files_(files) {}

void Settings::applyDefaults()
{
    constexpr std::array order{ValueFile::Sound,     ValueFile::Music,         ValueFile::Level,
                               ValueFile::Vibration, ValueFile::AdsInGameplay, ValueFile::Tutorial};
    for (const auto file : order)
        if (!isSet(file))
            files_.save(file, ValueText::one);
}

bool Settings::isSet(ValueFile file) const
{
    return files_.load(file) != ValueText::empty;
}

bool Settings::soundOn() const
{
    return !isOff(ValueFile::Sound);
}

bool Settings::setSoundOn(bool on)
{
    return setSwitch(ValueFile::Sound, on);
}

bool Settings::musicOn() const
{
    return !isOff(ValueFile::Music);
}

bool Settings::setMusicOn(bool on)
{
    return setSwitch(ValueFile::Music, on);
}

std::optional<int> Settings::farmLevel() const
{
    const auto level = ValueText::number(files_.load(ValueFile::Level));
    // Only exactly 1 or 2 passes; an empty file, 1.5 or 3 gives none.
    if (level == 1.0 || level == 2.0)
        return static_cast<int>(*level);
    return std::nullopt;
}

bool Settings::setFarmLevel(int level)
{
    // Any number other than 2 is stored as 1, so farmLevel can read it back.
    return files_.save(ValueFile::Level, std::to_string(level == 2 ? 2 : 1));
}

bool Settings::adsDue() const
{
    return ValueText::number(files_.load(ValueFile::AdsInGameplay)) == 1.0;
}

bool Settings::setAdsDue(bool due)
{
    return setSwitch(ValueFile::AdsInGameplay, due);
}

bool Settings::isOff(ValueFile file) const
{
    // Text that is no number gives an empty optional, which never equals 0.0.
    return ValueText::number(files_.load(file)) == 0.0;
}

bool Settings::setSwitch(ValueFile file, bool on)
{
    return files_.save(file, on ? ValueText::one : ValueText::zero);
}

} // namespace velmora::save
