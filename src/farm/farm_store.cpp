/*
 * Finds a row's shelf from its name before reading or changing the saved count, so callers never
 * pass a shelf.
 */
#include "farm/farm_store.hpp"

#include <spdlog/spdlog.h>

namespace velmora::farm {

int FarmStore::count(std::string_view row) const
{
    const auto shelf = save::Store::shelfOf(row);
    // An unknown row counts as 0, so takeOne refuses it before addToStore can warn.
    return shelf ? save_.store().count(*shelf, row) : 0;
}

bool FarmStore::addToStore(std::string_view row, int delta)
{
    const auto shelf = save::Store::shelfOf(row);
    if (!shelf) {
        spdlog::warn("The farm has no store row {}", row);
        return false;
    }
    return save_.store().add(*shelf, row, delta);
}

bool FarmStore::takeOne(std::string_view row)
{
    if (count(row) <= 0)
        return false;
    return addToStore(row, -1);
}

} // namespace velmora::farm
