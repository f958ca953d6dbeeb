#pragma once

#include "engine/scroll_view.hpp"
#include "engine/shapes.hpp"
#include "farm/market_goods.hpp"
#include "guide/popup_frame.hpp"

#include <functional>
#include <memory>
#include <span>

namespace velmora::farm {

/// Where a tabbed list lays out its parts, in the popup's own units.
struct TabbedListLook {
    std::string background;
    Point backgroundAt = PopupFrame::centre;
    Point closeAt = PopupFrame::closeButtonAt;
    float tabsLeft = 220;
    float listLeft = 435;
    float listWidth = 300;
    float top = 160;
    float height = 310;
    float coverAlpha = 0.2f;
};

/// Lays a shelf's items out three to a line, left to right, from the first place.
struct ItemGrid {
    Point first;
    float across = 0;
    float down = 0;
    int placed = 0;

    Point next()
    {
        const int column = placed % 3;
        const int line = placed / 3;
        ++placed;
        return {first.x + across * static_cast<float>(column), first.y + down * static_cast<float>(line)};
    }
};

/// The popup of the market, the store screen and the build popup: a column of shelf tabs beside a
/// list of what the chosen shelf holds. What goes into the list is its user's.
class TabbedList {
public:
    using Fill = std::function<void(const ShelfTab& tab, Group& list)>;

    TabbedList(Engine& engine, const TabbedListLook& look, std::span<const ShelfTab> tabs, Fill fill,
               std::function<void()> onClose);

    /// Shows a tab's list; the tab already shown keeps its list and where it is scrolled to.
    void show(const ShelfTab& tab);
    /// Makes the shown list afresh, after a purchase changed what it offers; it stays scrolled where it was.
    void refresh();
    void close();
    bool isOpen() const { return frame_.isOpen(); }

    static constexpr float listSpace = 20;
    /// The brown of the shelves' prices, names and counts.
    static constexpr Color textColour{0.4f, 0.26f, 0.002f, 1};

    /// An item of a shelf in a list: its icon on the shelf's tile.
    static Handle<Image> addItem(Group& list, const ShelfTab& tab, const std::string& row, Point at);

private:
    /// A scroll view must not be removed while it glides on.
    static void stop(Handle<ScrollView>& view);

    Engine& engine_;
    TabbedListLook look_;
    Fill fill_;
    PopupFrame frame_;
    Handle<ScrollView> list_;
    Handle<ScrollView> column_;
    Handle<RoundedRect> marker_;
    const ShelfTab* shown_ = nullptr;
    const ShelfTab* listed_ = nullptr; // the tab that the list on show was made for
};

} // namespace velmora::farm
