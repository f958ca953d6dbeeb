#pragma once

#include "battle/battle.hpp"
#include "engine/event_bus.hpp"
#include "engine/image.hpp"

namespace velmora {
class Game;
}

namespace velmora::battle {

/// The popup over a placed tower: its turning range, its sale price and, where towers grow, the price of
/// its next upgrade.
class TowerPopup {
public:
    TowerPopup(Game& game, Battle& battle, Group& layer, Group& field);
    ~TowerPopup() { close(); }

    void open(const Tower& tower);
    void close();

private:
    Game& game_;
    Battle& battle_;
    Group& layer_;
    Group& field_;
    Handle<Group> group_;
    Handle<Image> highlight_;
    Subscription spin_;
};

} // namespace velmora::battle
