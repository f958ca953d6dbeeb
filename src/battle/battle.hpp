#pragma once

#include "battle/battle_view.hpp"
#include "battle/enemy.hpp"
#include "battle/layout.hpp"
#include "battle/paths.hpp"
#include "battle/tower.hpp"
#include "battle/tower_menus.hpp"
#include "battle/wave_table.hpp"
#include "engine/clock.hpp"
#include "engine/timers.hpp"

#include <array>
#include <memory>
#include <vector>

namespace velmora::battle {

/// One battle's rules, without a picture: waves and their walkers, the towers and their fire, the
/// points and the base's health, the menus' purchases, sales and upgrades, the pause and the end.
/// The level's record says everything in which one battle differs from another.
class Battle {
public:
    enum class Status { Playing, Won, Lost };

    /// blockPlaces: each block's centre on the field, by block number from 1.
    Battle(const BattleLevelData& level, Scheduler& scheduler, Random& random, BattleView& view,
           std::vector<Place> blockPlaces);
    ~Battle();
    Battle(const Battle&) = delete;
    Battle& operator=(const Battle&) = delete;

    const BattleLevelData& level() const { return level_; }
    const Layout& layout() const { return layout_; }
    const Paths& paths() const { return paths_; }
    const WaveTable& waveTable() const { return waves_; }
    Place placeOf(int block) const { return blockPlaces_.at(block); }

    // The start, the pause and the end.
    void initGame();
    void pauseGame();
    void resumeGame();
    /// Stops everything at once; whatever still arrives afterwards does nothing.
    void destroy();
    bool destroyed() const { return destroyed_; }
    bool paused() const { return paused_; }

    // The player's taps.
    void tapTile(int block);
    void tapTower(Tower& tower);
    /// A tap on a tree or on the bare field closes the open menu.
    void tapField() { menus_.close(); }
    /// The shop's rows: the plants and machines, then the heroes not on the field.
    std::vector<const TowerKind*> shopRows() const;
    void buy(const TowerKind& kind);
    void sell();
    void upgrade();
    /// The price of the open popup's tower's next upgrade; 0 when none is offered.
    int upgradePrice(const Tower& tower) const;
    TowerMenus& menus() { return menus_; }

    // State.
    Status status() const { return status_; }
    int points() const { return points_; }
    int escapes() const { return escapes_; }
    int wavesStarted() const { return wavesStarted_; }
    const std::vector<Enemy*>& enemies() const { return enemies_; }
    const std::vector<std::unique_ptr<Enemy>>& everyEnemy() const { return everyEnemy_; }
    const std::vector<std::unique_ptr<Tower>>& towers() const { return towers_; }
    bool heroAvailable(TowerType hero) const { return heroAvailable_[static_cast<int>(hero)]; }

    /// A game timer of the battle: paused with it, cancelled at its end. One started during a pause
    /// waits for the resume.
    TimerId startManaged(Millis delay, std::function<void()> action, int count = 1);

    // The rules, reachable for tests of single steps.
    void callNextCycle();
    Enemy& createEnemies(std::string_view kind);
    void removeEnemyFromTable(Enemy& enemy, bool killed);
    void shootEnemy(Enemy& enemy, TowerType type);
    Tower& createTower(int tile, const TowerKind& kind);
    void shootToTower(Tower& tower);

private:
    Millis now() const { return scheduler_.now(); }
    void updateGamePoints(int amount);
    void updateGameHealth();
    void levelFailed();
    void levelCleared();
    void showNextWave();

    void moveEnemy(Enemy& enemy);
    void step(Enemy& enemy);
    void destroyEnemy(Enemy& enemy);
    void destroyEnemies(Enemy& enemy);
    const EnemyKind& kindOf(std::string_view id) const;

    void startFire(Tower& tower, double period);
    void fire(Tower& tower);
    Enemy* targetOf(const Tower& tower, double& distance) const;
    void launch(Shot shot, std::function<void()> arrival);
    void removeTower(Tower& tower, bool returnHero);
    void deleteTower(Tower& tower);
    void applyUpgrade(Tower& tower, int level, int price);
    void startCounterFire(Enemy& enemy, const CounterFire& fire);
    void counterFire(Enemy& enemy, const CounterFire& fire);

    const BattleLevelData& level_;
    Scheduler& scheduler_;
    Random& random_;
    BattleView& view_;
    std::vector<Place> blockPlaces_;
    Layout layout_;
    Paths paths_;
    WaveTable waves_;
    TowerMenus menus_;

    Timers managed_;
    Timers loose_; // timers that no list holds: they run on through a pause
    bool paused_ = false;
    bool destroyed_ = false;

    Status status_ = Status::Playing;
    int points_ = 0;
    int escapes_ = 0;
    int wavesStarted_ = 0;
    bool nextCycleCalled_ = false;
    int spawnsLeft_ = 0; // enemies the running spawners have still to bring
    int nextShotId_ = 1;
    std::array<bool, 10> heroAvailable_{};

    std::vector<std::unique_ptr<Enemy>> everyEnemy_;
    std::vector<Enemy*> enemies_;
    std::vector<std::unique_ptr<Tower>> towers_;
};

} // namespace velmora::battle
