// The levels' tables against the totals the level designs give: a slip in one row shows up here.

#include "battle/layout.hpp"
#include "battle/levels/levels.hpp"
#include "battle/levels/tower_sheets.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace velmora::battle {
namespace {

// Figures worked out from one level's runs, to hold against a row typed by hand in the test below.
// largestWave is a wave number as the runs give it, not an index, and stays 0 for a level with no
// runs.
struct WaveTotals {
    int waves = 0;
    int enemies = 0;
    int largest = 0;
    int largestWave = 0;
    std::map<std::string, int> byKind;
};

// Groups by wave number, since a wave may be spread over several runs. Runs of 3 and 2 in wave 1
// and one of 4 in wave 2 give 2 waves, 9 enemies and a largest wave of 5, which is wave 1.
WaveTotals totalsOf(const BattleLevelData& level)
{
    WaveTotals totals;
    std::map<int, int> sizes;
    for (const WaveRun& run : level.waves) {
        sizes[run.wave] += run.count;
        totals.byKind[std::string(run.kind)] += run.count;
        totals.enemies += run.count;
    }
    // This counts distinct wave numbers, so a gap in the numbering does not show here; the
    // numbering test below looks for that.
    totals.waves = static_cast<int>(sizes.size());
    for (auto [wave, size] : sizes)
        if (size > totals.largest)
            totals.largest = size, totals.largestWave = wave;
    return totals;
}

TEST(LevelData, WavesAddUpToTheirTotals)
{
    struct Expected {
        const BattleLevelData* level;
        int waves, enemies, largest, largestWave;
        std::map<std::string, int> byKind;
    };
    // In each row the kinds add up to the enemies: for level 3, 30 + 30 + 20 + 10 + 1 = 91.
    // Changing one run's count therefore means changing both the total and its kind, and perhaps
    // the largest wave too.
    const Expected expected[] = {
        {&level3, 18, 91, 14, 18, {{"1", 30}, {"2", 30}, {"3", 20}, {"4", 10}, {"bali", 1}}},
        {&level4,
         20,
         169,
         20,
         12,
         {{"1", 24}, {"2", 25}, {"3", 35}, {"4", 31}, {"5", 25}, {"6", 28}, {"7", 1}}},
        {&level5, 12, 83, 18, 12, {{"1", 9}, {"2", 21}, {"3", 9}, {"4", 18}, {"5", 13}, {"6", 12}, {"7", 1}}},
        {&level6,
         7,
         59,
         14,
         5,
         {{"1", 18},
          {"2", 7},
          {"3", 2},
          {"4", 5},
          {"5", 4},
          {"6", 7},
          {"7", 7},
          {"8", 7},
          {"9", 1},
          {"10", 1}}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.level->level);
        WaveTotals totals = totalsOf(*e.level);
        EXPECT_EQ(totals.waves, e.waves);
        EXPECT_EQ(totals.enemies, e.enemies);
        EXPECT_EQ(totals.largest, e.largest);
        EXPECT_EQ(totals.largestWave, e.largestWave);
        // Comparing maps compares their keys as well, so one kind swapped for another fails here
        // even when the total is unchanged.
        EXPECT_EQ(totals.byKind, e.byKind);
    }
}

TEST(LevelData, WavesAreNumberedInOrderAndNameOnlyTheirLevelsKinds)
{
    for (const BattleLevelData* level : battleLevels) {
        SCOPED_TRACE(level->level);
        int wave = 1;
        for (const WaveRun& run : level->waves) {
            // A run either goes on with the wave before it or opens the next one. After wave 4, a
            // 4 or a 5 passes, while a 6 (a gap) or a 3 (a step back) fails.
            EXPECT_TRUE(run.wave == wave || run.wave == wave + 1) << "wave " << run.wave;
            wave = run.wave;
            EXPECT_GT(run.count, 0);
            // Runs name their kinds by text, so the compiler cannot catch a misspelt id; this
            // lookup does.
            bool known =
                std::ranges::any_of(level->enemyKinds, [&](auto& kind) { return kind.id == run.kind; });
            EXPECT_TRUE(known) << run.kind;
        }
        for (const CounterFire& fire : level->counterFire)
            EXPECT_TRUE(
                std::ranges::any_of(level->enemyKinds, [&](auto& kind) { return kind.id == fire.kind; }));
    }
}

TEST(LevelData, EachBattleEndsWithItsBoss)
{
    // The last run stands for the end of the battle only because the runs are in wave order, which
    // the test above checks.
    EXPECT_EQ(level3.waves.back().kind, "bali");
    EXPECT_EQ(level4.waves.back().kind, "7");
    EXPECT_EQ(level5.waves.back().kind, "7");
    EXPECT_EQ(level6.waves.back().kind, "10");
    EXPECT_TRUE(level3.enemyKinds.back().isBoss());
    // Index 6 is the seventh row of the table, so reordering level 5's kinds would make this read
    // another enemy.
    EXPECT_EQ(level5.enemyKinds[6].ramHitsToRelease, 5);
    // Level 6's kind 7 wears the queen's sheet but is no boss.
    EXPECT_TRUE(std::ranges::none_of(level6.enemyKinds, [](auto& kind) { return kind.isBoss(); }));
}

TEST(LevelData, LayoutsEndWithTheirBlockCounts)
{
    struct Expected {
        const BattleLevelData* level;
        int writes, path, tree, towerBlock, nonBlock, free, placeable;
    };
    // Writes exceed the blocks they leave where a block is written twice. Level 4 makes 63 writes
    // but ends with 26 + 10 + 23 = 59 blocks. Level 6's 56 path writes are its four path lengths,
    // 11 + 15 + 19 + 11, and the shared last block 181 counts once, leaving 53. With the free
    // blocks each row comes to 361. Towers go on free blocks, except in level 4, where the 23
    // tower blocks take them.
    const Expected expected[] = {
        {&level3, 35 + 31, 35, 31, 0, 0, 295, 295},
        {&level4, 26 + 27 + 10, 26, 10, 23, 0, 302, 23},
        {&level5, 80 + 46, 46, 0, 0, 77, 238, 238},
        {&level6, 59 + 56, 53, 0, 0, 59, 249, 249},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.level->level);
        Layout layout(*e.level);
        EXPECT_EQ(static_cast<int>(layout.writes().size()), e.writes);
        EXPECT_EQ(layout.count(TileKind::Path), e.path);
        EXPECT_EQ(layout.count(TileKind::Tree), e.tree);
        EXPECT_EQ(layout.count(TileKind::TowerBlock), e.towerBlock);
        EXPECT_EQ(layout.count(TileKind::NonBlock), e.nonBlock);
        // An empty kind stands for blocks that none of the lists claimed.
        EXPECT_EQ(layout.count(std::nullopt), e.free);
        EXPECT_EQ(layout.towerPlaces(), e.placeable);
    }
    // Blocks in two lists end with the later kind.
    Layout sea(level4);
    // These four turn 27 written tower blocks into the 23 counted above.
    for (int block : {135, 136, 174, 188})
        EXPECT_EQ(sea.kindOf(block), TileKind::Tree) << block;
    Layout shore(level5);
    // These three turn 80 written non-blocks into the 77 counted above.
    for (int block : {120, 184, 337})
        EXPECT_EQ(shore.kindOf(block), TileKind::Path) << block;
}

TEST(LevelData, PathsRunBetweenNeighboursFromEdgeToBase)
{
    struct Expected {
        const BattleLevelData* level;
        std::vector<std::array<int, 3>> paths; // length, first, last
    };
    const Expected expected[] = {
        {&level3, {{35, 333, 49}}},
        {&level4, {{26, 273, 8}}},
        {&level5, {{24, 292, 25}, {22, 356, 89}}},
        {&level6, {{11, 253, 181}, {15, 301, 181}, {19, 59, 181}, {11, 129, 181}}},
    };
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.level->level);
        // The loop below indexes both lists with the same i, so a missing path has to stop the
        // test here.
        ASSERT_EQ(e.level->paths.size(), e.paths.size());
        for (std::size_t i = 0; i < e.paths.size(); ++i) {
            auto blocks = e.level->paths[i].blocks;
            EXPECT_EQ(static_cast<int>(blocks.size()), e.paths[i][0]);
            EXPECT_EQ(blocks.front(), e.paths[i][1]);
            EXPECT_EQ(blocks.back(), e.paths[i][2]);
            for (std::size_t k = 1; k < blocks.size(); ++k) {
                int step = std::abs(blocks[k] - blocks[k - 1]);
                // Neighbours in a row differ by 1 and neighbours in a column by gridSide, so a
                // skipped block or a diagonal step fails.
                EXPECT_TRUE(step == 1 || step == gridSide) << blocks[k - 1] << " to " << blocks[k];
            }
        }
    }
}

TEST(LevelData, ShopsListPlantsAndMachinesThenTheFiveHeroes)
{
    const std::pair<const BattleLevelData*, int> machines[] = {
        {&level3, 4}, {&level4, 5}, {&level5, 6}, {&level6, 7}};
    for (auto [level, count] : machines) {
        SCOPED_TRACE(level->level);
        // The loops below index up to count + 4, so a wrong size must end the test before they
        // run.
        ASSERT_EQ(static_cast<int>(level->towers.size()), count + 5);
        for (int i = 0; i < count; ++i)
            EXPECT_FALSE(isHero(level->towers[i].type));
        const TowerType heroes[] = {TowerType::Hanuman, TowerType::Jamvant, TowerType::Sugreev,
                                    TowerType::Lakshman, TowerType::Ram};
        // The order counts as well as the presence: the heroes fill the last five rows in this
        // sequence.
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(level->towers[count + i].type, heroes[i]);
        for (const TowerKind& kind : level->towers) {
            // Together with the next check this gives each row exactly one kind of picture:
            // throwers a sheet and no image, the others an image and no sheet.
            EXPECT_EQ(kind.sheet != nullptr, isThrower(kind.type)) << kind.name;
            EXPECT_EQ(kind.image.empty(), isThrower(kind.type)) << kind.name;
            // Both sides are truth values, so a price in a level without upgrades fails just as a
            // missing price does in a level with them.
            EXPECT_EQ(kind.upgradeCost1 > 0, level->upgrades()) << kind.name;
        }
    }
}

TEST(LevelData, SheetsHoldEveryFrameTheirSequencesPlay)
{
    auto check = [](const SheetData& sheet, const Facings& facings, std::span<const NamedRun> aims) {
        SCOPED_TRACE(std::string(sheet.path));
        // The grid may have spare cells after the last frame, but never fewer cells than frames.
        EXPECT_EQ(sheet.columns() * sheet.rows() >= sheet.frames, true);
        // Frames count from 1 and a run includes its last one, so a run may end on sheet.frames
        // itself.
        for (FrameRun run : {facings.rlu, facings.lru, facings.lrd, facings.rld}) {
            EXPECT_GE(run.first, 1);
            EXPECT_LE(run.last, sheet.frames);
            EXPECT_LE(run.first, run.last);
        }
        for (const NamedRun& aim : aims)
            EXPECT_LE(aim.frames.last, sheet.frames);
        SheetData clamped = sheet.clamped();
        // The small allowance absorbs rounding, as a height divided by its rows and multiplied
        // back may come out slightly above the original.
        EXPECT_LE(clamped.frameHeight * clamped.rows(), sheet.contentHeight + 1e-3f);
        EXPECT_LE(clamped.frameWidth * clamped.columns(), sheet.contentWidth + 1e-3f);
    };
    for (const BattleLevelData* level : battleLevels) {
        // An enemy's sheet is used without a null check, so each kind must have one; towers may
        // lack one and are skipped below.
        for (const EnemyKind& kind : level->enemyKinds)
            check(kind.sheet->sheet, kind.sheet->facings, {});
        for (const TowerKind& kind : level->towers)
            if (kind.sheet)
                check(kind.sheet->sheet, kind.sheet->facings, kind.sheet->aims);
    }
    // Lakshman's last row would end a unit below his picture.
    EXPECT_GT(sheets::lakshman.sheet.frameHeight * 7, 786);
    // Clamping shares the picture's height among the seven rows, about 112.29 units each.
    EXPECT_FLOAT_EQ(sheets::lakshman.sheet.clamped().frameHeight, 786.0f / 7);
}

} // namespace
} // namespace velmora::battle
