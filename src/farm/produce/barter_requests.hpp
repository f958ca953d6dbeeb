#pragma once

#include "engine/clock.hpp"

#include <array>
#include <span>
#include <string_view>

namespace velmora::farm {

struct BarterItem {
    std::string_view row;
    int count = 0;
};

/// What a villager asks for on one visit; it pays the value of each unit given.
struct BarterRequest {
    std::array<BarterItem, 4> items{};
    int size = 0;

    std::span<const BarterItem> asked() const { return {items.data(), static_cast<std::size_t>(size)}; }
    /// Horses asked for; 0 for a request without one.
    int horses() const;
};

/// The twenty-four requests, numbered from 1 as their pictures are.
class BarterRequests {
public:
    static constexpr int count = 24;
    static const BarterRequest& request(int number);
    /// A new visit's request: at the first farm level mostly the first twenty, now and then one with a
    /// horse; at the second, the later four as often as the first twenty together.
    static int draw(int farmLevel, Random& random);
};

} // namespace velmora::farm
