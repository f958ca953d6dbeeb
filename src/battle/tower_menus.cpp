/*
 * Keeps at most one menu open and tells the listener once the new state is complete. Each opening
 * cancels a pending delayed close, which would otherwise shut the new menu.
 */
#include "battle/tower_menus.hpp"

namespace velmora::battle {

void TowerMenus::openShop(int tile)
{
    timers_.cancelAll();
    open_ = Open::Shop;
    acted_ = false;
    tile_ = tile;
    tower_ = nullptr;
    if (changed_)
        changed_();
}

void TowerMenus::openPopup(Tower& tower, int tile)
{
    timers_.cancelAll();
    open_ = Open::Popup;
    acted_ = false;
    tile_ = tile;
    tower_ = &tower;
    if (changed_)
        changed_();
}

void TowerMenus::close()
{
    timers_.cancelAll();
    if (open_ == Open::None)
        return;
    open_ = Open::None;
    acted_ = false;
    tower_ = nullptr;
    if (changed_)
        changed_();
}

void TowerMenus::closeSoon()
{
    timers_.after(Millis(33), [this] { close(); });
}

bool TowerMenus::act(const std::function<void()>& action)
{
    if (open_ == Open::None || acted_)
        return false;
    // Set before the action runs, so a press made from inside the action is refused too.
    acted_ = true;
    action();
    closeSoon();
    return true;
}

} // namespace velmora::battle
