#pragma once

#include "battle/tower.hpp"
#include "engine/timers.hpp"

#include <functional>

namespace velmora::battle {

/// The tower shop and the placed-tower popup: at most one open, and each acts once before it closes.
class TowerMenus {
public:
    enum class Open { None, Shop, Popup };

    explicit TowerMenus(Scheduler& scheduler) : timers_(scheduler) {}

    Open open() const { return open_; }
    int tile() const { return tile_; }
    Tower* tower() const { return tower_; }
    /// Told whenever a menu opens or closes, so that the scene can show it.
    void onChange(std::function<void()> listener) { changed_ = std::move(listener); }

    void openShop(int tile);
    void openPopup(Tower& tower, int tile);
    void close();
    /// Closes in 33 ms, as a menu does after its action.
    void closeSoon();
    /// A press of one of the open menu's buttons. The menu closes 33 ms after its first action, and
    /// a second press in that time is turned away: one purchase, one sale, one upgrade.
    bool act(const std::function<void()>& action);

private:
    Timers timers_;
    Open open_ = Open::None;
    bool acted_ = false;
    int tile_ = 0;
    Tower* tower_ = nullptr;
    std::function<void()> changed_;
};

} // namespace velmora::battle
