// Pictures and sounds from the resource folder: natural sizes, hit-mask opacity, lengths, and what is
// missing.
#include "host/mixer_audio.hpp"
#include "host/picture_store.hpp"
#include "host/test_scene.hpp"
#include "host/virtual_audio.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace velmora::host {
namespace {

// Points for opacityAt are fractions of the picture, not pixels. half.png is 100 pixels wide, so
// 0.25 falls near column 25 in the green half and 0.75 near column 75 in the clear half.
TEST(Pictures, APictureIsHalfItsPixelSizeAndItsClearPartsAreClear)
{
    testing::TestResources resources;
    std::vector<std::string> missing;
    PictureStore pictures(resources.folder(), [&](const std::string& path) { missing.push_back(path); });
    EXPECT_EQ(pictures.size("pictures/half.png"), (Size{50, 50}));
    EXPECT_EQ(pictures.opacityAt("pictures/half.png", {0.25f, 0.5f}), 1);
    EXPECT_EQ(pictures.opacityAt("pictures/half.png", {0.75f, 0.5f}), 0);

    EXPECT_FALSE(pictures.size("pictures/none.png"));
    // The second ask fails like the first but adds nothing to the list checked below, so asking
    // again for a lost picture does not repeat the report.
    EXPECT_FALSE(pictures.size("pictures/none.png"));
    EXPECT_FALSE(pictures.size("../pictures/half.png")) << "a path may not leave the resource folder";
    EXPECT_EQ(missing, (std::vector<std::string>{"pictures/none.png", "../pictures/half.png"}))
        << "each told once";
}

TEST(Pictures, AFileWhoseHeaderIsWholeButWhosePixelsAreTornIsMissingWhenItsPixelsAreRead)
{
    testing::TestResources resources;
    // A PNG's signature and header chunk for 200 by 120 pixels, then nothing a decoder can use.
    const unsigned char head[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0,   0, 0,
                                  13,   'I', 'H', 'D', 'R',  0,    0,    0,    200, 0, 0,
                                  0,    120, 8,   6,   0,    0,    0,    0,    0,   0};
    // The string is built from a range because the header holds zero bytes, at which a plain C
    // string would end. The stream is a temporary, closed at the end of the statement, so the
    // store finds the whole file on disk.
    std::ofstream(resources.folder() / "pictures" / "torn.png", std::ios::binary)
        << std::string(std::begin(head), std::end(head)) << "torn";
    std::vector<std::string> missing;
    PictureStore pictures(resources.folder(), [&](const std::string& path) { missing.push_back(path); });
    // Two pixels make a unit, so 200 by 120 gives 100 by 60. The header is enough for that, and so
    // nothing is reported yet.
    EXPECT_EQ(pictures.size("pictures/torn.png"), (Size{100, 60})) << "measured from its header";
    EXPECT_TRUE(missing.empty());
    // The first question about a pixel brings the damage to light: the path is reported here and
    // the answer falls back to opaque.
    EXPECT_EQ(pictures.opacityAt("pictures/torn.png", {0.5f, 0.5f}), 1) << "taps are not lost to it";
    EXPECT_EQ(pictures.opacityAt("pictures/torn.png", {0.1f, 0.5f}), 1);
    EXPECT_EQ(missing, (std::vector<std::string>{"pictures/torn.png"})) << "told once";
}

TEST(Sounds, AVirtualChannelIsBusyForAsLongAsItsSoundLasts)
{
    testing::TestResources resources;
    OutsideEvents events;
    // The audio reads its time from this variable through the lambda, so an assignment to now
    // moves its clock without any waiting.
    Millis now{0};
    VirtualAudio audio(resources.folder(), events, [&] { return now; });
    const auto beep = audio.load("audio/beep.wav");
    ASSERT_NE(beep, 0);
    EXPECT_EQ(audio.durationMs(beep), 500);
    EXPECT_EQ(audio.load("audio/none.mp3"), 0);

    const int once = audio.play(beep, Audio::anyChannel, 0);
    // The last argument counts repeats after the first playing: 2 means three times 500 ms, 1500
    // in all. Paused at 400 it has 1100 left, and resumed at 5000 it ends at 6100, which the
    // checks at 6099 and 6101 close in on.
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

    // The missing file comes first because its load failed before anything was played. Pausing and
    // resuming leave no event.
    const std::vector<OutsideEvent> expected{{OutsideEvent::Kind::Missing, "audio/none.mp3", {}},
                                             {OutsideEvent::Kind::Sound, "audio/beep.wav", {}},
                                             {OutsideEvent::Kind::Sound, "audio/beep.wav", {}}};
    EXPECT_EQ(events.take(), expected);
}

TEST(Sounds, ALongPieceIsStreamedOnItsOwnChannelAndTheNextPieceEndsIt)
{
    testing::TestResources resources;
    MixerAudio audio(resources.folder(), true);
    ASSERT_TRUE(audio.open());
    const auto hum = audio.load("audio/hum.wav");
    const auto otherHum = audio.load("audio/hum.wav");
    const auto beep = audio.load("audio/beep.wav");
    ASSERT_NE(hum, 0);
    EXPECT_EQ(audio.durationMs(hum), 25000);

    const int first = audio.play(hum, Audio::anyChannel, -1);
    const int beeping = audio.play(beep, Audio::anyChannel, -1);
    // Channel numbers tell the two kinds apart: short sounds lie below channels, a streamed piece
    // at or above it.
    EXPECT_GE(first, MixerAudio::channels);
    EXPECT_LT(beeping, MixerAudio::channels);
    EXPECT_TRUE(audio.isActive(first));
    EXPECT_TRUE(audio.isActive(beeping));

    const int second = audio.play(otherHum, Audio::anyChannel, -1);
    // A streamed piece gets a new number when it starts, which is what lets a late stop or pause
    // with the old number be ignored below.
    EXPECT_NE(second, first);
    EXPECT_FALSE(audio.isActive(first));
    audio.stop(first);
    audio.pause(first);
    EXPECT_TRUE(audio.isActive(second)) << "whoever started the piece before cannot stop this one";
    EXPECT_TRUE(audio.isActive(beeping));

    audio.dispose(otherHum);
    EXPECT_FALSE(audio.isActive(second));
    EXPECT_TRUE(audio.isActive(beeping));
}

} // namespace
} // namespace velmora::host
