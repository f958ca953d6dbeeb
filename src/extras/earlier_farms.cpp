/*
 * Registers the earlier farms as scenes by name, each building the farm scene with its own rules
 * once the shared still world has been made.
 */
#include "extras/earlier_farms.hpp"

#include "farm/farm_scene.hpp"

namespace velmora::extras {

const StillWorld& stillWorld()
{
    static const StillWorld world;
    return world;
}

void registerEarlierFarms(SceneTable& table)
{
    for (const EarlierFarm* earlier : earlierFarms)
        table.add(std::string{earlier->sceneName}, [earlier](const SceneContext& context) {
            stillWorld();
            return std::make_unique<farm::FarmScene>(context, earlier->rules);
        });
}

} // namespace velmora::extras
