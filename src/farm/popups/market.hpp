#pragma once

#include "farm/popups/purchase_page.hpp"
#include "farm/popups/tabbed_list.hpp"
#include "save/store.hpp"

#include <memory>

namespace velmora::farm {

/// The farm's shop: what is on sale on each shelf, bought with points through the purchase page.
class Market {
public:
    Market(Game& game, MarketBuyer& buyer) : game_(game), buyer_(buyer) {}

    void open();
    void close();
    bool isOpen() const { return list_ && list_->isOpen(); }

private:
    void fill(const ShelfTab& tab, Group& list);
    void addLine(const ShelfTab& tab, const save::StoreRow& row, float y, Group& list);

    Game& game_;
    MarketBuyer& buyer_;
    std::unique_ptr<TabbedList> list_;
    std::unique_ptr<PurchasePage> page_;
};

} // namespace velmora::farm
