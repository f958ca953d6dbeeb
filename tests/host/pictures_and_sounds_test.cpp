// Pictures and sounds from the resource folder: natural sizes, hit-mask opacity, lengths, and what is
// missing.
#include "host/picture_store.hpp"
#include "host/test_scene.hpp"
#include "host/virtual_audio.hpp"

#include <gtest/gtest.h>

namespace velmora::host {
namespace {

TEST(Pictures, APictureIsHalfItsPixelSizeAndItsClearPartsAreClear)
{
    testing::TestResources resources;
    std::vector<std::string> missing;
    PictureStore pictures(resources.folder(), [&](const std::string& path) { missing.push_back(path); });
    EXPECT_EQ(pictures.size("pictures/half.png"), (Size{50, 50}));
    EXPECT_EQ(pictures.opacityAt("pictures/half.png", {0.25f, 0.5f}), 1);
    EXPECT_EQ(pictures.opacityAt("pictures/half.png", {0.75f, 0.5f}), 0);

    EXPECT_FALSE(pictures.size("pictures/none.png"));
    EXPECT_FALSE(pictures.size("pictures/none.png"));
    EXPECT_FALSE(pictures.size("../pictures/half.png")) << "a path may not leave the resource folder";
    EXPECT_EQ(missing, (std::vector<std::string>{"pictures/none.png", "../pictures/half.png"}))
        << "each told once";
}

TEST(Sounds, AVirtualChannelIsBusyForAsLongAsItsSoundLasts)
{
    testing::TestResources resources;
    OutsideEvents events;
    Millis now{0};
    VirtualAudio audio(resources.folder(), events, [&] { return now; });
    const auto beep = audio.load("audio/beep.wav");
    ASSERT_NE(beep, 0);
    EXPECT_EQ(audio.durationMs(beep), 500);
    EXPECT_EQ(audio.load("audio/none.mp3"), 0);

    const int once = audio.play(beep, Audio::anyChannel, 0);
    const int thrice = audio.play(beep, Audio::anyChannel, 2);
    EXPECT_NE(once, thrice);
    now = Millis(400);
    audio.pause(thrice);
    now = Millis(600);
    EXPECT_FALSE(audio.isActive(once));
    EXPECT_TRUE(audio.isActive(thrice));
    now = Millis(5000);
    EXPECT_TRUE(audio.isActive(thrice)) << "a paused sound holds its place";
    audio.resume(thrice);
    now = Millis(6099);
    EXPECT_TRUE(audio.isActive(thrice));
    now = Millis(6101);
    EXPECT_FALSE(audio.isActive(thrice));

    const std::vector<OutsideEvent> expected{{OutsideEvent::Kind::Missing, "audio/none.mp3", {}},
                                             {OutsideEvent::Kind::Sound, "audio/beep.wav", {}},
                                             {OutsideEvent::Kind::Sound, "audio/beep.wav", {}}};
    EXPECT_EQ(events.take(), expected);
}

} // namespace
} // namespace velmora::host
