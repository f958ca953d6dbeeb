#pragma once

#include <array>
#include <chrono>
#include <string_view>

namespace velmora::farm {

/// One of the five plants that stand locked on the farm until the second level sells them.
struct PlantKind {
    std::string_view name;
    int blockNo = 0; // where the new game puts it
    std::string_view productRow;
    /// Fed once with wood, an arrow plant works this long and gives `arrowsPerFeeding`.
    bool makesArrows = true;
    std::string_view helpTopic;
    std::string_view missingAlert; // what the second level's goal says while it is not bought
};

inline constexpr std::array plantKinds{
    PlantKind{.name = "ARROWPLANT",
              .blockNo = 186,
              .productRow = "ARROWS",
              .helpTopic = "ARROWPLANT",
              .missingAlert = "Buy the Arrow Plant to clear the level 2"},
    PlantKind{.name = "SERPENTARROWPLANT",
              .blockNo = 66,
              .productRow = "SERPENTARROWS",
              .helpTopic = "SERPENTARROWPLANT",
              .missingAlert = "Buy the Serpent Arrow Plant to clear the level 2"},
    PlantKind{.name = "WATERARROWPLANT",
              .blockNo = 69,
              .productRow = "WATERARROWS",
              .helpTopic = "WATERARROWPLANT",
              .missingAlert = "Buy the Water Arrow Plant to clear the level 2"},
    PlantKind{.name = "FIREARROWPLANT",
              .blockNo = 189,
              .productRow = "FIREARROWS",
              .helpTopic = "FIREARROWPLANT",
              .missingAlert = "Buy the Fire Arrow Plant to clear the level 2"},
    PlantKind{.name = "CARTPLANT",
              .blockNo = 43,
              .productRow = "CROPCART",
              .makesArrows = false,
              .helpTopic = "CARTPLANT",
              .missingAlert = "Buy the Cart Plant to clear the level 2"},
};

inline constexpr std::chrono::seconds arrowWorkTime{120};
inline constexpr int arrowsPerFeeding = 10;
/// The cart plant becomes the chariot at this many feedings of wood.
inline constexpr int cartFeedings = 10;
inline constexpr std::string_view chariotName = "CHARIOT";
inline constexpr std::string_view woodRow = "WOOD";

inline const PlantKind* findPlantKind(std::string_view name)
{
    for (const auto& kind : plantKinds)
        if (kind.name == name)
            return &kind;
    return nullptr;
}

} // namespace velmora::farm
