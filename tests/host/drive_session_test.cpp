// The drive tool's conversation on a known screen: the answers that scripts rely on.
#include "host/test_scene.hpp"
#include "tools/drive_session.hpp"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

using Json = nlohmann::ordered_json;

// All lines of a test go to one session on one host, so the clock, the events and an open alert
// carry over from one say to the next.
class DriveSessionTest : public ::testing::Test {
protected:
    host::HeadlessHost::Options options()
    {
        return {.resources = resources.folder(), .documents = {}, .seed = 7, .now = 1'700'000'000};
    }
    Json say(const std::string& line) { return session.answer(line); }

    // The order of these members matters: options() reads resources while host is being built, the
    // scene gets the address of scenesAskedFor, and session needs a finished host.
    TestResources resources;
    std::vector<std::string> scenesAskedFor;
    host::HeadlessHost host{options(), testScene(&scenesAskedFor)};
    tools::DriveSession session{host};
};

TEST_F(DriveSessionTest, EveryAnswerHasTheClockSceneAlertAndEventsInThatOrder)
{
    const Json first = say("wait 1500");
    std::vector<std::string> keys;
    // The ordered kind of JSON keeps keys as they were put in; the default kind would sort them
    // and hide a change of order.
    for (const auto& [key, value] : first.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"ms", "scene", "alert", "events"}));
    EXPECT_EQ(
        first.dump(),
        R"({"ms":1500.0,"scene":"test.scene","alert":null,"events":[{"missing":"pictures/gone.png"}]})");
    EXPECT_EQ(say("wait 10")["ms"], 1510.0); // only wait takes time, and waits add up exactly
    EXPECT_EQ(say("tap 5 5")["ms"], 1510.0);
}

TEST_F(DriveSessionTest, ATapReportsWhatLeftTheGameInOrderAndOnce)
{
    // The missing picture leads the list because no earlier answer has reported it. Each answer
    // hands its events out once, so the wait below finds none.
    const Json tapped = say("tap 240 270");
    EXPECT_EQ(tapped["events"].dump(),
              R"([{"missing":"pictures/gone.png"},{"sound":"audio/beep.wav"},{"advert":"banner"},)"
              R"({"analytics":"StartLevel","levelNo":3},{"share":"mail","body":"Play with me!"}])");
    EXPECT_TRUE(say("wait 100")["events"].empty());
}

TEST_F(DriveSessionTest, LookListsPicturesAndTextsWithTheirPlaceOnTheScreen)
{
    const Json seen = say("look");
    ASSERT_EQ(seen["objects"].size(), 4u);
    EXPECT_EQ(seen["objects"][0].dump(),
              R"({"image":"pictures/half.png","x":700,"y":270,"w":100,"h":100,"alpha":1,"onScreen":true})");
    EXPECT_EQ(seen["objects"][1]["image"], "pictures/gone.png");
    EXPECT_EQ(seen["objects"][2]["text"], "Welcome to the village");
    EXPECT_TRUE(seen["objects"][2]["onScreen"]);
    // A clipped object is still listed; only its flag tells that the player cannot see it.
    EXPECT_FALSE(seen["objects"][3]["onScreen"]) << "clipped away by its box";

    // Everything after the command word is the filter, spaces included, and it matches within a
    // text.
    const Json filtered = say("look the village");
    ASSERT_EQ(filtered["objects"].size(), 1u);
    EXPECT_EQ(filtered["objects"][0]["text"], "Welcome to the village");
    EXPECT_FALSE(say("wait 1").contains("objects"));
}

TEST_F(DriveSessionTest, AlertsAreAnsweredByButtonAndTheGameMayEndItself)
{
    say("back");
    const Json asked = say("wait 20");
    EXPECT_EQ(asked["alert"].dump(),
              R"({"title":"Velmora","message":"Do you want to exit?","buttons":["Yes","No"]})");
    // Buttons count from 1, so of two buttons 3 is the first that does not exist. The failed
    // answer leaves the alert up, and the next one can still choose No.
    EXPECT_EQ(say("answer 3")["error"], "no alert has a button 3");
    EXPECT_TRUE(say("answer 2")["alert"].is_null());
    EXPECT_FALSE(session.finished());

    say("back");
    const Json ended = say("answer 1");
    EXPECT_EQ(ended["events"].back().dump(), R"({"exit":true})");
    EXPECT_TRUE(session.finished());
}

TEST_F(DriveSessionTest, WhileSuspendedOnlyTheWallClockMoves)
{
    say("wait 1000");
    const auto wallBefore = host.wallClock();
    say("suspend");
    EXPECT_EQ(say("wait 5000")["ms"], 1000.0);
    // The wall clock counts in seconds, so 5000 ms add 5.
    EXPECT_EQ(host.wallClock(), wallBefore + 5);
    say("resume");
    // 1000 + 500: the five seconds spent suspended are not made up for after resuming.
    EXPECT_EQ(say("wait 500")["ms"], 1500.0);
}

TEST_F(DriveSessionTest, CommandsThatAreNotUnderstoodSayWhyAndTheSessionGoesOn)
{
    // An unknown word, missing or negative numbers, a lone coordinate and an empty line must each
    // give an error.
    for (const char* wrong : {"fly 3", "wait", "wait -5", "tap 10", "answer", "shot", ""})
        EXPECT_TRUE(say(wrong).contains("error")) << '"' << wrong << '"';
    // The scene's name is the whole rest of the line, so its spaces survive.
    say("scene scripts.menu with spaces");
    EXPECT_EQ(scenesAskedFor, std::vector<std::string>{"scripts.menu with spaces"});
    // The clock started at 0 and none of the refused lines has moved it.
    EXPECT_EQ(say("wait 100")["ms"], 100.0);
}

TEST(DriveSessionRepeat, TheSameOptionsAndCommandsGiveTheSameAnswers)
{
    TestResources resources;
    // Each run builds a new host and session from the same seed and starting time. The answers are
    // joined as text, so a value taken from the real clock, or left over from the first run, would
    // show up as a difference.
    auto play = [&] {
        host::HeadlessHost host({.resources = resources.folder(), .seed = 3, .now = 5}, testScene());
        tools::DriveSession session(host);
        std::string answers;
        for (const char* line : {"wait 700", "tap 240 270", "down 100 100", "move 150 120", "up 150 120",
                                 "back", "wait 33", "look", "answer 2", "wait 2000"})
            answers += session.answer(line).dump() + "\n";
        return answers;
    };
    EXPECT_EQ(play(), play());
}

} // namespace
} // namespace velmora::testing
