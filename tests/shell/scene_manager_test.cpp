/*
 * Pins down how the scene manager changes scenes: when the new one is built, when it becomes
 * current, when the old one goes and which scene receives hooks meanwhile. The fixture registers
 * logging scenes, and the tests start changes, advance the clock in 1 ms frames and compare the
 * log and the view tree with what is expected. A new scene is built at once inside changeScene,
 * while the name from getCurrScene and the old scene stay until the change ends. Requests made
 * during a change are dropped, unless they were made with changeSceneWhenIdle.
 */
#include "shell/scene_error.hpp"
#include "support/headless_game.hpp"
#include "test_scenes.hpp"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

constexpr Millis ms1{1};

/// A game that knows a few logging scenes: plain ones, a battle, the farm, a menu and a broken one.
class SceneManagerTest : public ::testing::Test {
protected:
    SceneManagerTest()
        : run(HeadlessGame::Options{.scenes = [this](SceneTable& table) {
              addLoggingScene(table, "a", log);
              addLoggingScene(table, "b", log);
              addLoggingScene(table, "battle", log,
                              {Hook::GoBack, Hook::PauseGame, Hook::PauseGameWhenLock, Hook::ResumeGame});
              addLoggingScene(
                  table, "farm", log,
                  {Hook::GoBack, Hook::PauseGame, Hook::PauseGameWhenLock, Hook::ResumeGame},
                  [](LoggingScene& farm) {
                      // The farm rebuilds itself from the saved game when the game comes back.
                      farm.onResume = [](LoggingScene& self) {
                          // Resume can arrive while a change is running, when a plain changeScene
                          // would be dropped. This call keeps the request until the manager is
                          // idle.
                          self.game().stagero().changeSceneWhenIdle({"farm", Effect::Fade});
                      };
                  },
                  SceneTraits{.resumesOnWake = true});
              addLoggingScene(table, "menu", log, {Hook::GoBack});
              addLoggingScene(table, "lockOnly", log, {Hook::PauseGameWhenLock});
              // The return type has to be written out: the body only throws, so it would otherwise
              // be deduced as void.
              table.add("broken", [](const SceneContext&) -> std::unique_ptr<Scene> {
                  throw std::runtime_error("no picture");
              });
          }})
    {}

    SceneManager& stagero() { return run.stagero(); }
    /// Goes to a scene with the plain swap and lets the change end.
    void enter(const std::string& name)
    {
        stagero().changeScene(name);
        // 60 ms is just over the 50 ms of a plain swap, so the scene is current on return.
        run.advance(Millis(60), ms1);
    }
    /// Runs 1 ms frames until the change ends; the time it took.
    Millis timeToEnd(Millis limit = Millis(2000))
    {
        const Millis start = run.now();
        // Steps by 1 ms so the result is exact to the millisecond. It is 0 when no change is
        // running, and the limit keeps a change that never ends from hanging the test.
        while (stagero().isChangingScene() && run.now() - start < limit)
            run.advance(ms1, ms1);
        return run.now() - start;
    }

    // Must stay above run. The scenes hold a reference to the log and write to it when destroyed,
    // so it has to be made first and destroyed last.
    SceneLog log;
    HeadlessGame run;
};

TEST_F(SceneManagerTest, PlainSwapWaitsFiftyMilliseconds)
{
    EXPECT_TRUE(stagero().changeScene("a"));
    EXPECT_TRUE(log.has("built a")); // built at once, shown later
    run.advance(Millis(49), ms1);
    // "main" is the current name until a first scene has been shown.
    EXPECT_EQ(stagero().getCurrScene(), "main");
    run.advance(ms1, ms1);
    EXPECT_EQ(stagero().getCurrScene(), "a");
    EXPECT_FALSE(stagero().isChangingScene());
}

TEST_F(SceneManagerTest, FadeTurnsWhiteSwapsAndClearsInTwoHundredEach)
{
    enter("a");
    stagero().changeScene("b", Effect::Fade);
    run.advance(Millis(100), ms1);
    // The tests rely on the order of the view's children: 0 holds the current scene, 2 the
    // incoming one and 5 the effects.
    const auto& effects = dynamic_cast<const Group&>(stagero().stageroView().child(5));
    ASSERT_EQ(effects.numChildren(), 1u);
    // 100 of the 200 ms have passed, so the white is half opaque.
    EXPECT_NEAR(effects.child(0).alpha, 0.5f, 0.02f);
    // The incoming scene waits off the screen, hidden so that a wide window's margin does not show it.
    EXPECT_EQ(stagero().stageroView().child(2).x, 960);
    EXPECT_FALSE(stagero().stageroView().child(2).visible);

    run.advance(Millis(100), ms1);
    EXPECT_EQ(stagero().stageroView().child(2).x, 0); // swapped under the white
    EXPECT_TRUE(stagero().stageroView().child(2).visible);
    EXPECT_FALSE(stagero().stageroView().child(0).visible);
    // The picture has been swapped, but the change is not over: name and ownership pass to the new
    // scene only after the white has cleared.
    EXPECT_EQ(stagero().getCurrScene(), "a");
    EXPECT_FALSE(log.has("gone a"));

    // 200 ms have been used, so the full fade takes 400.
    EXPECT_EQ(timeToEnd(), Millis(200));
    EXPECT_EQ(stagero().getCurrScene(), "b");
    EXPECT_TRUE(log.has("gone a"));
    EXPECT_EQ(effects.numChildren(), 0u);
}

TEST_F(SceneManagerTest, EveryEffectEndsOnTime)
{
    const std::vector<std::pair<Effect, int>> cases{
        {Effect::None, 50},
        {Effect::Fade, 400},
        {Effect::MoveFromRight, 200},
        {Effect::OverFromRight, 200},
        {Effect::MoveFromLeft, 200},
        {Effect::OverFromLeft, 200},
        {Effect::MoveFromTop, 200},
        {Effect::OverFromTop, 200},
        {Effect::MoveFromBottom, 200},
        {Effect::OverFromBottom, 200},
        {Effect::Crossfade, 400},
        {Effect::PageFlipLeft, 600},
        {Effect::PageFlipRight, 600},
        {Effect::Flip, 400},
        {Effect::DownFlip, 800},
    };
    std::string next = "a";
    // The effects run one after another in the same game, alternating between a and b, so any
    // offset, scale or alpha that one leaves behind would show in the checks that follow it.
    for (const auto& [effect, endsAfter] : cases) {
        SCOPED_TRACE(endsAfter);
        stagero().changeScene(next, effect);
        EXPECT_EQ(timeToEnd(), Millis(endsAfter));
        // Whatever moved, the scene shown now sits square on the screen.
        const auto& current = dynamic_cast<const Group&>(stagero().stageroView().child(0));
        EXPECT_EQ(current.position(), (Point{0, 0}));
        EXPECT_EQ(current.xScale, 1);
        EXPECT_EQ(current.alpha, 1);
        EXPECT_EQ(current.screenAlpha(), 1);
        // Picks the other scene, so that each round changes to a scene that is not the current
        // one.
        next = next == "a" ? "b" : "a";
    }
}

TEST_F(SceneManagerTest, AChangeDuringAChangeIsDropped)
{
    enter("a");
    stagero().changeScene("b", Effect::Fade);
    run.advance(Millis(100), ms1);
    // The result is true although the request is ignored, so it does not tell a caller that the
    // scene will come. The log shows that menu was not even built.
    EXPECT_TRUE(stagero().changeScene("menu"));
    EXPECT_FALSE(log.has("built menu"));
    timeToEnd();
    EXPECT_EQ(stagero().getCurrScene(), "b");
    // Time enough for a plain swap, to show that the dropped request was not queued either.
    run.advance(Millis(500), ms1);
    EXPECT_EQ(stagero().getCurrScene(), "b");
}

TEST_F(SceneManagerTest, TheCoverTakesEveryTouchWhileAChangeRuns)
{
    int taps = 0;
    run.scenes().add("tappable", [&taps](const SceneContext& context) {
        auto scene = std::make_unique<Scene>(context);
        auto spot = context.group.add<Rect>(100, 100);
        spot->setPosition(200, 200);
        // Counts the tap, then returns true to mark it as handled.
        spot->onTap([&taps](const TapEvent&) { return ++taps, true; });
        return scene;
    });
    enter("tappable");
    run.tap({200, 200});
    EXPECT_EQ(taps, 1);
    stagero().changeScene("a", Effect::Fade);
    // No time is advanced after the change starts, so the cover has to be in place at once and not
    // from the next frame.
    run.tap({200, 200});
    EXPECT_EQ(taps, 1);
}

TEST_F(SceneManagerTest, StrayObjectsGoWithTheSceneThatMadeThem)
{
    enter("a");
    Handle<Group> sceneA = stagero().currentScene()->group();
    // A popup that scene a left open on the stage.
    Handle<Group> popup = run.engine().stage().add<Group>();
    popup->add<Rect>(10, 10);
    stagero().changeScene("b");
    ASSERT_TRUE(popup);
    // Starting the change moves what scene a left on the stage into a's group. It is then
    // destroyed along with that group when the change ends.
    EXPECT_EQ(popup->parent(), sceneA.get());
    EXPECT_EQ(stagero().ownerOf(*popup), "a");
    run.advance(Millis(60), ms1);
    EXPECT_FALSE(popup);
    // The root group was there first and belongs to no scene.
    EXPECT_EQ(stagero().ownerOf(run.game().rootGroup()), "main");
    // What is left is the game's root group.
    EXPECT_EQ(run.engine().stage().numChildren(), 1u);
}

TEST_F(SceneManagerTest, StrayObjectsOfTheIncomingSceneLandInItsGroupInReverse)
{
    run.scenes().add("popups", [](const SceneContext& context) {
        auto scene = std::make_unique<Scene>(context);
        Group& stage = context.game.engine().stage();
        // The x values only mark which rectangle was added first.
        stage.add<Rect>(1, 1)->x = 1;
        stage.add<Rect>(1, 1)->x = 2;
        return scene;
    });
    stagero().changeScene("popups");
    run.advance(Millis(60), ms1);
    Group& group = *stagero().currentScene()->group();
    ASSERT_EQ(group.numChildren(), 2u);
    // The strays are gathered from the last to the first, so the one added second becomes child 0.
    EXPECT_EQ(group.child(0).x, 2);
    EXPECT_EQ(group.child(1).x, 1);
    EXPECT_EQ(run.engine().stage().numChildren(), 1u);
}

TEST_F(SceneManagerTest, ASceneChangingToItselfIsBuiltAgainAndTheOldOneGoesAtTheEnd)
{
    enter("a");
    // Kept for comparing addresses and not used as an object after the change, when the scene it
    // points to is gone.
    Scene* first = stagero().currentScene();
    stagero().changeScene("a", Effect::Fade);
    EXPECT_EQ(log.count("built a"), 2);
    EXPECT_FALSE(log.has("gone a"));
    timeToEnd();
    EXPECT_EQ(log.count("gone a"), 1);
    // The new scene was built while the old one still existed, so the two cannot share an address
    // and the comparison is sound.
    EXPECT_NE(stagero().currentScene(), first);
    EXPECT_TRUE(stagero().currentScene()->group());
}

TEST_F(SceneManagerTest, SuspendPausesABattleAndOpensItsPausePopup)
{
    enter("battle");
    run.suspend();
    // The order counts: the game is paused first and the popup opens second, as the last two log
    // lines show.
    EXPECT_EQ(log.lines.back(), "pauseGameWhenLock battle");
    EXPECT_EQ(log.lines.at(log.lines.size() - 2), "pauseGame battle");
    // A battle stays paused behind its popup: the resume is not its business.
    run.resume();
    EXPECT_FALSE(log.has("resumeGame battle"));
}

/// A battle whose pause breaks: its pause popup still opens before the failure is told.
class BrokenPause : public Scene {
public:
    BrokenPause(const SceneContext& context, SceneLog& log) : Scene(context), log_(log)
    {
        // The manager goes by the offered hooks; overriding a method does not announce it.
        offerHooks({Hook::PauseGame, Hook::PauseGameWhenLock});
    }
    // The manager has to hold this failure back, call pauseGameWhenLock and only then report it as
    // a SceneError.
    void pauseGame() override { throw std::runtime_error("no towers"); }
    void pauseGameWhenLock() override { log_.lines.push_back("pause popup"); }

private:
    SceneLog& log_;
};

TEST_F(SceneManagerTest, AFailingPauseIsToldAfterThePausePopupOpened)
{
    run.scenes().add("brokenPause", [this](const SceneContext& context) {
        return std::make_unique<BrokenPause>(context, log);
    });
    enter("brokenPause");
    try {
        run.suspend();
        // Reached only if suspend returned normally, which would mean the failure was swallowed.
        FAIL() << "no error";
    } catch (const SceneError& error) {
        EXPECT_STREQ(error.what(), "Stagero ERROR: Failed to CALL FN IN  'brokenPause' - Please verify the "
                                   "pauseRelease() function.");
    }
    EXPECT_TRUE(log.has("pause popup"));
}

TEST_F(SceneManagerTest, HooksThatASceneLacksAreNotCalled)
{
    enter("lockOnly");
    run.suspend();
    // The scene offers the popup hook but not PauseGame, and without that one the popup hook is
    // not called either.
    EXPECT_FALSE(log.has("pauseGameWhenLock lockOnly"));
    enter("a");
    run.suspend();
    run.resume();
    const auto before = log.lines.size();
    // The back key is taken whether or not the scene answers it.
    EXPECT_TRUE(run.engine().key({"back", Phase::Ended}));
    // The key is answered on release; the press is left for others, as are other keys.
    EXPECT_FALSE(run.engine().key({"back", Phase::Began}));
    EXPECT_FALSE(run.engine().key({"space", Phase::Ended}));
    EXPECT_EQ(log.lines.size(), before);
}

TEST_F(SceneManagerTest, HooksReachTheIncomingSceneAsSoonAsItIsBuilt)
{
    enter("a");
    stagero().changeScene("menu", Effect::Fade);
    // During a change the hooks go to the scene last built, although the old one is still current
    // by name.
    run.back();
    EXPECT_TRUE(log.has("goBack menu"));
    EXPECT_EQ(stagero().getCurrScene(), "a");
}

TEST_F(SceneManagerTest, PauseAllFromAnywhereReachesTheScene)
{
    enter("battle");
    run.engine().events().dispatch("PAUSE_ALL");
    EXPECT_TRUE(log.has("pauseGame battle"));
    // Unlike the return of the app, this event reaches the battle's resumeGame without the
    // resumesOnWake trait.
    run.engine().events().dispatch("RESUME_ALL");
    EXPECT_TRUE(log.has("resumeGame battle"));
}

TEST_F(SceneManagerTest, TheFarmResumedDuringAChangeIsRebuiltWhenItEnds)
{
    enter("a");
    stagero().changeScene("farm", Effect::Fade);
    run.advance(Millis(100), ms1);
    run.resume(); // reaches the farm being built
    EXPECT_TRUE(log.has("resumeGame farm"));
    // The farm's resume asked for a rebuild while its first fade was running, so the request
    // waits.
    EXPECT_TRUE(stagero().hasPendingChange());
    // 100 + 300 ms ends the first fade, and the waiting change starts in the same frame: the farm
    // is built twice by now.
    run.advance(Millis(300), ms1);
    // The change the farm asked for runs as soon as the first one is over.
    EXPECT_TRUE(stagero().isChangingScene());
    EXPECT_EQ(log.count("built farm"), 2);
    // A full fade is still to run, so the second change began just when the first ended.
    EXPECT_EQ(timeToEnd(), Millis(400));
    EXPECT_EQ(log.count("built farm"), 2);
    // Only the first farm has gone; its replacement is the current scene.
    EXPECT_EQ(log.count("gone farm"), 1);
    EXPECT_EQ(stagero().getCurrScene(), "farm");
    EXPECT_FALSE(stagero().hasPendingChange());
}

TEST_F(SceneManagerTest, TheFarmResumedWhileIdleRebuildsAtOnce)
{
    enter("farm");
    run.resume();
    EXPECT_TRUE(stagero().isChangingScene());
    EXPECT_EQ(timeToEnd(), Millis(400));
    EXPECT_EQ(log.count("built farm"), 2);
}

TEST_F(SceneManagerTest, AFailedChangeIsReportedAndLeavesTheManagerBusy)
{
    enter("a");
    try {
        stagero().changeScene("nowhere");
        FAIL() << "no error";
    } catch (const SceneError& error) {
        // The text names the missing module, so the failure can be traced to the name that was
        // asked for.
        EXPECT_STREQ(error.what(),
                     "Stagero ERROR: Failed to load module 'nowhere' - Please check if the file "
                     "exists and it is correct.");
    }
    // After a failed change the manager still counts as changing, so the next request is dropped
    // like one made during a change and scene a stays current.
    EXPECT_TRUE(stagero().isChangingScene());
    stagero().changeScene("b");
    run.advance(Millis(100), ms1);
    EXPECT_EQ(stagero().getCurrScene(), "a");
}

TEST_F(SceneManagerTest, ASceneThatFailsToBuildIsReported)
{
    enter("a");
    // The inner handler checks the text and throws the error on, so that the outer macro can check
    // its type as well.
    EXPECT_THROW(
        {
            try {
                stagero().changeScene("broken");
            } catch (const SceneError& error) {
                EXPECT_STREQ(error.what(),
                             "Stagero ERROR: Failed to execute new( params ) function on 'broken'.");
                throw;
            }
        },
        SceneError);
    // The loaded module is set before the scene is built, so it already names the scene that
    // failed.
    EXPECT_EQ(stagero().loadedModule(), "broken");
    EXPECT_TRUE(stagero().isChangingScene());
}

TEST_F(SceneManagerTest, UnusedPicturesAreFreedAfterTheOutgoingSceneHasGone)
{
    enter("a");
    const int before = run.picturesReleased();
    stagero().changeScene("b");
    run.advance(Millis(60), ms1);
    const int atEnd = run.picturesReleased();
    run.advance(Millis(200), ms1);
    // More pictures are released in the 200 ms after the change has ended, when nothing holds the
    // outgoing scene's pictures any more.
    EXPECT_GT(run.picturesReleased(), atEnd);
    EXPECT_GT(atEnd, before - 1);
    // A still screen asks for nothing.
    const int still = run.picturesReleased();
    // Two seconds without a change must release nothing, so the clean-up follows a change and is
    // not repeated on a clock.
    run.advance(Millis(2000));
    EXPECT_EQ(run.picturesReleased(), still);
}

} // namespace
} // namespace velmora::testing
