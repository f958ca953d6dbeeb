#pragma once

#include "save/connection.hpp"

#include <string_view>

namespace velmora::save {

struct PlantWork {
    bool working = false; // an arrow plant fed and at work
    int feedings = 0;     // how often the cart plant has been fed
};

/// The arrow plants at work and the cart plant's feedings.
class Plants {
public:
    explicit Plants(Connection& connection);

    /// Idle and never fed for a plant without a row.
    PlantWork read(std::string_view plant) const;
    bool setWorking(std::string_view plant, bool working);
    /// The cart plant is never left at work, so it never refuses a feeding.
    bool recordFeedings(std::string_view plant, int feedings);

private:
    Connection& connection_;
};

} // namespace velmora::save
