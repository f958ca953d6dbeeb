/*
 * Ties the fields on the map to the saved game and the store. Sowing, harvesting and the bear
 * follow one order: check the field's state, save through act, and change the field only if that
 * succeeded. Searches and drags run from the field placed last to the first, and the field's own
 * state keeps one drag from acting on it twice.
 */
#include "farm/produce/crop_fields.hpp"

#include "farm/produce/growth_clock.hpp"
#include "shell/game.hpp"
#include "shell/utility.hpp"

#include <fmt/format.h>

namespace velmora::farm {

namespace {
constexpr int harvestYield = 5;
}

CropFields::CropFields(FarmContext& farm, std::function<void(CropField&)> onTap)
    : farm_(farm), onTap_(std::move(onTap))
{}

CropField& CropFields::make(MapBlock& block)
{
    // Held by pointer, so the reference returned here and the one given to the tap handler stay
    // valid as the vector grows.
    fields_.push_back(std::make_unique<CropField>(farm_, block, onTap_));
    block.type = save::BlockType::Field;
    return *fields_.back();
}

void CropFields::placeSaved(MapBlock& block)
{
    CropField& field = make(block);
    if (!block.has)
        return;
    // A name that is no known crop leaves the field empty.
    if (const CropKind* kind = findCropKind(*block.has))
        field.grow(CropGrowth::resume(*kind, secondsSince(block.since, farm_.now())));
}

void CropFields::placeNew(MapBlock& block)
{
    block.has.reset();
    make(block);
}

bool CropFields::sow(CropField& field, const CropKind& kind, std::string_view seedRow)
{
    // Counted again for each field, so with two seeds and three empty fields under the icon, the
    // third raises the alert.
    if (farm_.store().count(seedRow) <= 0) {
        farm_.alert(fmt::format("No More {} in Store", seedRow));
        return false;
    }
    const bool saved = farm_.act([&] {
        farm_.store().addToStore(seedRow, -1);
        farm_.game().db().farmMap().sowCrop(field.blockNo(), kind.name, farm_.now());
    });
    if (saved)
        field.grow(CropGrowth::sow(kind));
    return saved;
}

void CropFields::sowUnder(const DisplayObject& icon, const CropKind& kind, std::string_view seedRow)
{
    for (auto field = fields_.rbegin(); field != fields_.rend(); ++field)
        if ((*field)->empty() && Utility::hasCollided(&icon, &(*field)->hitCircle()))
            sow(**field, kind, seedRow);
}

void CropFields::harvest(CropField& field)
{
    if (!field.ripe())
        return;
    // Copied before anything is cleared, as the row depends on the growth that playHarvest will
    // end up dropping.
    const std::string row{field.harvestRow()};
    const bool saved = farm_.act(
        [&] {
            farm_.game().db().farmMap().clearCrop(field.blockNo());
            farm_.store().addToStore(row, harvestYield);
        },
        field.kind()->points);
    if (!saved)
        return;
    farm_.playSound("harvest");
    field.playHarvest();
}

void CropFields::harvestUnder(const DisplayObject& sickle)
{
    for (auto field = fields_.rbegin(); field != fields_.rend(); ++field)
        if ((*field)->ripe() && Utility::hasCollided(&sickle, &(*field)->image()))
            harvest(**field);
}

void CropFields::eatenAt(int blockNo, Point cave, Group& flightLayer)
{
    CropField* field = at(blockNo);
    if (!field || field->empty())
        return;
    if (farm_.act([&] { farm_.game().db().farmMap().clearCrop(blockNo); }))
        field->playEaten(cave, flightLayer);
}

std::vector<int> CropFields::sownBlocks() const
{
    std::vector<int> blocks;
    for (const auto& field : fields_)
        if (!field->empty())
            blocks.push_back(field->blockNo());
    return blocks;
}

CropField* CropFields::at(int blockNo) const
{
    for (auto field = fields_.rbegin(); field != fields_.rend(); ++field)
        if ((*field)->blockNo() == blockNo)
            return field->get();
    return nullptr;
}

} // namespace velmora::farm
