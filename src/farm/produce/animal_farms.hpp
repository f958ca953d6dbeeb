#pragma once

#include "farm/produce/animal_farm.hpp"

namespace velmora::farm {

/// The farm's animal farms in the order they were placed, and the sale of horses to villagers.
class AnimalFarms {
public:
    AnimalFarms(FarmContext& farm, std::function<void(AnimalFarm&)> onTap,
                std::function<void(Animal&)> openMeter)
        : farm_(farm), onTap_(std::move(onTap)), openMeter_(std::move(openMeter))
    {}

    /// A farm of the saved game with its animals, or a new one from the store.
    AnimalFarm* place(MapBlock& block, bool saved);

    struct Sale {
        AnimalFarm* farm;
        int slot;
    };
    /// The fed horses a sale of `count` takes: from the last farm placed that has one, then earlier ones.
    std::vector<Sale> horsesForSale(int count) const;
    /// How many fed horses there are on every farm together.
    int fedHorses() const;
    /// Whether the saved game keeps a horse that has not been fed yet.
    bool unfedHorse() const;
    /// Inside the barter's transaction: the horses sold leave the saved game.
    void recordHorseSale(int horses);
    /// Once the sale is saved, they leave their farms.
    void removeSoldHorses(int horses);

private:
    FarmContext& farm_;
    std::function<void(AnimalFarm&)> onTap_;
    std::function<void(Animal&)> openMeter_;
    std::vector<std::unique_ptr<AnimalFarm>> farms_;
    std::vector<save::Animal> savedRows_;
    bool rowsRead_ = false;
};

} // namespace velmora::farm
