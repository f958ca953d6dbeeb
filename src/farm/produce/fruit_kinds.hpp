#pragma once

#include "farm/produce/crop_kinds.hpp"

#include <array>
#include <string_view>

namespace velmora::farm {

/// What one fruit tree is: it grows through its stages and is cut down at its harvest.
struct FruitKind {
    std::string_view name;
    Seconds growTime = 120s;
    int stages = 3;
    int harvestFrames = 0;
    std::string_view imagePath;
    int points = 0;
    std::string_view plantRow;
    /// Drawn with its foot 80% down the picture, as a tall tree is.
    bool anchoredLow = false;
};

inline constexpr std::array fruitKinds{
    FruitKind{.name = "POMEGRANATE",
              .stages = 3,
              .imagePath = "assets/fruits/Promegranates/Pomegranate",
              .points = 120,
              .plantRow = "POMEGRANATE PLANT"},
    FruitKind{.name = "BANANA",
              .stages = 5,
              .imagePath = "assets/fruits/Banana/Banana",
              .points = 60,
              .plantRow = "BANANA PLANT"},
    FruitKind{.name = "CHERRY",
              .stages = 3,
              .imagePath = "assets/fruits/Cherry/Cherry",
              .points = 80,
              .plantRow = "CHERRY PLANT"},
    FruitKind{.name = "BLACKBERRY",
              .stages = 3,
              .imagePath = "assets/fruits/Blackberry/Berry",
              .points = 120,
              .plantRow = "BLACKBERRY PLANT"},
    FruitKind{.name = "STRAWBERRY",
              .stages = 5,
              .harvestFrames = 10,
              .imagePath = "assets/fruits/Strawberry/Strawberry",
              .points = 120,
              .plantRow = "STRAWBERRY PLANT"},
    FruitKind{.name = "MANGO",
              .stages = 5,
              .imagePath = "assets/fruits/Mango/Mango",
              .points = 120,
              .plantRow = "MANGO PLANT",
              .anchoredLow = true},
};

/// The berry bushes kept for Lord Rama, grey until the second farm level.
inline constexpr std::string_view berryKind = "BLACKBERRY";

inline const FruitKind* findFruitKind(std::string_view name)
{
    for (const auto& kind : fruitKinds)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

} // namespace velmora::farm
