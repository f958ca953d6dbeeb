#pragma once

#include "engine/host.hpp"
#include "engine/timers.hpp"

#include <map>
#include <optional>
#include <string>

namespace velmora {

/// The game's sounds by path: each loaded once and kept, played on whatever channel the mixer
/// gives, and stopped, paused or unloaded by its path alone. Only ever touches a channel while it
/// still carries the sound asked for, since the mixer hands a finished sound's channel to the next.
class SoundRegistry {
public:
    SoundRegistry(Audio& audio, Scheduler& scheduler) : audio_(audio), timers_(scheduler) {}
    ~SoundRegistry();
    SoundRegistry(const SoundRegistry&) = delete;
    SoundRegistry& operator=(const SoundRegistry&) = delete;

    static constexpr int forEver = -1;

    bool audioExists(const std::string& path) const { return sounds_.contains(path); }
    /// From the resource folder, or from a folder given; true when it is loaded now or was before.
    bool loadAudio(const std::string& path, const std::string& folder = {});
    /// A path that is not loaded plays nothing and answers true; a failed play answers false.
    bool playAudio(const std::string& path, int loops = 0);
    void stopAudio(const std::string& path);
    void pauseAudio(const std::string& path);
    void resumeAudio(const std::string& path);
    void setVolume(float volume, const std::string& path);
    /// None when the path never played; else whether its channel still plays it (paused counts).
    std::optional<bool> isAudioPlaying(const std::string& path);
    int getAudioDuration(const std::string& path);
    bool unloadAudio(const std::string& path);
    void unloadAllAudio();

    void pauseAllAudio();
    void resumeAllAudio();
    /// Stops the path and plays it again a moment later.
    void stopAndPlay(const std::string& path);
    Millis getGarbageDelay() const { return garbageDelay_; }
    void setGarbageDelay(Millis delay) { garbageDelay_ = delay; }

    /// Diagnostic lines of loading, playing and unloading.
    bool debug = false;

private:
    /// The channel that still plays the path, if any.
    std::optional<int> ownChannel(const std::string& path);

    Audio& audio_;
    Timers timers_;
    std::map<std::string, Audio::SoundId> sounds_;
    std::map<std::string, int> channelOfPath_;
    std::map<int, std::string> pathOfChannel_;
    Millis garbageDelay_{200};
};

} // namespace velmora
