#pragma once

#include "engine/timers.hpp"
#include "farm/farm_context.hpp"
#include "farm/land/map_block.hpp"

#include <string_view>

namespace velmora::farm {

class AnimalFarms;
class CropFields;
class FarmLand;
class Orchard;

/// What the build popup's choice puts on a free block: a fruit plant, an animal farm or a field, each
/// taken from the store only when it can go there.
class Builder {
public:
    Builder(FarmContext& farm, CropFields& fields, Orchard& orchard);
    void setAnimalFarms(AnimalFarms& farms) { farms_ = &farms; }

    void build(MapBlock& block, std::string_view item);

    /// The farm rule: never on the outer ring, and only with the eight blocks around it empty.
    static bool canPlaceFarm(const FarmLand& land, int blockNo);

private:
    void buildFarm(MapBlock& block, std::string_view farm);
    void buildField(MapBlock& block);

    FarmContext& farm_;
    CropFields& fields_;
    Orchard& orchard_;
    AnimalFarms* farms_ = nullptr;
    Timers timers_;
};

} // namespace velmora::farm
