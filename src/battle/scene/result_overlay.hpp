#pragma once

#include "battle/levels/battle_level_data.hpp"
#include "guide/popup_frame.hpp"

#include <functional>
#include <memory>

namespace velmora {
class Game;
}

namespace velmora::battle {

/// The win and loss overlays, and where a battle leads: the next level opened, the story, the next
/// battle or the menu; a retry of the same battle.
class ResultOverlay {
public:
    /// `teardown` is the battle's own, run before every change of scene.
    ResultOverlay(Game& game, const BattleLevelData& level, std::function<void()> teardown);

    void levelCleared();
    void levelFailed();
    void destroy() { frame_.reset(); }
    bool isOpen() const { return frame_ && frame_->isOpen(); }

private:
    PopupFrame& frame();

    Game& game_;
    const BattleLevelData& level_;
    std::function<void()> teardown_;
    std::unique_ptr<PopupFrame> frame_;
};

} // namespace velmora::battle
