// Towers: the shop and the popup, placement, targeting, sale and upgrades.

#include "battle_fixture.hpp"

#include <algorithm>
#include <gtest/gtest.h>

namespace velmora::battle {
namespace {

using testing::BattleFixture;

// Gives the shop's row for a type, as a reference into the level's own table. The type must be
// sold in that level: the search result is used without checking for the end.
const TowerKind& row(const BattleLevelData& level, TowerType type)
{
    return *std::ranges::find(level.towers, type, &TowerKind::type);
}

TEST(Towers, AShopActsOnceDuringItsClosingDelay)
{
    BattleFixture fortress(level6);
    fortress.battle->tapTile(4);
    ASSERT_EQ(fortress.battle->menus().open(), TowerMenus::Open::Shop);
    const TowerKind& ram = row(level6, TowerType::Ram);
    fortress.battle->buy(ram);
    fortress.battle->buy(ram); // a second click before the shop has closed
    EXPECT_EQ(fortress.battle->towers().size(), 1u);
    // One price of 600 is taken, which shows that the second call was dropped and not merely
    // refused a second hero.
    EXPECT_EQ(fortress.battle->points(), 1800 - 600);
    EXPECT_FALSE(fortress.battle->heroAvailable(TowerType::Ram));
    fortress.advance(40);
    EXPECT_EQ(fortress.battle->menus().open(), TowerMenus::Open::None);

    // And a popup sells or upgrades once.
    Tower& tower = *fortress.battle->towers().front();
    fortress.battle->tapTower(tower);
    // The first sale uses up the popup, so the second sale and the upgrade after it change
    // nothing: 200 comes back once, and 1800 - 600 + 200 = 1400 is what the plant is bought from.
    fortress.battle->sell();
    fortress.battle->sell();
    fortress.battle->upgrade();
    EXPECT_EQ(fortress.battle->points(), 1800 - 600 + 200);
    EXPECT_TRUE(fortress.battle->heroAvailable(TowerType::Ram));

    Tower* plant = fortress.buyTower(1, TowerType::Arrow);
    ASSERT_NE(plant, nullptr);
    fortress.battle->tapTower(*plant);
    fortress.battle->upgrade();
    fortress.battle->upgrade();
    // Towers start at level 1, so a second upgrade let through would show as level 3 and as a
    // second charge on top of the 20.
    EXPECT_EQ(plant->upgradeLevel, 2);
    EXPECT_EQ(fortress.battle->points(), 1400 - 50 - 20);
}

TEST(Towers, TheShopRefusesWhatThePointsDoNotCoverAndClosesAllTheSame)
{
    BattleFixture woods(level3);
    woods.battle->tapTile(100);
    woods.battle->buy(row(level3, TowerType::OtherArrow)); // 100 points buy it, to the last one
    EXPECT_EQ(woods.battle->points(), 0);
    // The shop has to finish closing first, or the next tap would merely close it and the refusal
    // would go untested.
    woods.advance(40);
    woods.battle->tapTile(101);
    woods.battle->buy(row(level3, TowerType::Arrow));
    // The alert and the unchanged tower count together show that the purchase was refused, not
    // made on credit.
    EXPECT_EQ(woods.view.alerts, 1);
    EXPECT_EQ(woods.battle->towers().size(), 1u);
    woods.advance(40);
    EXPECT_EQ(woods.battle->menus().open(), TowerMenus::Open::None);
}

TEST(Towers, ATapWhileAMenuIsOpenOnlyClosesIt)
{
    BattleFixture sea(level4);
    sea.battle->tapTile(314);
    // The shop does not move over to the new tile; it takes a further tap on 315 to open there.
    sea.battle->tapTile(315);
    EXPECT_EQ(sea.battle->menus().open(), TowerMenus::Open::None);
    sea.battle->tapTile(315);
    EXPECT_EQ(sea.battle->menus().tile(), 315);
    sea.battle->tapTile(1); // open water takes no tower
    // The first tap on the water is spent closing the shop at 315. This second one meets no open
    // menu, so it is the one that shows water opens none.
    sea.battle->tapTile(1);
    EXPECT_EQ(sea.battle->menus().open(), TowerMenus::Open::None);
}

TEST(Towers, HeroesLeaveTheShopWhileTheyStandOnTheField)
{
    BattleFixture rich(level6);
    // Asks for the shop's rows afresh at each call, so the same lambda serves before and after the
    // sale.
    auto heroesOffered = [&] {
        std::vector<std::string_view> names;
        for (const TowerKind* kind : rich.battle->shopRows())
            if (isHero(kind->type))
                names.push_back(kind->name);
        return names;
    };
    rich.buyTower(1, TowerType::Hanuman);
    Tower* jamvant = rich.buyTower(2, TowerType::Jamvant);
    rich.buyTower(3, TowerType::Sugreev);
    EXPECT_EQ(heroesOffered(), (std::vector<std::string_view>{"Lakshman", "Ram"}));
    rich.battle->tapTower(*jamvant);
    rich.battle->sell();
    // Jamvant returns to his own place before Lakshman, not to the end of the list.
    EXPECT_EQ(heroesOffered(), (std::vector<std::string_view>{"Jamvant", "Lakshman", "Ram"}));
}

TEST(Towers, ATowerShootsTheEarliestEnemyInRangeOnePeriodAfterPlacement)
{
    BattleFixture woods(level3);
    woods.battle->createEnemies("1");
    woods.advance(2000); // on block 314
    Tower* plant = woods.buyTower(295 - 1, TowerType::Arrow);
    ASSERT_NE(plant, nullptr);
    // Created second, this enemy stands behind the first in the list, and it is the list order
    // that decides the target.
    woods.battle->createEnemies("2");
    woods.advance(699 - 50);
    EXPECT_TRUE(woods.view.shots.empty());
    // The extra frame is needed because a timer fires on the frame after it falls due.
    woods.advance(2 + BattleFixture::frame);
    ASSERT_EQ(woods.view.shots.size(), 1u);
    EXPECT_EQ(woods.view.shots[0].image, "assets/level3/arrow.png");
    EXPECT_TRUE(woods.view.shots[0].red);
    // It aims at the first listed, not the nearest, and its shot lands where that one stood.
    Enemy& first = *woods.battle->enemies().front();
    Place aimed = woods.view.shots[0].to;
    Place stood = first.position(Millis(woods.now()));
    // The enemy walks on between the shot and this reading, hence the tolerance of 20 units.
    EXPECT_NEAR(aimed.x, stood.x, 20);
    // Read while the shot is still in the air; damage falls when the flight ends, so the drop of 8
    // belongs to this shot alone.
    double health = first.health;
    woods.advance(woods.view.shots[0].flight + BattleFixture::frame);
    EXPECT_DOUBLE_EQ(first.health, health - 8);
}

TEST(Towers, RangeIsMeasuredFromTheTileCentreAndIncludesItsEdge)
{
    BattleFixture woods(level3);
    // Placed directly, without opening the shop, so no menu or closing delay disturbs the timing.
    Tower& tower = woods.battle->createTower(100, row(level3, TowerType::Arrow));
    Enemy& enemy = woods.battle->createEnemies("1");
    enemy.timers.cancelAll(); // it stands where the test puts it
    Place centre = tower.tilePlace();
    enemy.placeAt({centre.x + 250, centre.y});
    woods.advance(700 + BattleFixture::frame);
    EXPECT_EQ(woods.view.shots.size(), 1u);
    // One unit past the reach of 250, and a further full period brings no second shot.
    enemy.placeAt({centre.x + 251, centre.y});
    woods.advance(700);
    EXPECT_EQ(woods.view.shots.size(), 1u);
}

TEST(Towers, EnemiesThatMayNotYetBeShotArePassedOver)
{
    BattleFixture sea(level4);
    Tower& tower = sea.battle->createTower(237, row(level4, TowerType::Arrow));
    Enemy& hidden = sea.battle->createEnemies("1");
    Enemy& open = sea.battle->createEnemies("3");
    // Both stand at the tower's own centre, so range cannot explain the choice. The hidden one
    // comes first in the list and would be shot if canShoot were not looked at.
    hidden.placeAt(tower.tilePlace());
    open.placeAt(tower.tilePlace());
    open.canShoot = true;
    sea.advance(1000 + BattleFixture::frame);
    ASSERT_EQ(sea.view.shots.size(), 1u);
    sea.advance(sea.view.shots[0].flight + BattleFixture::frame);
    EXPECT_DOUBLE_EQ(hidden.health, 100);
    EXPECT_DOUBLE_EQ(open.health, 92);
}

TEST(Towers, AHeroThrowsAfterItsWindUpAndDropsTheThrowIfItsTargetDied)
{
    BattleFixture woods(level3);
    woods.battle->createTower(100, row(level3, TowerType::Jamvant));
    Enemy& enemy = woods.battle->createEnemies("1");
    enemy.placeAt(woods.battle->placeOf(101));
    // The period has passed and the throw has begun, but nothing has left the hero's hand yet.
    woods.advance(1000 + BattleFixture::frame);
    EXPECT_TRUE(woods.view.shots.empty());
    woods.kill(enemy);
    // Counted after the kill, so that sounds of the death itself are not taken for a throw's.
    std::size_t sounds = woods.view.sounds.size();
    woods.advance(1000);
    EXPECT_TRUE(woods.view.shots.empty());
    EXPECT_EQ(woods.view.sounds.size(), sounds);

    // A throw under way when the game pauses still goes, and hits.
    Enemy& next = woods.battle->createEnemies("2");
    next.placeAt(woods.battle->placeOf(101));
    woods.advance(1000);
    woods.battle->pauseGame();
    woods.advance(1500);
    // One shot in 1500 ms of pause: the throw already begun is finished, but no new one starts
    // although the hero's period is shorter than that.
    ASSERT_EQ(woods.view.shots.size(), 1u);
    EXPECT_DOUBLE_EQ(next.health, 100 - 16);
}

TEST(Towers, UpgradesSpeedStillTowersAndLengthenHeroesReach)
{
    BattleFixture fortress(level6);
    Tower* plant = fortress.buyTower(1, TowerType::Cannon);
    Tower* hero = fortress.buyTower(2, TowerType::Hanuman);
    Tower* catapult = fortress.buyTower(3, TowerType::Catapult);
    ASSERT_TRUE(plant && hero && catapult);
    int points = fortress.battle->points();
    // Two rounds take each tower to its top level. The 40 ms after each upgrade let the popup
    // close; otherwise the next tap would go to closing it.
    for (int i = 0; i < 2; ++i) {
        for (Tower* tower : {plant, hero, catapult}) {
            fortress.battle->tapTower(*tower);
            fortress.battle->upgrade();
            fortress.advance(40);
        }
    }
    // Each bracket holds one tower's two upgrades, 220 + 240 + 220 = 680 in all.
    EXPECT_EQ(points - fortress.battle->points(), (120 + 100) + (140 + 100) + (120 + 100));
    EXPECT_FLOAT_EQ(hero->distance, 300);
    EXPECT_FLOAT_EQ(catapult->distance, 500);
    // A price of 0 means that there is no further upgrade.
    EXPECT_EQ(fortress.battle->upgradePrice(*plant), 0);

    // The upgraded cannon fires every 500 ms from the upgrade on.
    Enemy& enemy = fortress.battle->createEnemies("9");
    enemy.timers.cancelAll(); // it stands by the cannon
    enemy.placeAt(plant->tilePlace());
    enemy.canShoot = true;
    // Counts by picture, since the hero and the catapult may be shooting at the same enemy.
    auto cannonBalls = [&] {
        return std::ranges::count(fortress.view.shots, std::string_view("assets/level3/cannonBall.png"),
                                  &Shot::image);
    };
    auto before = cannonBalls();
    fortress.advance(2000);
    // 2000 ms at one shot every 500 ms makes 4, wherever in its period the cannon was when the
    // count began.
    EXPECT_EQ(cannonBalls() - before, 4);
}

TEST(Towers, AnUpgradeThePointsDoNotCoverIsRefusedAndOfferedAgain)
{
    BattleFixture sea(level4);
    Tower* cannon = sea.buyTower(314, TowerType::Cannon);
    // The rest of the test depends on the 50 points left falling short of the upgrade's 120.
    ASSERT_EQ(sea.battle->points(), 50);
    sea.battle->tapTower(*cannon);
    sea.battle->upgrade();
    EXPECT_EQ(sea.view.alerts, 1);
    EXPECT_EQ(cannon->upgradeLevel, 1);
    // The price is still that of the first upgrade, so the refusal has not used up a step.
    EXPECT_EQ(sea.battle->upgradePrice(*cannon), 120);
    sea.advance(40);
    EXPECT_EQ(sea.battle->menus().open(), TowerMenus::Open::None);
}

} // namespace
} // namespace velmora::battle
