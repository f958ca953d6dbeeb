#pragma once

#include "battle/levels/battle_level_data.hpp"
#include "engine/timers.hpp"
#include "guide/popup_frame.hpp"
#include "guide/setting_switch.hpp"
#include "guide/shabari_screen.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace velmora {
class Game;
}

namespace velmora::battle {

/// Every battle plays the same music, which the pause popup's switch pauses and plays on.
inline constexpr const char* battleMusic = "audio/Level4To6GameMusic.mp3";

/// The battle's pause popup: resume, restart, the sound and music switches, the menu and the tip.
/// It pauses nothing itself; the battle has paused before it opens.
class PausePopup {
public:
    PausePopup(Game& game, const BattleLevelData& level);

    /// Opens unless open already. `resume` and `teardown` are the battle's.
    void createScreen(std::function<void()> resume, std::function<void()> teardown);
    void destroy();
    bool isCreated() const { return frame_ != nullptr; }

private:
    void button(const char* picture, float x, float y, std::function<void()> action);
    void closeSoon();

    Game& game_;
    const BattleLevelData& level_;
    Timers timers_;
    std::unique_ptr<PopupFrame> frame_;
    std::unique_ptr<SettingSwitch> sound_;
    std::unique_ptr<SettingSwitch> music_;
    std::vector<std::unique_ptr<ShabariScreen>> tips_;
};

} // namespace velmora::battle
