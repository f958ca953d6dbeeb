#pragma once

#include "engine/display_object.hpp"
#include "engine/timers.hpp"
#include "engine/transitions.hpp"
#include "guide/farm_guide.hpp"
#include "guide/guide_page.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

class Game;

/// The farm's four buttons that the opening guide points at.
struct FarmButtons {
    Handle<DisplayObject> back;
    Handle<DisplayObject> store;
    Handle<DisplayObject> market;
    Handle<DisplayObject> goals;
};

/// Shabari, the guide, speaking to the player in popups: the one-time help of a topic, the farm's
/// opening guide and level-win screens, the battles' start helps and the pause tip. An instance shows
/// one popup at a time; each scene makes its own and the popup goes with the scene.
class ShabariScreen {
public:
    /// Whether a topic's shown test is asked before its help opens.
    enum class Test { Check, Bypass };

    explicit ShabariScreen(Game& game);
    ~ShabariScreen();
    ShabariScreen(const ShabariScreen&) = delete;
    ShabariScreen& operator=(const ShabariScreen&) = delete;

    /// True once the topic's help has been shown; a topic the saved game does not know has not been.
    bool checkCanShowHelp(std::string_view topic) const;

    /// The sad guide with the topic's message, the first time the topic comes up (or every time,
    /// bypassing the test). A request while another popup is open is dropped and leaves the topic as it was.
    void createHelpScreen(std::string_view topic, Test test = Test::Check);
    /// The farm's opening guide on its first start; on later starts the interstitial the menu permitted.
    void createScreen(const FarmButtons& buttons);
    /// The win screen of farm level 1 or 2; the level-2 screen runs the farm's teardown before the battle.
    void createLevelWinningScreen(int level, std::function<void()> sceneTeardown = {});
    /// The start help of a battle level, closed by its close button, which then runs `start`.
    void createLevel3HelpScreen(std::function<void()> start = {}) { createStartHelp(3, std::move(start)); }
    void createLevel4HelpScreen(std::function<void()> start = {}) { createStartHelp(4, std::move(start)); }
    void createLevel5HelpScreen(std::function<void()> start = {}) { createStartHelp(5, std::move(start)); }
    void createLevel6HelpScreen(std::function<void()> start = {}) { createStartHelp(6, std::move(start)); }
    /// The tip of a battle's pause popup: level 3's own without a level, the later levels' with 4.
    void createLevel3HelpScreen1(std::optional<int> level = {});

    /// Closes the open popup, if any.
    void destroy();
    bool isCreated() const { return open_ != nullptr; }

    /// What the level-1 win screen calls on as it closes.
    void setRamaEntryCallBack(FarmGuide* farm) { farm_ = farm; }

    // Offered for popups that slide away; no screen of the game uses them yet.
    void setOkBtnCallBack(std::function<void()> callback) { okBtnCallBack_ = std::move(callback); }
    void setTimer(Millis time) { setTimer_ = time; }
    /// Moves the open popup to a height, or to the one set before, over the time set.
    void moveGroup(std::optional<float> y = {});
    /// Moves it away and closes it when the move is done.
    void moveGroup1();

private:
    void createStartHelp(int level, std::function<void()> start);
    /// Saves that the topic has been shown; false (and the player told) when that failed.
    bool markShown(std::string_view topic);
    void open(std::unique_ptr<GuidePage> page);
    std::function<void()> closer();

    Game& game_;
    std::unique_ptr<GuidePage> open_;
    /// Closed pages wait for the next frame: the tap that closed one may still be running in it.
    std::vector<std::unique_ptr<GuidePage>> closed_;
    FarmGuide* farm_ = nullptr;
    std::function<void()> okBtnCallBack_;
    Millis setTimer_{0};
    float yTo_ = 0;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora
