#pragma once

#include "save/save_types.hpp"

#include <array>
#include <chrono>
#include <optional>
#include <string_view>

namespace velmora::farm {

using Seconds = std::chrono::seconds;
using namespace std::chrono_literals;

/// What one crop of the fields is: how long it grows, how it is drawn and what it pays.
struct CropKind {
    std::string_view name;
    Seconds growTime;
    int stages = 6;
    int harvestFrames = 0;
    std::string_view imagePath;
    int points = 0;
    save::Shelf shelf = save::Shelf::Crops;
    std::string_view seedRow;
    /// Left ripe too long, it is cut as hay.
    bool turnsToHay = false;
};

inline constexpr std::array cropKinds{
    CropKind{.name = "CORN",
             .growTime = 60s,
             .harvestFrames = 12,
             .imagePath = "assets/Corn/Corn",
             .points = 60,
             .seedRow = "CORN SEEDS",
             .turnsToHay = true},
    CropKind{.name = "WHEAT",
             .growTime = 60s,
             .harvestFrames = 13,
             .imagePath = "assets/Wheat/Wheat",
             .points = 40,
             .seedRow = "WHEAT SEEDS",
             .turnsToHay = true},
    CropKind{.name = "SUGARCANE",
             .growTime = 120s,
             .harvestFrames = 14,
             .imagePath = "assets/SugarCane/Cane",
             .points = 60,
             .seedRow = "SUGARCANE PLANT"},
    CropKind{.name = "MILLET",
             .growTime = 120s,
             .harvestFrames = 12,
             .imagePath = "assets/Millet/Millet",
             .points = 80,
             .seedRow = "MILLET SEEDS"},
    CropKind{.name = "CARROT",
             .growTime = 60s,
             .harvestFrames = 0,
             .imagePath = "assets/Carrot/Carrot",
             .points = 60,
             .shelf = save::Shelf::Veggies,
             .seedRow = "CARROT PLANT"},
    CropKind{.name = "PUMPKIN",
             .growTime = 60s,
             .harvestFrames = 13,
             .imagePath = "assets/Pumpkin/Pumpkin",
             .points = 60,
             .shelf = save::Shelf::Veggies,
             .seedRow = "PUMPKIN PLANT"},
    CropKind{.name = "POTATO",
             .growTime = 60s,
             .harvestFrames = 13,
             .imagePath = "assets/Potato/Potato",
             .points = 60,
             .shelf = save::Shelf::Veggies,
             .seedRow = "POTATO SEEDS"},
};

/// Overripe corn and wheat are cut as this, kept with the crops.
inline constexpr std::string_view hayRow = "HAY";
/// How long corn and wheat stay good once ripe.
inline constexpr Seconds overripeWindow = 30s;

inline const CropKind* findCropKind(std::string_view name)
{
    for (const auto& kind : cropKinds)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

} // namespace velmora::farm
