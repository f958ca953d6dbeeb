#pragma once

#include "engine/timers.hpp"
#include "farm/farm_rules.hpp"
#include "guide/farm_guide.hpp"
#include "shell/scene.hpp"

#include <memory>

namespace velmora {
class Goals;
class GameHelp;
class ShabariScreen;
class Button;
} // namespace velmora

namespace velmora::farm {

class Farm;
class Market;
class StoreScreen;

/// The play screen of both farming campaigns: the map that pans, the meter and the four buttons.
/// A resume of the game builds it afresh from the saved game. Other rules make the earlier farms of it.
class FarmScene : public Scene, public FarmGuide {
public:
    static constexpr std::string_view sceneName = "scripts.gameplaylevel1";

    explicit FarmScene(const SceneContext& context, const FarmRules& rules = {});
    ~FarmScene() override;

    void resumeGame() override;
    void pauseGameWhenLock() override;

    void callRamaLaxman() override;
    void closeAllPopups() override;

    /// The farm while it runs; none once it has been torn down.
    Farm* farm() const { return farm_.get(); }

private:
    void makeButtons();
    void start();
    void playMusic();
    /// Stops everything the farm runs; its pictures stay until the change of scene ends.
    void destroy();
    void leaveForMenu();

    std::unique_ptr<ShabariScreen> guide_;
    std::unique_ptr<Goals> goals_;
    std::unique_ptr<GameHelp> gameHelp_;
    std::unique_ptr<Farm> farm_;
    std::unique_ptr<StoreScreen> store_;
    std::unique_ptr<Market> market_;
    Handle<Group> map_;
    Handle<Group> hud_;
    Handle<Group> sky_;
    Handle<Group> popups_;
    Handle<Button> back_, storeButton_, marketButton_, goalsButton_, gameHelpButton_;
    FarmRules rules_;
    Timers timers_;
};

} // namespace velmora::farm
