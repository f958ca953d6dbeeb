#pragma once

#include "engine/geometry.hpp"
#include "shell/button.hpp"

#include <string>

namespace velmora {

class Game;

/// One of the player's two switches, sound effects or music: a pair of buttons at one place, of which
/// the one matching the stored setting shows. A press flips the setting, and the pictures once it is saved.
class SettingSwitch {
public:
    enum class Kind { Sound, Music };

    struct Look {
        std::string onPicture;
        std::string offPicture;
        Point at;
    };

    /// `music` is what the music switch pauses and plays again.
    SettingSwitch(Game& game, Group& parent, Kind kind, Look look, std::string music = {});

    bool on() const;
    void flip();
    Handle<Button> onButton() const { return onButton_; }
    Handle<Button> offButton() const { return offButton_; }

private:
    void show(bool on);

    Game& game_;
    Kind kind_;
    std::string music_;
    Handle<Button> onButton_;
    Handle<Button> offButton_;
};

} // namespace velmora
