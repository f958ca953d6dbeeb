#pragma once

#include "save/save_types.hpp"

#include <array>
#include <string_view>

namespace velmora::farm {

/// A category of the market, the store screen and the build popup.
struct ShelfTab {
    std::string_view label;
    save::Shelf shelf;
    std::string_view picture;
    std::string_view itemBackground; // under each item's icon
    float y = 0;
};

inline constexpr std::array shelfTabs{
    ShelfTab{"CROPS", save::Shelf::Crops, "assets/store1/tabCrops.png", "bg_crops", 50},
    ShelfTab{"FRUITS", save::Shelf::Fruits, "assets/store1/tabFruits.png", "bg_fruits", 150},
    ShelfTab{"ANIMALS", save::Shelf::Animals, "assets/store1/tabAnimals.png", "bg_animals", 250},
    ShelfTab{"OTHERS", save::Shelf::Others, "assets/store1/tabOthers.png", "bg_others", 350},
    ShelfTab{"VEGGIES", save::Shelf::Veggies, "assets/store1/tabVeggies.png", "bg_veggies", 450},
};

/// What the market offers and how it is sold, by the farm level and what the player holds.
class MarketGoods {
public:
    static bool onSale(std::string_view row, int farmLevel, int count);
    /// Bought one at a time: the quantity buttons are hidden.
    static bool singleUnit(std::string_view row);
    /// One purchase of the axe pays one price and gives this many uses.
    static int unitsPerPurchase(std::string_view row, int quantity);
    /// Whether a purchase of this quantity at this price is within the points, without overflowing.
    static bool affordable(int points, int quantity, int price);
    static int cost(int quantity, int price);
};

inline constexpr std::string_view tribalGuardRow = "TRIBALGUARD";
inline constexpr std::string_view potteryPlantRow = "POTTERYPLANT";
inline constexpr std::string_view axeRow = "AXE";
inline constexpr std::string_view fieldRow = "FIELD";
inline constexpr int axeUsesPerPurchase = 5;

} // namespace velmora::farm
