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

#include <SQLiteCpp/Database.h>
#include <cmath>

namespace velmora::farm::test {
namespace {

// Where the build popup's parts show on the screen: the popup is drawn at 0.8 from (100, 50).
constexpr Point othersTab{100 + 0.8f * (220 + 90), 50 + 0.8f * (160 + 150)};
constexpr Point firstItem{100 + 0.8f * (435 + 50), 50 + 0.8f * (160 + 70)};

TEST_F(FarmSceneTest, BuildsTheSavedFarm)
{
    enter();
    ASSERT_NE(scene(), nullptr);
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
    tapBlock(125);
    EXPECT_TRUE(farm().buildPopup().isOpen()) << "the next tap on free land does open it";
}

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
    game().act([&] { farm().recordPurchase(tribalGuardRow); });
    farm().showPurchase(tribalGuardRow);
    advance(600);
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
    tap({at.x, at.y - 35});
    ASSERT_TRUE(farm().fieldPopups().isOpen()) << "the axe over the tree";
    tap({at.x - 50, at.y});
    advance(1500);
    EXPECT_EQ(count("WOOD"), 1);
    EXPECT_EQ(count("AXE"), 0);
    const auto saved = db().farmMap().blocks();
    EXPECT_EQ(saved[31].type, save::BlockType::Field);
}

TEST_F(FarmSceneTest, TheAxeCutsOnceHoweverQuicklyItIsPressedAgain)
{
    db().store().setCount(save::Shelf::Others, "AXE", 3);
    enter();
    const Point at = centre(252);
    tap({at.x, at.y - 35});
    ASSERT_TRUE(farm().fieldPopups().isOpen());
    const Point cut{at.x - 50, at.y};
    for (int press = 0; press < 2; ++press) {
        headless().press(cut);
        headless().release(cut);
    }
    advance(1500);
    EXPECT_EQ(count("WOOD"), 1);
    EXPECT_EQ(count("AXE"), 2);
}

TEST_F(FarmSceneTest, TheSecondLevelIsPlayedTowardsTwentyThousand)
{
    db().settings().setFarmLevel(2);
    db().points().save({600, 5000});
    enter();
    EXPECT_EQ(farm().meter().points().target, 20000);
    ASSERT_NE(farm().hut(), nullptr);
    EXPECT_TRUE(farm().hut()->isOpen()) << "a hut left locked at the first win opens at the second level";
    EXPECT_EQ(db().farmMap().blocks()[288].state, save::BlockState::On);
    advance(25000);
    EXPECT_EQ(farm().heroes().block(Heroes::Rama), 346);
    EXPECT_EQ(farm().heroes().block(Heroes::Lakshman), 376);
    advance(130000);
    EXPECT_EQ(farm().shabari()->block(), 347) << "she stands beside Rama while he stays";
}

TEST_F(FarmSceneTest, AResumeDuringAChangeOfSceneRebuildsTheFarmWhenItEnds)
{
    enter();
    game().stagero().changeScene(std::string{FarmScene::sceneName}, Effect::Fade);
    advance(50);
    headless().resume();
    advance(2000);
    ASSERT_NE(scene(), nullptr);
    EXPECT_NE(scene()->farm(), nullptr);
    EXPECT_FALSE(game().stagero().isChangingScene());
}

TEST(Heroes, SugreevStandsOnTheLastFramesOfHisSheet)
{
    const auto look = Heroes::lookOf(Heroes::Sugreev);
    for (const auto& sequence : look.sequences)
        for (int frame : sequence.frames)
            EXPECT_LE(frame, look.sheet.frameCount) << sequence.name;
}

} // namespace
} // namespace velmora::farm::test

namespace velmora::farm::test {
namespace {

TEST_F(FarmSceneTest, AHarvestThatReachesTheTargetWinsTheFirstLevel)
{
    db().points().save({4990, 5000});
    db().helpTopics().markShown("POTTERYPLANT");
    enter();
    advance(61000);
    const Point field = centre(253);
    // The fields' pictures meet at their edges; the upper half is this field's alone.
    tap({field.x, field.y - 20});
    ASSERT_EQ(shown("assets/sickie.png"), 1) << "the sickle over the ripe corn";
    const Point sickle{field.x, field.y - 100};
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
    EXPECT_EQ(db().farmMap().blocks()[252].has, std::nullopt);
}

TEST_F(FarmSceneTest, AVillagerBuysTheHorseOfWhicheverFarmHasAFedOne)
{
    db().farmMap().placeFarm(32, "HORSEFARM");
    auto& animals = db().animalFarms();
    animals.place(save::Occupant::Horse, 1, 32);
    animals.feed(save::Occupant::Horse, 1, 32, save::Timestamp{std::chrono::seconds{1'700'000'000}});
    animals.place(save::Occupant::Horse, 1, 504);
    enter();
    const auto sales = farm().animalFarms().horsesForSale(1);
    ASSERT_EQ(sales.size(), 1u);
    EXPECT_EQ(sales.front().farm->blockNo(), 32) << "the last farm placed has no fed horse";
    EXPECT_EQ(farm().animalFarms().fedHorses(), 1);
}

} // namespace
} // namespace velmora::farm::test

namespace velmora::farm::test {
namespace {

// Everything on the stage, depth first.
void visit(DisplayObject& object, const std::function<void(DisplayObject&)>& action)
{
    action(object);
    if (auto* group = dynamic_cast<Group*>(&object))
        for (std::size_t i = 0; i < group->numChildren(); ++i)
            visit(group->child(i), action);
}

TEST_F(FarmSceneTest, WhatIsBoughtOnceLeavesTheMarketAtOnce)
{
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
    othersTabPicture->deliverTap({});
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
    tap({100 + 0.8f * 620, 50 + 0.8f * 555}); // OK
    EXPECT_EQ(count(tribalGuardRow), 1);
    EXPECT_EQ(db().points().read()->points, 4000);
    EXPECT_EQ(offered(tribalGuardRow), nullptr);
    EXPECT_NE(offered(potteryPlantRow), nullptr) << "the pottery plant may be bought again and again";
    advance(600);
    EXPECT_FALSE(block(423).isEmpty);
}

} // namespace
} // namespace velmora::farm::test

namespace velmora::farm::test {
namespace {

TEST_F(FarmSceneTest, TheBearRaidsTheLastSownFieldOnItsSideAndGoesHome)
{
    enter();
    advance(180000 + 17 * 1000 + 500);
    EXPECT_EQ(farm().bear()->block(), 284) << "453, 454 ... 463, 433, 434, 404, 374, 344, 314, 284";
    EXPECT_EQ(db().farmMap().blocks()[283].has, std::nullopt) << "the corn on 284 is eaten";
    EXPECT_EQ(db().farmMap().blocks()[282].has, std::optional<std::string>{"CORN"});
    advance(800 + 18 * 1000 + 1000);
    EXPECT_EQ(farm().bear()->block(), 453);
    EXPECT_TRUE(farm().bear()->atHome());
}

TEST_F(FarmSceneTest, RamaArrivesAfterTheFirstWin)
{
    enter();
    ASSERT_NE(farm().hut(), nullptr);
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

} // namespace
} // namespace velmora::farm::test

namespace velmora::farm::test {
namespace {

TEST_F(FarmSceneTest, OneDragOfASeedSowsEveryEmptyFieldItCrossesWhileSeedsLast)
{
    for (int block : {253, 254, 283, 284})
        db().farmMap().clearCrop(block);
    db().store().setCount(save::Shelf::Crops, "WHEAT SEEDS", 0);
    db().store().setCount(save::Shelf::Crops, "CORN SEEDS", 3);
    enter();
    const Point field = centre(253);
    tap({field.x, field.y - 20});
    ASSERT_EQ(shown("assets/icons/CORN SEEDS-icon.png"), 1) << "the only seed held";
    const Point icon{field.x - 40, field.y - 50};
    headless().press(icon);
    advance(17);
    // Across the four fields, corner to corner and back.
    for (Point to : {Point{field.x, field.y}, Point{field.x + 69, field.y + 34.5f},
                     Point{field.x, field.y + 69}, Point{field.x - 69, field.y + 34.5f}}) {
        headless().move(to);
        advance(17);
    }
    headless().release({field.x - 69, field.y + 34.5f});
    advance(17);
    EXPECT_EQ(count("CORN SEEDS"), 0);
    int sown = 0;
    for (const auto& block : db().farmMap().blocks())
        if (block.type == save::BlockType::Field && block.has)
            ++sown;
    EXPECT_EQ(sown, 3);
    EXPECT_FALSE(farm().fieldPopups().isOpen()) << "the picker closes when its seed runs out";
}

TEST_F(FarmSceneTest, ThePotteryPlantMakesFiveBatchesAfterAPurchase)
{
    enter();
    advance(200);
    game().act([&] { farm().recordPurchase(potteryPlantRow); });
    farm().showPurchase(potteryPlantRow);
    EXPECT_EQ(shown("assets/others/POTTERYANIM1.png"), 1);
    advance(300000 + 100);
    EXPECT_EQ(count("UTENSIL"), 10);
    // Bought again while it works, it takes five more batches.
    game().act([&] { farm().recordPurchase(potteryPlantRow); });
    farm().showPurchase(potteryPlantRow);
    advance(9 * 300000.0);
    EXPECT_EQ(count("UTENSIL"), 100);
    EXPECT_EQ(shown("assets/others/POTTERYPLANTfalse.png"), 1);
    EXPECT_EQ(db().farmMap().blocks()[162].state, save::BlockState::Off);
}

} // namespace
} // namespace velmora::farm::test

namespace velmora::farm::test {
namespace {

TEST_F(FarmSceneTest, AnArrowPlantTurnsOneWoodIntoTenArrows)
{
    db().settings().setFarmLevel(2);
    db().store().setCount(save::Shelf::Others, "WOOD", 2);
    enter();
    game().act([&] {
        FarmStore{db()}.addToStore("ARROWPLANT", 1);
        farm().recordPurchase("ARROWPLANT");
    });
    farm().showPurchase("ARROWPLANT");
    EXPECT_EQ(shown("assets/others/ARROWPLANTtrue.png"), 1);
    const Point at = centre(186);
    const Point plant{at.x, at.y - 30};
    tap(plant);
    ASSERT_TRUE(farm().fieldPopups().isOpen()) << "the plant's details";
    tap({plant.x - 30, plant.y - 60});
    advance(200);
    EXPECT_EQ(count("WOOD"), 1);
    tap(plant);
    ASSERT_TRUE(game().engine().alerts().top());
    EXPECT_EQ(game().engine().alerts().top()->message, "You Already FED");
    headless().answerAlert(1);
    advance(120000);
    EXPECT_EQ(count("ARROWS"), 10);
    EXPECT_FALSE(db().plants().read("ARROWPLANT").working);
}

} // namespace
} // namespace velmora::farm::test

namespace velmora::farm::test {
namespace {

TEST_F(FarmSceneTest, AFedSheepGivesItsBlanketAMinuteLater)
{
    db().animalFarms().place(save::Occupant::Sheep, 1, 508);
    db().store().setCount(save::Shelf::Crops, "HAY", 1);
    enter();
    advance(200);
    // The sheep in the first slot stands 40 above the farm's picture, which stands 30 above its block.
    const Point farmAt = centre(508);
    const Point sheep{farmAt.x, farmAt.y - 30 - 40};
    tap(sheep);
    ASSERT_TRUE(game().engine().alerts().top());
    EXPECT_EQ(game().engine().alerts().top()->message, "You Fed the SHEEP WITH HAY");
    headless().answerAlert(1);
    EXPECT_EQ(count("HAY"), 0);
    advance(59000);
    ASSERT_EQ(shown("assets/icons/BLANKET-icon.png"), 1);
    tap({sheep.x + 20, sheep.y - 50});
    EXPECT_EQ(count("BLANKET"), 1);
    EXPECT_FALSE(db().animalFarms().all().front().fed);
    tap(sheep);
    ASSERT_TRUE(game().engine().alerts().top());
    EXPECT_EQ(game().engine().alerts().top()->message,
              "Don't have 'HAY' in Store. Please buy from Market Place");
}

} // namespace
} // namespace velmora::farm::test

namespace velmora::farm::test {
namespace {

TEST_F(FarmSceneTest, AButtonOverTheMapOpensOnlyWhatItIsFor)
{
    enter();
    // Free land right under the store button.
    Group& map = farm().context().map();
    const Point land = block(125).position;
    map.setPosition(880 - land.x, 70 - land.y);
    tap({880, 70});
    EXPECT_EQ(shown("assets/store1/store-bg.png"), 1);
    EXPECT_FALSE(farm().buildPopup().isOpen());
}

TEST_F(FarmSceneTest, AHarvestWhoseSaveFailsLeavesTheFieldTheStoreAndThePoints)
{
    enter();
    advance(61000);
    {
        // The points' table is gone from under the game, as in a damaged file.
        SQLite::Database raw(db().file().string(), SQLite::OPEN_READWRITE);
        raw.exec("ALTER TABLE POINTS1 RENAME TO POINTS1_AWAY");
    }
    const Point field = centre(253);
    tap({field.x, field.y - 20});
    ASSERT_EQ(shown("assets/sickie.png"), 1);
    headless().press({field.x, field.y - 100});
    advance(17);
    headless().move({field.x, field.y - 20});
    advance(17);
    headless().release({field.x, field.y - 20});
    advance(1000);
    ASSERT_TRUE(game().engine().alerts().top());
    EXPECT_EQ(game().engine().alerts().top()->message, "Could not save the game.");
    EXPECT_EQ(count("CORN"), 0);
    EXPECT_EQ(db().farmMap().blocks()[252].has, std::optional<std::string>{"CORN"});
    EXPECT_EQ(farm().meter().points().points, 500);
    EXPECT_EQ(shown("500 / 5000"), 1);
    headless().answerAlert(1);
    {
        SQLite::Database raw(db().file().string(), SQLite::OPEN_READWRITE);
        raw.exec("ALTER TABLE POINTS1_AWAY RENAME TO POINTS1");
    }
    tap({field.x, field.y - 20});
    EXPECT_EQ(shown("assets/sickie.png"), 1) << "the corn is still ripe for the sickle";
}

} // namespace
} // namespace velmora::farm::test

namespace velmora::farm::test {
namespace {

TEST_F(FarmSceneTest, AFarmsDetailsPlaceAnAnimalOrABucketFromTheStore)
{
    db().store().setCount(save::Shelf::Animals, "SHEEP", 1);
    enter();
    advance(200);
    // The sheep farm's picture stands 30 above its block; the details' icons 60 above that.
    const Point farmAt = centre(508);
    const Point sheepFarm{farmAt.x, farmAt.y - 30};
    const Point bucket{sheepFarm.x - 30, sheepFarm.y - 60};
    const Point sheep{sheepFarm.x + 30, sheepFarm.y - 60};
    auto answerDetails = [&](Point icon) {
        // Low on the farm's ground, clear of a sheep in the first slot.
        tap({sheepFarm.x, sheepFarm.y + 15});
        EXPECT_TRUE(farm().fieldPopups().isOpen());
        tap(icon);
        advance(200);
        const auto alert = game().engine().alerts().top();
        const std::string message = alert ? alert->message : "";
        if (alert)
            headless().answerAlert(1);
        return message;
    };
    EXPECT_EQ(answerDetails(bucket), "Please buy from marketplace");
    EXPECT_EQ(answerDetails(sheep), "");
    EXPECT_EQ(count("SHEEP"), 0);
    ASSERT_EQ(db().animalFarms().all().size(), 1u);
    EXPECT_EQ(db().animalFarms().all().front().farmBlock, 508);
    EXPECT_EQ(answerDetails(sheep), "you don't have SHEEP in STORE please buy from MARKET Place");
}

} // namespace
} // namespace velmora::farm::test
