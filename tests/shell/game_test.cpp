/*
 * Runs a whole game without a window and checks what saved actions, the start, the services and
 * the opening of a damaged file leave behind. Most tests build one HeadlessGame, act through
 * run.game(), let time pass with run.advance and then read the outcome from the engine, the audio
 * or the recorded services. The save tests throw inside Game::act, or make a write fail there, and
 * expect a false result, an undone database and one alert.
 */
#include "support/headless_game.hpp"
#include "test_scenes.hpp"

#include <SQLiteCpp/Exception.h>
#include <fstream>
#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

/// A failure of the file halfway through an action, as a full disk gives.
[[noreturn]] void diskFull()
{
    // 13 is SQLite's result code SQLITE_FULL, so act sees the same exception type and code as for
    // a real full disk.
    throw SQLite::Exception("database or disk is full", 13);
}

bool showsSaveFailure(HeadlessGame& run)
{
    // Looks at the topmost alert alone and gives false when none is open. It cannot tell one alert
    // from two, so callers count by answering.
    const auto alert = run.engine().alerts().top();
    return alert && alert->title == "Velmora" && alert->message == "Could not save the game." &&
           alert->buttons == std::vector<std::string>{"OK"};
}

TEST(GameActions, AFailedSaveIsUndoneWholeAndShownOnce)
{
    HeadlessGame run(HeadlessGame::Options{.seeded = true});
    Game& game = run.game();
    // Both unlocks succeed before the throw, so the checks below prove that act takes back work
    // already done, not just the step that failed.
    const bool saved = game.act([&] {
        game.db().levels().unlock(2);
        game.db().levels().unlock(3);
        diskFull();
    });
    EXPECT_FALSE(saved);
    EXPECT_FALSE(game.db().levels().canPlay(2));
    EXPECT_FALSE(game.db().levels().canPlay(3));
    EXPECT_TRUE(showsSaveFailure(run));

    // A second failure behind the open alert adds no second alert, and play goes on.
    EXPECT_FALSE(game.act([] { diskFull(); }));
    // One answer has to leave the alert stack empty. That is the proof that the second failure,
    // raised while the first alert was open, added nothing.
    EXPECT_TRUE(run.answerAlert(1));
    EXPECT_TRUE(run.engine().alerts().empty());
    EXPECT_TRUE(game.act([&] { game.db().levels().unlock(2); }));
    EXPECT_TRUE(game.db().levels().canPlay(2));

    // Once answered, the next failure is shown again.
    EXPECT_FALSE(game.act([] { diskFull(); }));
    EXPECT_TRUE(showsSaveFailure(run));
}

TEST(GameActions, AWriteToATableThatIsNotThereIsAFailedSave)
{
    HeadlessGame run; // nothing seeded yet
    // Here the exception comes from the database itself, as the level table was not created. act
    // must treat it just like the thrown one above.
    EXPECT_FALSE(run.game().act([&] { run.game().db().levels().unlock(2); }));
    EXPECT_TRUE(showsSaveFailure(run));
}

TEST(GameStart, TheMenuMusicPlaysAndTheSplashFollowsWithoutEffect)
{
    // Declared before the game, so it is destroyed after it: a logging scene still writes its
    // "gone" line from its destructor.
    SceneLog log;
    HeadlessGame run(HeadlessGame::Options{
        .scenes = [&log](SceneTable& table) { addLoggingScene(table, "scripts.gamesplash", log); }});
    run.game().start();
    EXPECT_GE(run.audio().channelOf("audio/spashWinLose.mp3"), 0);
    EXPECT_FALSE(run.engine().input().multitouch());
    // 50 ms is the wait of the plain swap. A fade would need 400 ms, so the splash being current
    // now shows that no effect was used.
    run.advance(Millis(50), Millis(1));
    EXPECT_EQ(run.stagero().getCurrScene(), "scripts.gamesplash");
    EXPECT_EQ(run.game().rootGroup().parent(), &run.engine().stage());
}

TEST(GameStart, TheFrameRateIsMeasuredEachFrameAndNeverAboveSixty)
{
    SceneLog log;
    HeadlessGame run(HeadlessGame::Options{
        .scenes = [&log](SceneTable& table) { addLoggingScene(table, "scripts.gamesplash", log); }});
    run.advance(Millis(40), Millis(40)); // the start itself took a while
    run.game().start();
    // Before the first frame is measured the rate reads 60.
    EXPECT_EQ(run.game().screen().fps(), 60);
    // The reading is cut down, not rounded: 40 + 16.67 ms gives 1000 / 56.67 = 17.6, which is
    // reported as 17.
    run.advance(Millis(1000.0 / 60), Millis(1000.0 / 60));
    EXPECT_EQ(run.game().screen().fps(), 17); // the first reading counts from the start: 1000 / 56.7
    run.advance(Millis(200), Millis(40));
    EXPECT_EQ(run.game().screen().fps(), 25);
    // 10 ms frames would give 100 per second; the reading is held at 60.
    run.advance(Millis(100), Millis(10));
    EXPECT_EQ(run.game().screen().fps(), 60);
}

TEST(GameServices, AnalyticsEventsNameTheDeviceAndTheLevel)
{
    HeadlessGame run;
    run.game().gameAnalytics().setNavAnalytics("StartLevel", 3);
    // The action "close" ends up in the event's name, "adsClosed", and not as a parameter that is
    // checked here.
    run.game().gameAnalytics().adsAnalytics("banner", "close");
    const auto& events = run.services().events;
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "StartLevel");
    EXPECT_EQ(events[0].param("deviceID"), "desktop");
    EXPECT_EQ(events[0].param("levelNo"), "3");
    EXPECT_EQ(events[1].name, "adsClosed");
    EXPECT_EQ(events[1].param("deviceID"), "desktop");
    EXPECT_EQ(run.services().analyticsKey.size(), 20u);
    EXPECT_EQ(run.services().advertPublisher.size(), 16u);
}

TEST(GameServices, ThanksForSharingOnlyWhenThePostWentThrough)
{
    HeadlessGame run;
    // The attempt is still recorded when it fails, so posts has one entry, but no thanks are
    // shown.
    run.services().postSucceeds = false;
    run.game().social().loginFacebook();
    ASSERT_EQ(run.services().posts.size(), 1u);
    EXPECT_EQ(run.services().posts[0].first, "me/feed");
    // The bytes C2 AD are a soft hyphen (U+00AD) in UTF-8, part of the expected text although it
    // is normally invisible. The escape ends at the "t" because that is no hex digit; a letter
    // from a to f there would be read into it.
    EXPECT_EQ(run.services().posts[0].second,
              "I'm playing Velmora a fantasy real \xC2\xADtime strategy mobile game!");
    EXPECT_TRUE(run.engine().alerts().empty());

    run.services().postSucceeds = true;
    run.game().social().loginFacebook();
    ASSERT_TRUE(run.engine().alerts().top());
    EXPECT_EQ(run.engine().alerts().top()->message, "Thanks for Sharing");
}

TEST(GameServices, TheManagedTimersPauseResumeAndCancelTogether)
{
    HeadlessGame run;
    ManagedTimers& timers = run.game().timers();
    int fired = 0;
    timers.after(Millis(100), [&fired] { ++fired; });
    auto dot = run.engine().stage().add<Rect>(1, 1);
    timers.to(dot, {.time = Millis(100), .x = 100});
    run.advance(Millis(50), Millis(10));
    timers.pauseAll();
    // Far longer than the 50 ms that both the timer and the movement have left, so either would
    // finish here if the pause missed it.
    run.advance(Millis(500), Millis(10));
    EXPECT_EQ(fired, 0);
    EXPECT_NEAR(dot->x, 50, 1);
    timers.resumeAll();
    // 50 ms were left at the pause. 60 ms finishes both, which shows that the paused 500 ms were
    // not counted and that neither began again from zero.
    run.advance(Millis(60), Millis(10));
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(dot->x, 100);
    timers.every(Millis(10), [&fired] { ++fired; });
    timers.cancelAll();
    // Time for ten ticks of the repeating timer; the count stays at 1 because it was cancelled
    // before its first.
    run.advance(Millis(100), Millis(10));
    EXPECT_EQ(fired, 1);
}

TEST(GameOpening, ADamagedSavedGameIsReportedAndLeftAsItWas)
{
    HeadlessGame scratch; // only for its folder and its engine
    const auto folder = scratch.documents() / "broken";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // game tries to open it.
    std::ofstream(folder / "velmora.db") << "not a saved game at all";
    Random random;
    // A file that cannot be opened comes back as an empty game with an error text, not as an
    // exception.
    const auto opened = Game::openSavedGame(GameSetup{
        .engine = scratch.engine(), .wallClock = WallClock::system(), .random = random, .documents = folder});
    EXPECT_FALSE(opened.game);
    EXPECT_NE(opened.error.find("velmora.db"), std::string::npos);
    // Reads the whole file back, to show that opening did not replace it with a new, empty saved
    // game.
    std::ifstream in(folder / "velmora.db");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "not a saved game at all");
}

TEST(GameServices, RunStateOutlivesTheScenesThatKeepIt)
{
    struct ShabariKnows {
        bool ramaHasCome = false;
    };
    HeadlessGame run;
    // Run state is looked up by type: the first request makes a value with its defaults, and later
    // ones return a reference to the same value, so the assignment below lasts.
    EXPECT_FALSE(run.game().runState<ShabariKnows>().ramaHasCome);
    run.game().runState<ShabariKnows>().ramaHasCome = true;
    EXPECT_TRUE(run.game().runState<ShabariKnows>().ramaHasCome);
    // The state belongs to one game. A second game alive at the same time starts from the defaults
    // again.
    HeadlessGame another;
    EXPECT_FALSE(another.game().runState<ShabariKnows>().ramaHasCome);
}

} // namespace
} // namespace velmora::testing
