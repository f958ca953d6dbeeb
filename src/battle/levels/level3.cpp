/*
 * Holds one level as constant tables, gathered at the end into a single BattleLevelData that the
 * battle reads. The tables refer to one another by value: a wave run names an enemy kind by its
 * id, so the two strings must match, and the road's block numbers are those of the layout's grid.
 * Runs of one wave follow each other in spawning order, which is why wave 8 lists kind "2" twice,
 * with a "1" between. The shop shows the towers in the order of their table, so a new row belongs
 * where the player should see it.
 */
#include "battle/levels/enemy_sheets.hpp"
#include "battle/levels/levels.hpp"
#include "battle/levels/tower_sheets.hpp"

// The war with Bali: one road through the woods, soldiers in eighteen waves and Bali himself last.

namespace velmora::battle {

namespace {

// Trees are written after the road and would win on a shared block, but the two lists share none.
// With 35 road blocks and 31 trees, 295 of the 361 blocks stay free for towers.
constexpr TileKind layoutOrder[] = {TileKind::Path, TileKind::Tree};

// In walking order, from row 18 up to row 3. Each block differs from the one before by 1 or 19,
// and an edit must keep to that: stepFacing() gives "rld" for any step between blocks that are not
// neighbours.
constexpr int road[] = {333, 314, 295, 276, 257, 238, 237, 236, 217, 198, 179, 178,
                        177, 176, 157, 138, 139, 140, 141, 142, 143, 144, 163, 182,
                        183, 184, 165, 146, 127, 108, 107, 106, 87,  68,  49};

// The order within this list has no effect, since the blocks all become the same kind.
constexpr int trees[] = {28, 81, 136, 188, 299, 300, 282, 263, 264, 245, 246, 226, 227, 228, 98, 134,
                         80, 62, 44,  45,  46,  99,  82,  64,  65,  318, 233, 174, 83,  84,  117};

// The start is the same point at which Enemy's constructor puts a new enemy; without it, walkers
// would first stand on block 333.
constexpr EnemyPath paths[] = {{road, Place{-100, 600}}};

// An enemy starts with 100 health and damage is taken from that, so a kind "1" at 8 a hit needs 13
// hits from the Arrow Plant, or 7 at 16 from the other arrow plants, and a kind "4" needs 100 and
// 50. Ram fells any of the four soldiers in one hit. Damage fields left out stay 0; here they are
// those of tower types that this level's shop does not sell. Only "bali" sets ramHitsToRelease,
// which makes it the boss.
constexpr EnemyKind enemyKinds[] = {
    {.id = "1",
     .sheet = &sheets::soldier1,
     .damage =
         {.na = 8, .oa = 16, .hanuman = 100, .jamvant = 50, .sugreev = 100, .lakshman = 100, .ram = 100},
     .reward = 10},
    {.id = "2",
     .sheet = &sheets::soldier2,
     .damage = {.na = 3, .oa = 6, .hanuman = 50, .jamvant = 16, .sugreev = 50, .lakshman = 50, .ram = 100},
     .reward = 20},
    {.id = "3",
     .sheet = &sheets::soldier3,
     .deathSound = "audio/mkillingsnd34",
     .damage = {.na = 2, .oa = 4, .hanuman = 33, .jamvant = 10, .sugreev = 25, .lakshman = 25, .ram = 100},
     .reward = 25},
    {.id = "4",
     .sheet = &sheets::soldier4,
     .deathSound = "audio/mkillingsnd34",
     .damage = {.na = 1, .oa = 2, .hanuman = 25, .jamvant = 7, .sugreev = 16, .lakshman = 16, .ram = 100},
     .reward = 35},
    {.id = "bali",
     .sheet = &sheets::bali,
     .scale = 0.7f,
     .deathSound = "audio/heyram_bali",
     .ramHitsToRelease = 1,
     .damage = {.na = 1, .oa = 1, .hanuman = 5, .jamvant = 3, .sugreev = 5, .lakshman = 6, .ram = 10},
     .reward = 100},
};

// wave, kind, how many in a row
// clang-format off
constexpr WaveRun waves[] = {
    {1, "1", 5}, {1, "2", 3},
    {2, "1", 1},
    {3, "1", 1}, {3, "2", 1},
    {4, "2", 1}, {4, "1", 1},
    {5, "1", 3},
    {6, "2", 3},
    {7, "3", 1},
    {8, "2", 1}, {8, "1", 1}, {8, "2", 1},
    {9, "3", 1}, {9, "1", 1},
    {10, "4", 1},
    {11, "3", 1}, {11, "2", 2}, {11, "1", 1},
    {12, "2", 2}, {12, "1", 1}, {12, "3", 1},
    {13, "3", 2}, {13, "4", 1}, {13, "1", 1},
    {14, "1", 1}, {14, "4", 1}, {14, "3", 1},
    {15, "2", 5}, {15, "3", 5}, {15, "4", 2},
    {16, "1", 5}, {16, "2", 5}, {16, "3", 2}, {16, "4", 1},
    {17, "1", 3}, {17, "2", 1}, {17, "3", 4}, {17, "4", 3},
    {18, "1", 5}, {18, "2", 5}, {18, "3", 2}, {18, "4", 1}, {18, "bali", 1},
};
// clang-format on

constexpr TowerKind towers[] = {
    {.name = "Arrow Plant",
     .type = TowerType::Arrow,
     .image = "ARROWTOWER",
     .range = 250,
     .shootingTime = 700,
     .cost = 50,
     .removeCost = 20,
     .text = &shopTexts::arrowPlant},
    {.name = "Fire Arrow Plant",
     .type = TowerType::OtherArrow,
     .image = "FIREARROWTOWER",
     .range = 300,
     .shootingTime = 600,
     .cost = 100,
     .removeCost = 50,
     .text = &shopTexts::fireArrowPlant},
    {.name = "Serpent Arrow Plant",
     .type = TowerType::OtherArrow,
     .image = "SERPENTARROWTOWER",
     .range = 300,
     .shootingTime = 600,
     .cost = 100,
     .removeCost = 50,
     .text = &shopTexts::serpentArrowPlant},
    {.name = "Water Arrow Plant",
     .type = TowerType::OtherArrow,
     .image = "WATERARROWTOWER",
     .range = 300,
     .shootingTime = 600,
     .cost = 100,
     .removeCost = 50,
     .text = &shopTexts::waterArrowPlant},
    {.name = "Hanuman",
     .type = TowerType::Hanuman,
     .sheet = &sheets::hanuman,
     .range = 150,
     .shootingTime = 1500,
     .cost = 500,
     .removeCost = 100,
     .text = &shopTexts::hanuman},
    {.name = "Jamvant",
     .type = TowerType::Jamvant,
     .sheet = &sheets::jamvant,
     .range = 150,
     .shootingTime = 1000,
     .cost = 300,
     .removeCost = 60,
     .text = &shopTexts::jamvant},
    {.name = "Sugreev",
     .type = TowerType::Sugreev,
     .sheet = &sheets::sugreev,
     .range = 150,
     .shootingTime = 1000,
     .cost = 400,
     .removeCost = 75,
     .text = &shopTexts::sugreev},
    {.name = "Lakshman",
     .type = TowerType::Lakshman,
     .sheet = &sheets::lakshman,
     .range = 150,
     .shootingTime = 1000,
     .cost = 400,
     .removeCost = 150,
     .text = &shopTexts::lakshman},
    {.name = "Ram",
     .type = TowerType::Ram,
     .sheet = &sheets::ram,
     .range = 150,
     .shootingTime = 2000,
     .cost = 600,
     .removeCost = 250,
     .text = &shopTexts::ram},
};

} // namespace

// The spans point at the tables above and copy nothing, so those tables must stay at namespace
// scope. Designated initialisers have to follow the order in which BattleLevelData declares its
// members, and a member left out takes its default, so this level has no fortress, no sea and no
// enemies that fire back. The 100 starting points buy two Arrow Plants or one of the other arrow
// plants.
const BattleLevelData level3{
    .level = 3,
    .scene = "scripts.level3.gameplaylevel3",
    .startPoints = 100,
    .escapeLimit = 15,
    .startHelp = "LEVEL3START",
    .waveStripWidth = 830,
    .lossStopsBattle = false,

    .layoutOrder = layoutOrder,
    .trees = trees,
    .freeLandTakesTowers = true,
    .blockImage = "assets/land_block.png",
    .blockAlpha = 1,
    .pathTile = "assets/level3/pathTile.png",
    .fieldCover = {.xScale = 1.5f, .yScale = 2, .alpha = 1},
    .field = {.x = 70, .y = -150, .scale = 0.89f},

    .paths = paths,

    .enemyKinds = enemyKinds,
    .targetFromStep = 0,

    .waves = waves,
    .iconFolder = "assets/level3/waveicons/",

    .towers = towers,
    .shopTopFollowsMargin = true,
    .tintShotsRed = true,
    .maxShot = 0,

    .overlayAlpha = 0.7f,
    .winPicture = "assets/shabari/level-3-winning-message.png",
    .losePicture = "assets/shabari/level-3-loosing-message.png",
    .unlocks = 4,
    .winLeadsTo = "scripts.level4.storyboard",

    .pause = {.blockerAlpha = 0.9f, .left = 330, .right = 620, .tipLevel = 0},
};

} // namespace velmora::battle
