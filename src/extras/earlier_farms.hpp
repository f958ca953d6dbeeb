#pragma once

#include "engine/geometry.hpp"
#include "farm/farm_rules.hpp"
#include "shell/scene_table.hpp"

#include <string_view>
#include <vector>

namespace velmora::extras {

/// The world the earlier farms start for their bodies: a scale and a gravity, and the bodies that never
/// move. None is ever added, so it is a record and nothing steps it.
struct StillWorld {
    float unitsPerMetre = 90;
    Point gravity{0, 0};
    std::vector<Box> staticBodies;
};

/// Started by the first earlier farm that is opened, it stays for the rest of the game's run.
const StillWorld& stillWorld();

/// One earlier farm: the name it is opened by and the rules the farm scene plays it with.
struct EarlierFarm {
    std::string_view sceneName;
    farm::FarmRules rules;
};

// The farm nearest the prototype: no meadow, no birds, no music, the store and market alone, and a
// target that only ever rises.
inline const EarlierFarm firstEarlierFarm{
    .sceneName = "scripts.gameplaylevel1 copy",
    .rules =
        {.opening = farm::Opening::Silent,
         .backdrop = false,
         .rebuildsOnResume = false,
         .buttons = {.scaledToMargin = false,
                     .store = {880, 50},
                     .market = {80, 460},
                     .goals = std::nullopt,
                     .back = std::nullopt},
         .ground = {.plantsAsFreeLand = true,
                    .fencesAsFreeLand = true,
                    .treesTakeBuilding = false,
                    .treeLandTaps = false,
                    .quietBlock = false,
                    .marksObstacles = false},
         .panMargin = {0, 0},
         .birds = false,
         .womanFromLastRow = true,
         .bearHelp = false,
         .heroesOnLevelTwo = false,
         .playsToItsWin = false,
         .bought =
             {.placesGuard = false, .startsPottery = false, .potteryHelp = false, .unlocksPlants = false},
         .meter = {.frame = "hud/commonMeter", .bar = "hud/commonMeterGrowingBar", .barY = 43, .textY = 60},
         .target = farm::TargetRule::RaiseByTenThousand},
};

// The one whose map two fingers scale.
inline const EarlierFarm secondEarlierFarm{
    .sceneName = "scripts.gameplaylevel1 copy 2",
    .rules = {.opening = farm::Opening::AtBuild,
              .multitouch = true,
              .rebuildsOnResume = false,
              .buttons = {.scaledToMargin = false,
                          .store = {880, 70},
                          .market = {80, 460},
                          .goals = std::nullopt,
                          .back = std::nullopt},
              .ground = {.plantsAsFreeLand = true,
                         .treesTakeBuilding = false,
                         .treeLandTaps = false,
                         .pathsAlwaysOpen = true,
                         .quietBlock = false},
              .panMargin = {50, 105},
              .pinchZoom = farm::PinchZoom{.minScale = 0.7f, .maxScale = 1.0f},
              .birds = false,
              .bearHelp = false,
              .heroesOnLevelTwo = false,
              .playsToItsWin = false,
              .bought = {.potteryHelp = false, .unlocksPlants = false},
              .target = farm::TargetRule::RaiseByTenThousand},
};

// The one nearest the campaign's farm: a game-help button where the back button would be, and both
// levels won, the second at 80000.
inline const EarlierFarm thirdEarlierFarm{
    .sceneName = "scripts.gameplaylevel1 copy 3",
    .rules = {.opening = farm::Opening::AtBuildHidden,
              .rebuildsOnResume = false,
              .buttons = {.scaledToMargin = false,
                          .store = {880, 70},
                          .market = {80, 460},
                          .goals = Point{880, 460},
                          .back = std::nullopt,
                          .gameHelp = Point{80, 70}},
              .ground = {.treesTakeBuilding = false},
              .panMargin = {50, 105},
              .heroesOnLevelTwo = false,
              .target = farm::TargetRule::WinToEighty},
};

inline const EarlierFarm* const earlierFarms[] = {&firstEarlierFarm, &secondEarlierFarm, &thirdEarlierFarm};

/// The three earlier farms, which no button of the game opens.
void registerEarlierFarms(SceneTable& table);

} // namespace velmora::extras
