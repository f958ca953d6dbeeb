/*
 * Builds the confirmation popup for one order and settles the player's answer. Cancel closes the
 * frame and calls the done callback. OK closes it too, then either pays and stocks the store
 * inside one act() or shows an alert; both outcomes go on to pointsChanged() and then the
 * callback.
 */
#include "farm/popups/purchase_page.hpp"

#include "farm/farm_store.hpp"
#include "farm/market_goods.hpp"
#include "shell/game.hpp"

namespace velmora::farm {

PurchasePage::PurchasePage(Game& game, MarketBuyer& buyer, Order order, std::function<void()> done)
    : game_(game), buyer_(buyer), order_(std::move(order)), done_(std::move(done)),
      frame_(game.engine(), 0.2f)
{
    // Read once, as the page is built; with no saved points the total stays 0. confirm() both
    // checks and spends from this figure.
    if (const auto saved = game.db().points().read())
        points_ = saved->points;
    frame_.addPicture("assets/popup/confirmation.png", {480, 325});
    auto button = [this](const char* picture, Point at, std::function<void()> action) {
        auto image = frame_.addPicture(picture, at);
        image->onTouch([](const TouchEvent&) { return true; });
        image->onTap([this, action](const TapEvent&) {
            // The page closes with its first answer, so a second press finds nothing.
            if (frame_.isOpen())
                action();
            return true;
        });
    };
    button("assets/buttons/okBtn.png", {620, 555}, [this] { confirm(); });
    button("assets/buttons/cancelBtn.png", {340, 555}, [this] {
        frame_.close();
        if (done_)
            done_();
    });
    frame_.place();
}

void PurchasePage::confirm()
{
    frame_.close();
    if (MarketGoods::affordable(points_, order_.quantity, order_.price)) {
        FarmStore store{game_.db()};
        const bool saved = game_.act([&] {
            // spendTo() is given the total that is left, not the cost. Points, store and the
            // buyer's own record change inside the same act(), and showPurchase() waits for its
            // result.
            game_.db().points().spendTo(points_ - MarketGoods::cost(order_.quantity, order_.price));
            store.addToStore(order_.row, MarketGoods::unitsPerPurchase(order_.row, order_.quantity));
            buyer_.recordPurchase(order_.row);
        });
        if (saved)
            buyer_.showPurchase(order_.row);
    } else {
        game_.engine().alerts().show(
            {.title = "Velmora", .message = std::string{tooDear}, .buttons = {"OK"}});
    }
    buyer_.pointsChanged();
    if (done_)
        done_();
}

} // namespace velmora::farm
