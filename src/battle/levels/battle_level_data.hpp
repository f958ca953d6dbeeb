#pragma once

#include "battle/levels/enemy_kind.hpp"
#include "battle/levels/tower_kind.hpp"

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace velmora::battle {

/// A point of the battlefield or the screen, in logical units.
struct Place {
    float x = 0;
    float y = 0;
};

/// What a block of the layout is, beside the free land that the saved game seeds.
enum class TileKind { Path, Tree, TowerBlock, NonBlock };

/// n enemies of one kind, spawned one after another as part of a wave; a wave is its runs in order.
struct WaveRun {
    int wave = 0;
    std::string_view kind;
    int count = 0;
};

/// Blocks in walking order: walkers step onto the first first and leave the grid after the last.
struct EnemyPath {
    std::span<const int> blocks;
    /// Where its walkers stand before their first step; without one, on its first block.
    std::optional<Place> start = std::nullopt;
};

/// A picture placed by its centre.
struct Picture {
    std::string_view path;
    Place at;
    float xScale = 1;
    float yScale = 1;
};

/// The fortress at the end of the paths, standing on a path block.
struct Fortress {
    int block = 0;
    std::string_view picture;
    float height = 0; // its centre above the block's
};

/// One of the two drifting layers of the sea.
struct SeaLayer {
    float fillScale = 1; // a tile's side as a share of the layer's longer side
    float rotation = 0;
    float wobble = 0;
    float alpha = 1;
};

/// An animated sea beneath the backdrop: a floor and two drifting, wobbling layers of one picture.
struct Sea {
    Picture floor;
    std::string_view fill;
    Place centre;
    std::array<SeaLayer, 2> layers;
};

/// The tap catcher beneath the blocks: a screen-sized rectangle at the screen's centre.
struct FieldCover {
    float xScale = 1;
    float yScale = 1;
    float alpha = 0.01f;
};

/// How a field of towers is placed on the screen; it never scrolls.
struct FieldPlacement {
    float x = 0;
    float y = 0;
    float scale = 1;
};

/// What an enemy kind that fires back throws at the towers.
enum class CounterShot { CannonBall, Whirlwind };

struct CounterFire {
    std::string_view kind;
    float range = 0;
    double period = 0; // ms
    CounterShot shot = CounterShot::CannonBall;
};

/// The pause popup's look and its help button.
struct PausePopupData {
    float blockerAlpha = 0.8f;
    float left = 0;   // x of the column of resume, sound and menu
    float right = 0;  // x of the column of restart, music and help
    int tipLevel = 0; // which tip the help button opens: 0 the first battle's, 4 the sea's
};

/// Everything in which one battle level differs from another; the engine reads it and never asks
/// which level it plays.
struct BattleLevelData {
    // The scene and its heads-up display.
    int level = 0; // for the goals popup and the analytics
    std::string_view scene;
    int startPoints = 0;
    int escapeLimit = 15;
    std::string_view startHelp; // the help topic shown on the first entry
    float waveStripWidth = 1030;
    bool lossStopsBattle = true; // else the battle runs on under the loss overlay

    // The grid and its backdrop.
    std::span<const TileKind> layoutOrder; // a later list overwrites an earlier one
    std::span<const int> trees = {};
    std::span<const int> towerBlocks = {};
    std::span<const int> closedBlocks = {};
    bool freeLandTakesTowers = true; // else only tower blocks do
    std::string_view blockImage;
    float blockAlpha = 1;
    std::string_view pathTile = {};
    std::optional<Fortress> fortress = std::nullopt;
    const Sea* sea = nullptr;
    std::optional<Picture> backdrop = std::nullopt;
    FieldCover fieldCover;
    FieldPlacement field;

    // Paths and where enemies come on.
    std::span<const EnemyPath> paths;
    std::span<const int> seaStarts = {};

    // Enemies.
    std::span<const EnemyKind> enemyKinds;
    int targetFromStep = 0; // from which step towers may shoot a walker; 0 from its spawn
    bool healthBarRisesWithLift = false;
    bool splashOnFirstStep = false;
    bool cannonAsArrows = false; // the kinds know no cannon: its balls strike as the fire arrows do

    // Waves.
    std::span<const WaveRun> waves;
    std::string_view iconFolder;

    // The shop and the towers.
    std::span<const TowerKind> towers; // the shop's rows: plants and machines, then the heroes
    bool shopTopFollowsMargin = true;
    bool tintShotsRed = true;
    int maxShot = 0;                        // hits that break a still tower; 0 where towers take none
    bool strippedThrowersStartOver = false; // a stripped hero falls to upgrade level 1 and can be shot again

    // Enemies that fire back.
    std::span<const CounterFire> counterFire = {};
    bool cannonBallsRed = false;

    // The result overlays and what a win opens.
    float overlayAlpha = 0.8f;
    std::string_view winPicture;
    std::string_view losePicture;
    int unlocks = 0; // the level a win opens; 0 none
    std::string_view winLeadsTo;

    PausePopupData pause;

    bool upgrades() const { return !towers.empty() && towers.front().upgradeCost1 > 0; }
};

} // namespace velmora::battle
