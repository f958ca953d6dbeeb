/*
 * Holds the starting contents of a new saved game as constant tables and hands them out as views.
 * The tables are tied together by spelling: a name in one list is often repeated in another, and
 * other classes find their rows by it. Nothing here touches the database. The views point at
 * static data, so they stay valid for the whole run and need no copying.
 */
#include "save/seed_data.hpp"

#include <array>

namespace velmora::save {

namespace {

using namespace std::string_view_literals;

// Each entry has a name and five numbers, as many values as FIELDS has columns after id. They are
// given by position, so swapping two numbers still compiles. The list goes beyond what grows in a
// field: HORSE, BLANKET, UTENSIL and MILKBOTTLE have entries too, and UTENSIL is 0 in all but its
// last number. Code that uses these numbers has to accept zeros.
constexpr std::array fieldRows{
    FieldSeed{"WHEAT", 60, 30, 10, 10, 40},        FieldSeed{"CORN", 60, 30, 20, 30, 60},
    FieldSeed{"SUGARCANE", 60, 30, 20, 30, 60},    FieldSeed{"CARROT", 60, 30, 10, 30, 60},
    FieldSeed{"MILLET", 120, 30, 20, 40, 80},      FieldSeed{"POMEGRANATE", 120, 30, 50, 60, 120},
    FieldSeed{"BANANA", 120, 30, 10, 30, 60},      FieldSeed{"CHERRY", 120, 30, 30, 40, 80},
    FieldSeed{"BLACKBERRY", 120, 30, 50, 60, 120}, FieldSeed{"HORSE", 120, 30, 50, 60, 600},
    FieldSeed{"BLANKET", 300, 30, 50, 60, 20},     FieldSeed{"UTENSIL", 0, 0, 0, 0, 20},
    FieldSeed{"MILKBOTTLE", 120, 0, 0, 0, 10},     FieldSeed{"MANGO", 60, 30, 10, 10, 40},
    FieldSeed{"POTATO", 60, 30, 10, 10, 40},       FieldSeed{"STRAWBERRY", 60, 30, 10, 10, 40},
    FieldSeed{"PUMPKIN", 60, 30, 10, 10, 40},
};

// The player starts with ten wheat seeds and ten corn seeds and nothing else.
constexpr std::array crops{
    StoreSeed{"WHEAT", 0, 10},       StoreSeed{"WHEAT SEEDS", 10, 10}, StoreSeed{"CORN", 0, 20},
    StoreSeed{"CORN SEEDS", 10, 20}, StoreSeed{"SUGARCANE", 0, 20},    StoreSeed{"SUGARCANE PLANT", 0, 20},
    StoreSeed{"MILLET", 0, 20},      StoreSeed{"MILLET SEEDS", 0, 20}, StoreSeed{"HAY", 0, 10},
};
// The harvest goes by the bare name and what is planted by the name with PLANT after it, both at
// the same last value, such as 30 for CHERRY and CHERRY PLANT. The crops list mixes endings, with
// WHEAT SEEDS but SUGARCANE PLANT, so the ending cannot be worked out from the shelf.
constexpr std::array fruits{
    StoreSeed{"POMEGRANATE", 0, 50}, StoreSeed{"POMEGRANATE PLANT", 0, 50},
    StoreSeed{"BANANA", 0, 10},      StoreSeed{"BANANA PLANT", 0, 10},
    StoreSeed{"CHERRY", 0, 30},      StoreSeed{"CHERRY PLANT", 0, 30},
    StoreSeed{"BLACKBERRY", 0, 50},  StoreSeed{"BLACKBERRY PLANT", 0, 50},
    StoreSeed{"STRAWBERRY", 0, 50},  StoreSeed{"STRAWBERRY PLANT", 0, 50},
    StoreSeed{"MANGO", 0, 50},       StoreSeed{"MANGO PLANT", 0, 50},
};
// Animals have a single entry each, with no SEEDS or PLANT partner.
constexpr std::array animals{
    StoreSeed{"HORSE", 0, 500},
    StoreSeed{"PONY", 0, 500},
    StoreSeed{"SHEEP", 0, 100},
    StoreSeed{"COW", 0, 200},
};
// POTATO is paired with SEEDS while CARROT and PUMPKIN are paired with PLANT, so the ending has to
// be chosen per item here too.
constexpr std::array veggies{
    StoreSeed{"CARROT", 0, 10},        StoreSeed{"CARROT PLANT", 0, 10}, StoreSeed{"PUMPKIN", 0, 10},
    StoreSeed{"PUMPKIN PLANT", 0, 10}, StoreSeed{"POTATO", 0, 10},       StoreSeed{"POTATO SEEDS", 0, 10},
};
// Holds buildings, tools, goods and arrows together, all starting at a count of 0. The four arrow
// plants and CARTPLANT are spelled the same in plantNames, workshopBlocks and helpNames, and the
// three farms the same in buildingBlocks, so a rename has to be made in each of them.
constexpr std::array others{
    StoreSeed{"HORSEFARM", 0, 100},
    StoreSeed{"SHEEPFARM", 0, 100},
    StoreSeed{"COWFARM", 0, 100},
    StoreSeed{"FIELD", 0, 100},
    StoreSeed{"AXE", 0, 100},
    StoreSeed{"CROPCART", 0, 100},
    StoreSeed{"POTTERYPLANT", 0, 1000},
    StoreSeed{"BUCKET", 0, 100},
    StoreSeed{"MILKBOTTLE", 0, 100},
    StoreSeed{"UTENSIL", 0, 100},
    StoreSeed{"BLANKET", 0, 100},
    StoreSeed{"TRIBALGUARD", 0, 1000},
    StoreSeed{"WOOD", 0, 100},
    StoreSeed{"CARTPLANT", 0, 5000},
    StoreSeed{"ARROWPLANT", 0, 2000},
    StoreSeed{"WATERARROWPLANT", 0, 3000},
    StoreSeed{"SERPENTARROWPLANT", 0, 3000},
    StoreSeed{"FIREARROWPLANT", 0, 3000},
    StoreSeed{"ARROWS", 0, 100},
    StoreSeed{"WATERARROWS", 0, 100},
    StoreSeed{"SERPENTARROWS", 0, 100},
    StoreSeed{"FIREARROWS", 0, 100},
};

// Veggies stand before Animals here, unlike in the Shelf enum. Find a shelf by the value in its
// entry, never by using the enum as an index: position 2 holds Veggies, while Shelf::Animals has
// the value 2.
const std::array shelfRows{
    ShelfSeed{Shelf::Crops, crops},     ShelfSeed{Shelf::Fruits, fruits}, ShelfSeed{Shelf::Veggies, veggies},
    ShelfSeed{Shelf::Animals, animals}, ShelfSeed{Shelf::Others, others},
};

// Plants only ever updates rows by name and never inserts one. A plant left out of this list would
// therefore read as idle and never fed, and its updates would match no row.
constexpr std::array plantNames{"ARROWPLANT"sv, "WATERARROWPLANT"sv, "SERPENTARROWPLANT"sv,
                                "FIREARROWPLANT"sv, "CARTPLANT"sv};

// LEVEL1WIN is the topic SavedGame::settleFarmLevel asks for when it decides whether a farm level
// of 2 was really won. Renaming it here alone would cut that check off from its row.
constexpr std::array helpNames{
    "SHABARI"sv,           "POTTERYPLANT"sv,   "BEAR"sv,        "CARTPLANT"sv,   "WATERARROWPLANT"sv,
    "SERPENTARROWPLANT"sv, "FIREARROWPLANT"sv, "ARROWPLANT"sv,  "LEVEL1GOAL"sv,  "LEVEL1WIN"sv,
    "LEVEL2WIN"sv,         "LEVEL2GOAL"sv,     "HANUMAN"sv,     "SUGREEV"sv,     "JAMBAVANT"sv,
    "LEVEL3START"sv,       "LEVEL4START"sv,    "LEVEL5START"sv, "LEVEL6START"sv,
};

// The four corn fields form a square of two by two: 253 and 254, then 283 and 284, which lie 30
// further on. The farms are spaced four numbers apart, at 500, 504 and 508. No block number here
// appears again in workshopBlocks or berryBlocks, so none of these lists overwrites another,
// whichever is applied first.
constexpr std::array buildingBlocks{
    BlockSeed{283, BlockType::Field, "CORN", BlockState::On, true},
    BlockSeed{284, BlockType::Field, "CORN", BlockState::On, true},
    BlockSeed{253, BlockType::Field, "CORN", BlockState::On, true},
    BlockSeed{254, BlockType::Field, "CORN", BlockState::On, true},
    BlockSeed{289, BlockType::Hut, "HUT", BlockState::Off, false},
    BlockSeed{500, BlockType::Farm, "COWFARM", BlockState::On, false},
    BlockSeed{504, BlockType::Farm, "HORSEFARM", BlockState::On, false},
    BlockSeed{508, BlockType::Farm, "SHEEPFARM", BlockState::On, false},
};

// The plants start Off, which by the BlockState rule means not yet bought, and this agrees with
// their count of 0 in the store. The cave is the one entry that starts On.
constexpr std::array workshopBlocks{
    BlockSeed{163, BlockType::PotteryPlant, "", BlockState::Off, true},
    BlockSeed{69, BlockType::Plant, "WATERARROWPLANT", BlockState::Off, true},
    BlockSeed{66, BlockType::Plant, "SERPENTARROWPLANT", BlockState::Off, true},
    BlockSeed{189, BlockType::Plant, "FIREARROWPLANT", BlockState::Off, true},
    BlockSeed{186, BlockType::Plant, "ARROWPLANT", BlockState::Off, true},
    BlockSeed{43, BlockType::Plant, "CARTPLANT", BlockState::Off, true},
    BlockSeed{452, BlockType::Cave, "CAVE", BlockState::On, false},
};

constexpr std::array treeRuns{
    TreeRun{1, 1, 9},    TreeRun{1, 17, 30},  TreeRun{2, 1, 3},    TreeRun{2, 18, 18},  TreeRun{2, 20, 22},
    TreeRun{2, 24, 26},  TreeRun{2, 28, 30},  TreeRun{3, 1, 3},    TreeRun{3, 17, 17},  TreeRun{3, 19, 21},
    TreeRun{3, 23, 23},  TreeRun{3, 25, 27},  TreeRun{3, 29, 29},  TreeRun{4, 1, 3},    TreeRun{4, 18, 20},
    TreeRun{4, 22, 26},  TreeRun{4, 28, 28},  TreeRun{4, 30, 30},  TreeRun{5, 1, 2},    TreeRun{5, 17, 17},
    TreeRun{5, 19, 21},  TreeRun{5, 23, 27},  TreeRun{5, 29, 29},  TreeRun{6, 1, 1},    TreeRun{6, 3, 3},
    TreeRun{6, 18, 20},  TreeRun{6, 22, 24},  TreeRun{6, 26, 28},  TreeRun{6, 30, 30},  TreeRun{7, 1, 2},
    TreeRun{7, 17, 17},  TreeRun{7, 19, 21},  TreeRun{7, 23, 25},  TreeRun{7, 27, 27},  TreeRun{7, 29, 29},
    TreeRun{8, 1, 1},    TreeRun{8, 3, 3},    TreeRun{8, 11, 14},  TreeRun{8, 23, 23},  TreeRun{8, 25, 25},
    TreeRun{8, 28, 28},  TreeRun{8, 30, 30},  TreeRun{9, 1, 1},    TreeRun{9, 4, 4},    TreeRun{9, 6, 6},
    TreeRun{9, 11, 12},  TreeRun{9, 29, 30},  TreeRun{10, 1, 1},   TreeRun{10, 3, 3},   TreeRun{10, 5, 6},
    TreeRun{10, 8, 8},   TreeRun{10, 11, 12}, TreeRun{10, 27, 28}, TreeRun{10, 30, 30}, TreeRun{11, 1, 1},
    TreeRun{11, 3, 4},   TreeRun{11, 7, 7},   TreeRun{11, 10, 13}, TreeRun{11, 29, 29}, TreeRun{12, 1, 13},
    TreeRun{12, 28, 28}, TreeRun{12, 30, 30}, TreeRun{16, 14, 14}, TreeRun{17, 4, 10},  TreeRun{17, 14, 14},
    TreeRun{18, 6, 14},  TreeRun{19, 1, 3},   TreeRun{19, 5, 7},   TreeRun{19, 10, 10}, TreeRun{19, 14, 14},
    TreeRun{20, 1, 1},   TreeRun{20, 3, 3},   TreeRun{20, 5, 14},  TreeRun{20, 17, 26}, TreeRun{20, 28, 28},
    TreeRun{21, 2, 2},   TreeRun{21, 4, 4},   TreeRun{21, 6, 11},  TreeRun{21, 14, 14}, TreeRun{21, 17, 17},
    TreeRun{21, 19, 19}, TreeRun{21, 21, 22}, TreeRun{22, 1, 1},   TreeRun{22, 3, 14},  TreeRun{22, 18, 18},
    TreeRun{22, 20, 20}, TreeRun{22, 22, 22}, TreeRun{22, 24, 25}, TreeRun{22, 27, 27}, TreeRun{22, 30, 30},
    TreeRun{23, 1, 5},   TreeRun{23, 7, 14},  TreeRun{23, 17, 18}, TreeRun{23, 20, 20}, TreeRun{23, 22, 22},
    TreeRun{23, 24, 24}, TreeRun{23, 26, 28}, TreeRun{23, 30, 30}, TreeRun{24, 1, 1},   TreeRun{24, 3, 8},
    TreeRun{24, 10, 14}, TreeRun{24, 18, 18}, TreeRun{24, 20, 20}, TreeRun{24, 22, 22}, TreeRun{24, 24, 24},
    TreeRun{24, 26, 26}, TreeRun{24, 28, 28}, TreeRun{24, 30, 30}, TreeRun{25, 1, 3},   TreeRun{25, 5, 5},
    TreeRun{25, 7, 14},  TreeRun{25, 17, 19}, TreeRun{25, 21, 21}, TreeRun{25, 23, 23}, TreeRun{25, 25, 25},
    TreeRun{25, 27, 28}, TreeRun{25, 30, 30}, TreeRun{26, 1, 9},   TreeRun{26, 11, 12}, TreeRun{26, 14, 14},
    TreeRun{26, 18, 19}, TreeRun{26, 21, 24}, TreeRun{26, 26, 26}, TreeRun{26, 29, 29}, TreeRun{27, 1, 1},
    TreeRun{27, 3, 6},   TreeRun{27, 8, 8},   TreeRun{27, 10, 14}, TreeRun{27, 17, 19}, TreeRun{27, 21, 21},
    TreeRun{27, 23, 26}, TreeRun{27, 28, 28}, TreeRun{27, 30, 30}, TreeRun{28, 1, 3},   TreeRun{28, 5, 9},
    TreeRun{28, 13, 14}, TreeRun{28, 18, 18}, TreeRun{28, 21, 21}, TreeRun{28, 23, 23}, TreeRun{28, 25, 26},
    TreeRun{28, 28, 28}, TreeRun{28, 30, 30}, TreeRun{29, 1, 4},   TreeRun{29, 7, 7},   TreeRun{29, 9, 9},
    TreeRun{29, 11, 14}, TreeRun{29, 17, 17}, TreeRun{29, 19, 20}, TreeRun{29, 23, 23}, TreeRun{29, 25, 25},
    TreeRun{29, 28, 28}, TreeRun{30, 1, 3},   TreeRun{30, 5, 6},   TreeRun{30, 8, 8},   TreeRun{30, 10, 10},
    TreeRun{30, 12, 12}, TreeRun{30, 14, 14}, TreeRun{30, 18, 18}, TreeRun{30, 20, 20}, TreeRun{30, 23, 27},
};

// A square of four by four blocks: each group of four consecutive numbers starts 30 after the one
// before, as in 263, 293, 323 and 353.
constexpr std::array berryBlocks{263, 264, 265, 266, 293, 294, 295, 296,
                                 323, 324, 325, 326, 353, 354, 355, 356};

} // namespace

std::span<const FieldSeed> SeedData::fields()
{
    return fieldRows;
}

// Yields the shelves in the order of shelfRows, so a caller should read the shelf from each entry.
std::span<const ShelfSeed> SeedData::shelves()
{
    return shelfRows;
}

std::span<const std::string_view> SeedData::plants()
{
    return plantNames;
}

std::span<const std::string_view> SeedData::helpTopics()
{
    return helpNames;
}

std::span<const BlockSeed> SeedData::buildings()
{
    return buildingBlocks;
}

std::span<const BlockSeed> SeedData::workshops()
{
    return workshopBlocks;
}

// Gives places only. The picture of each tree is not part of this data; SaveOptions::pick is the
// source of the random choice.
std::span<const TreeRun> SeedData::trees()
{
    return treeRuns;
}

// Gives bare block numbers, unlike the BlockSeed lists, so the type, name and state of a bush have
// to come from the caller.
std::span<const int> SeedData::berryBushes()
{
    return berryBlocks;
}

} // namespace velmora::save
