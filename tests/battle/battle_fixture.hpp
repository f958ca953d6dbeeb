#pragma once

#include "battle/battle.hpp"
#include "battle/levels/levels.hpp"
#include "engine/clock.hpp"
#include "engine/timers.hpp"

#include <memory>
#include <string>
#include <vector>

namespace velmora::battle::testing {

/// Remembers what a battle showed and played.
struct RecordingView : BattleView {
    std::vector<Enemy*> spawned;
    std::vector<std::string> sounds;
    std::vector<Shot> shots;
    std::vector<int> previews;
    int alerts = 0;
    int won = 0;
    int lost = 0;
    float health = 1;

    void enemySpawned(Enemy& enemy) override { spawned.push_back(&enemy); }
    void playSound(std::string_view path) override { sounds.emplace_back(path); }
    void shotFired(const Shot& shot) override { shots.push_back(shot); }
    void previewWave(int wave, bool) override { previews.push_back(wave); }
    void alertShortOfPoints() override { ++alerts; }
    void levelWon() override { ++won; }
    void levelLost() override { ++lost; }
    void baseHealthChanged(float share) override { health = share; }
};

/// A battle of one level with no picture, on a clock the test moves frame by frame.
class BattleFixture {
public:
    explicit BattleFixture(const BattleLevelData& level, std::uint32_t seed = 7);

    /// Runs the game on for a while, a frame at a time as the game would.
    void advance(double ms);
    double now() const { return scheduler.now().count(); }
    /// Runs on until the condition holds or the time is up; false when it never held.
    template <class Condition> bool runUntil(Condition condition, double maxMs = 600000)
    {
        for (double waited = 0; waited < maxMs; waited += frame) {
            if (condition())
                return true;
            advance(frame);
        }
        return condition();
    }
    /// Hits an enemy with Ram until it dies.
    void kill(Enemy& enemy);
    void killAll();
    /// The player's way to a tower: a tap on the block and a press of the row's buy button.
    Tower* buyTower(int block, TowerType type);

    static constexpr double frame = 1000.0 / 60;

    Scheduler scheduler;
    Random random;
    RecordingView view;
    std::unique_ptr<Battle> battle;
};

} // namespace velmora::battle::testing
