#pragma once

#include "save/one_value_files.hpp"

#include <optional>

namespace velmora::save {

/// The player's settings and the small flags kept in one-value files, as the game reads them.
class Settings {
public:
    explicit Settings(OneValueFiles& files);

    /// Each file not set yet gets its default, on, in a fixed order; a value the player chose stays.
    void applyDefaults();
    /// False while the file holds nothing the player or the game has chosen.
    bool isSet(ValueFile file) const;

    /// Only a file that reads as 0 turns these off, so a new or damaged file leaves them on.
    bool soundOn() const;
    bool setSoundOn(bool on);
    bool musicOn() const;
    bool setMusicOn(bool on);

    /// The farm level being played, 1 or 2; none before the splash has set it.
    std::optional<int> farmLevel() const;
    bool setFarmLevel(int level);

    /// One interstitial may be shown at the next start of play.
    bool adsDue() const;
    bool setAdsDue(bool due);

private:
    bool isOff(ValueFile file) const;
    bool setSwitch(ValueFile file, bool on);

    OneValueFiles& files_;
};

} // namespace velmora::save
