#pragma once

#include "engine/geometry.hpp"

#include <optional>

namespace velmora::farm {

/// Two fingers scale the map between these bounds.
struct PinchZoom {
    float minScale = 0.7f;
    float maxScale = 1.0f;
};

/// How a gain of points moves the meter's target.
enum class TargetRule {
    LevelGoals,         // the two levels' goals: pottery plant, then the five plants
    RaiseByTenThousand, // passing the target raises it by 10000; nothing is ever won
    WinToEighty,        // reaching the target wins level 1 and sets 80000; reaching 80000 wins level 2
};

/// When the scene shows itself, plays its music and opens the guide.
enum class Opening {
    AfterDelay,    // hidden for a moment; then music and the guide pointing at the buttons
    AtBuild,       // shown at once, the music and the guide during the build
    AtBuildHidden, // music and guide during the build, the scene shown a moment later
    Silent,        // shown at once, the guide during the build, no music, no sound unloaded
};

/// The buttons over the map, at their centres for a screen without letterbox margins.
struct HudButtons {
    /// Scaled to 0.8 and pushed into the letterbox margins, or placed as they are.
    bool scaledToMargin = true;
    Point store{880, 70};
    Point market{80, 480};
    std::optional<Point> goals = Point{880, 480};
    std::optional<Point> back = Point{80, 70};
    std::optional<Point> gameHelp;
};

struct MeterLook {
    const char* frame = "hud/commonMeter1";
    const char* bar = "hud/commonMeterGrowingBar1";
    float barY = 50;
    float textY = 70;
};

/// How the blocks of the saved game are laid when the farm is built.
struct GroundRules {
    /// Saved arrow and cart plants are laid as free land, and so are fences and the guard's block.
    bool plantsAsFreeLand = false;
    bool fencesAsFreeLand = false;
    /// The land around a tree may be built on, and answers taps.
    bool treesTakeBuilding = true;
    bool treeLandTaps = true;
    /// Every path may be walked, whatever its state.
    bool pathsAlwaysOpen = false;
    /// One block of free land answers no tap.
    bool quietBlock = true;
    /// Each block is marked an obstacle or free as it is laid; unmarked land is walked by no route.
    bool marksObstacles = true;
};

/// What a purchase in the market brings about on the map besides the store's count.
struct BoughtEffects {
    bool placesGuard = true;
    bool startsPottery = true;
    bool potteryHelp = true;
    /// A bought arrow or cart plant starts to work on the map.
    bool unlocksPlants = true;
};

/// The rules one farm scene plays by. The campaign's farm takes the defaults; the earlier farms that no
/// button opens are the same scene given other records.
struct FarmRules {
    Opening opening = Opening::AfterDelay;
    bool multitouch = false;
    /// The meadow picture, and the map's start on the hut's corner; without it the map starts at 0, 0.
    bool backdrop = true;
    /// A resume of the game builds the farm afresh from the saved game.
    bool rebuildsOnResume = true;
    HudButtons buttons;

    GroundRules ground;
    /// The map's edges keep this margin beyond the screen for the buttons.
    Size panMargin{175, 105};
    std::optional<PinchZoom> pinchZoom;
    bool birds = true;
    /// The woman of the village comes in from the map's last row instead of her own corner.
    bool womanFromLastRow = false;
    /// The guide warns of each of the bear's raids.
    bool bearHelp = true;
    /// On level 2 Rama and Lakshman are on the farm from the build.
    bool heroesOnLevelTwo = true;
    /// The farm has its goals and game-help popups and answers the win screens' calls (Rama's
    /// arrival, closing its popups); a farm without them is never won.
    bool playsToItsWin = true;

    BoughtEffects bought;
    MeterLook meter;
    TargetRule target = TargetRule::LevelGoals;
};

} // namespace velmora::farm
