// The battles as the player meets them: entered, played by taps and drags, won and lost.

#include "battle_scene_fixture.hpp"
#include "engine/display.hpp"
#include "engine/image.hpp"
#include "shell/game.hpp"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>

namespace velmora::battle {
namespace {

using testing::BattleSceneFixture;

// Runs the battle on, in game time, until it ends or the time is up.
Battle::Status playOut(BattleSceneFixture& fixture, double maxMs,
                       const std::function<void()>& everyFewSeconds = {})
{
    for (double waited = 0; waited < maxMs; waited += 2000) {
        if (!fixture.scene() || fixture.battle().status() != Battle::Status::Playing)
            break;
        if (everyFewSeconds)
            everyFewSeconds();
        fixture.advance(2000);
    }
    return fixture.scene() ? fixture.battle().status() : Battle::Status::Playing;
}

TEST(BattleScene, EachBattleIsLostUndefended)
{
    for (const BattleLevelData* level : battleLevels) {
        SCOPED_TRACE(level->level);
        BattleSceneFixture fixture;
        fixture.enter(*level);
        fixture.closeStartHelp();
        EXPECT_EQ(playOut(fixture, 30 * 60 * 1000), Battle::Status::Lost);
        EXPECT_GE(fixture.battle().escapes(), 1);
    }
}

TEST(BattleScene, EachBattleIsWonByTapsAndDrags)
{
    for (const BattleLevelData* level : battleLevels) {
        SCOPED_TRACE(level->level);
        BattleSceneFixture fixture;
        fixture.enter(*level);
        fixture.closeStartHelp();
        Battle::Status end = playOut(fixture, 60 * 60 * 1000, [&] { fixture.player().defend(); });
        ASSERT_NE(fixture.scene(), nullptr);
        EXPECT_EQ(end, Battle::Status::Won) << "wave " << fixture.battle().wavesStarted();
    }
}

TEST(BattleScene, TheHudsBoxesTakeNoTapsAndItsButtonsKeepTheirs)
{
    BattleSceneFixture fixture;
    fixture.enter(level4);
    fixture.closeStartHelp();
    // Block 64, one of the sea's few tower blocks, lies under the points box.
    fixture.tap({690, 40});
    fixture.advance(50);
    EXPECT_EQ(fixture.battle().menus().open(), TowerMenus::Open::Shop);
    EXPECT_EQ(fixture.battle().menus().tile(), 64);
    fixture.tap({690, 40});
    fixture.advance(50);

    // The pause button takes its click: the popup opens and nothing beneath it hears of it.
    fixture.tap({80, 70});
    fixture.advance(50);
    EXPECT_TRUE(fixture.battle().paused());
    EXPECT_EQ(fixture.battle().menus().open(), TowerMenus::Open::None);
}

TEST(BattleScene, APopupOverTheLowestTowerKeepsItsUpgradeOnTheScreen)
{
    for (const BattleLevelData* level : {&level4, &level5, &level6}) {
        SCOPED_TRACE(level->level);
        BattleSceneFixture fixture;
        fixture.enter(*level);
        fixture.closeStartHelp();
        // The lowest block that takes a tower and shows clear of the shop, the goals button and the edge.
        int lowest = 0;
        for (int block = 1; block <= blockCount; ++block) {
            Point at = fixture.screenOf(block);
            bool clear = at.x > 320 && at.x < 800 && at.y < 500;
            if (fixture.battle().layout().takesTowers(block) && clear &&
                (!lowest || at.y > fixture.screenOf(lowest).y))
                lowest = block;
        }
        ASSERT_TRUE(fixture.buyByTaps(lowest, TowerType::Arrow));
        Tower& tower = *fixture.battle().towers().back();
        ASSERT_TRUE(fixture.upgradeByTaps(tower));
        EXPECT_EQ(tower.upgradeLevel, 2);

        // Open again: the second upgrade is offered wholly on the screen.
        const FieldPlacement& field = level->field;
        Place body = tower.position();
        fixture.advance(50);
        fixture.tap({field.x + field.scale * body.x, field.y + field.scale * body.y});
        fixture.advance(50);
        std::optional<Point> button = fixture.upgradeButton();
        ASSERT_TRUE(button);
        EXPECT_LE(button->y + 32, 540);
    }
}

TEST(BattleScene, UnderATallMarginTheShopsFirstRowStaysOnItsParchment)
{
    // The sidebar stretches over the margins, its wooden head with it; the list begins at the parchment and
    // its first row keeps clear of the head (its icon reaches 28 above the row), whichever way the level
    // sets its rows.
    struct Case {
        const BattleLevelData& level;
        float margin;
        float firstRowY; // on the screen
    };
    for (Case c : {Case{level3, 0, 100}, Case{level4, 0, 100}, Case{level3, 30, 68.22f},
                   Case{level3, 90, 20.67f}, Case{level4, 90, 20.67f}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level.level << " under a margin of " << c.margin);
        BattleSceneFixture fixture;
        fixture.game().engine().display().setScreen(Box{0, -c.margin, 960, 540 + c.margin}, 1);
        fixture.enter(c.level);
        fixture.closeStartHelp();
        fixture.tap(fixture.screenOf(c.level.towerBlocks.empty() ? 200 : 203));
        fixture.advance(50);
        std::optional<Point> button = fixture.buyButtonOf(c.level.towers.front());
        ASSERT_TRUE(button);
        EXPECT_NEAR(button->y, c.firstRowY, 0.01);
        fixture.tap(*button);
        EXPECT_EQ(fixture.battle().towers().size(), 1u);
    }
}

TEST(BattleScene, AShopRowsLongWordsPushTheNextRowDown)
{
    // Lines of the shop's words are 22 high: the plants' five lines fit in the 190 between rows, the
    // machines' six and seven and the longest heroes' eight would run into the next row's icon.
    const TowerKind& plant = level6.towers[0];
    const TowerKind& machine = level6.towers[4];
    const TowerKind& hero = level6.towers[7];
    struct Case {
        const TowerKind& above;
        const TowerKind& below;
        float words;
        float spacing;
    };
    for (Case c : {Case{plant, plant, 110, 190}, Case{machine, machine, 132, 212},
                   Case{machine, hero, 154, 234}, Case{hero, hero, 132, 240}, Case{hero, hero, 176, 256}}) {
        SCOPED_TRACE(::testing::Message() << c.above.name << " over " << c.below.name);
        EXPECT_FLOAT_EQ(shopRowSpacing(c.above, c.below, c.words), c.spacing);
    }
}

TEST(BattleScene, ABuyClickBuysAndReachesNoBlockBeneathTheShop)
{
    BattleSceneFixture fixture;
    fixture.enter(level3);
    fixture.closeStartHelp();
    const Point buyButton{8 + 230, 50 + 50 + 2 * 190}; // the Serpent Arrow Plant's, in the shop's third row
    fixture.tap(buyButton);
    ASSERT_EQ(fixture.battle().menus().open(), TowerMenus::Open::Shop) << "free land lies beneath the button";
    fixture.tap(fixture.screenOf(200)); // closes it
    ASSERT_EQ(fixture.battle().menus().open(), TowerMenus::Open::None);
    fixture.tap(fixture.screenOf(200));
    ASSERT_EQ(fixture.battle().menus().open(), TowerMenus::Open::Shop);
    fixture.tap(buyButton);
    EXPECT_EQ(fixture.battle().towers().size(), 1u);
    // A click that also reached a block would have closed the shop at once instead of after its moment.
    EXPECT_EQ(fixture.battle().menus().open(), TowerMenus::Open::Shop);
    fixture.advance(40);
    EXPECT_EQ(fixture.battle().menus().open(), TowerMenus::Open::None);
}

TEST(BattleScene, ASuspendPausesTheBattleBehindItsPausePopup)
{
    BattleSceneFixture fixture;
    fixture.enter(level5);
    fixture.closeStartHelp();
    fixture.advance(3000);
    fixture.headless().suspend();
    fixture.headless().resume();
    fixture.advance(5000);
    EXPECT_TRUE(fixture.battle().paused());
    std::size_t spawned = fixture.battle().everyEnemy().size();
    fixture.advance(5000);
    EXPECT_EQ(fixture.battle().everyEnemy().size(), spawned);
    // Resume, at the popup's left column.
    fixture.tap({100 + 0.8f * level5.pause.left, 50 + 0.8f * 240});
    fixture.advance(100);
    EXPECT_FALSE(fixture.battle().paused());
}

TEST(BattleScene, WinningTheFirstBattleOpensTheNextAsTheOverlayOpens)
{
    BattleSceneFixture fixture;
    fixture.enter(level3);
    fixture.closeStartHelp();
    ASSERT_FALSE(fixture.game().db().levels().canPlay(4));
    for (int i = 0; i < 2000 && fixture.battle().status() == Battle::Status::Playing; ++i) {
        auto listed = fixture.battle().enemies();
        for (Enemy* enemy : listed)
            for (int hit = 0; hit < 20 && enemy->alive(); ++hit)
                fixture.battle().shootEnemy(*enemy, TowerType::Ram);
        fixture.advance(500);
    }
    ASSERT_EQ(fixture.battle().status(), Battle::Status::Won);
    EXPECT_TRUE(fixture.game().db().levels().canPlay(4)); // before any tap on the overlay
    // The 91 fallen leave nothing behind that a frame would visit or a timer would wake.
    fixture.advance(1000);
    int drawn = 0;
    std::function<void(DisplayObject&)> count = [&](DisplayObject& object) {
        ++drawn;
        if (auto* group = dynamic_cast<Group*>(&object))
            for (std::size_t i = 0; i < group->numChildren(); ++i)
                count(group->child(i));
    };
    count(*fixture.scene()->group());
    EXPECT_LT(drawn, 361 * 3 + 100);
    EXPECT_LT(fixture.headless().engine().scheduler().size(), 20u);
    fixture.tap({480, 270});
    fixture.advance(1000);
    EXPECT_EQ(fixture.headless().stagero().getCurrScene(), "scripts.level4.storyboard");
}

TEST(BattleScene, AWinWhoseUnlockIsNotSavedLeadsOnOnlyOnceItIs)
{
    for (const bool mendedBeforeTheTap : {false, true}) {
        SCOPED_TRACE(mendedBeforeTheTap);
        BattleSceneFixture fixture;
        fixture.enter(level3);
        fixture.closeStartHelp();
        const std::string file = fixture.game().db().file().string();
        auto moveLevels = [&](const char* from, const char* to) {
            SQLite::Database raw(file, SQLite::OPEN_READWRITE);
            raw.exec(std::string("ALTER TABLE ") + from + " RENAME TO " + to);
        };
        // The level locks are gone from under the game, as in a damaged file.
        moveLevels("LEVELS", "LEVELS_AWAY");
        for (int i = 0; i < 2000 && fixture.battle().status() == Battle::Status::Playing; ++i) {
            for (Enemy* enemy : fixture.battle().enemies())
                for (int hit = 0; hit < 20 && enemy->alive(); ++hit)
                    fixture.battle().shootEnemy(*enemy, TowerType::Ram);
            fixture.advance(500);
        }
        ASSERT_EQ(fixture.battle().status(), Battle::Status::Won);
        ASSERT_TRUE(fixture.game().engine().alerts().top());
        fixture.headless().answerAlert(1);
        if (mendedBeforeTheTap)
            moveLevels("LEVELS_AWAY", "LEVELS");
        fixture.tap({480, 270});
        if (!mendedBeforeTheTap) {
            ASSERT_TRUE(fixture.game().engine().alerts().top()) << "the second try is told too";
            fixture.headless().answerAlert(1);
        }
        fixture.advance(1000);
        EXPECT_EQ(fixture.headless().stagero().getCurrScene(),
                  mendedBeforeTheTap ? "scripts.level4.storyboard" : "scripts.menu");
        EXPECT_EQ(fixture.game().db().levels().canPlay(4), mendedBeforeTheTap);
    }
}

TEST(BattleScene, TheEnemiesSheetsStayNamedFromTheStartSoAChangeOfSceneKeepsThemMade)
{
    BattleSceneFixture fixture;
    fixture.enter(level4);
    // What the change of scene keeps is what some object of the tree names, seen or not.
    std::set<std::string> named;
    fixture.game().engine().display().forEachObject([&](const DisplayObject& object) {
        if (auto* image = dynamic_cast<const Image*>(&object))
            named.insert(image->path());
    });
    for (const EnemyKind& kind : level4.enemyKinds) {
        if (!kind.sheet)
            continue;
        EXPECT_TRUE(named.contains(std::string(kind.sheet->sheet.path))) << kind.sheet->sheet.path;
    }
}

TEST(BattleScene, TheLayoutIsSavedWhole)
{
    BattleSceneFixture fixture;
    fixture.enter(level5);
    auto blocks = fixture.game().db().battleMap(5).blocks();
    Layout layout(level5);
    int path = 0;
    int closed = 0;
    for (const save::Block& block : blocks) {
        path += block.type == save::BlockType::Path;
        closed += block.type == save::BlockType::NonBlock;
        EXPECT_EQ(block.type == save::BlockType::Path, layout.kindOf(block.blockNo) == TileKind::Path);
        EXPECT_EQ(block.type == save::BlockType::NonBlock,
                  layout.kindOf(block.blockNo) == TileKind::NonBlock);
    }
    EXPECT_EQ(path, 46);
    EXPECT_EQ(closed, 77);
}

} // namespace
} // namespace velmora::battle
