#pragma once

#include "farm/farm_context.hpp"
#include "farm/farm_rules.hpp"
#include "farm/land/farm_land.hpp"
#include "farm/land/map_panner.hpp"
#include "farm/points_meter.hpp"
#include "farm/popups/field_popups.hpp"
#include "farm/popups/purchase_page.hpp"

#include <memory>

namespace velmora {
class Game;
class ShabariScreen;
} // namespace velmora

namespace velmora::farm {

class AnimalFarm;
class AnimalFarms;
class Animal;
class ArrowPlants;
class Bear;
class Birds;
class Builder;
class BuildPopup;
class CropField;
class CropFields;
class Heroes;
class Hut;
class Orchard;
class PotteryPlant;
class ShabariWalk;
class Trees;
class TribalGuard;
class Villagers;
class Growing;

/// The layers of the farm screen, back to front, that the scene makes and the farm fills.
struct FarmLayers {
    Group& scene;
    Group& map;
    Group& hud;
    Group& popups;
};

/// One build of the farm: the land as the saved game keeps it, everything that stands and walks on it,
/// and the meter. Destroying it stops all of it at once; its pictures stay until the scene goes.
class Farm : public MarketBuyer {
public:
    Farm(Game& game, const FarmLayers& layers, ShabariScreen& guide, std::function<void()> leaveFarm,
         const FarmRules& rules = {});
    ~Farm() override;
    Farm(const Farm&) = delete;
    Farm& operator=(const Farm&) = delete;

    /// A moment after the build, once the scene shows: the map starts to take touches.
    void startPanning() { panner_.listen(); }

    PointsMeter& meter() { return meter_; }
    FarmContext& context() { return context_; }
    FieldPopups& fieldPopups() { return fieldPopups_; }
    BuildPopup& buildPopup() { return *buildPopup_; }
    FarmLand& land() { return *land_; }
    Heroes& heroes() { return *heroes_; }
    AnimalFarms& animalFarms() { return *farms_; }
    Hut* hut() const { return hut_.get(); }
    Bear* bear() const { return bear_.get(); }
    ShabariWalk* shabari() const { return shabari_.get(); }

    /// Rama and Lakshman arrive after the first level's win: the camera follows, the hut opens, the
    /// berries ripen for him, and the other heroes and their helps come later.
    void heroesArrive();

    void recordPurchase(std::string_view row) override;
    void showPurchase(std::string_view row) override;
    void pointsChanged() override { meter_.refresh(); }

private:
    void place(MapBlock& block);
    void onBlockTap(MapBlock& block);
    void onFieldTap(CropField& field);
    void onTreeTap(MapBlock& block, Point at);
    void onFarmTap(AnimalFarm& farm);
    void showMeter(Growing& growing, Point mapPoint);
    void finishBuild(Group& sky);
    /// Rama and Lakshman walk in, the hut opens and Shabari goes to meet him.
    void ramaComes();
    /// On a second-level build all five heroes are on the farm at once, without the arrival's show.
    void heroesPresent();
    void eatAt(int blockNo);
    void openBarter(int villager, int request);

    FarmRules rules_;
    FarmContext context_;
    FieldPopups fieldPopups_;
    MapPanner panner_;
    std::unique_ptr<FarmLand> land_;
    PointsMeter meter_;
    std::unique_ptr<BuildPopup> buildPopup_;
    std::unique_ptr<Builder> builder_;
    std::unique_ptr<CropFields> fields_;
    std::unique_ptr<Trees> trees_;
    std::unique_ptr<Orchard> orchard_;
    std::unique_ptr<AnimalFarms> farms_;
    std::unique_ptr<PotteryPlant> pottery_;
    std::unique_ptr<ArrowPlants> plants_;
    std::unique_ptr<Bear> bear_;
    std::unique_ptr<TribalGuard> guard_;
    std::unique_ptr<Hut> hut_;
    std::unique_ptr<ShabariWalk> shabari_;
    std::unique_ptr<Heroes> heroes_;
    std::unique_ptr<Villagers> villagers_;
    std::unique_ptr<Birds> birds_;
    Transitions camera_;
    /// Shabari, placed a moment after the build, goes to meet Rama if he is already here.
    bool ramaCame_ = false;
    Timers timers_;
    std::vector<std::string> coming_; // the pictures of what the build places a moment later
};

} // namespace velmora::farm
