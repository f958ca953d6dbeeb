#pragma once

#include "battle/battle.hpp"
#include "battle/scene/battle_field.hpp"
#include "battle/scene/battle_hud.hpp"
#include "battle/scene/enemy_look.hpp"
#include "battle/scene/pause_popup.hpp"
#include "battle/scene/result_overlay.hpp"
#include "battle/scene/tower_look.hpp"
#include "battle/scene/tower_popup.hpp"
#include "battle/scene/tower_shop.hpp"
#include "engine/event_bus.hpp"
#include "guide/goals.hpp"
#include "guide/shabari_screen.hpp"
#include "shell/scene.hpp"

#include <map>
#include <memory>
#include <optional>

namespace velmora::battle {

/// A battle level as a scene: it writes and draws its field, shows the battle's rules as they play,
/// takes the player's taps and drags, and tears everything down before it is left.
class BattleScene : public Scene, public BattleView {
public:
    BattleScene(const SceneContext& context, const BattleLevelData& level);
    ~BattleScene() override;

    void goBack() override {} // the back key does nothing in a battle
    void pauseGame() override;
    void pauseGameWhenLock() override;
    void resumeGame() override;
    /// Stops everything at once, before every change of scene away from the battle.
    void destroy();

    Battle* battle() { return battle_.get(); }

private:
    /// The enemies of the waves and the towers of the shop come later; their pictures are made now,
    /// while the change of scene covers the screen, so that no frame of the battle waits for them.
    void preparePictures(Group& scene);
    std::vector<save::Block> writeLayout();
    void makeButtons();
    void start();
    void menusChanged();
    void sync();

    // What the battle shows.
    void pointsChanged(int points) override;
    void baseHealthChanged(float share) override;
    void previewWave(int wave, bool finalWave) override;
    void enemySpawned(Enemy& enemy) override;
    void enemyStepped(Enemy& enemy, std::string_view facing, double glide) override;
    void enemySplashed(Place at, int block) override;
    void enemyLayered(Enemy& enemy) override;
    void enemyHealthChanged(Enemy& enemy) override;
    void enemyDied(Enemy& enemy) override;
    void enemyRemoved(Enemy& enemy) override;
    void towerPlaced(Tower& tower) override;
    void towerTurned(Tower& tower, bool play) override;
    void towerRested(Tower& tower) override;
    void towerWorn(Tower& tower) override;
    void towerBroken(Tower& tower) override;
    void towerRemoved(Tower& tower) override;
    void shotFired(const Shot& shot) override;
    void shotLanded(const Shot& shot) override;
    void playSound(std::string_view path) override;
    void alertShortOfPoints() override;
    void paused() override;
    void resumed() override;
    void levelWon() override;
    void levelLost() override;

    const BattleLevelData& level_;
    Game& game_;
    Transitions transitions_;
    Timers timers_;
    Handle<Group> scroll_;
    Handle<Group> front_;
    Handle<Group> menuLayer_;
    std::unique_ptr<Battle> battle_;
    std::unique_ptr<BattleField> field_;
    std::unique_ptr<BattleHud> hud_;
    std::unique_ptr<TowerShop> shop_;
    std::unique_ptr<TowerPopup> popup_;
    std::unique_ptr<Goals> goals_;
    std::unique_ptr<ShabariScreen> guide_;
    std::unique_ptr<PausePopup> pausePopup_;
    std::unique_ptr<ResultOverlay> overlay_;
    std::map<const Enemy*, std::unique_ptr<EnemyLook>> enemies_;
    std::map<const Tower*, std::unique_ptr<TowerLook>> towers_;
    std::map<int, Handle<DisplayObject>> shots_;
    Subscription frame_;
    bool destroyed_ = false;
};

} // namespace velmora::battle
