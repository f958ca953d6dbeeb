#pragma once

#include "save/connection.hpp"
#include "save/save_types.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::save {

struct StoreRow {
    std::string name;
    int count = 0;
    int price = 0;
};

/// What the player holds of every item, on five shelves, and what one unit costs at the market.
///
/// An item's harvest is the row of its own name; what is sown or planted of it is the row of its name
/// and " SEEDS" or " PLANT". Counts stay within 0 and INT_MAX: a change past either end stops there.
class Store {
public:
    explicit Store(Connection& connection);

    static std::string rowName(std::string_view item, Stock stock);
    /// The shelf a new game keeps the row on.
    static std::optional<Shelf> shelfOf(std::string_view rowName);

    /// In table order, as the market and the store screen list them.
    std::vector<StoreRow> shelf(Shelf shelf) const;
    /// The first row of that name; 0 when there is none.
    int count(Shelf shelf, std::string_view name) const;
    int price(Shelf shelf, std::string_view name) const;

    /// A row that is not there is never made, so the change is lost as it always was.
    bool setCount(Shelf shelf, std::string_view name, int count);
    /// Reads and writes back within one transaction, so nothing can come between.
    bool add(Shelf shelf, std::string_view name, int delta);

private:
    std::optional<StoreRow> find(Shelf shelf, std::string_view name) const;

    Connection& connection_;
};

} // namespace velmora::save
