#pragma once

#include "farm/popups/tabbed_list.hpp"

#include <memory>

namespace velmora {
class Game;
}

namespace velmora::farm {

/// What may go on a free block: the fruit plants, farms and fields the store holds.
class BuildPopup {
public:
    /// Told the chosen item: a fruit kind, a farm's name or "FIELD".
    using Choice = std::function<void(std::string_view item)>;
    explicit BuildPopup(Game& game) : game_(game) {}

    void open(Choice choice);
    void close();
    bool isOpen() const { return list_ && list_->isOpen(); }

    /// The item a store row offers on a tab at a farm level, or none.
    static std::optional<std::string> itemOf(save::Shelf shelf, std::string_view row, int farmLevel);

private:
    void fill(const ShelfTab& tab, Group& list);

    Game& game_;
    Choice choice_;
    std::unique_ptr<TabbedList> list_;
};

} // namespace velmora::farm
