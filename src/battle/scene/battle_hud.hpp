#pragma once

#include "battle/levels/battle_level_data.hpp"
#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"

#include <functional>
#include <string_view>
#include <vector>

namespace velmora {
class Game;
}

namespace velmora::battle {

/// The battle's heads-up display: the base's health, the points and the strip that previews the
/// next wave. None of it takes a tap: the blocks beneath it stay within reach.
class BattleHud {
public:
    /// `startTimer` runs the preview's icons on the battle's game timers, so that a pause holds them.
    BattleHud(Game& game, const BattleLevelData& level, Group& front,
              std::function<void(Millis, std::function<void()>, int)> startTimer);

    void showPoints(int points);
    void showHealth(float share);
    void previewWave(const std::vector<std::string_view>& kinds, bool finalWave);

private:
    Game& game_;
    const BattleLevelData& level_;
    Group& front_;
    std::function<void(Millis, std::function<void()>, int)> startTimer_;
    Transitions transitions_;
    Handle<Image> healthBar_;
    float fullBar_ = 0.5f;
    Handle<Text> points_;
    Handle<Text> stripLabel_;
    float stripY_ = 0;
    std::vector<Handle<Image>> icons_;
};

} // namespace velmora::battle
