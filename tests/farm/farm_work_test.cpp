// What the player does on the farm's land, on a whole headless game: sowing, cutting, felling, the
// pottery, the arrow plants and the animals, each saved whole or not at all.
#include "farm/farm_store.hpp"
#include "farm/market_goods.hpp"
#include "farm/popups/build_popup.hpp"
#include "farm_scene_fixture.hpp"
#include "shell/game.hpp"

#include <SQLiteCpp/Database.h>

namespace velmora::farm::test {
namespace {

TEST_F(FarmSceneTest, OneDragOfASeedSowsEveryEmptyFieldItCrossesWhileSeedsLast)
{
    // The new game's four sown fields are emptied first, so that the drag has four places to sow.
    for (int block : {253, 254, 283, 284})
        db().farmMap().clearCrop(block);
    db().store().setCount(save::Shelf::Crops, "WHEAT SEEDS", 0);
    // Three seeds for four fields: the drag must run out before its end. Wheat is set to zero so
    // that corn is the one seed on offer.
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
        // A step of (69, 34.5) leads to the middle of an adjoining block. From 253 the moves touch
        // one neighbour, then 284 at (0, 69), then the other neighbour. The frame after each move
        // lets the game deal with that position before the next.
        headless().move(to);
        advance(17);
    }
    headless().release({field.x - 69, field.y + 34.5f});
    advance(17);
    EXPECT_EQ(count("CORN SEEDS"), 0);
    int sown = 0;
    // Counts sown fields over the whole saved map, so a fourth field sown without a seed would be
    // noticed wherever it lay.
    for (const auto& block : db().farmMap().blocks())
        if (block.type == save::BlockType::Field && block.has)
            ++sown;
    EXPECT_EQ(sown, 3);
    EXPECT_FALSE(farm().fieldPopups().isOpen()) << "the picker closes when its seed runs out";
}

TEST_F(FarmSceneTest, ANewFieldsBlockTakesNoSecondBuilding)
{
    // Two units, so that one is still held after the first field is built. The second tap is then
    // refused because of the block and not because the store is empty.
    db().store().setCount(save::Shelf::Others, "FIELD", 2);
    enter();
    tapBlock(125);
    ASSERT_TRUE(farm().buildPopup().isOpen());
    // The Others tab, then its first item, of the build popup drawn at 0.8 from (100, 50).
    tap({100 + 0.8f * (220 + 90), 50 + 0.8f * (160 + 150)});
    tap({100 + 0.8f * (435 + 50), 50 + 0.8f * (160 + 70)});
    ASSERT_EQ(block(125).type, save::BlockType::Field);
    // The land that the field's picture leaves uncovered at the block's corners.
    block(125).hitArea->deliverTap({});
    EXPECT_FALSE(farm().buildPopup().isOpen());
    EXPECT_EQ(count("FIELD"), 1);
}

TEST_F(FarmSceneTest, AHarvestWhoseSaveFailsLeavesTheFieldTheStoreAndThePoints)
{
    // The farm is entered and the corn ripens while the points' table is still there; just the
    // harvest meets the damage.
    enter();
    advance(61000);
    {
        // The points' table is gone from under the game, as in a damaged file.
        SQLite::Database raw(db().file().string(), SQLite::OPEN_READWRITE);
        // Renaming, unlike dropping, keeps the rows, so the table can be put back further down.
        // The inner scope closes this second connection before the game goes on.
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
    // The crop, the store and the points must stand or fall together: no corn gained, block 253
    // still sown, still 500 points. A harvest saved in part would change at least one of them.
    EXPECT_EQ(count("CORN"), 0);
    EXPECT_EQ(db().farmMap().blocks()[252].has, std::optional<std::string>{"CORN"});
    EXPECT_EQ(farm().meter().points().points, 500);
    // Here shown is given the meter's wording instead of a picture's path, to prove that the
    // display did not run ahead of the save.
    EXPECT_EQ(shown("500 / 5000"), 1);
    headless().answerAlert(1);
    {
        SQLite::Database raw(db().file().string(), SQLite::OPEN_READWRITE);
        raw.exec("ALTER TABLE POINTS1_AWAY RENAME TO POINTS1");
    }
    tap({field.x, field.y - 20});
    EXPECT_EQ(shown("assets/sickie.png"), 1) << "the corn is still ripe for the sickle";
}

TEST_F(FarmSceneTest, TheAxeCutsOnceHoweverQuicklyItIsPressedAgain)
{
    // Three axes, so a second cut would have an axe to use. Two left at the end proves that the
    // second press did nothing.
    db().store().setCount(save::Shelf::Others, "AXE", 3);
    enter();
    const Point at = centre(252);
    tap({at.x, at.y - 35});
    ASSERT_TRUE(farm().fieldPopups().isOpen());
    const Point cut{at.x - 50, at.y};
    // No time passes between the presses, so the second comes before the game has run another
    // frame.
    for (int press = 0; press < 2; ++press) {
        headless().press(cut);
        headless().release(cut);
    }
    advance(1500);
    EXPECT_EQ(count("WOOD"), 1);
    EXPECT_EQ(count("AXE"), 2);
}

TEST_F(FarmSceneTest, ThePotteryPlantMakesFiveBatchesAfterAPurchase)
{
    enter();
    advance(200);
    game().act([&] { farm().recordPurchase(potteryPlantRow); });
    farm().showPurchase(potteryPlantRow);
    EXPECT_EQ(shown("assets/others/POTTERYANIM1.png"), 1);
    // One batch takes 300 seconds and gives 10 utensils; the extra 100 ms carries the clock past
    // its end.
    advance(300000 + 100);
    EXPECT_EQ(count("UTENSIL"), 10);
    // Bought again while it works, it takes five more batches.
    game().act([&] { farm().recordPurchase(potteryPlantRow); });
    farm().showPurchase(potteryPlantRow);
    // One batch of the first five is done, so four remain and the second purchase adds five: nine
    // more. Ten batches in all make 100 utensils, after which the plant stops and block 163 is
    // switched off.
    advance(9 * 300000.0);
    EXPECT_EQ(count("UTENSIL"), 100);
    EXPECT_EQ(shown("assets/others/POTTERYPLANTfalse.png"), 1);
    EXPECT_EQ(db().farmMap().blocks()[162].state, save::BlockState::Off);
}

TEST_F(FarmSceneTest, AnArrowPlantTurnsOneWoodIntoTenArrows)
{
    // The arrow plant is on sale from level two.
    db().settings().setFarmLevel(2);
    db().store().setCount(save::Shelf::Others, "WOOD", 2);
    enter();
    // The unit and the purchase are recorded within one act, so that both belong to the same saved
    // step.
    game().act([&] {
        FarmStore{db()}.addToStore("ARROWPLANT", 1);
        farm().recordPurchase("ARROWPLANT");
    });
    farm().showPurchase("ARROWPLANT");
    EXPECT_EQ(shown("assets/others/ARROWPLANTtrue.png"), 1);
    // The plant stands on block 186, with its picture 30 above the block's point.
    const Point at = centre(186);
    const Point plant{at.x, at.y - 30};
    tap(plant);
    ASSERT_TRUE(farm().fieldPopups().isOpen()) << "the plant's details";
    // Twice within the details' closing moment: one feeding, one wood.
    tap({plant.x - 30, plant.y - 60});
    tap({plant.x - 30, plant.y - 60});
    advance(200);
    // Two wood were held, so a second feeding could have been paid for; one left shows that the
    // second tap was ignored.
    EXPECT_EQ(count("WOOD"), 1);
    // While the plant works, a tap on it brings the alert and not the details.
    tap(plant);
    ASSERT_TRUE(game().engine().alerts().top());
    EXPECT_EQ(game().engine().alerts().top()->message, "You Already FED");
    headless().answerAlert(1);
    advance(120000);
    EXPECT_EQ(count("ARROWS"), 10);
    EXPECT_FALSE(db().plants().read("ARROWPLANT").working);
}

TEST_F(FarmSceneTest, AFedSheepGivesItsBlanketAMinuteLater)
{
    db().animalFarms().place(save::Occupant::Sheep, 1, 508);
    db().store().setCount(save::Shelf::Crops, "HAY", 1);
    enter();
    advance(200);
    // The sheep in the first slot stands 40 above the farm's picture, which stands 30 above its block.
    const Point farmAt = centre(508);
    // The two offsets add up to 70 above the block's point.
    const Point sheep{farmAt.x, farmAt.y - 30 - 40};
    tap(sheep);
    ASSERT_TRUE(game().engine().alerts().top());
    EXPECT_EQ(game().engine().alerts().top()->message, "You Fed the SHEEP WITH HAY");
    headless().answerAlert(1);
    EXPECT_EQ(count("HAY"), 0);
    advance(59000);
    ASSERT_EQ(shown("assets/icons/BLANKET-icon.png"), 1);
    // The blanket's icon hangs beside the sheep, 20 to the right and 50 up. Tapping it moves the
    // blanket to the store and ends the fed state, so the next tap on the sheep is a new feeding
    // and fails for want of hay.
    tap({sheep.x + 20, sheep.y - 50});
    EXPECT_EQ(count("BLANKET"), 1);
    EXPECT_FALSE(db().animalFarms().all().front().fed);
    tap(sheep);
    ASSERT_TRUE(game().engine().alerts().top());
    EXPECT_EQ(game().engine().alerts().top()->message,
              "Don't have 'HAY' in Store. Please buy from Market Place");
}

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
    // Opens the farm's details, taps one icon and returns the alert's message, or an empty string
    // when no alert came up. It also answers the alert, so that the next call starts with none on
    // the screen.
    auto answerDetails = [&](Point icon) {
        // Low on the farm's ground, clear of a sheep in the first slot.
        tap({sheepFarm.x, sheepFarm.y + 15});
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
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
    // The one sheep held moves from the store to the farm without an alert. The same tap further
    // down then finds the store empty and is refused.
    EXPECT_EQ(answerDetails(sheep), "");
    EXPECT_EQ(count("SHEEP"), 0);
    ASSERT_EQ(db().animalFarms().all().size(), 1u);
    EXPECT_EQ(db().animalFarms().all().front().farmBlock, 508);
    EXPECT_EQ(answerDetails(sheep), "you don't have SHEEP in STORE please buy from MARKET Place");
}

} // namespace
} // namespace velmora::farm::test
