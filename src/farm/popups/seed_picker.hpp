#pragma once

#include "engine/image.hpp"
#include "farm/farm_context.hpp"
#include "farm/popups/field_popups.hpp"
#include "farm/produce/crop_fields.hpp"

namespace velmora::farm {

/// The seeds the player holds, over an empty field: an icon dragged across the fields sows them.
class SeedPicker : public FieldPopup {
public:
    SeedPicker(FieldPopups& popups, Group& frame, FarmContext& farm, Point at, CropFields& fields);

    /// Whether a store row is a seed the picker offers at a farm level.
    static bool offers(std::string_view row, int farmLevel);

private:
    bool drag(const TouchEvent& event, Image& icon, const CropKind& kind);

    FieldPopups& popups_;
    FarmContext& farm_;
    CropFields& fields_;
    Point grip_;
};

} // namespace velmora::farm
