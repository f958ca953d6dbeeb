/*
 * Opens the three earlier farms by scene name in a headless game and holds each to its own rules
 * for buttons, zoom, targets, land, routes and purchases. Several tests loop over the farms within
 * one game, so what one farm saves is still in the database when the next opens. Points are gained
 * through the farm's context and read back from the database, while frames are run to let the
 * screen follow. The last test needs no scene and calls the goal arithmetic directly.
 */
#include "engine/text.hpp"
#include "extras/earlier_farms.hpp"
#include "extras_fixture.hpp"
#include "farm/farm.hpp"
#include "farm/farm_scene.hpp"
#include "farm/market_goods.hpp"
#include "farm/popups/build_popup.hpp"
#include "save/seed_data.hpp"
#include "shell/game.hpp"

namespace velmora::extras::test {
namespace {

using farm::FarmScene;
using farm::LevelGoals;
using farm::TargetRule;

class EarlierFarmsTest : public ExtrasTest {
protected:
    EarlierFarmsTest()
    {
        auto& pictures = run().pictures();
        for (const char* flat : {"assets/land_block.png", "assets/field.png", "assets/path.png"})
            pictures.sizes[flat] = {138, 69};
        pictures.defaultSize = {40, 40};
        pictures.sizes["assets/backbg.png"] = {4200, 2190};
        game().db().settings().setFarmLevel(1);
        // POTTERYPLANT alone stays unmarked here; the test that wins the first level marks it
        // itself before it enters the third farm.
        for (std::string_view topic : save::SeedData::helpTopics())
            if (topic != "POTTERYPLANT")
                game().db().helpTopics().markShown(topic);
    }

    // With the 100 ms that `open` runs, a test starts 1.6 s after the scene change. Entering
    // replaces the current scene, so references to the farm or map taken before this call must be
    // fetched again.
    void enter(const EarlierFarm& earlier)
    {
        open(std::string{earlier.sceneName});
        frames(1500);
    }
    FarmScene& scene() { return ExtrasTest::scene<FarmScene>(); }
    // Dereferences the scene's farm pointer without a check, so call it only when the farm exists.
    farm::Farm& farm() { return *scene().farm(); }
    Group& map() { return farm().context().map(); }
    // Runs one frame after the touch, so the steps of a gesture fall in separate frames.
    void touch(Phase phase, int finger, Point at)
    {
        engine().touch(phase, finger, at);
        frames(1000.0 / 60);
    }
    /// Two fingers on the map move from `apart` to `to` pixels from each other about the screen's middle,
    /// one after the other.
    void pinch(float apart, float to)
    {
        // For `pinch(400, 100)` the fingers start at x 280 and 680 and end at 430 and 530. As they
        // move in turn, the distance passes through 250 on the way, so the scale is worked out at
        // that distance too.
        touch(Phase::Began, 0, {480 - apart / 2, 300});
        touch(Phase::Began, 1, {480 + apart / 2, 300});
        touch(Phase::Moved, 0, {480 - to / 2, 300});
        touch(Phase::Moved, 1, {480 + to / 2, 300});
        touch(Phase::Ended, 1, {480 + to / 2, 300});
        touch(Phase::Ended, 0, {480 - to / 2, 300});
    }
    std::string meterText()
    {
        // Gives an empty string when no points are saved, which then fails the comparison instead
        // of reading through an empty result.
        const auto points = game().db().points().read();
        return points ? std::to_string(points->points) + " / " + std::to_string(points->target) : "";
    }
};

// What one farm should show: each flag is compared with whether the matching picture is found on
// the screen, so false means that the picture must be absent.
struct Look {
    const EarlierFarm* earlier;
    bool backdrop;
    bool goals;
    bool gameHelp;
    const char* meterFrame;
};

TEST_F(EarlierFarmsTest, EachOpensWithItsOwnButtonsAndMeterAndStopsAllItStartedWhenLeft)
{
    open("elsewhere");
    frames(500);
    const int timersBefore = timersRunning();
    const int transitionsBefore = transitionsRunning();
    for (const Look& look : {
             Look{&firstEarlierFarm, false, false, false, "assets/hud/commonMeter.png"},
             Look{&secondEarlierFarm, true, false, false, "assets/hud/commonMeter1.png"},
             Look{&thirdEarlierFarm, true, true, true, "assets/hud/commonMeter1.png"},
         }) {
        SCOPED_TRACE(look.earlier->sceneName);
        enter(*look.earlier);
        ASSERT_NE(scene().farm(), nullptr);
        EXPECT_TRUE(scene().group()->visible);
        EXPECT_EQ(farm().land().blocks().size(), 900u);
        EXPECT_EQ(engine().input().multitouch(), look.earlier->rules.multitouch);
        EXPECT_EQ(first("assets/backbg.png") != nullptr, look.backdrop);
        EXPECT_NE(first("assets/buttons/storeBtn.png"), nullptr);
        EXPECT_NE(first("assets/buttons/marketBtn.png"), nullptr);
        EXPECT_EQ(first("assets/buttons/backBtn.png"), nullptr) << "no way back to the menu";
        EXPECT_EQ(first("assets/buttons/goalsBtn.png") != nullptr, look.goals);
        EXPECT_EQ(first("assets/buttons/gameHelpBtn.png") != nullptr, look.gameHelp);
        EXPECT_NE(first(look.meterFrame), nullptr);
        EXPECT_EQ(centreOf("assets/buttons/marketBtn.png"), (Point{80, 460}));

        // A resume of the game leaves an earlier farm as it is.
        farm::Farm* before = scene().farm();
        scene().resumeGame();
        frames(500);
        EXPECT_EQ(scene().farm(), before);

        open("elsewhere");
        frames(500);
        // Multitouch is a setting of the engine's input, not of the scene, so a farm that turns it
        // on has to turn it off again when it is left.
        EXPECT_FALSE(engine().input().multitouch());
        EXPECT_EQ(timersRunning(), timersBefore);
        EXPECT_EQ(transitionsRunning(), transitionsBefore);
    }
    EXPECT_EQ(stillWorld().unitsPerMetre, 90);
    EXPECT_EQ(stillWorld().gravity, (Point{0, 0}));
    EXPECT_TRUE(stillWorld().staticBodies.empty());
}

TEST_F(EarlierFarmsTest, TwoFingersScaleOnlyTheSecondFarmsMapAndOnlyWithinItsLimits)
{
    enter(secondEarlierFarm);
    ASSERT_EQ(map().xScale, 1.0f);
    pinch(400, 100);
    EXPECT_FLOAT_EQ(map().xScale, 0.7f) << "a quarter of the distance, held at the smallest scale";
    // The new scale builds on the one already reached: 250 / 200 = 1.25, and 0.7 * 1.25 = 0.875.
    // The next pinch asks for 0.875 * 4 = 3.5 and is held at 1.
    pinch(200, 250);
    EXPECT_NEAR(map().xScale, 0.875f, 1e-4f);
    pinch(100, 400);
    EXPECT_FLOAT_EQ(map().xScale, 1.0f) << "never larger than the map is";
    // Brings the map back to 0.7 for the panning checks below.
    pinch(400, 100);

    // One finger pans at 0.7 within the edges of the map at 0.7.
    const Box box = map().contentBox();
    // Both drags go far past what the map allows, the first towards the lower right and the second
    // towards the upper left, so each ends against a limit.
    for (Point to : {Point{4000, 4000}, Point{-8000, -8000}}) {
        touch(Phase::Began, 0, {480, 270});
        touch(Phase::Moved, 0, to);
        touch(Phase::Ended, 0, to);
        EXPECT_LE(map().x, 0);
        EXPECT_LE(map().y, 0);
        // The lowest x is 1010 less the scaled width. With a box 3000 wide that would be 1010 -
        // 2100 = -1090. Half a pixel is allowed for rounding.
        EXPECT_GE(map().x, 960 + 50 - box.width() * 0.7f - 0.5f);
        EXPECT_GE(map().y, 540 + 105 - box.height() * 0.7f - 0.5f);
    }
    // The bounds above would also hold for a map that had not moved; this one shows that the
    // second drag took it all the way to its limit.
    EXPECT_FLOAT_EQ(map().x, 960 + 50 - box.width() * 0.7f);

    for (const EarlierFarm* other : {&firstEarlierFarm, &thirdEarlierFarm}) {
        enter(*other);
        pinch(400, 100);
        EXPECT_EQ(map().xScale, 1.0f) << other->sceneName;
    }
}

TEST_F(EarlierFarmsTest, TheFirstTwoRaiseTheirTargetAndWinNothingWhileTheThirdWinsTheFirstLevel)
{
    // From the seeded 500 of 5000.
    for (const EarlierFarm* earlier : {&firstEarlierFarm, &secondEarlierFarm}) {
        SCOPED_TRACE(earlier->sceneName);
        // Saved before the farm is entered, because the round before leaves 15100 of 25000 behind
        // and each farm has to start from the same points.
        game().db().points().save({500, 5000});
        enter(*earlier);
        // The action is empty because only the points matter: 500 + 4500 = 5000, which meets the
        // target without passing it. The next 100 pass it, and the target goes up by 10000 to
        // 15000.
        farm().context().act([] {}, 4500);
        EXPECT_EQ(meterText(), "5000 / 5000") << "reaching the target does not raise it";
        farm().context().act([] {}, 100);
        frames(500);
        EXPECT_EQ(meterText(), "5100 / 15000");
        // `meterText` reads the database; this looks for the same text on the screen, which is why
        // frames were run first.
        EXPECT_NE(first("5100 / 15000"), nullptr);
        farm().context().act([] {}, 10000);
        frames(500);
        EXPECT_EQ(meterText(), "15100 / 25000");
        EXPECT_FALSE(engine().alerts().top());
        EXPECT_EQ(game().db().settings().farmLevel(), 1);
    }

    // The win screen's own test of the pottery plant still applies.
    game().db().helpTopics().markShown("POTTERYPLANT");
    // The same 4500 points on the third farm: 500 + 4500 = 5000 equals the target, and here that
    // already wins the level and sets the target to 80000.
    game().db().points().save({500, 5000});
    enter(thirdEarlierFarm);
    farm().context().act([] {}, 4500);
    frames(500);
    EXPECT_EQ(meterText(), "5000 / 80000") << "equal to the target is enough";
    EXPECT_EQ(game().db().settings().farmLevel(), 2) << "the win screen has opened";
}

TEST_F(EarlierFarmsTest, EachLaysTheLandByItsOwnRules)
{
    struct Case {
        const EarlierFarm* earlier;
        bool quietBlockAnswers;
    };
    for (const Case& c :
         {Case{&firstEarlierFarm, true}, Case{&secondEarlierFarm, true}, Case{&thirdEarlierFarm, false}}) {
        SCOPED_TRACE(c.earlier->sceneName);
        enter(*c.earlier);
        // Moves the map so that the block lies at the middle of the screen and taps there. A block
        // at (1000, 600) puts the map at (-520, -330). The sum holds only while the map is at
        // scale 1, as it is just after entering.
        auto tapBlock = [&](int blockNo) {
            const Point at = farm().land().block(blockNo).position;
            map().setPosition(480 - at.x, 270 - at.y);
            run().tap({480, 270});
            frames(200);
        };
        tapBlock(125);
        EXPECT_TRUE(farm().buildPopup().isOpen()) << "free land";
        // Closed before the next tap, so that an open popup afterwards can only be the answer of
        // block 352.
        farm().buildPopup().close();
        tapBlock(352);
        EXPECT_EQ(farm().buildPopup().isOpen(), c.quietBlockAnswers);
        farm().buildPopup().close();
        EXPECT_FALSE(farm().land().block(1).isEmpty) << "nothing is built beside a tree";
        // Block 1 counts as occupied on all three farms, but only the second and third also mark
        // an obstacle on it. The two properties are separate, and neither can be worked out from
        // the other.
        EXPECT_EQ(farm().land().block(1).hasObstacle, c.earlier != &firstEarlierFarm);
    }
}

TEST_F(EarlierFarmsTest, TheFirstFarmLeavesItsLandUnmarkedSoTheBearGoesStraightToItsTarget)
{
    for (const EarlierFarm* earlier : {&firstEarlierFarm, &secondEarlierFarm}) {
        SCOPED_TRACE(earlier->sceneName);
        enter(*earlier);
        const bool unmarked = earlier == &firstEarlierFarm;
        farm::Obstacles obstacles = farm().land().obstacles();
        EXPECT_EQ(obstacles.open(125), !unmarked) << "free land";
        // `open` and `at` are not opposites: on the first farm block 125 is neither open ground
        // nor an obstacle. Code that picks targets and code that walks the land therefore have to
        // ask different questions.
        EXPECT_FALSE(obstacles.at(125)) << "a raid may still be aimed there";
        // The bear leaves the block beside its cave for a field four rows down.
        obstacles.set(543, false);
        const auto route = farm::PathFinder::find(obstacles, 453, 543).route();
        // On unmarked land the route is the target alone, with no blocks between; on marked land
        // it lists the blocks that are walked.
        if (unmarked)
            EXPECT_EQ(route, std::vector<int>{543});
        else
            EXPECT_EQ(route.size(), 4U) << "three steps down a column";

        // Ground that play marks is walked as on any farm.
        farm().land().markFootprint(485);
        const farm::Obstacles marked = farm().land().obstacles();
        EXPECT_TRUE(marked.at(484));
        EXPECT_FALSE(marked.open(484));
    }
}

TEST_F(EarlierFarmsTest, ABoughtGuardStandsOnTheMapOnlyWhereTheFarmPlacesHim)
{
    auto guardSaved = [this] {
        // Blocks are numbered from 1 and the saved list is indexed from 0, so block 423 is at
        // index 422.
        return game().db().farmMap().blocks()[423 - 1].type == save::BlockType::TribalGuard;
    };
    // The first places none, so the second finds the guard's block free as well.
    for (const EarlierFarm* earlier : {&firstEarlierFarm, &secondEarlierFarm}) {
        SCOPED_TRACE(earlier->sceneName);
        enter(*earlier);
        // Guards the order of the farms: if the first had placed a guard, this would fail at the
        // start of the second round.
        ASSERT_FALSE(guardSaved());
        // The purchase is recorded first and shown second. A farm that places no guard goes
        // through both calls and must leave the saved map and the screen without one.
        game().act([&] { farm().recordPurchase(farm::tribalGuardRow); });
        farm().showPurchase(farm::tribalGuardRow);
        frames(600);
        EXPECT_EQ(guardSaved(), earlier->rules.bought.placesGuard);
        EXPECT_EQ(first("assets/others/TRIBALGUARD.png") != nullptr, earlier->rules.bought.placesGuard);
    }
}

TEST_F(EarlierFarmsTest, TheFirstFarmsVillageWomanWalksInAlongTheLastRow)
{
    enter(firstEarlierFarm);
    // Runs 140 seconds of game time, enough for her to have come in and still be near block 873.
    frames(120000 + 20000);
    const DisplayObject* woman = first("assets/others/TRIBALFEMALE.png");
    ASSERT_NE(woman, nullptr);
    const Point lastRow = farm().land().block(873).position;
    EXPECT_LT(distance(woman->position(), lastRow), 120) << woman->x << ", " << woman->y;
}

// One sum for the goal rules: `gained` is added to `before` at the given level, and both the
// resulting points and the event are checked.
struct Gain {
    TargetRule rule;
    int level;
    save::FarmPoints before;
    int gained;
    save::FarmPoints after;
    farm::GoalEvent event;
};

TEST(EarlierFarmGoals, TargetsMoveAsTheirRuleSays)
{
    using farm::GoalEvent;
    // Under RaiseByTenThousand the target moves only when it is passed: 4900 + 100 leaves 5000,
    // 4900 + 200 gives 15000. A target of 0 becomes 10200. Under WinToEighty level one is won by
    // reaching the saved target, 100 + 100 = 200. Level two is won at 80000, where 79000 + 5000 is
    // cut to 80000; passing a saved target of 5000 at that level wins nothing and cuts nothing.
    for (const Gain& gain : {
             Gain{TargetRule::RaiseByTenThousand, 1, {4900, 5000}, 100, {5000, 5000}, GoalEvent::None},
             Gain{TargetRule::RaiseByTenThousand, 2, {4900, 5000}, 200, {5100, 15000}, GoalEvent::None},
             Gain{TargetRule::RaiseByTenThousand, 1, {0, 0}, 300, {300, 10200}, GoalEvent::None},
             Gain{TargetRule::WinToEighty, 1, {100, 200}, 100, {200, 80000}, GoalEvent::LevelOneWon},
             Gain{TargetRule::WinToEighty, 1, {5100, 80000}, 100, {5200, 80000}, GoalEvent::None},
             Gain{TargetRule::WinToEighty, 2, {79000, 80000}, 5000, {80000, 80000}, GoalEvent::LevelTwoWon},
             Gain{TargetRule::WinToEighty, 2, {4000, 5000}, 5000, {9000, 5000}, GoalEvent::None},
         }) {
        const auto result = LevelGoals::gain(gain.rule, gain.before, gain.gained, {.farmLevel = gain.level});
        EXPECT_EQ(result.points.points, gain.after.points) << gain.before.points << " + " << gain.gained;
        EXPECT_EQ(result.points.target, gain.after.target) << gain.before.points << " + " << gain.gained;
        EXPECT_EQ(result.event, gain.event) << gain.before.points << " + " << gain.gained;
    }
}

} // namespace
} // namespace velmora::extras::test
