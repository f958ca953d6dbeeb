#pragma once

#include "engine/geometry.hpp"

#include <cstdint>
#include <vector>

namespace velmora {

/// Boxes sorted into square cells, to find quickly those near a view; answers in their first order.
class SpatialIndex {
public:
    explicit SpatialIndex(const std::vector<Box>& boxes);

    /// The boxes that reach into the area, or come within `slack` of it, by their index and in order.
    std::vector<std::size_t> near(const Box& area) const;

    /// How far a child may have moved since it was indexed and still be drawn: a walker between two blocks.
    static constexpr float slack = 160;

private:
    static constexpr float cellSize = 256;
    int cellOf(float value, float origin) const { return static_cast<int>((value - origin) / cellSize); }

    Box extent_;
    int columns_ = 0;
    int rows_ = 0;
    std::vector<std::vector<std::uint32_t>> cells_;
    std::vector<std::uint32_t> everywhere_; // too large for cells, such as a backdrop
    std::size_t count_ = 0;
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t query_ = 0;
};

} // namespace velmora
