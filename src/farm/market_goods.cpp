/*
 * Decides which store rows the market offers and how many units and points a purchase comes to.
 * Row names are compared as exact text with the plant kinds, the two lists below and the special
 * rows named in the header. The functions keep no state, so each answer follows from the arguments
 * and these tables.
 */
#include "farm/market_goods.hpp"

#include "farm/produce/plant_kinds.hpp"

#include <algorithm>
#include <climits>

namespace velmora::farm {

namespace {
using namespace std::string_view_literals;

constexpr std::array secondLevelGoods{"STRAWBERRY PLANT"sv, "MANGO PLANT"sv, "PUMPKIN PLANT"sv,
                                      "POTATO SEEDS"sv};
// What the farm itself yields is sold to villagers, never bought.
constexpr std::array harvests{"HORSE"sv,       "WHEAT"sv,  "CORN"sv,       "SUGARCANE"sv, "MILLET"sv,
                              "POMEGRANATE"sv, "BANANA"sv, "BLACKBERRY"sv, "CHERRY"sv,    "STRAWBERRY"sv,
                              "MANGO"sv,       "CARROT"sv, "PUMPKIN"sv,    "POTATO"sv,    "CROPCART"sv};

template <std::size_t n> bool among(const std::array<std::string_view, n>& rows, std::string_view row)
{
    return std::ranges::find(rows, row) != rows.end();
}
} // namespace

bool MarketGoods::onSale(std::string_view row, int farmLevel, int count)
{
    // A plant kind leaves the shelf once one is held. Only level 1 holds it back, so a level of 0
    // passes.
    if (findPlantKind(row))
        return farmLevel != 1 && count < 1;
    if (among(secondLevelGoods, row))
        return farmLevel != 1;
    if (row == tribalGuardRow)
        return count <= 0;
    // A row that no rule names is on sale, so a new harvest has to join the list above to stay off
    // the market.
    return !among(harvests, row);
}

bool MarketGoods::singleUnit(std::string_view row)
{
    return row == tribalGuardRow || row == potteryPlantRow || row == axeRow || findPlantKind(row);
}

int MarketGoods::unitsPerPurchase(std::string_view row, int quantity)
{
    return row == axeRow ? axeUsesPerPurchase : quantity;
}

int MarketGoods::cost(int quantity, int price)
{
    // Negative input counts as 0. The product is formed in long long: 999999 units at 5000 make
    // 4999995000, which comes back as INT_MAX.
    const long long wanted = static_cast<long long>(std::max(quantity, 0)) * std::max(price, 0);
    return static_cast<int>(std::min<long long>(wanted, INT_MAX));
}

bool MarketGoods::affordable(int points, int quantity, int price)
{
    // Compares the full product, not the capped result of cost(), which could pass for a price
    // that INT_MAX points cover.
    return static_cast<long long>(std::max(quantity, 0)) * std::max(price, 0) <= points;
}

} // namespace velmora::farm
