#pragma once

#include "save/connection.hpp"

#include <string_view>

namespace velmora::save {

/// The value of produce: what a villager pays for one unit in a barter.
class Fields {
public:
    explicit Fields(Connection& connection);

    /// 0 for an item without a row.
    int salePoints(std::string_view item) const;

private:
    Connection& connection_;
};

} // namespace velmora::save
