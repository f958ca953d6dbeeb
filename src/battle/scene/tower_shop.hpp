#pragma once

#include "battle/battle.hpp"
#include "engine/group.hpp"
#include "engine/scroll_view.hpp"

namespace velmora {
class Game;
}

namespace velmora::battle {

/// The tower shop: a sidebar at the screen's left edge with a scrolling list of rows, each with its
/// icon, words, price and buy button.
class TowerShop {
public:
    TowerShop(Game& game, Battle& battle, Group& layer);
    ~TowerShop() { close(); }

    void open();
    void close();
    bool isOpen() const { return static_cast<bool>(group_); }

private:
    void addRow(Group& list, const TowerKind& kind, float y);

    Game& game_;
    Battle& battle_;
    Group& layer_;
    Handle<Group> group_;
    Handle<ScrollView> list_;
};

} // namespace velmora::battle
