/*
 * Describes the fifth battle as constant tables that end up in one record, level5. Two separate
 * roads cross land that is open to towers except where a block is closed. The wave table calls up
 * enemies by id, each id finds its figures in enemyKinds, and counterFire adds shots for some of
 * the same ids. Most of the shop comes from the shared rows, so its prices and ranges are changed
 * there and not here. A wave row names no road, so nothing in this file ties a kind to the west or
 * the east one.
 */
#include "battle/levels/enemy_sheets.hpp"
#include "battle/levels/levels.hpp"
#include "battle/levels/tower_rows.hpp"

// Lanka's shore: two roads across broken ground, demons that fire back, a crab that throws whirlwinds
// and the demon queen last.

namespace velmora::battle {

namespace {

// Roads have to come after the closed blocks. Blocks 120, 184 and 337 are in closedBlocks and on a
// road as well; in the opposite order they would end closed and break both roads, 120 the west one
// and the other two the east one.
constexpr TileKind layoutOrder[] = {TileKind::NonBlock, TileKind::Path};

// Three of them lie on the roads too, and end as road.
constexpr int closedBlocks[] = {
    274, 275, 276, 277, 278, 279, 293, 294, 295, 296, 297, 298, 336, 337, 335, 334, 333, 354, 353, 352,
    314, 316, 315, 317, 136, 137, 115, 116, 117, 118, 120, 79,  80,  98,  99,  153, 154, 155, 156, 174,
    175, 176, 26,  27,  28,  29,  30,  47,  48,  49,  8,   9,   10,  11,  12,  263, 264, 244, 245, 246,
    147, 148, 149, 150, 225, 226, 227, 184, 186, 187, 188, 189, 167, 168, 169, 205, 206, 207, 208, 109};

// Walking order, 24 blocks from 292 to 25, in steps of 1 or 19 on the same numbering as level 4.
// Blocks on a road need no entry in closedBlocks, because the path laid over them is what they end
// as.
constexpr int westRoad[] = {292, 273, 254, 235, 216, 217, 198, 179, 180, 161, 142, 141,
                            140, 139, 120, 101, 102, 103, 84,  65,  64,  63,  44,  25};
// This road has 22 blocks, so its walkers take 21 steps where those on the west road take 23. It
// shares no block with the west road.
constexpr int eastRoad[] = {356, 337, 318, 299, 280, 261, 260, 259, 240, 221, 222,
                            203, 184, 165, 164, 145, 126, 125, 106, 87,  88,  89};

// Neither road gives an entry place, so both keep the default of EnemyPath, unlike the road of
// level 4.
constexpr EnemyPath paths[] = {{westRoad}, {eastRoad}};

// These ids are not those of level 4: "3" is the dinosaur here and the bear there, so rows cannot
// be carried over by id. Each kind has a canon figure, as this level does not set cannonAsArrows.
// Damage may be a fraction: six hits of 16.666666666666668 come to about 100, while six of 16 come
// to 96. Only the demon queen sets ramHitsToRelease; she comes once, in wave 12.
constexpr EnemyKind enemyKinds[] = {
    {.id = "1",
     .sheet = &sheets::bear,
     .lift = 50,
     .deathSound = "audio/bear-dead",
     .entrySound = "audio/bear-entry",
     .damage = {.na = 8,
                .oa = 10,
                .canon = 33,
                .hanuman = 100,
                .jamvant = 100,
                .sugreev = 100,
                .lakshman = 100,
                .ram = 100},
     .reward = 25},
    {.id = "2",
     .sheet = &sheets::vulture,
     .lift = 30,
     .deathSound = "audio/vulture-dead",
     .entrySound = "audio/vulture-enter",
     .damage = {.na = 6,
                .oa = 10,
                .canon = 25,
                .hanuman = 100,
                .jamvant = 50,
                .sugreev = 100,
                .lakshman = 100,
                .ram = 100},
     .reward = 30},
    {.id = "3",
     .sheet = &sheets::dinosaur,
     .lift = 30,
     .deathSound = "audio/dinosaurus-dead",
     .entrySound = "audio/dinosaurus-enter",
     .damage = {.na = 6,
                .oa = 10,
                .canon = 25,
                .hanuman = 50,
                .jamvant = 33,
                .sugreev = 50,
                .lakshman = 100,
                .ram = 100},
     .reward = 40},
    {.id = "4",
     .sheet = &sheets::ladyDemon,
     .lift = 40,
     .deathSound = "audio/vulture-dead",
     .entrySound = "audio/vulture-enter",
     .damage = {.na = 5,
                .oa = 8,
                .canon = 10,
                .hanuman = 20,
                .jamvant = 12.5,
                .sugreev = 20,
                .lakshman = 20,
                .ram = 50},
     .reward = 30},
    {.id = "5",
     .sheet = &sheets::giantCrab,
     .lift = 30,
     .deathSound = "audio/dinosaurus-dead",
     .entrySound = "audio/dinosaurus-enter",
     .damage = {.na = 5,
                .oa = 8,
                .canon = 10,
                .hanuman = 16.666666666666668,
                .jamvant = 12,
                .sugreev = 16,
                .lakshman = 16.666666666666668,
                .ram = 50},
     .reward = 40},
    {.id = "6",
     .sheet = &sheets::crocodile,
     .lift = 30,
     .deathSound = "audio/crocodile-dead",
     .entrySound = "audio/crocodile-enter",
     .damage = {.na = 6,
                .oa = 12,
                .canon = 25,
                .hanuman = 50,
                .jamvant = 33,
                .sugreev = 50,
                .lakshman = 100,
                .ram = 100},
     .reward = 50},
    {.id = "7",
     .sheet = &sheets::bossLadyDemon,
     .lift = 50,
     .deathSound = "audio/octopus-dead2",
     .ramHitsToRelease = 5,
     .damage =
         {.na = 2, .oa = 5, .canon = 5, .hanuman = 8, .jamvant = 6, .sugreev = 8, .lakshman = 8, .ram = 12.5},
     .reward = 100},
};

// wave, kind, how many in a row
// clang-format off
constexpr WaveRun waves[] = {
    {1, "1", 2}, {1, "2", 2},
    {2, "1", 2}, {2, "2", 1}, {2, "3", 2},
    {3, "1", 1}, {3, "2", 1}, {3, "4", 1}, {3, "6", 2},
    {4, "2", 3}, {4, "3", 2}, {4, "4", 3}, {4, "5", 1},
    {5, "2", 3}, {5, "3", 2}, {5, "4", 2}, {5, "6", 1},
    {6, "2", 4}, {6, "5", 2}, {6, "6", 1},
    {7, "1", 2}, {7, "4", 3}, {7, "6", 1},
    {8, "3", 1}, {8, "5", 3},
    {9, "4", 2}, {9, "6", 4},
    {10, "2", 2}, {10, "4", 1}, {10, "5", 2},
    {11, "4", 3}, {11, "5", 3},
    {12, "1", 2}, {12, "2", 5}, {12, "3", 2}, {12, "4", 3}, {12, "5", 2}, {12, "6", 3}, {12, "7", 1},
};
// clang-format on

constexpr TowerKind towers[] = {
    towerRows::arrowPlant,
    towerRows::fireArrowPlant,
    towerRows::serpentArrowPlant,
    towerRows::waterArrowPlant,
    towerRows::cannonTower,
    towerRows::catapultTower,
    towerRows::hanuman,
    towerRows::jamvant,
    towerRows::sugreev,
    towerRows::lakshman,
    towerRows::ram,
};

// The crab alone overrides the default shot, and its long period makes whirlwinds rare: 3 in the
// time the lady demon fires 10 times (15000 either way). The range of 250 is more than the plants
// list in this level: a bear 240 away from a Fire Arrow Plant has it in range, while the plant
// reaches 220. The vulture has no row.
constexpr CounterFire counterFire[] = {
    {.kind = "1", .range = 250, .period = 2500},                                 // the bear
    {.kind = "3", .range = 250, .period = 2000},                                 // the dinosaur
    {.kind = "4", .range = 250, .period = 1500},                                 // the lady demon
    {.kind = "5", .range = 250, .period = 5000, .shot = CounterShot::Whirlwind}, // the giant crab
    {.kind = "6", .range = 250, .period = 1500},                                 // the crocodile
    {.kind = "7", .range = 250, .period = 1500},                                 // the demon queen
};

} // namespace

// Building works the other way round from level 4: freeLandTakesTowers is true, so a block takes a
// tower unless it is closed or road, and a forgotten number in closedBlocks opens that block.
// Kills in wave 1 pay 2 x 25 + 2 x 30 = 110, so a player who spends nothing has 260 points, still
// short of the 300 for Jamvant. blockImage lies in the level 4 folder and is used by levels 4, 5
// and 6. The win opens the scene of level 6 directly, without story pages.
const BattleLevelData level5{
    .level = 5,
    .scene = "scripts.level5.gameplaylevel5",
    .startPoints = 150,
    .escapeLimit = 15,
    .startHelp = "LEVEL5START",
    .waveStripWidth = 1030,
    .lossStopsBattle = true,

    .layoutOrder = layoutOrder,
    .closedBlocks = closedBlocks,
    .freeLandTakesTowers = true,
    .blockImage = "assets/level4/maptiles/water.png",
    .blockAlpha = 0.01f,
    .pathTile = "assets/level5/maptiles/path.png",
    .backdrop = Picture{"assets/level5/bg.png", {480, 420}, 1.1f, 1.1f},
    .fieldCover = {.xScale = 1, .yScale = 1, .alpha = 0.01f},
    .field = {.x = 50, .y = -150, .scale = 0.9f},

    .paths = paths,

    .enemyKinds = enemyKinds,
    .targetFromStep = 2,
    .healthBarRisesWithLift = true,

    .waves = waves,
    .iconFolder = "assets/level5/waveicons/",

    .towers = towers,
    .shopTopFollowsMargin = true,
    .tintShotsRed = true,
    .maxShot = 10,

    .counterFire = counterFire,

    .overlayAlpha = 0.8f,
    .winPicture = "assets/shabari/level-5-winning-message.png",
    .losePicture = "assets/shabari/level-5-loosing-message.png",
    .unlocks = 6,
    .winLeadsTo = "scripts.level6.gameplaylevel6",

    .pause = {.blockerAlpha = 0.8f, .left = 325, .right = 630, .tipLevel = 4},
};

} // namespace velmora::battle
