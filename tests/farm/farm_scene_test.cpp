// The farm scene on a whole headless game: its build, where a tap goes, the market, the goals and who
// walks on the land.
#include "engine/text.hpp"
#include "farm/farm_store.hpp"
#include "farm/land/hut.hpp"
#include "farm/market_goods.hpp"
#include "farm/popups/build_popup.hpp"
#include "farm/produce/animal_farms.hpp"
#include "farm/walkers/bear.hpp"
#include "farm/walkers/heroes.hpp"
#include "farm/walkers/shabari_walk.hpp"
#include "farm_scene_fixture.hpp"
#include "shell/game.hpp"

#include <cmath>

namespace velmora::farm::test {
namespace {

// Where the build popup's parts show on the screen: the popup is drawn at 0.8 from (100, 50).
constexpr Point othersTab{100 + 0.8f * (220 + 90), 50 + 0.8f * (160 + 150)};
// In the popup's own units this is (485, 230). At 0.8 that makes (388, 184), and the corner brings
// it to (488, 234) on the screen.
constexpr Point firstItem{100 + 0.8f * (435 + 50), 50 + 0.8f * (160 + 70)};

// Everything on the stage, depth first.
void visit(DisplayObject& object, const std::function<void(DisplayObject&)>& action)
{
    // The action gets the object before its children, and nothing asks whether it is visible, so a
    // search also finds what is hidden or scrolled out of view.
    action(object);
    if (auto* group = dynamic_cast<Group*>(&object))
        for (std::size_t i = 0; i < group->numChildren(); ++i)
            visit(group->child(i), action);
}

TEST_F(FarmSceneTest, BuildsTheSavedFarm)
{
    enter();
    ASSERT_NE(scene(), nullptr);
    // The grid is 30 rows of 30 blocks, numbered from 1 along the rows.
    EXPECT_EQ(farm().land().blocks().size(), 900u);
    EXPECT_EQ(block(253).type, save::BlockType::Field);
    EXPECT_FALSE(block(253).isEmpty);
    EXPECT_TRUE(block(1).hasObstacle) << "a tree";
    EXPECT_EQ(farm().meter().points().points, 500);
    EXPECT_EQ(shown("assets/others/CAVE.png"), 1);
}

TEST_F(FarmSceneTest, ATapOnTheMapWhileAFieldPopupIsOpenOnlyClosesIt)
{
    enter();
    tapBlock(253);
    ASSERT_TRUE(farm().fieldPopups().isOpen()) << "the growth meter over the sown corn";
    tapBlock(125);
    EXPECT_FALSE(farm().fieldPopups().isOpen());
    EXPECT_FALSE(farm().buildPopup().isOpen());
    // The same block gets the same tap again, so the open field popup alone explains why the first
    // tap did not open the build popup.
    tapBlock(125);
    EXPECT_TRUE(farm().buildPopup().isOpen()) << "the next tap on free land does open it";
}

TEST_F(FarmSceneTest, AButtonOverTheMapOpensOnlyWhatItIsFor)
{
    enter();
    // Free land right under the store button.
    Group& map = farm().context().map();
    const Point land = block(125).position;
    // A block shows at the map's position plus its own. Taking the block's position from (880, 70)
    // therefore puts block 125 exactly under the coming tap, and one point tests both the button
    // and the land.
    map.setPosition(880 - land.x, 70 - land.y);
    tap({880, 70});
    EXPECT_EQ(shown("assets/store1/store-bg.png"), 1);
    EXPECT_FALSE(farm().buildPopup().isOpen());
}

// Block 314 is row 11, column 14, so the farm's ground would reach up into 283 and 284, which a
// new game has sown. Block 32 has trees around it instead, and they do not refuse the farm. The
// one unit must survive the first try and be spent by the second.
TEST_F(FarmSceneTest, ARefusedFarmKeepsItsUnit)
{
    db().store().setCount(save::Shelf::Others, "SHEEPFARM", 1);
    enter();
    // Next to the seeded fields, which stand in the way of its ground.
    tapBlock(314);
    ASSERT_TRUE(farm().buildPopup().isOpen());
    tap(othersTab);
    tap(firstItem);
    ASSERT_TRUE(game().engine().alerts().top());
    EXPECT_EQ(game().engine().alerts().top()->message, "You can't place FARM here.");
    EXPECT_EQ(count("SHEEPFARM"), 1);
    // This alert has to be gone before the second try, which expects no alert at all.
    headless().answerAlert(1);

    // Among trees, which leave their blocks open to building; the land below the tree's picture is tapped.
    const Point at = centre(32);
    tap({at.x, at.y + 20});
    ASSERT_TRUE(farm().buildPopup().isOpen());
    tap(othersTab);
    tap(firstItem);
    advance(200);
    EXPECT_FALSE(game().engine().alerts().top());
    EXPECT_EQ(count("SHEEPFARM"), 0);
    EXPECT_EQ(block(32).type, save::BlockType::Farm);
    EXPECT_FALSE(block(33).isEmpty);
    EXPECT_TRUE(block(34).hasObstacle) << "two to the right is its ground too";
}

TEST_F(FarmSceneTest, TheGuardsBlockTakesNoBuildingOnceHeIsBought)
{
    enter();
    ASSERT_TRUE(block(423).isEmpty);
    // A purchase takes two calls: recordPurchase inside act for the saved game, then showPurchase
    // for the stage. Leaving out the second would leave the guard's picture, checked below,
    // unshown.
    game().act([&] { farm().recordPurchase(tribalGuardRow); });
    farm().showPurchase(tribalGuardRow);
    advance(600);
    // Two separate flags describe a block. isEmpty turns false and keeps buildings off, while
    // hasObstacle stays false and leaves the way open. A tree is the reverse: it is an obstacle,
    // yet its block can be built on.
    EXPECT_FALSE(block(423).isEmpty);
    EXPECT_FALSE(block(423).hasObstacle) << "walkers still pass him";
    tapBlock(423);
    EXPECT_FALSE(farm().buildPopup().isOpen());
    EXPECT_EQ(shown("assets/others/TRIBALGUARD.png"), 1);
}

TEST_F(FarmSceneTest, FellingAfterBuildingOnTheTreesBlockKeepsTheBuilding)
{
    db().store().setCount(save::Shelf::Others, "FIELD", 1);
    db().store().setCount(save::Shelf::Others, "AXE", 1);
    enter();
    const Point at = centre(32);
    // The land below the tree's picture answers as free land does.
    tap({at.x, at.y + 20});
    ASSERT_TRUE(farm().buildPopup().isOpen());
    tap(othersTab);
    tap(firstItem);
    ASSERT_EQ(block(32).type, save::BlockType::Field);
    // The tree still answers above the block although a field now stands on it: 20 below the
    // centre reached the land, 35 above reaches the tree.
    tap({at.x, at.y - 35});
    ASSERT_TRUE(farm().fieldPopups().isOpen()) << "the axe over the tree";
    tap({at.x - 50, at.y});
    advance(1500);
    EXPECT_EQ(count("WOOD"), 1);
    EXPECT_EQ(count("AXE"), 0);
    // This reads the saved blocks, not the scene's. The list counts from 0, so index 31 is block
    // 32. Felling must clear the tree without writing the block back as free land.
    const auto saved = db().farmMap().blocks();
    EXPECT_EQ(saved[31].type, save::BlockType::Field);
}

TEST_F(FarmSceneTest, WhatIsBoughtOnceLeavesTheMarketAtOnce)
{
    // The points are set before the scene is built. The guard costs 1000, as the 4000 left at the
    // end shows.
    db().points().spendTo(5000);
    enter();
    tap({80, 480});
    // The Others tab lies below the fold of the tab column.
    DisplayObject* othersTabPicture = nullptr;
    visit(game().engine().stage(), [&](DisplayObject& object) {
        if (object.label() == "assets/store1/tabOthers.png")
            othersTabPicture = &object;
    });
    ASSERT_NE(othersTabPicture, nullptr);
    // The tap goes straight to the object found, without a screen point, so it works although the
    // tab is out of view.
    othersTabPicture->deliverTap({});
    // Finds a row's buy button in two walks. The first looks for the text that carries the row's
    // name and takes 45 off its y; the second looks for a buy button within 1 of that height. Null
    // means that no such button is on the stage.
    auto offered = [&](std::string_view row) {
        DisplayObject* buy = nullptr;
        float rowY = 0;
        visit(game().engine().stage(), [&](DisplayObject& object) {
            if (object.label() == row && dynamic_cast<Text*>(&object))
                rowY = object.y - 45;
        });
        visit(game().engine().stage(), [&](DisplayObject& object) {
            if (object.label() == "assets/buttons/buyBtn.png" && std::abs(object.y - rowY) < 1)
                buy = &object;
        });
        return buy;
    };
    DisplayObject* buyGuard = offered(tribalGuardRow);
    ASSERT_NE(buyGuard, nullptr);
    buyGuard->deliverTap({});
    // This lands at (596, 494), worked out from the popup's corner and scale as for the build
    // popup.
    tap({100 + 0.8f * 620, 50 + 0.8f * 555}); // OK
    EXPECT_EQ(count(tribalGuardRow), 1);
    EXPECT_EQ(db().points().read()->points, 4000);
    // The stage is searched afresh after the purchase. The pointer in buyGuard belongs to the list
    // as it was before and is not used again.
    EXPECT_EQ(offered(tribalGuardRow), nullptr);
    EXPECT_NE(offered(potteryPlantRow), nullptr) << "the pottery plant may be bought again and again";
    advance(600);
    EXPECT_FALSE(block(423).isEmpty);
}

TEST_F(FarmSceneTest, AHarvestThatReachesTheTargetWinsTheFirstLevel)
{
    // Ten points short of the target: one field of corn brings 60, so 4990 becomes 5050 and passes
    // 5000.
    db().points().save({4990, 5000});
    db().helpTopics().markShown("POTTERYPLANT");
    enter();
    // Corn needs 60 seconds to ripen and turns to hay 30 seconds later, so 61 seconds falls inside
    // the time for the sickle.
    advance(61000);
    const Point field = centre(253);
    // The fields' pictures meet at their edges; the upper half is this field's alone.
    tap({field.x, field.y - 20});
    ASSERT_EQ(shown("assets/sickie.png"), 1) << "the sickle over the ripe corn";
    const Point sickle{field.x, field.y - 100};
    // The drag goes in short moves with a 17 ms frame after each, so that the game runs between
    // one position and the next. It ends on the upper half of block 253, because reaching a
    // neighbour would cut that field too and spoil the counts below.
    headless().press(sickle);
    advance(17);
    const Point onlyThisField{field.x, field.y - 20};
    headless().move({field.x, field.y - 50});
    advance(17);
    headless().move(onlyThisField);
    advance(17);
    headless().release(onlyThisField);
    advance(1000);
    EXPECT_EQ(count("CORN"), 5);
    const auto points = db().points().read();
    ASSERT_TRUE(points);
    EXPECT_EQ(points->points, 5050);
    EXPECT_EQ(points->target, 20000);
    EXPECT_EQ(db().settings().farmLevel(), 2) << "the win screen has opened";
    // Index 252 is block 253, whose crop must be gone from the saved game as well.
    EXPECT_EQ(db().farmMap().blocks()[252].has, std::nullopt);
}

TEST_F(FarmSceneTest, TheSecondLevelIsPlayedTowardsTwentyThousand)
{
    db().settings().setFarmLevel(2);
    // The old target of 5000 is saved on purpose together with level two; building the farm has to
    // raise it to 20000.
    db().points().save({600, 5000});
    enter();
    EXPECT_EQ(farm().meter().points().target, 20000);
    ASSERT_NE(farm().hut(), nullptr);
    EXPECT_TRUE(farm().hut()->isOpen()) << "a hut left locked at the first win opens at the second level";
    EXPECT_EQ(db().farmMap().blocks()[288].state, save::BlockState::On);
    advance(25000);
    // Block 346 is row 12, column 16, and 376 lies directly below it in row 13. Shabari's 347,
    // checked later, is the next block to Rama's right.
    EXPECT_EQ(farm().heroes().block(Heroes::Rama), 346);
    EXPECT_EQ(farm().heroes().block(Heroes::Lakshman), 376);
    advance(130000);
    EXPECT_EQ(farm().shabari()->block(), 347) << "she stands beside Rama while he stays";
}

TEST_F(FarmSceneTest, TheHeroesSheetsAreNamedFromTheBuildSoTheirFirstStepsWaitForNoPicture)
{
    db().settings().setFarmLevel(2);
    enter();
    // What a change of scene makes ahead, and keeps, is what some object of the tree names, seen or not.
    std::set<std::string> named;
    // Images are gathered without regard to visibility, since a sheet counts as named even while
    // its hero is hidden.
    visit(headless().engine().stage(), [&](DisplayObject& object) {
        if (auto* image = dynamic_cast<Image*>(&object))
            named.insert(image->path());
    });
    for (const Heroes::Hero hero : Heroes::all)
        EXPECT_TRUE(named.contains(Heroes::lookOf(hero).sheet.path)) << Heroes::lookOf(hero).sheet.path;
    EXPECT_TRUE(named.contains("assets/others/ARROWPLANTfalse.png"));
}

TEST_F(FarmSceneTest, RamaArrivesAfterTheFirstWin)
{
    enter();
    ASSERT_NE(farm().hut(), nullptr);
    // Calls the arrival directly, so no points have to be earned. The checks after 1.6 seconds
    // cover the pan, the level and the hut; the heroes need the 20 seconds after that to reach
    // their blocks.
    scene()->callRamaLaxman();
    advance(1600);
    EXPECT_FLOAT_EQ(farm().context().map().x, -1603);
    EXPECT_EQ(db().settings().farmLevel(), 2);
    EXPECT_TRUE(farm().hut()->isOpen());
    EXPECT_EQ(shown("assets/fruits/Blackberry/bb-grey.png"), 0) << "the berries grow for him";
    advance(20000);
    EXPECT_EQ(farm().heroes().block(Heroes::Rama), 346);
    EXPECT_EQ(farm().heroes().block(Heroes::Lakshman), 376);
}

TEST(Heroes, SugreevStandsOnTheLastFramesOfHisSheet)
{
    const auto look = Heroes::lookOf(Heroes::Sugreev);
    for (const auto& sequence : look.sequences)
        for (int frame : sequence.frames)
            EXPECT_LE(frame, look.sheet.frameCount) << sequence.name;
}

TEST_F(FarmSceneTest, TheBearRaidsTheLastSownFieldOnItsSideAndGoesHome)
{
    enter();
    // Three minutes pass before the bear sets out. Ten steps take it from 453 to 463, two more to
    // 434 and five up the column to 284: 17 steps of a second each. The last 500 ms keeps the
    // check clear of a step's boundary.
    advance(180000 + 17 * 1000 + 500);
    EXPECT_EQ(farm().bear()->block(), 284) << "453, 454 ... 463, 433, 434, 404, 374, 344, 314, 284";
    EXPECT_EQ(db().farmMap().blocks()[283].has, std::nullopt) << "the corn on 284 is eaten";
    EXPECT_EQ(db().farmMap().blocks()[282].has, std::optional<std::string>{"CORN"});
    // The way home gets 18 seconds of walking time, with 1.8 seconds besides.
    advance(800 + 18 * 1000 + 1000);
    EXPECT_EQ(farm().bear()->block(), 453);
    EXPECT_TRUE(farm().bear()->atHome());
}

TEST_F(FarmSceneTest, AVillagerBuysTheHorseOfWhicheverFarmHasAFedOne)
{
    db().farmMap().placeFarm(32, "HORSEFARM");
    auto& animals = db().animalFarms();
    animals.place(save::Occupant::Horse, 1, 32);
    animals.feed(save::Occupant::Horse, 1, 32, save::Timestamp{std::chrono::seconds{1'700'000'000}});
    // Both farms have a horse in the first slot, but this one is not fed, so only the horse on
    // block 32 may be offered.
    animals.place(save::Occupant::Horse, 1, 504);
    enter();
    const auto sales = farm().animalFarms().horsesForSale(1);
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales.front().farm->blockNo(), 32) << "the last farm placed has no fed horse";
    EXPECT_EQ(farm().animalFarms().fedHorses(), 1);
}

TEST_F(FarmSceneTest, AResumeDuringAChangeOfSceneRebuildsTheFarmWhenItEnds)
{
    enter();
    game().stagero().changeScene(std::string{FarmScene::sceneName}, Effect::Fade);
    // Fifty milliseconds leave the change of scene still under way when the resume arrives.
    advance(50);
    headless().resume();
    advance(2000);
    ASSERT_NE(scene(), nullptr);
    // The scene existing is not enough: its farm is a separate pointer and must have been built
    // again.
    EXPECT_NE(scene()->farm(), nullptr);
    EXPECT_FALSE(game().stagero().isChangingScene());
}

} // namespace
} // namespace velmora::farm::test
