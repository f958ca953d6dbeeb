/*
 * Sets up the sixth battle, where four roads run to one fortress block and the waves are few but
 * start with strong enemies. The tables below are gathered into level6, the record that
 * battleLevels points to. Ids 1 to 7 mean the same enemies as in level 5, and 8 to 10 are added.
 * The block 181 ties the map together: it is the last block of every road and the place of the
 * fortress, so moving the gate means changing five spots. The shop consists of shared rows only,
 * which makes level 5 change with it when one of them is edited.
 */
#include "battle/levels/enemy_sheets.hpp"
#include "battle/levels/levels.hpp"
#include "battle/levels/tower_rows.hpp"

// Ravana's fortress: four roads meet at its gate, and Lanka's champions come down them.

namespace velmora::battle {

namespace {

// With the present lists the order changes nothing, as no closed block lies on a road. Keep Path
// last all the same, so that a block put in both lists later ends as road, as it does in level 5.
constexpr TileKind layoutOrder[] = {TileKind::NonBlock, TileKind::Path};

// These are the blocks where nothing may be built; the rest of the land off the roads is open.
// Block 257, for example, is closed, while 256 and 258 beside it are not listed and take towers.
constexpr int closedBlocks[] = {334, 335, 336, 315, 316, 317, 318, 295, 296, 297, 298, 299, 276, 277, 278,
                                279, 280, 257, 172, 174, 175, 154, 155, 156, 134, 135, 136, 137, 116, 117,
                                118, 98,  99,  65,  66,  67,  68,  45,  46,  47,  48,  26,  27,  28,  8,
                                226, 227, 228, 206, 207, 208, 166, 167, 168, 169, 146, 147, 148, 149};

// All four end at the fortress gate, block 181.
constexpr int road1[] = {253, 234, 215, 216, 217, 236, 237, 238, 219, 200, 181};
// Reaches the gate from 182, while the first road comes in from 200, the third from 180 and the
// fourth from 162. Each road thus uses its own side of 181, and that block is the only one they
// share.
constexpr int road2[] = {301, 282, 263, 244, 243, 242, 261, 260, 259, 240, 221, 202, 183, 182, 181};
// The longest of the four: 19 blocks, so 18 steps to the gate against 10 on the first and fourth
// roads. Its distant entry place in paths lengthens the way further.
constexpr int road3[] = {59,  60,  61,  62,  81,  82,  83,  102, 103, 122,
                         141, 140, 139, 158, 177, 178, 179, 180, 181};
// Eleven blocks, as many as the first road. It turns back on itself around 106 and 125, which is
// allowed because each step is still 1 or 19.
constexpr int road4[] = {129, 128, 127, 108, 107, 106, 125, 144, 143, 162, 181};

// The third road's walkers come in from far off the field.
constexpr EnemyPath paths[] = {{road1}, {road2}, {road3, Place{-1000, -1000}}, {road4}};

// Kinds 1 to 7 take the same damage as in level 5, with an electricWave figure added because this
// shop sells that tower. The rewards differ: a bear pays 10 instead of 25, a crocodile 30 instead
// of 50, but a lady demon 40 instead of 30. The demon queen has no ramHitsToRelease here and keeps
// the default. Ids are text, so "10" is simply another name. The warrior comes only in wave 5 and
// Meghanath only in wave 7, one of each.
constexpr EnemyKind enemyKinds[] = {
    {.id = "1",
     .sheet = &sheets::bear,
     .lift = 50,
     .deathSound = "audio/bear-dead",
     .entrySound = "audio/bear-entry",
     .damage = {.na = 8,
                .oa = 10,
                .canon = 33,
                .electricWave = 100,
                .hanuman = 100,
                .jamvant = 100,
                .sugreev = 100,
                .lakshman = 100,
                .ram = 100},
     .reward = 10},
    {.id = "2",
     .sheet = &sheets::vulture,
     .lift = 30,
     .deathSound = "audio/vulture-dead",
     .entrySound = "audio/vulture-enter",
     .damage = {.na = 6,
                .oa = 10,
                .canon = 25,
                .electricWave = 50,
                .hanuman = 100,
                .jamvant = 50,
                .sugreev = 100,
                .lakshman = 100,
                .ram = 100},
     .reward = 10},
    {.id = "3",
     .sheet = &sheets::dinosaur,
     .lift = 30,
     .deathSound = "audio/dinosaurus-dead",
     .entrySound = "audio/dinosaurus-enter",
     .damage = {.na = 6,
                .oa = 10,
                .canon = 25,
                .electricWave = 33,
                .hanuman = 50,
                .jamvant = 33,
                .sugreev = 50,
                .lakshman = 100,
                .ram = 100},
     .reward = 20},
    {.id = "4",
     .sheet = &sheets::ladyDemon,
     .lift = 40,
     .deathSound = "audio/vulture-dead",
     .entrySound = "audio/vulture-enter",
     .damage = {.na = 5,
                .oa = 8,
                .canon = 10,
                .electricWave = 16,
                .hanuman = 20,
                .jamvant = 12.5,
                .sugreev = 20,
                .lakshman = 20,
                .ram = 50},
     .reward = 40},
    {.id = "5",
     .sheet = &sheets::giantCrab,
     .lift = 30,
     .deathSound = "audio/dinosaurus-dead",
     .entrySound = "audio/dinosaurus-enter",
     .damage = {.na = 5,
                .oa = 8,
                .canon = 10,
                .electricWave = 12,
                .hanuman = 16.666666666666668,
                .jamvant = 12,
                .sugreev = 16,
                .lakshman = 16.666666666666668,
                .ram = 50},
     .reward = 50},
    {.id = "6",
     .sheet = &sheets::crocodile,
     .lift = 30,
     .deathSound = "audio/crocodile-dead",
     .entrySound = "audio/crocodile-enter",
     .damage = {.na = 6,
                .oa = 12,
                .canon = 25,
                .electricWave = 33,
                .hanuman = 50,
                .jamvant = 33,
                .sugreev = 50,
                .lakshman = 100,
                .ram = 100},
     .reward = 30},
    // The demon queen of the shore, here one of the many.
    {.id = "7",
     .sheet = &sheets::bossLadyDemon,
     .lift = 50,
     .deathSound = "audio/octopus-dead2",
     .damage = {.na = 2,
                .oa = 5,
                .canon = 5,
                .electricWave = 6,
                .hanuman = 8,
                .jamvant = 6,
                .sugreev = 8,
                .lakshman = 8,
                .ram = 12.5},
     .reward = 100},
    {.id = "8",
     .sheet = &sheets::seniorLadyDemon,
     .lift = 50,
     .deathSound = "audio/octopus-dead2",
     .damage = {.na = 2,
                .oa = 5,
                .canon = 5,
                .electricWave = 6,
                .hanuman = 8,
                .jamvant = 6,
                .sugreev = 8,
                .lakshman = 8,
                .ram = 12.5},
     .reward = 120},
    {.id = "9",
     .sheet = &sheets::warrior,
     .lift = 50,
     .deathSound = "audio/octopus-dead2",
     .damage = {.na = 2,
                .oa = 3,
                .canon = 3,
                .electricWave = 4,
                .hanuman = 5,
                .jamvant = 4,
                .sugreev = 5,
                .lakshman = 5,
                .ram = 10},
     .reward = 200},
    {.id = "10",
     .sheet = &sheets::meghanath,
     .lift = 50,
     .deathSound = "audio/octopus-dead2",
     .damage = {.na = 2,
                .oa = 3,
                .canon = 3,
                .electricWave = 4,
                .hanuman = 5,
                .jamvant = 4,
                .sugreev = 5,
                .lakshman = 5,
                .ram = 10},
     .reward = 300},
};

// wave, kind, how many in a row
// clang-format off
constexpr WaveRun waves[] = {
    {1, "1", 1}, {1, "2", 1}, {1, "4", 1}, {1, "7", 1}, {1, "8", 1},
    {2, "4", 1}, {2, "5", 1}, {2, "6", 1}, {2, "7", 1}, {2, "8", 1},
    {3, "1", 8},
    {4, "1", 4}, {4, "2", 2}, {4, "6", 1}, {4, "7", 2}, {4, "8", 1},
    {5, "1", 1}, {5, "2", 1}, {5, "3", 1}, {5, "4", 2}, {5, "5", 2}, {5, "6", 2}, {5, "7", 2}, {5, "8", 2}, {5, "9", 1},
    {6, "1", 4}, {6, "3", 1}, {6, "4", 1}, {6, "5", 1}, {6, "6", 1}, {6, "7", 1}, {6, "8", 1},
    {7, "2", 3}, {7, "6", 2}, {7, "8", 1}, {7, "10", 1},
};
// clang-format on

constexpr TowerKind towers[] = {
    towerRows::arrowPlant,        towerRows::fireArrowPlant, towerRows::serpentArrowPlant,
    towerRows::waterArrowPlant,   towerRows::cannonTower,    towerRows::catapultTower,
    towerRows::electricWaveTower, towerRows::hanuman,        towerRows::jamvant,
    towerRows::sugreev,           towerRows::lakshman,       towerRows::ram,
};

// The rows equal those of level 5, which works because ids 1 to 7 stand for the same enemies in
// both. It is a separate copy, so a new period for the crab must be entered in both files to keep
// them alike. Kinds 2, 8, 9 and 10 have no row and get no shots from this table.
constexpr CounterFire counterFire[] = {
    {.kind = "1", .range = 250, .period = 2500},                                 // the bear
    {.kind = "3", .range = 250, .period = 2000},                                 // the dinosaur
    {.kind = "4", .range = 250, .period = 1500},                                 // the lady demon
    {.kind = "5", .range = 250, .period = 5000, .shot = CounterShot::Whirlwind}, // the giant crab
    {.kind = "6", .range = 250, .period = 1500},                                 // the crocodile
    {.kind = "7", .range = 250, .period = 1500},                                 // the demon queen
};

} // namespace

// The 1800 points are enough for Hanuman, Jamvant, Sugreev and Ram at once (500 + 300 + 400 +
// 600), or for three Rams. In return the first wave already brings the demon queen, and
// escapeLimit is 10 where levels 4 and 5 allow 15. The fortress names block 181 and must be kept
// in step with the ends of the roads. As the last battle it unlocks 0 and its win goes back to the
// menu.
const BattleLevelData level6{
    .level = 6,
    .scene = "scripts.level6.gameplaylevel6",
    .startPoints = 1800,
    .escapeLimit = 10,
    .startHelp = "LEVEL6START",
    .waveStripWidth = 1030,
    .lossStopsBattle = true,

    .layoutOrder = layoutOrder,
    .closedBlocks = closedBlocks,
    .freeLandTakesTowers = true,
    .blockImage = "assets/level4/maptiles/water.png",
    .blockAlpha = 0.01f,
    .pathTile = "assets/level6/maptiles/tile.png",
    .fortress = Fortress{181, "assets/level6/towers/big-tower.png", 110},
    .backdrop = Picture{"assets/level6/bg.png", {430, 440}, 1, 1.1f},
    .fieldCover = {.xScale = 1, .yScale = 1, .alpha = 0.01f},
    .field = {.x = 70, .y = -150, .scale = 0.95f},

    .paths = paths,

    .enemyKinds = enemyKinds,
    .targetFromStep = 2,
    .healthBarRisesWithLift = true,

    .waves = waves,
    .iconFolder = "assets/level6/waveicons/",

    .towers = towers,
    .shopTopFollowsMargin = true,
    .tintShotsRed = false,
    .maxShot = 10,

    .counterFire = counterFire,

    .overlayAlpha = 0.8f,
    .winPicture = "assets/shabari/level-6-winning-message.png",
    // The last battle's loss shows the shore's picture.
    .losePicture = "assets/shabari/level-5-loosing-message.png",
    .unlocks = 0,
    .winLeadsTo = "scripts.menu",

    .pause = {.blockerAlpha = 0.8f, .left = 325, .right = 630, .tipLevel = 4},
};

} // namespace velmora::battle
