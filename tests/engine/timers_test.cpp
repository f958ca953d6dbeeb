// The game clock's timers: order within a frame, no drift, once a frame at most, pause and resume.
#include "engine_fixture.hpp"

#include <string>

namespace velmora::testing {
namespace {

using TimersTest = EngineTest;

TEST_F(TimersTest, TimersDueInOneFrameFireByDueTimeThenByCreation)
{
    Timers timers(engine.scheduler());
    std::string order;
    timers.after(Millis(15), [&] { order += "late "; });
    timers.after(Millis(5), [&] { order += "first "; });
    timers.after(Millis(5), [&] { order += "second "; });
    timers.after(Millis(10), [&] { order += "middle "; });
    runTo(17);
    EXPECT_EQ(order, "first second middle late ");
}

TEST_F(TimersTest, ARepeatingTimerKeepsToItsPeriodAndFiresAtMostOnceAFrame)
{
    struct Case {
        double period;
        double runFor;
        int fires;
    };
    // 25 ms against frames of 16.7 ms: a timer that counted from its late firings would fire 30 times,
    // not 40. 1 ms: it comes due many times in a frame, and fires once in each of the 60 frames.
    for (const Case c : {Case{25, 1000, 40}, Case{1, 1000, 60}, Case{100, 1000, 10}}) {
        Timers timers(engine.scheduler());
        int fires = 0;
        const double start = engine.now().count();
        timers.every(Millis(c.period), [&] { ++fires; });
        runTo(start + c.runFor);
        EXPECT_EQ(fires, c.fires) << "period " << c.period;
    }
}

TEST_F(TimersTest, APausedTimerWaitsOutOnlyWhatWasLeft)
{
    Timers timers(engine.scheduler());
    double firedAt = -1;
    const TimerId ripen = timers.after(Millis(100), [&] { firedAt = engine.now().count(); });
    runTo(50);
    timers.pause(ripen);
    runTo(500);
    EXPECT_LT(firedAt, 0);
    timers.resume(ripen); // at 500: about 50 ms were left
    runTo(600);
    EXPECT_GE(firedAt, 540);
    EXPECT_LE(firedAt, 570);
}

TEST_F(TimersTest, ATimerCancelledByAnEarlierOneInTheSameFrameDoesNotFire)
{
    Timers timers(engine.scheduler());
    bool lateFired = false;
    TimerId late;
    timers.after(Millis(5), [&] { timers.cancel(late); });
    late = timers.after(Millis(10), [&] { lateFired = true; });
    runTo(20);
    EXPECT_FALSE(lateFired);
}

} // namespace
} // namespace velmora::testing
