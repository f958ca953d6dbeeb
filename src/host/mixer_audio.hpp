#pragma once

#include "engine/host.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace velmora::host {

/// The game's sounds through SDL_mixer: each file decoded once into memory and played on numbered channels.
/// A long piece of music is not decoded whole but streamed from its file, on a channel numbered past the
/// others; one such piece plays at a time, and starting another ends the first, whose channel then no
/// longer answers. Without a sound device it opens SDL's silent one, so that the game runs on, mute, and
/// still knows how long each sound lasts.
class MixerAudio : public Audio {
public:
    /// silent opens no real device, as for the drive tool; missing is told of files that do not load.
    MixerAudio(std::filesystem::path resources, bool silent,
               std::function<void(const std::string&)> missing = {});
    ~MixerAudio() override;
    MixerAudio(const MixerAudio&) = delete;
    MixerAudio& operator=(const MixerAudio&) = delete;

    SoundId load(const std::string& path) override;
    void dispose(SoundId sound) override;
    int play(SoundId sound, int channel, int loops) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void setVolume(int channel, float volume) override;
    bool isActive(int channel) override;
    int durationMs(SoundId sound) override;

    /// Holds every sound while the game is away, and lets go only of those it held.
    void suspend();
    void wake();
    bool open() const { return open_; }
    static constexpr int channels = 32;
    /// A file at least this large is streamed: about twenty seconds of music, which decoded whole would
    /// hold three and a half megabytes.
    static constexpr std::uintmax_t streamedFromBytes = 320 * 1024;

private:
    std::filesystem::path resources_;
    std::function<void(const std::string&)> missing_;
    bool open_ = false;
    int frequency_ = 44100;
    int outputChannels_ = 2;
    int bytesPerSample_ = 2;
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        _Mix_Music* stream = nullptr;
    };
    bool isStreamChannel(int channel) const { return channel >= channels && channel == streamChannel_; }
    /// Does one thing to the channel named: a numbered one, all of them and the streamed piece (-1), or
    /// the streamed piece by its own number.
    template <class OnChunks, class OnStream>
    void onChannel(int channel, OnChunks&& onChunks, OnStream&& onStream);

    SoundId next_ = 1;
    std::map<SoundId, Sound> sounds_;
    std::set<int> heldBySuspend_;
    SoundId streamSound_ = 0; // the streamed piece last started, and its channel while it lasts
    int streamChannel_ = -1;
    static constexpr int streamChannelNumbers = 64;
    int streamPlays_ = 0;
    bool streamHeldBySuspend_ = false;
};

} // namespace velmora::host
