#pragma once

#include "battle/battle.hpp"
#include "engine/group.hpp"
#include "engine/scroll_view.hpp"

namespace velmora {
class Game;
}

namespace velmora::battle {

/// How far below a shop row the next one lies: 190, or 240 from one hero to the next, and further when
/// the words of the row above (this high) would otherwise run into the next row's icon.
float shopRowSpacing(const TowerKind& above, const TowerKind& below, float aboveWords);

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
    /// Adds a row at its line and gives the height of its words.
    float addRow(Group& list, const TowerKind& kind, float y);

    Game& game_;
    Battle& battle_;
    Group& layer_;
    Handle<Group> group_;
    Handle<ScrollView> list_;
};

} // namespace velmora::battle
