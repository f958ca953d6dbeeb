#pragma once

#include "farm/farm_context.hpp"
#include "farm/land/farm_land.hpp"
#include "farm/land/map_panner.hpp"
#include "farm/points_meter.hpp"
#include "farm/popups/field_popups.hpp"

#include <memory>

namespace velmora {
class Game;
class ShabariScreen;
} // namespace velmora

namespace velmora::farm {

class CropField;
class CropFields;
class Trees;

/// The layers of the farm screen, back to front, that the scene makes and the farm fills.
struct FarmLayers {
    Group& scene;
    Group& map;
    Group& hud;
    Group& popups;
};

/// One build of the farm: the land as the saved game keeps it, everything that stands and walks on it,
/// and the meter. Destroying it stops all of it at once; its pictures stay until the scene goes.
class Farm {
public:
    Farm(Game& game, const FarmLayers& layers, ShabariScreen& guide, std::function<void()> leaveFarm);
    ~Farm();
    Farm(const Farm&) = delete;
    Farm& operator=(const Farm&) = delete;

    /// A moment after the build, once the scene shows: the map starts to take touches.
    void startPanning() { panner_.listen(); }

    PointsMeter& meter() { return meter_; }
    FarmContext& context() { return context_; }
    FieldPopups& fieldPopups() { return fieldPopups_; }

private:
    void place(MapBlock& block);
    void onBlockTap(MapBlock& block);
    void onFieldTap(CropField& field);
    void onTreeTap(MapBlock& block, Point at);

    FarmContext context_;
    FieldPopups fieldPopups_;
    MapPanner panner_;
    std::unique_ptr<FarmLand> land_;
    PointsMeter meter_;
    std::unique_ptr<CropFields> fields_;
    std::unique_ptr<Trees> trees_;
    Timers timers_;
};

} // namespace velmora::farm
