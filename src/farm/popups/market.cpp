/*
 * Runs the market screen: a tabbed list of goods and, over it, one purchase page at a time.
 * TabbedList calls fill() for a tab, which asks MarketGoods what is on sale and adds a line for
 * each such row. A line keeps its own quantity, and Buy hands that with the name and price to a
 * PurchasePage. After a purchase the page calls back and the list is refreshed, so the shelf
 * follows the store.
 */
#include "farm/popups/market.hpp"

#include "engine/text.hpp"
#include "shell/game.hpp"

#include <algorithm>

namespace velmora::farm {

namespace {
constexpr float lineSpacing = 150;
constexpr float firstLine = 80;
// A long name under the quantity would run into the item's tile on its left: it starts clear of it.
constexpr float nameClearOfTile = 98;

Handle<Text> brownText(Group& list, std::string text, float size, Point at)
{
    auto label = list.add<Text>(std::move(text), TextStyle{.font = "Cartoonist", .size = size});
    label->color = TabbedList::textColour;
    label->setPosition(at.x, at.y);
    return label;
}
} // namespace

void Market::open()
{
    if (isOpen())
        return;
    list_ = std::make_unique<TabbedList>(
        game_.engine(), TabbedListLook{.background = "assets/market1/market-bg.png"}, shelfTabs,
        [this](const ShelfTab& tab, Group& list) { fill(tab, list); }, [this] { close(); });
}

void Market::close()
{
    // The purchase page goes first, so none is left standing over a closed list.
    page_.reset();
    if (list_)
        list_->close();
}

void Market::fill(const ShelfTab& tab, Group& list)
{
    float y = firstLine;
    // An unknown level becomes 0, which onSale() doesn't hold back as it does level 1.
    const int level = game_.utility().getLevelId().value_or(0);
    for (const auto& row : game_.db().store().shelf(tab.shelf)) {
        // y moves on only for a row that is shown, so the lines stay evenly spaced without gaps.
        if (!MarketGoods::onSale(row.name, level, row.count))
            continue;
        addLine(tab, row, y, list);
        y += lineSpacing;
    }
}

void Market::addLine(const ShelfTab& tab, const save::StoreRow& row, float y, Group& list)
{
    TabbedList::addItem(list, tab, row.name, {50, y});
    brownText(list, std::to_string(row.price), 15, {50, y + 55});
    // Shared by the listeners of the minus, plus and buy buttons, and alive as long as one of them
    // is. Buy reads it when tapped, so it gets the quantity shown at that moment.
    auto quantity = std::make_shared<int>(1);
    auto shown = brownText(list, "1", 30, {165, y});
    auto name = brownText(list, row.name, 19, {165, y + 45});
    // The name is centred on its x, so half its width lies to the left. A name 160 wide moves to
    // 98 + 80 = 178; one 100 wide stays at 165.
    name->x = std::max(name->x, nameClearOfTile + name->width() / 2);

    auto button = [&](const char* picture, float x, std::function<void()> action) {
        auto image = list.add<Image>(picture);
        image->setPosition(x, y);
        image->onTap([action = std::move(action)](const TapEvent&) {
            action();
            return true;
        });
        return image;
    };
    // For a single unit the two buttons are made but hidden, so the quantity stays at 1.
    const bool many = !MarketGoods::singleUnit(row.name);
    button("assets/buttons/minBtn.png", 120, [quantity, shown] {
        if (*quantity > 1)
            shown->setText(std::to_string(--*quantity));
    })->visible = many;
    button("assets/buttons/plusBtn.png", 210, [quantity, shown] {
        if (*quantity < 999999)
            shown->setText(std::to_string(++*quantity));
    })->visible = many;
    button("assets/buttons/buyBtn.png", 260, [this, quantity, name = row.name, price = row.price] {
        // A second tap while a page is open is ignored; otherwise it would replace the page and
        // the order on it.
        if (page_ && page_->isOpen())
            return;
        page_ = std::make_unique<PurchasePage>(game_, buyer_, PurchasePage::Order{name, *quantity, price},
                                               [this] {
                                                   // What was bought may leave the shelf, a plant or the
                                                   // guard at once.
                                                   if (list_)
                                                       list_->refresh();
                                               });
    });
}

} // namespace velmora::farm
