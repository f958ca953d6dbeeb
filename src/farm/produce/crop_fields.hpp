#pragma once

#include "farm/produce/crop_field.hpp"

#include <memory>
#include <vector>

namespace velmora::farm {

/// Every field of the farm in the order it was placed: sowing, cutting and what the bear eats.
class CropFields {
public:
    CropFields(FarmContext& farm, std::function<void(CropField&)> onTap);

    /// A field read from the saved game, its crop taken up again from the time it was sown.
    void placeSaved(MapBlock& block);
    /// A new field from the store on free land.
    void placeNew(MapBlock& block);

    /// A seed icon dragged over the fields sows each empty one it touches while seeds last.
    void sowUnder(const DisplayObject& icon, const CropKind& kind, std::string_view seedRow);
    /// The sickle dragged over the fields cuts each ripe one it touches.
    void harvestUnder(const DisplayObject& sickle);
    /// The bear passing over a field eats its crop; nothing reaches the store.
    void eatenAt(int blockNo, Point cave, Group& flightLayer);

    /// The blocks of the fields with a crop, in the order they were placed.
    std::vector<int> sownBlocks() const;
    CropField* at(int blockNo) const;

private:
    CropField& make(MapBlock& block);
    bool sow(CropField& field, const CropKind& kind, std::string_view seedRow);
    void harvest(CropField& field);

    FarmContext& farm_;
    std::function<void(CropField&)> onTap_;
    std::vector<std::unique_ptr<CropField>> fields_;
};

} // namespace velmora::farm
