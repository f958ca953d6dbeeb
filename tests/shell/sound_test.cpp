/*
 * Checks which sounds play, on which channel and for how long they stay loaded. Utility decides
 * from the saved switch files whether a sound may play, the SoundRegistry loads sounds and
 * remembers them by path, and the fake audio records loads, channels and disposals for the tests
 * to read. Channels are used again once a sound has finished, so a remembered channel number may
 * by then belong to another sound.
 */
#include "support/headless_game.hpp"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

using save::ValueFile;

const std::string menuMusic = "audio/spashWinLose.mp3";
const std::string battleMusic = "audio/battle.mp3";
const std::string arrow = "audio/arrow.mp3";

class SoundTest : public ::testing::Test {
protected:
    Utility& utility() { return run.game().utility(); }
    SoundRegistry& loader() { return run.game().loader(); }
    FakeAudio& audio() { return run.audio(); }

    HeadlessGame run;
};

TEST_F(SoundTest, OnlyAZeroInTheSwitchFilesSilences)
{
    // "empty" is what loadFile gives for a file not yet set, and "loud" stands for any other text:
    // both leave the sound on.
    for (const char* value : {"empty", "1", "loud", "0"}) {
        SCOPED_TRACE(value);
        utility().saveFile(ValueFile::Music, value);
        utility().saveFile(ValueFile::Sound, value);
        // Drops what the round before played. Without it, the "0" round would still find the music
        // started in the "loud" round.
        loader().unloadAllAudio();
        const bool silent = std::string(value) == "0";
        // The result is true when the sound was silenced, not when it plays.
        EXPECT_EQ(utility().playMusic(menuMusic), silent);
        EXPECT_EQ(utility().playSfx(arrow), silent);
        EXPECT_EQ(audio().channelOf(menuMusic) >= 0, !silent);
        EXPECT_EQ(audio().channelOf(arrow) >= 0, !silent);
    }
}

TEST_F(SoundTest, MusicOnAFirstStartPlaysAndLeavesTheFileUnset)
{
    utility().playMusic(menuMusic);
    EXPECT_GE(audio().channelOf(menuMusic), 0);
    // Playing must not write the switch: the file stays unset until something saves it.
    EXPECT_EQ(utility().loadFile(ValueFile::Music), "empty");
}

TEST_F(SoundTest, MusicThatPlaysGoesOnAndPausedMusicContinues)
{
    utility().playMusic(menuMusic);
    const int channel = audio().channelOf(menuMusic);
    EXPECT_EQ(audio().channels.at(channel).loops, SoundRegistry::forEver);
    // Asking again for music that is playing neither restarts it nor loads it again: same channel,
    // one load.
    utility().playMusic(menuMusic);
    EXPECT_EQ(audio().channelOf(menuMusic), channel);
    EXPECT_EQ(audio().loads.size(), 1u);

    loader().pauseAudio(menuMusic);
    EXPECT_TRUE(audio().isPaused(channel));
    EXPECT_EQ(loader().isAudioPlaying(menuMusic), true); // paused counts as playing
    // The same call continues paused music on its old channel.
    utility().playMusic(menuMusic);
    EXPECT_FALSE(audio().isPaused(channel));

    utility().playMusic(battleMusic);
    EXPECT_GE(audio().channelOf(battleMusic), 0);
    EXPECT_EQ(audio().channelOf(menuMusic), channel); // a new music plays beside the old
}

TEST_F(SoundTest, UnloadingASoundLeavesTheChannelThatAnotherHasTaken)
{
    utility().playSfx(arrow);
    const int channel = audio().channelOf(arrow);
    // Frees the channel, which the music then takes, while the registry still remembers the arrow
    // as having played there.
    audio().finish(channel);
    utility().playMusic(menuMusic);
    ASSERT_EQ(audio().channelOf(menuMusic), channel);

    // Each of these calls has to notice that the channel is no longer the arrow's. Otherwise it
    // would stop, pause or turn down the music.
    loader().stopAudio(arrow);
    loader().pauseAudio(arrow);
    loader().setVolume(0.2f, arrow);
    EXPECT_TRUE(loader().unloadAudio(arrow));
    EXPECT_EQ(audio().channelOf(menuMusic), channel);
    EXPECT_FALSE(audio().isPaused(channel));
    EXPECT_EQ(audio().channels.at(channel).volume, 1);
    EXPECT_FALSE(loader().audioExists(arrow));
}

TEST_F(SoundTest, EmptyingTheRegistrySilencesAndForgetsEverything)
{
    utility().playMusic(menuMusic);
    utility().playSfx(arrow);
    loader().unloadAllAudio();
    EXPECT_TRUE(audio().channels.empty());
    for (const auto& path : {menuMusic, arrow}) {
        EXPECT_FALSE(loader().audioExists(path));
        // The answer has three states: an empty one means that the sound is not loaded, which
        // differs from loaded but silent.
        EXPECT_EQ(loader().isAudioPlaying(path), std::nullopt);
    }
    // Both loaded sounds were handed back to the audio, not merely forgotten.
    EXPECT_EQ(audio().disposed.size(), 2u);
}

TEST_F(SoundTest, ARegistryLoadsOncePlaysOnlyWhatIsLoadedAndForgetsFailures)
{
    EXPECT_TRUE(loader().playAudio(arrow)); // not loaded: nothing plays, no failure
    EXPECT_TRUE(audio().channels.empty());
    EXPECT_EQ(loader().isAudioPlaying(arrow), std::nullopt);
    EXPECT_TRUE(loader().loadAudio(arrow));
    // The second load is answered from the registry, so the audio sees one load.
    EXPECT_TRUE(loader().loadAudio(arrow));
    EXPECT_EQ(audio().loads.size(), 1u);
    audio().unloadable.insert("audio/missing.mp3");
    EXPECT_FALSE(loader().loadAudio("audio/missing.mp3"));
    // A failed load leaves no entry behind, so the path does not count as loaded.
    EXPECT_FALSE(loader().audioExists("audio/missing.mp3"));
}

TEST_F(SoundTest, ARareSoundIsUnloadedOnceItHasPlayed)
{
    // With a length of 700 ms the sound is still loaded at 650 and unloaded by 750.
    audio().durationOfEverySound = 700;
    utility().playSfx("audio/bear.mp3", true);
    run.advance(Millis(650));
    EXPECT_TRUE(loader().audioExists("audio/bear.mp3"));
    run.advance(Millis(100));
    EXPECT_FALSE(loader().audioExists("audio/bear.mp3"));
}

} // namespace
} // namespace velmora::testing
