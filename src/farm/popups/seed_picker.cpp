/*
 * Lays out a row of seed icons over a field and turns the dragging of one into sowing. The
 * constructor picks the store rows to offer, and drag() follows a single touch from grip to
 * release. The popup closes when the touch ends or the dragged seed runs out.
 */
#include "farm/popups/seed_picker.hpp"

#include "shell/game.hpp"

namespace velmora::farm {

namespace {
const CropKind* kindSownFrom(std::string_view row)
{
    for (const auto& kind : cropKinds)
        if (kind.seedRow == row)
            return &kind;
    return nullptr;
}
} // namespace

bool SeedPicker::offers(std::string_view row, int farmLevel)
{
    const CropKind* kind = kindSownFrom(row);
    if (!kind)
        return false;
    // At level 1 these two seeds are held back even if the store has them; from the next level on,
    // a row that matches a crop kind is enough.
    return farmLevel != 1 || (row != "PUMPKIN PLANT" && row != "POTATO SEEDS");
}

SeedPicker::SeedPicker(FieldPopups& popups, Group& frame, FarmContext& farm, Point at, CropFields& fields)
    : popups_(popups), farm_(farm), fields_(fields)
{
    Point place = at + Point{-40, -50};
    for (const save::Shelf shelf : {save::Shelf::Crops, save::Shelf::Veggies})
        for (const auto& row : farm.game().db().store().shelf(shelf)) {
            if (row.count <= 0 || !offers(row.name, farm.level()))
                continue;
            // offers() has just found a kind for this row, so the pointer is not null here.
            const CropKind& kind = *kindSownFrom(row.name);
            auto icon = frame.add<Image>("assets/icons/" + row.name + "-icon.png");
            icon->setPosition(place.x, place.y);
            Image* raw = icon.get();
            icon->onTouch([this, raw, &kind](const TouchEvent& event) { return drag(event, *raw, kind); });
            place.x += 50;
        }
}

bool SeedPicker::drag(const TouchEvent& event, Image& icon, const CropKind& kind)
{
    InputRouter& input = farm_.game().engine().input();
    switch (event.phase) {
    case Phase::Began:
        input.setFocus(&icon, event.id);
        icon.toFront();
        // Keeps the distance from finger to icon, so the icon does not jump to the touch point on
        // the first move.
        grip_ = event.position - icon.position();
        return true;
    case Phase::Moved: {
        const Point to = event.position - grip_;
        icon.setPosition(to.x, to.y);
        // Counted afresh on each move: once the last seed is gone, the drag drops out of the
        // switch, gives up the touch focus and closes the popup.
        if (farm_.store().count(kind.seedRow) > 0) {
            fields_.sowUnder(icon, kind, kind.seedRow);
            return true;
        }
        break;
    }
    default:
        break;
    }
    input.setFocus(nullptr, event.id);
    popups_.close();
    return true;
}

} // namespace velmora::farm
