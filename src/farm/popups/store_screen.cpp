/*
 * Shows the player's stock in a tabbed popup. open() builds a new TabbedList each time, and that
 * list calls fill() for the shelf on show, which reads the counts from the database.
 */
#include "farm/popups/store_screen.hpp"

#include "engine/text.hpp"
#include "shell/game.hpp"

namespace velmora::farm {

void StoreScreen::open()
{
    if (isOpen())
        return;
    list_ = std::make_unique<TabbedList>(
        game_.engine(),
        TabbedListLook{.background = "assets/store1/store-bg.png", .tabsLeft = 215, .listWidth = 340},
        shelfTabs, [this](const ShelfTab& tab, Group& list) { fill(tab, list); }, [this] { close(); });
}

void StoreScreen::close()
{
    if (list_)
        list_->close();
}

void StoreScreen::fill(const ShelfTab& tab, Group& list)
{
    ItemGrid grid{.first = {50, 80}, .across = 110, .down = 160};
    for (const auto& row : game_.db().store().shelf(tab.shelf)) {
        // Skipped before grid.next() is called, so an empty row leaves no gap. The third item
        // shown stands at (270, 80) and the fourth starts the next line at (50, 240).
        if (row.count <= 0)
            continue;
        const Point at = grid.next();
        TabbedList::addItem(list, tab, row.name, at);
        // The axe is one tool however many uses are left in it.
        const std::string count = row.name == axeRow ? "1" : std::to_string(row.count);
        auto label = list.add<Text>(count, TextStyle{.font = "Cartoonist", .size = 20});
        label->color = colors::black;
        label->setPosition(at.x, at.y + 75);
    }
}

} // namespace velmora::farm
