#pragma once

#include "farm/land/map_block.hpp"
#include "farm/produce/animal.hpp"

#include <memory>
#include <vector>

namespace velmora::farm {

/// A sheep, cow or horse farm on 3 by 3 ground, with its animals in their slots and perhaps a bucket.
class AnimalFarm {
public:
    AnimalFarm(FarmContext& farm, MapBlock& block, const FarmKind& kind,
               std::function<void(AnimalFarm&)> onTap, std::function<void(Animal&)> openMeter);

    static std::string pictureOf(const FarmKind& kind);
    const FarmKind& kind() const { return kind_; }
    int blockNo() const { return blockNo_; }
    int count() const { return static_cast<int>(animals_.size()); }
    bool full() const { return count() >= kind_.capacity; }
    bool hasBucket() const { return static_cast<bool>(bucket_); }
    Point position() const { return image_->position(); }

    /// Places what the saved game keeps for this farm.
    void placeSaved(const std::vector<save::Animal>& rows);
    /// A new animal from the store, in the lowest free slot; false when the farm is full or it was not saved.
    bool addAnimal();
    bool addBucket();
    /// The farm details' answers, given whether the store held a bucket or the animal as they opened.
    void offerBucket(bool held);
    void offerAnimal(bool held);
    /// The slots of the fed horses, the last placed first: those a villager may buy.
    std::vector<int> fedHorses() const;
    /// A sold horse leaves the farm once its sale is saved.
    void removeHorse(int slot);

private:
    Animal& standAnimal(int slot, const save::Animal* saved);
    void showBucket();

    FarmContext& farm_;
    const FarmKind& kind_;
    int blockNo_;
    Group& layer_;
    Handle<Image> image_;
    Handle<Image> bucket_;
    std::function<void(Animal&)> openMeter_;
    std::vector<std::unique_ptr<Animal>> animals_;
    std::vector<std::unique_ptr<Animal>> sold_;
};

} // namespace velmora::farm
