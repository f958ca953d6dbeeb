/*
 * Plays the prototype farm through taps and drags: a sickle swept over ripe fields, seeds dragged
 * over empty ones, and a map that pans only when neither a popup nor a field takes the touch.
 * Tests find tools by their picture on the screen and fields by their number. Harvested points
 * reach the energy meter, whose total and target are then checked.
 */
#include "extras/farm_prototype.hpp"
#include "extras/prototype_crops.hpp"
#include "extras_fixture.hpp"

namespace velmora::extras::test {
namespace {

class FarmPrototypeTest : public ExtrasTest {
protected:
    void SetUp() override
    {
        open("scripts.gameplay");
        // The guide is taken away first, so the tests work on the farm without it.
        farm().guide().destroy();
        frames(1000); // the starting sugar cane has caught up with its last picture
    }
    FarmPrototype& farm() { return scene<FarmPrototype>(); }
    // A number outside the list throws through `at` instead of reading past the end.
    PrototypeField& field(int n) { return *farm().fields().at(static_cast<std::size_t>(n)); }
    Point at(int n) { return field(n).screenPoint(); }
    Point mapPosition() { return farm().scrollGroup()->position(); }

    /// Opens the sickle on a ripe field and sweeps it over every field, last to first.
    void sweepTheSickle()
    {
        // The tool exists on the screen only after the tap on a ripe field, so its centre has to
        // be looked up after it. The path then starts on the sickle and crosses fields 15 down to
        // 0.
        run().tap(at(15));
        const Point sickle = centreOf("assets/sickie.png");
        std::vector<Point> path{sickle};
        for (int n = 15; n >= 0; --n)
            path.push_back(at(n));
        drag(path);
        frames(1500);
    }
};

TEST_F(FarmPrototypeTest, ThePatchStartsWithRipeSugarCaneOnEveryField)
{
    ASSERT_EQ(farm().fields().size(), 16u);
    EXPECT_EQ(at(0), (Point{480, 250})); // row 1, column 1
    EXPECT_EQ(at(15), (Point{480, 460}));
    for (const auto& f : farm().fields()) {
        EXPECT_TRUE(f->isReadyToCrop());
        EXPECT_EQ(f->selectedCrop(), &PrototypeCrops::sugarCane());
        ASSERT_TRUE(f->myCrop());
        EXPECT_EQ(f->myCrop()->path(), "assets/SugarCane/Cane_5.png");
    }
}

TEST_F(FarmPrototypeTest, TheFirstSweepOfTheSickleCutsEveryFieldOnceFor320Points)
{
    sweepTheSickle();
    for (const auto& f : farm().fields()) {
        EXPECT_FALSE(f->isFilled());
        EXPECT_FALSE(f->isHarvesting());
    }
    // The meter passed 200 on the eleventh harvest; the last five brought it to 100.
    EXPECT_EQ(farm().meter().points(), 100);
    EXPECT_EQ(farm().meter().target(), 400);
    EXPECT_NE(first("100 / 400"), nullptr);
    EXPECT_EQ(mapPosition(), (Point{0, 0}));
    EXPECT_FALSE(farm().cropScreen().isCreated());
}

TEST_F(FarmPrototypeTest, PointsThatReachTheTargetExactlyDoNotRaiseIt)
{
    EnergyMeter& meter = farm().meter();
    // Ten gains of 20 fill the bar exactly at 200 of 200; only the one after that empties it and
    // doubles the target.
    for (int i = 0; i < 10; ++i)
        meter.updateEnergyMeter(20);
    EXPECT_NE(first("200 / 200"), nullptr);
    EXPECT_FLOAT_EQ(meter.bar()->xScale, meter.fullBarScale());
    meter.updateEnergyMeter(20);
    EXPECT_NE(first("0 / 400"), nullptr);
    EXPECT_FLOAT_EQ(meter.bar()->xScale, 0);
}

TEST_F(FarmPrototypeTest, OneDragOfASeedSowsEveryEmptyFieldItCrosses)
{
    sweepTheSickle();
    // The same tap that offered the sickle on a ripe field opens the choice of seeds now that the
    // field is empty.
    run().tap(at(15));
    ASSERT_TRUE(farm().cropScreen().isCreated());
    const Point corn = centreOf("assets/icons/CORN SEEDS-icon.png");
    EXPECT_NE(first("assets/icons/SUGARCANE PLANT-icon.png"), nullptr);
    drag({corn, at(15), at(14), at(13)});
    EXPECT_FALSE(farm().cropScreen().isCreated());
    for (int n : {13, 14, 15}) {
        EXPECT_EQ(field(n).selectedCrop(), &PrototypeCrops::corn()) << n;
        EXPECT_EQ(field(n).waitingTime(), PrototypeCrops::corn().growTime);
        EXPECT_EQ(field(n).getPoints(), PrototypeCrops::corn().points);
    }
    // Field 0 is empty too but lies off the path, so the seed reaches only the fields the drag
    // crosses.
    EXPECT_FALSE(field(0).isFilled());

    // A tap on a growing field shows how long it has to go.
    frames(30000);
    run().tap(at(15));
    ASSERT_TRUE(farm().cropScreen().countdown());
    EXPECT_EQ(farm().cropScreen().countdown()->text(), "0 : 30");
}

TEST_F(FarmPrototypeTest, ATouchThatClosesAPopupDoesNotMoveTheMap)
{
    run().tap(at(15));
    ASSERT_TRUE(farm().cropScreen().isCreated());
    // The first drag is used up by closing the popup. The same drag again moves the map by -80
    // both ways, and x stops at 960 - 1024 = -64.
    drag({{100, 500}, {60, 460}, {20, 420}});
    EXPECT_FALSE(farm().cropScreen().isCreated());
    EXPECT_EQ(mapPosition(), (Point{0, 0}));

    drag({{100, 500}, {60, 460}, {20, 420}});
    // The meadow is 1024 wide, so the map goes no further left than 64.
    EXPECT_EQ(mapPosition(), (Point{-64, -80}));
}

TEST_F(FarmPrototypeTest, ADragThatBeginsOnAFieldDoesNotMoveTheMap)
{
    // The touch goes far enough to pan, but it starts on field 0, and where a drag starts decides
    // whether the map follows it.
    drag({at(0), at(0) + Point{-100, -100}, {100, 100}});
    EXPECT_EQ(mapPosition(), (Point{0, 0}));
}

} // namespace
} // namespace velmora::extras::test
