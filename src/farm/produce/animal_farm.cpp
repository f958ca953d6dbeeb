/*
 * Puts one animal farm on the map and manages who stands in it. Animals come either from saved
 * rows through placeSaved() or from the store through addAnimal(), and both end in standAnimal(),
 * which turns a slot number into a place on the ground. The offer methods choose between an alert
 * and the actual placing. Slots count from 1 up to the kind's capacity, and one slot holds one
 * animal.
 */
#include "farm/produce/animal_farm.hpp"

#include "farm/land/farm_land.hpp"
#include "shell/game.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace velmora::farm {

std::string AnimalFarm::pictureOf(const FarmKind& kind)
{
    return "assets/others/" + std::string{kind.farmRow} + "true.png";
}

AnimalFarm::AnimalFarm(FarmContext& farm, MapBlock& block, const FarmKind& kind,
                       std::function<void(AnimalFarm&)> onTap, std::function<void(Animal&)> openMeter)
    : farm_(farm), kind_(kind), blockNo_(block.blockNo),
      layer_(farm.land().layer(Grid::frontBlock(block.blockNo))), openMeter_(std::move(openMeter))
{
    image_ = layer_.add<Image>(pictureOf(kind));
    image_->setPosition(block.position.x, block.position.y - 30);
    const float halfWidth = image_->width() / 2;
    const float halfHeight = image_->height() / 2;
    // The farm answers taps on its diamond of ground, not on its whole picture.
    auto area = layer_.add<Polygon>(
        std::vector<Point>{{-halfWidth, 0}, {0, -halfHeight}, {halfWidth, 0}, {0, halfHeight}});
    area->setPosition(image_->x, image_->y);
    area->alpha = 0.01f; // hit, but not drawn
    // The tap counts as handled even when the map has swallowed it; only the farm's own answer is
    // left out.
    area->onTap([this, onTap = std::move(onTap)](const TapEvent&) {
        if (!farm_.mapTapSwallowed())
            onTap(*this);
        return true;
    });
}

void AnimalFarm::placeSaved(const std::vector<save::Animal>& rows)
{
    for (const auto& row : rows) {
        if (row.farmBlock != blockNo_)
            continue;
        // Tested before the kind check below, which would otherwise drop the bucket, since its
        // kind is never the farm's animal.
        if (row.kind == save::Occupant::Bucket) {
            showBucket();
            continue;
        }
        // standAnimal() uses the slot as an index without checking it, so a row outside 1 to
        // capacity has to be stopped here.
        if (row.kind != kind_.animal || row.slot < 1 || row.slot > kind_.capacity)
            continue;
        // Each stands in its own slot; a second row for a slot already taken is not shown.
        const bool taken =
            std::ranges::any_of(animals_, [&](const auto& animal) { return animal->slot() == row.slot; });
        if (!taken)
            standAnimal(row.slot, &row);
    }
}

Animal& AnimalFarm::standAnimal(int slot, const save::Animal* saved)
{
    const Point at = image_->position() + kind_.slots[static_cast<std::size_t>(slot - 1)];
    // Each animal is held by pointer because its handlers keep its address, which must not change
    // when the vector grows.
    animals_.push_back(
        std::make_unique<Animal>(farm_, kind_, Animal::Place{layer_, at, blockNo_, slot}, saved, openMeter_));
    return *animals_.back();
}

bool AnimalFarm::addAnimal()
{
    // Finds the lowest gap: with slots 1 and 3 taken it stops at 2. With 1, 2 and 3 taken and a
    // capacity of 3 it reaches 4, and the farm is full.
    int slot = 1;
    while (std::ranges::any_of(animals_, [&](const auto& animal) { return animal->slot() == slot; }))
        ++slot;
    if (slot > kind_.capacity)
        return false;
    const bool saved = farm_.act([&] {
        farm_.game().db().animalFarms().place(kind_.animal, slot, blockNo_);
        farm_.store().addToStore(kind_.boughtRow, -1);
    });
    // The animal appears only once its row and the store's loss of one are saved. Without a saved
    // row it starts out hungry.
    if (saved)
        standAnimal(slot, nullptr);
    return saved;
}

bool AnimalFarm::addBucket()
{
    if (hasBucket())
        return false;
    const bool saved = farm_.act([&] {
        farm_.store().addToStore(bucketRow, -1);
        farm_.game().db().animalFarms().place(save::Occupant::Bucket, 1, blockNo_);
    });
    if (saved)
        showBucket();
    return saved;
}

// A bucket already standing is reported first, whether or not the store holds another.
void AnimalFarm::offerBucket(bool held)
{
    if (hasBucket())
        farm_.alert("You can place only one bucket in farm.");
    else if (held)
        addBucket();
    else
        farm_.alert("Please buy from marketplace");
}

// The store is asked about before the room, so a full farm is mentioned only to a player who has
// an animal to place.
void AnimalFarm::offerAnimal(bool held)
{
    const std::string_view animal = kind_.animalName;
    if (!held)
        farm_.alert(fmt::format("you don't have {} in STORE please buy from MARKET Place", animal));
    else if (full())
        farm_.alert(fmt::format("you can't place more than {} {}S", kind_.capacity, animal));
    else
        addAnimal();
}

void AnimalFarm::showBucket()
{
    if (bucket_)
        return;
    bucket_ = layer_.add<Image>("assets/others/BUCKET.png");
    bucket_->setPosition(image_->x - 110, image_->y - 10);
}

std::vector<int> AnimalFarm::fedHorses() const
{
    std::vector<int> slots;
    if (kind_.animal != save::Occupant::Horse)
        return slots;
    // Walks backwards through the order of placing, which need not be the order of slots: horses
    // placed in slots 1, 3 and then 2 come out as 2, 3, 1.
    for (auto animal = animals_.rbegin(); animal != animals_.rend(); ++animal)
        if ((*animal)->fed())
            slots.push_back((*animal)->slot());
    return slots;
}

void AnimalFarm::removeHorse(int slot)
{
    const auto found =
        std::ranges::find_if(animals_, [&](const auto& animal) { return animal->slot() == slot; });
    if (found == animals_.end())
        return;
    (*found)->remove();
    // The animal is kept alive after its sprite and timers are gone, so references handed out
    // through openMeter_ still point to an object. It no longer counts towards capacity, and its
    // slot is free again.
    sold_.push_back(std::move(*found));
    animals_.erase(found);
}

} // namespace velmora::farm
