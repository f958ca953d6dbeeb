#pragma once

#include "engine/shapes.hpp"
#include "engine/timers.hpp"
#include "shell/button.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {
class Game;
}

namespace velmora::extras {

/// A generic pause menu over a running game: resume, restart, the sound and music switches and the
/// way to the menu. It stays at full size at the screen's origin, over a faint cover.
class PauseMenu {
public:
    static constexpr Millis resumeDelay{33};
    static constexpr float hiddenAlpha = 0.01f;
    static constexpr float switchedOffAlpha = 0.05f;

    explicit PauseMenu(Game& game);
    ~PauseMenu();
    PauseMenu(const PauseMenu&) = delete;
    PauseMenu& operator=(const PauseMenu&) = delete;

    void createScreen();
    void destroy();
    bool isCreated() const { return static_cast<bool>(localGroup_); }

    /// The game's teardown, run before a restart or the way to the menu.
    void setCallBack(std::function<void()> destroyGame) { destroyGame_ = std::move(destroyGame); }
    /// The music that switching music off stops.
    void setBgMusic(std::string music) { bgMusic_ = std::move(music); }
    /// The sound a switch makes when it is pressed; none unless a game sets one.
    void setToggleButtonSound(std::string sound) { toggleButtonSound_ = std::move(sound); }

    /// Closes the open menu and, a moment later, lets the game go on.
    void resumePause();

private:
    Handle<Button> addButton(const std::string& label, float y,
                             std::function<void(const TouchEvent&)> onPress,
                             std::function<void(const TouchEvent&)> onRelease);
    void leaveTo(std::string_view scene);
    void toggleSound();
    void toggleMusic();
    void showSwitch(Handle<Button> on, Handle<Button> off, bool isOn, float offAlpha);

    Game& game_;
    Handle<Group> localGroup_;
    Handle<Rect> bg_;
    Handle<Button> resumeBtn_, restartBtn_, sndFxOnBtn_, sndFxOffBtn_, musicOnBtn_, musicOffBtn_, backBtn_;
    std::function<void()> destroyGame_;
    std::optional<std::string> bgMusic_;
    std::optional<std::string> toggleButtonSound_;
    Timers timers_;
};

} // namespace velmora::extras
