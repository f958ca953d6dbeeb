/*
 * Holds the fixed table of villagers' requests and picks from it by number. The position in the
 * table is the number, and draw relies on it for its ranges and its horse requests, so moving or
 * inserting an entry means changing draw as well.
 */
#include "farm/produce/barter_requests.hpp"

#include "farm/produce/animal_kinds.hpp"

#include <algorithm>
#include <initializer_list>

namespace velmora::farm {

namespace {
constexpr BarterRequest asking(std::initializer_list<BarterItem> items)
{
    BarterRequest request;
    // There is room for four items; the table is built at compile time, so a fifth would not
    // compile.
    for (const auto& item : items)
        request.items[static_cast<std::size_t>(request.size++)] = item;
    return request;
}

constexpr std::array<BarterRequest, BarterRequests::count> requests{
    asking({{"WHEAT", 2}, {"CORN", 2}}),
    asking({{"MILLET", 4}, {"CARROT", 3}, {"BANANA", 2}}),
    asking({{"SUGARCANE", 2}, {"CHERRY", 3}}),
    asking({{"MILKBOTTLE", 2}, {"BLANKET", 3}}),
    asking({{"CORN", 3}, {"HORSE", 1}}),
    asking({{"CARROT", 2}, {"WHEAT", 3}, {"CORN", 3}}),
    asking({{"CHERRY", 2}, {"MILKBOTTLE", 5}}),
    asking({{"SUGARCANE", 3}, {"BLANKET", 1}}),
    asking({{"UTENSIL", 20}, {"BANANA", 5}, {"BLANKET", 2}}),
    asking({{"CARROT", 5}, {"UTENSIL", 10}, {"SUGARCANE", 18}}),
    asking({{"POMEGRANATE", 5}, {"MILKBOTTLE", 5}}),
    asking({{"MILLET", 3}, {"CORN", 2}, {"CHERRY", 20}, {"BANANA", 20}}),
    asking({{"WHEAT", 6}, {"SUGARCANE", 5}, {"CARROT", 20}, {"MILKBOTTLE", 20}}),
    asking({{"MILKBOTTLE", 5}}),
    asking({{"BLANKET", 2}, {"BANANA", 5}, {"HORSE", 1}}),
    asking({{"HORSE", 1}, {"MILLET", 2}}),
    asking({{"POMEGRANATE", 2}, {"BLANKET", 5}}),
    asking({{"SUGARCANE", 3}}),
    asking({{"MILLET", 5}, {"BLACKBERRY", 2}}),
    asking({{"UTENSIL", 10}, {"BANANA", 3}}),
    asking({{"MANGO", 2}, {"POTATO", 3}}),
    asking({{"PUMPKIN", 5}, {"STRAWBERRY", 6}}),
    asking({{"POTATO", 4}, {"STRAWBERRY", 9}}),
    asking({{"MANGO", 7}, {"PUMPKIN", 10}}),
};
} // namespace

int BarterRequest::horses() const
{
    for (const auto& item : asked())
        if (item.row == horseRow)
            return item.count;
    return 0;
}

const BarterRequest& BarterRequests::request(int number)
{
    // Numbers outside the table are pulled to its ends: 0 gives the first request and 30 the last.
    return requests[static_cast<std::size_t>(std::clamp(number, 1, count) - 1)];
}

int BarterRequests::draw(int farmLevel, Random& random)
{
    if (farmLevel == 1) {
        if (random.between(1, 10) == 1) {
            // The three entries that ask for a horse. The plain draw below can hit them too, so
            // with even draws a horse comes up at this level in 0.1 + 0.9 * 3/20, about 24 percent
            // of visits.
            constexpr std::array horseRequests{5, 15, 16};
            return horseRequests[static_cast<std::size_t>(random.between(0, 2))];
        }
        return random.between(1, 20);
    }
    // With even draws each of the last four has a chance of 1 in 8, each of the first twenty 1 in
    // 40.
    return random.between(1, 2) == 1 ? random.between(1, 20) : random.between(21, 24);
}

} // namespace velmora::farm
