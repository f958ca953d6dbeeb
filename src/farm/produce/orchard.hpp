#pragma once

#include "farm/produce/fruit_tree.hpp"

#include <map>
#include <memory>
#include <vector>

namespace velmora::farm {

/// The fruit trees of the farm, and the berry bushes kept grey for Lord Rama until the second level.
class Orchard {
public:
    explicit Orchard(FarmContext& farm);

    /// A fruit block as the saved game keeps it: a tree taken up again, or a locked berry bush.
    void placeSaved(MapBlock& block);
    /// A fruit plant from the store on free land; false, with the reason told, when there is none.
    bool plant(MapBlock& block, const FruitKind& kind);
    /// Rama has come: every grey bush becomes a growing berry, free of cost.
    void unlockBerries();

    FruitTree* at(int blockNo) const;
    bool locked(int blockNo) const { return bushes_.contains(blockNo); }
    /// A tap on a grey bush says whom the land is kept for.
    void tellLocked(int blockNo);
    void harvestUnder(const DisplayObject& sickle);
    void eatenAt(int blockNo, Point cave, Group& flightLayer);

    static constexpr std::string_view berryAlert =
        "This Berry farm land for Lord Rama will be unlocked at the end of this Level";

private:
    void start(MapBlock& block, FruitGrowth growth);
    void plantFree(MapBlock& block);
    void harvest(FruitTree& tree);
    void retire(int blockNo);

    FarmContext& farm_;
    std::map<int, std::unique_ptr<FruitTree>> trees_;
    std::vector<std::unique_ptr<FruitTree>> gone_; // cut or eaten, finishing their pictures
    std::map<int, Handle<Image>> bushes_;
    Handle<Image> floatingText_;
    Transitions transitions_;
};

} // namespace velmora::farm
