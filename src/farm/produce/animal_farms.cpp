/*
 * Keeps the animal farms placed on the map and settles horse sales in two steps. recordHorseSale
 * and removeSoldHorses each ask horsesForSale anew, so the fed horses must stay the same between
 * the two calls.
 */
#include "farm/produce/animal_farms.hpp"

#include "farm/land/farm_land.hpp"
#include "shell/game.hpp"

#include <algorithm>

namespace velmora::farm {

AnimalFarm* AnimalFarms::place(MapBlock& block, bool saved)
{
    const FarmKind* kind = findFarmKind(block.has.value_or(""));
    if (!kind)
        return nullptr;
    farm_.land().markFootprint(block.blockNo);
    farms_.push_back(std::make_unique<AnimalFarm>(farm_, block, *kind, onTap_, openMeter_));
    // The saved animals are read from the database once, at the first saved farm, and the same
    // rows serve the later ones.
    if (saved) {
        if (!rowsRead_) {
            savedRows_ = farm_.game().db().animalFarms().all();
            rowsRead_ = true;
        }
        farms_.back()->placeSaved(savedRows_);
    }
    return farms_.back().get();
}

std::vector<AnimalFarms::Sale> AnimalFarms::horsesForSale(int count) const
{
    std::vector<Sale> sales;
    // With two fed horses on the first farm and one on the last, a sale of 2 takes the last farm's
    // horse, then one of the first's. Too few horses give a shorter list.
    for (auto farm = farms_.rbegin(); farm != farms_.rend(); ++farm)
        for (int slot : (*farm)->fedHorses()) {
            if (static_cast<int>(sales.size()) >= count)
                return sales;
            sales.push_back({farm->get(), slot});
        }
    return sales;
}

int AnimalFarms::fedHorses() const
{
    int horses = 0;
    for (const auto& farm : farms_)
        horses += static_cast<int>(farm->fedHorses().size());
    return horses;
}

bool AnimalFarms::unfedHorse() const
{
    return std::ranges::any_of(farm_.game().db().animalFarms().all(), [](const save::Animal& animal) {
        return animal.kind == save::Occupant::Horse && !animal.fed;
    });
}

void AnimalFarms::recordHorseSale(int horses)
{
    for (const Sale& sale : horsesForSale(horses))
        farm_.game().db().animalFarms().remove(save::Occupant::Horse, sale.slot, sale.farm->blockNo());
}

void AnimalFarms::removeSoldHorses(int horses)
{
    for (const Sale& sale : horsesForSale(horses))
        sale.farm->removeHorse(sale.slot);
}

} // namespace velmora::farm
