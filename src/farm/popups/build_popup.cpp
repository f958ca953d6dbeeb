/*
 * Lists what the store holds that can be put on a free block, and passes the tapped item to the
 * caller's Choice. TabbedList calls fill() for a tab, and itemOf() turns each store row into the
 * item it stands for or leaves it out. A fruit row is sold under its plant's name but chosen by
 * its fruit kind, while farms and fields keep their row name.
 */
#include "farm/popups/build_popup.hpp"

#include "engine/text.hpp"
#include "farm/produce/animal_kinds.hpp"
#include "farm/produce/fruit_kinds.hpp"
#include "shell/game.hpp"

namespace velmora::farm {

namespace {
constexpr std::array buildTabs{
    ShelfTab{"FRUITS", save::Shelf::Fruits, "assets/store1/tabFruits.png", "bg_fruits", 50},
    ShelfTab{"OTHERS", save::Shelf::Others, "assets/store1/tabOthers.png", "bg_others", 150},
};
} // namespace

std::optional<std::string> BuildPopup::itemOf(save::Shelf shelf, std::string_view row, int farmLevel)
{
    if (shelf == save::Shelf::Fruits) {
        for (const auto& kind : fruitKinds) {
            if (kind.plantRow != row)
                continue;
            // The first level grows only the three first fruits; the berries wait for Rama.
            const bool laterFruit =
                kind.name == "STRAWBERRY" || kind.name == "MANGO" || kind.name == berryKind;
            // Only level 1 is limited; the 0 that fill() passes for an unknown level offers every
            // fruit.
            if (farmLevel == 1 && laterFruit)
                return std::nullopt;
            return std::string{kind.name};
        }
        return std::nullopt;
    }
    if (shelf == save::Shelf::Others && (findFarmKind(row) || row == fieldRow))
        return std::string{row};
    return std::nullopt;
}

void BuildPopup::open(Choice choice)
{
    // While the popup is open a further call is ignored, and the first caller's choice stays in
    // force.
    if (isOpen())
        return;
    choice_ = std::move(choice);
    list_ = std::make_unique<TabbedList>(
        game_.engine(),
        TabbedListLook{.background = "assets/popup/velmora.png", .closeAt = {770, 120}, .height = 300},
        buildTabs, [this](const ShelfTab& tab, Group& list) { fill(tab, list); }, [this] { close(); });
}

void BuildPopup::close()
{
    // The list is closed but not destroyed, because close() is also called from the tap listener
    // of an icon within it.
    if (list_)
        list_->close();
}

void BuildPopup::fill(const ShelfTab& tab, Group& list)
{
    const int level = game_.utility().getLevelId().value_or(0);
    ItemGrid grid{.first = {50, 70}, .across = 100, .down = 150};
    for (const auto& row : game_.db().store().shelf(tab.shelf)) {
        const auto item = itemOf(tab.shelf, row.name, level);
        // Skipped before grid.next(), so a row that isn't offered leaves no gap in the grid.
        if (!item || row.count <= 0)
            continue;
        const Point at = grid.next();
        auto icon = TabbedList::addItem(list, tab, row.name, at);
        // The listener owns its copy of the name, as item ends with this pass of the loop. Choice
        // receives a view of it and must copy it to keep it.
        icon->onTap([this, chosen = *item](const TapEvent&) {
            // The choice may change the store; the popup is gone before anything is shown.
            auto choice = choice_;
            close();
            if (choice)
                choice(chosen);
            return true;
        });
        auto count = list.add<Text>(std::to_string(row.count), TextStyle{.font = "Cartoonist", .size = 20});
        count->color = TabbedList::textColour;
        count->setPosition(at.x, at.y + 50);
    }
}

} // namespace velmora::farm
