#pragma once

#include "engine/sprite.hpp"
#include "farm/farm_context.hpp"
#include "farm/land/map_block.hpp"
#include "farm/produce/plant_kinds.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace velmora::farm {

class FieldPopups;

/// The four arrow plants and the cart plant: locked until bought at the second level, then fed with wood
/// to make arrows, or, ten times over, the chariot.
class ArrowPlants {
public:
    ArrowPlants(FarmContext& farm, FieldPopups& popups);
    ~ArrowPlants();

    /// A plant as the saved game keeps it, shown once every block is laid.
    void place(MapBlock& block);
    /// The pictures of the plants placed so far, which come onto the land a moment later.
    std::vector<std::string> picturesToCome() const;
    /// Inside the purchase: the plant's block is saved as bought.
    void recordPurchase(std::string_view name);
    /// Once saved: the locked plant on the map becomes a bought one with its worker.
    void unlock(std::string_view name);

private:
    struct Plant;
    static std::string pictureOf(const Plant& plant);
    void show(Plant& plant);
    void onTap(Plant& plant);
    void feed(Plant& plant);
    void startArrows(Plant& plant);
    void finishArrows(Plant& plant);
    void feedCart(Plant& plant);
    void makeChariot(Plant& plant);
    void tellLocked(Plant& plant);

    FarmContext& farm_;
    FieldPopups& popups_;
    std::map<std::string, std::unique_ptr<Plant>, std::less<>> plants_;
    Handle<Image> floatingText_;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora::farm
