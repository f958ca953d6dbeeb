#pragma once

#include "guide/popup_frame.hpp"

#include <functional>
#include <string>

namespace velmora {
class Game;
}

namespace velmora::farm {

/// What a purchase sets going on the farm besides the store: the guard, the pottery, a plant.
class MarketBuyer {
public:
    virtual ~MarketBuyer() = default;
    /// Inside the purchase's transaction: what the farm saves of it.
    virtual void recordPurchase(std::string_view row) = 0;
    /// Once it is saved: what the farm shows of it.
    virtual void showPurchase(std::string_view row) = 0;
    /// The points have been spent, or the purchase refused; the meter shows what is left.
    virtual void pointsChanged() = 0;
};

/// The confirmation of one purchase: OK pays for it with points and puts it in the store.
class PurchasePage {
public:
    struct Order {
        std::string row;
        int quantity = 1;
        int price = 0;
    };

    PurchasePage(Game& game, MarketBuyer& buyer, Order order, std::function<void()> done);
    bool isOpen() const { return frame_.isOpen(); }

    static constexpr std::string_view tooDear = "You don't have enough points to buy";

private:
    void confirm();

    Game& game_;
    MarketBuyer& buyer_;
    Order order_;
    std::function<void()> done_;
    int points_ = 0;
    PopupFrame frame_;
};

} // namespace velmora::farm
