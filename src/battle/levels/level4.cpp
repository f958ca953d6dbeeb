/*
 * Fills one constant record, level4, with everything the fourth battle needs: the map, the
 * enemies, the waves and the shop. The tables are private to this file and meet in level4 at the
 * end. Other code reaches them through battleLevels, which holds its address. Waves and
 * counterFire name an enemy by its id string, so an id has to be changed in all three tables
 * together. Ids belong to one level: the bear is "3" here and "1" in levels 5 and 6.
 */
#include "battle/levels/enemy_sheets.hpp"
#include "battle/levels/levels.hpp"
#include "battle/levels/tower_rows.hpp"

// The sea before Lanka: a road along the shore, a few islands for towers, beasts from the land and
// octopuses rising out of the water beside the road.

namespace velmora::battle {

namespace {

// Kinds are laid down in this order and a later one replaces an earlier one on the same block.
// Blocks 188, 174, 136 and 135 stand in both lists below; with Tree moved before TowerBlock they
// would end as tower blocks.
constexpr TileKind layoutOrder[] = {TileKind::Path, TileKind::TowerBlock, TileKind::Tree};

// Blocks in walking order, from the entry at 273 to the exit at 8. Neighbours differ by 1 along
// one axis and by 19 along the other: 276 to 277 is a step of 1, 277 to 258 a step of 19. Keep to
// those two differences, since a walker's sheet has facings for single column and row steps only.
constexpr int road[] = {273, 274, 275, 276, 277, 258, 239, 220, 201, 182, 181, 180, 161,
                        142, 123, 124, 125, 106, 87,  68,  67,  66,  47,  46,  27,  8};

// Four of them are trees too, and end as trees.
constexpr int towerBlocks[] = {314, 315, 237, 236, 218, 222, 203, 188, 189, 167, 168, 169, 144, 170,
                               149, 108, 159, 154, 174, 173, 136, 135, 84,  83,  82,  102, 64};

// Listing a block here is enough to take it from the towers, as trees are laid last: the 27 blocks
// above leave 23 that can be built on. Drop 188 and it becomes a tower block again; drop 186 and
// it is plain land, which freeLandTakesTowers = false still keeps closed.
constexpr int trees[] = {186, 187, 206, 207, 188, 136, 135, 134, 97, 174};

// The second value sets where walkers come in before they reach block 273. The kinds with
// Entry::Sea begin from seaStarts instead.
constexpr EnemyPath paths[] = {{road, Place{-100, 600}}};

// Open water beside the road; the sea kinds take them from the last a wave can use downwards.
constexpr int seaStarts[] = {238, 240, 219, 221, 200, 202, 183, 160, 162};

// Both layers use the same fill and rotation and differ in scale, wobble and strength: the coarse
// one at 0.25 sways more and is fainter, the fine one at 0.075 hardly moves and is stronger.
// level4 keeps only a pointer to this object, so it must stay at namespace scope.
constexpr Sea sea{
    .floor = {"assets/level4/waterBg.png", {480, 460}},
    .fill = "assets/level4/water-fill.png",
    .centre = {480, 420},
    .layers = {{{.fillScale = 0.25f, .rotation = 40, .wobble = 10, .alpha = 0.2f},
                {.fillScale = 0.075f, .rotation = 40, .wobble = 1, .alpha = 0.5f}}},
};

// Designated fields must keep the order of their declaration, and a field left out takes its
// default. No row gives a canon figure; level4 sets cannonAsArrows instead. The giant octopus
// names its own seaStart, 183, which is also one of seaStarts, and it comes once, as the whole of
// wave 20.
constexpr EnemyKind enemyKinds[] = {
    {.id = "1",
     .sheet = &sheets::octopus1,
     .lift = 0,
     .deathSound = "audio/octopus-dead",
     .entry = Entry::Sea,
     .damage =
         {.na = 8, .oa = 16, .hanuman = 100, .jamvant = 100, .sugreev = 100, .lakshman = 100, .ram = 100},
     .reward = 20},
    {.id = "2",
     .sheet = &sheets::octopus2,
     .lift = 10,
     .deathSound = "audio/octopus-dead",
     .entry = Entry::Sea,
     .damage = {.na = 6, .oa = 12, .hanuman = 50, .jamvant = 50, .sugreev = 50, .lakshman = 50, .ram = 100},
     .reward = 20},
    {.id = "3",
     .sheet = &sheets::bear,
     .lift = 50,
     .deathSound = "audio/bear-dead",
     .entrySound = "audio/bear-entry",
     .damage =
         {.na = 8, .oa = 16, .hanuman = 100, .jamvant = 100, .sugreev = 100, .lakshman = 100, .ram = 100},
     .reward = 25},
    {.id = "4",
     .sheet = &sheets::vulture,
     .lift = 30,
     .deathSound = "audio/vulture-dead",
     .entrySound = "audio/vulture-enter",
     .damage =
         {.na = 6, .oa = 12, .hanuman = 100, .jamvant = 50, .sugreev = 100, .lakshman = 100, .ram = 100},
     .reward = 30},
    {.id = "5",
     .sheet = &sheets::dinosaur,
     .lift = 30,
     .deathSound = "audio/dinosaurus-dead",
     .entrySound = "audio/dinosaurus-enter",
     .damage = {.na = 6, .oa = 12, .hanuman = 50, .jamvant = 33, .sugreev = 50, .lakshman = 100, .ram = 100},
     .reward = 40},
    {.id = "6",
     .sheet = &sheets::crocodile,
     .lift = 30,
     .deathSound = "audio/crocodile-dead",
     .entrySound = "audio/crocodile-enter",
     .damage = {.na = 6, .oa = 12, .hanuman = 50, .jamvant = 33, .sugreev = 50, .lakshman = 100, .ram = 100},
     .reward = 50},
    {.id = "7",
     .sheet = &sheets::giantOctopus,
     .lift = 30,
     .deathSound = "audio/octopus-dead2",
     .ramHitsToRelease = 1,
     .entry = Entry::Sea,
     .seaStart = 183,
     .damage = {.na = 2, .oa = 5, .hanuman = 12.5, .jamvant = 10, .sugreev = 12, .lakshman = 12, .ram = 20},
     .reward = 100},
};

// wave, kind, how many in a row
// clang-format off
constexpr WaveRun waves[] = {
    {1, "1", 3},
    {2, "1", 2}, {2, "2", 2},
    {3, "3", 3},
    {4, "3", 3}, {4, "4", 1},
    {5, "1", 3}, {5, "2", 3},
    {6, "3", 3}, {6, "4", 1},
    {7, "2", 4},
    {8, "3", 2}, {8, "4", 3}, {8, "5", 1}, {8, "6", 2},
    {9, "3", 3}, {9, "4", 3}, {9, "5", 1}, {9, "6", 3},
    {10, "1", 3}, {10, "2", 3}, {10, "3", 3},
    {11, "4", 3}, {11, "5", 3}, {11, "6", 3},
    {12, "3", 5}, {12, "4", 5}, {12, "5", 5}, {12, "6", 5},
    {13, "1", 4}, {13, "2", 4},
    {14, "3", 4}, {14, "4", 5}, {14, "5", 5}, {14, "6", 5},
    {15, "1", 6}, {15, "2", 6},
    {16, "3", 6}, {16, "4", 3}, {16, "5", 3}, {16, "6", 3},
    {17, "4", 2}, {17, "5", 2}, {17, "6", 2},
    {18, "1", 3}, {18, "2", 3},
    {19, "3", 3}, {19, "4", 5}, {19, "5", 5}, {19, "6", 5},
    {20, "7", 1},
};
// clang-format on

constexpr TowerKind towers[] = {
    {.name = "Arrow Plant",
     .type = TowerType::Arrow,
     .image = "ARROWTOWER",
     .range = 250,
     .shootingTime = 1000,
     .cost = 50,
     .removeCost = 20,
     .upgradeCost1 = 20,
     .upgradeCost2 = 20,
     .text = &shopTexts::arrowPlant},
    {.name = "Fire Arrow Plant",
     .type = TowerType::OtherArrow,
     .image = "FIREARROWTOWER",
     .range = 300,
     .shootingTime = 1000,
     .cost = 50,
     .removeCost = 20,
     .upgradeCost1 = 30,
     .upgradeCost2 = 30,
     .text = &shopTexts::fireArrowPlant},
    {.name = "Serpent Arrow Plant",
     .type = TowerType::OtherArrow,
     .image = "SERPENTARROWTOWER",
     .range = 300,
     .shootingTime = 1000,
     .cost = 50,
     .removeCost = 30,
     .upgradeCost1 = 30,
     .upgradeCost2 = 30,
     .text = &shopTexts::serpentArrowPlant},
    {.name = "Water Arrow Plant",
     .type = TowerType::OtherArrow,
     .image = "WATERARROWTOWER",
     .range = 300,
     .shootingTime = 1000,
     .cost = 50,
     .removeCost = 30,
     .upgradeCost1 = 30,
     .upgradeCost2 = 30,
     .text = &shopTexts::waterArrowPlant},
    {.name = "Cannon Tower",
     .type = TowerType::Cannon,
     .image = "cannonTower",
     .range = 300,
     .shootingTime = 1000,
     .cost = 100,
     .removeCost = 50,
     .upgradeCost1 = 120,
     .upgradeCost2 = 100,
     .text = &shopTexts::cannonTower},
    towerRows::hanuman,
    towerRows::jamvant,
    towerRows::sugreev,
    towerRows::lakshman,
    towerRows::ram,
};

// Kinds without a row, here the vulture and the octopuses, get no shots from this table. A smaller
// period means more fire: in the time the bear takes for 3 shots (3 x 2500) the crocodile gets 5
// (5 x 1500).
constexpr CounterFire counterFire[] = {
    {.kind = "3", .range = 250, .period = 2500}, // the bear
    {.kind = "5", .range = 250, .period = 2000}, // the dinosaur
    {.kind = "6", .range = 250, .period = 1500}, // the crocodile
};

} // namespace

// The declaration in levels.hpp gives this const object external linkage; without that include it
// would be local to this file and battleLevels would not link. With 150 points a player can open
// with three Arrow Plants, or a cannon and one plant, while the cheapest hero costs 300. The win
// leads to the level 5 story pages, which then open that battle, so the scene strings here must
// match those in storyPages.
const BattleLevelData level4{
    .level = 4,
    .scene = "scripts.level4.gameplaylevel4",
    .startPoints = 150,
    .escapeLimit = 15,
    .startHelp = "LEVEL4START",
    .waveStripWidth = 1030,
    .lossStopsBattle = true,

    .layoutOrder = layoutOrder,
    .trees = trees,
    .towerBlocks = towerBlocks,
    .freeLandTakesTowers = false,
    .blockImage = "assets/level4/maptiles/water.png",
    .blockAlpha = 0.01f,
    .sea = &sea,
    .backdrop = Picture{"assets/level4/normalBg.png", {480, 465}},
    .fieldCover = {.xScale = 1, .yScale = 1, .alpha = 0.01f},
    .field = {.x = 0, .y = -150, .scale = 1},

    .paths = paths,
    .seaStarts = seaStarts,

    .enemyKinds = enemyKinds,
    .targetFromStep = 3,
    .splashOnFirstStep = true,
    .cannonAsArrows = true,

    .waves = waves,
    .iconFolder = "assets/level4/waveicons/",

    .towers = towers,
    .shopTopFollowsMargin = false,
    .tintShotsRed = true,
    .maxShot = 5,
    .strippedThrowersStartOver = true,

    .counterFire = counterFire,
    .cannonBallsRed = true,

    .overlayAlpha = 0.8f,
    .winPicture = "assets/shabari/level-4-winning-message.png",
    .losePicture = "assets/shabari/level-4-loosing-message.png",
    .unlocks = 5,
    .winLeadsTo = "scripts.level5.storyboard",

    .pause = {.blockerAlpha = 0.8f, .left = 325, .right = 630, .tipLevel = 4},
};

} // namespace velmora::battle
