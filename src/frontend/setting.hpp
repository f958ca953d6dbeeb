#pragma once

#include "guide/setting_switch.hpp"

#include <memory>
#include <optional>

namespace velmora {

class Game;

/// The menu's two switches at the top left, sound effects and music, in a group of their own on the stage.
class Setting {
public:
    static constexpr std::string_view menuMusic = "audio/spashWinLose";

    explicit Setting(Game& game) : game_(game) {}
    ~Setting();
    Setting(const Setting&) = delete;
    Setting& operator=(const Setting&) = delete;

    /// Shows the switches; a second call adds nothing.
    void createScreen();
    void destroy();
    void destroy1() { destroy(); }
    bool isCreated() const { return static_cast<bool>(group_); }

    SettingSwitch* sound() { return sound_ ? &*sound_ : nullptr; }
    SettingSwitch* music() { return music_ ? &*music_ : nullptr; }

private:
    Game& game_;
    Handle<Group> group_;
    std::optional<SettingSwitch> sound_;
    std::optional<SettingSwitch> music_;
};

} // namespace velmora
