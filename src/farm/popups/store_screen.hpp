#pragma once

#include "farm/popups/tabbed_list.hpp"

#include <memory>

namespace velmora {
class Game;
}

namespace velmora::farm {

/// What the player holds, shelf by shelf; it only shows.
class StoreScreen {
public:
    explicit StoreScreen(Game& game) : game_(game) {}

    void open();
    void close();
    bool isOpen() const { return list_ && list_->isOpen(); }

private:
    void fill(const ShelfTab& tab, Group& list);

    Game& game_;
    std::unique_ptr<TabbedList> list_;
};

} // namespace velmora::farm
