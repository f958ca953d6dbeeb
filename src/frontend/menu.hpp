#pragma once

#include "engine/timers.hpp"
#include "frontend/menu_levels.hpp"
#include "frontend/setting.hpp"
#include "frontend/share_panel.hpp"
#include "shell/button.hpp"
#include "shell/scene.hpp"

#include <array>
#include <memory>

namespace velmora {

/// The game's hub: the six levels, open or locked as the saved game says, the story, the sound and
/// music switches and the share panel. It asks before the back key ends the game.
class Menu : public Scene {
public:
    static constexpr const char* sceneName = "scripts.menu";
    static constexpr Millis shareDelay{100};

    explicit Menu(const SceneContext& context);

    /// Stops what the menu started before it leaves.
    void destroy();
    void goBack() override;

    /// What a level button's release does.
    void startLevel(const MenuLevel& level);
    void openStory();
    bool levelOpen(int level) const { return open_.at(static_cast<std::size_t>(level - 1)); }
    Setting& setting() { return setting_; }
    SharePanel* sharePanel() { return sharePanel_.get(); }
    Handle<Button> shareButton() const { return shareButton_; }

private:
    void addLevelButton(const MenuLevel& level);
    void addSharing();

    std::array<bool, menuLevels.size()> open_{};
    Setting setting_;
    std::unique_ptr<SharePanel> sharePanel_;
    Handle<Button> shareButton_;
    bool leaving_ = false;
    Timers timers_;
};

} // namespace velmora
