#pragma once

#include "save/connection.hpp"

#include <optional>

namespace velmora::save {

struct FarmPoints {
    int points = 0;
    int target = 200;
};

/// The farm's points and the target shown beside them, one row shared by both farm levels.
class Points {
public:
    explicit Points(Connection& connection);

    /// The only row, whatever its name; none when it is missing, and then nothing is kept. A target
    /// that is no number above 0 reads as the meter's first target, 200.
    std::optional<FarmPoints> read() const;
    /// What the meter shows after a gain.
    bool save(FarmPoints points);
    /// What is left after a purchase.
    bool spendTo(int points);

private:
    Connection& connection_;
};

} // namespace velmora::save
