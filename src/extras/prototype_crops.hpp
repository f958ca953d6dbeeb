#pragma once

#include "farm/produce/crop_kinds.hpp"

#include <array>
#include <chrono>
#include <string>

namespace velmora::extras {

/// The crops of the early farm: the seed picker offers the farm's own corn and sugar cane, with the
/// farm's growing times and points, and the patch starts out with sugar cane that is ripe at once.
struct PrototypeCrops {
    static const farm::CropKind& corn() { return *farm::findCropKind("CORN"); }
    static const farm::CropKind& sugarCane() { return *farm::findCropKind("SUGARCANE"); }
    static std::array<const farm::CropKind*, 2> offered() { return {&corn(), &sugarCane()}; }

    static constexpr std::chrono::seconds startingGrowTime{1};
    static constexpr int startingPoints = 20;

    /// The picture of a growth stage, from 0 to the last.
    static std::string stagePicture(const farm::CropKind& kind, int stage)
    {
        return std::string{kind.imagePath} + "_" + std::to_string(stage) + ".png";
    }
    static std::string harvestPicture(const farm::CropKind& kind, int frame)
    {
        return std::string{kind.imagePath} + "Harvest_" + std::to_string(frame) + ".png";
    }
    static std::string seedIcon(const farm::CropKind& kind)
    {
        return "assets/icons/" + std::string{kind.seedRow} + "-icon.png";
    }
};

} // namespace velmora::extras
