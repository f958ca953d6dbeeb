#pragma once

#include "engine/geometry.hpp"
#include "save/save_types.hpp"

#include <array>
#include <chrono>
#include <span>
#include <string_view>

namespace velmora::farm {

/// One kind of animal farm: who lives on it, how many, and what a fed animal gives.
struct FarmKind {
    std::string_view farmRow; // the farm's own row in the store, and its BLOCKHAS
    save::Occupant animal;
    std::string_view animalName; // as the alerts and the barter name it
    int capacity = 0;
    std::string_view boughtRow;  // what the market sells to fill it
    std::string_view productRow; // empty for the horse farm, whose fed pony becomes a HORSE
    std::string_view sound;
    std::array<Point, 4> slots{};
};

inline constexpr std::array farmKinds{
    FarmKind{.farmRow = "SHEEPFARM",
             .animal = save::Occupant::Sheep,
             .animalName = "SHEEP",
             .capacity = 4,
             .boughtRow = "SHEEP",
             .productRow = "BLANKET",
             .sound = "audio/sheep",
             .slots = {{{0, -40}, {60, -20}, {-50, -15}, {10, 5}}}},
    FarmKind{.farmRow = "COWFARM",
             .animal = save::Occupant::Cow,
             .animalName = "COW",
             .capacity = 2,
             .boughtRow = "COW",
             .productRow = "MILKBOTTLE",
             .sound = "audio/cow",
             .slots = {{{10, -60}, {50, -40}}}},
    FarmKind{.farmRow = "HORSEFARM",
             .animal = save::Occupant::Horse,
             .animalName = "HORSE",
             .capacity = 2,
             .boughtRow = "PONY",
             .productRow = "",
             .sound = "audio/horse",
             .slots = {{{10, -40}, {50, -20}}}},
};

/// A fed sheep or cow gives its product this long after its feeding.
inline constexpr std::chrono::seconds productTime{60};
inline constexpr std::string_view horseRow = "HORSE";
inline constexpr std::string_view bucketRow = "BUCKET";

inline const FarmKind* findFarmKind(std::string_view farmRow)
{
    for (const auto& kind : farmKinds)
        if (kind.farmRow == farmRow)
            return &kind;
    return nullptr;
}

} // namespace velmora::farm
