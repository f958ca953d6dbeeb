/*
 * Loads sounds by path, plays them and steers them by path rather than by channel. Two maps link
 * paths and channels, and since a channel is reused after its sound ends, the calls that stop,
 * pause or change volume go through ownChannel first.
 */
#include "shell/sound_registry.hpp"

#include <spdlog/spdlog.h>
#include <vector>

namespace velmora {

SoundRegistry::~SoundRegistry()
{
    for (const auto& [path, sound] : sounds_)
        audio_.dispose(sound);
}

bool SoundRegistry::loadAudio(const std::string& path, const std::string& folder)
{
    // The key is the path without the folder: "hit.ogg" from "sfx" is filed as "hit.ogg", so
    // asking for it from another folder loads nothing new.
    if (sounds_.contains(path))
        return true;
    const Audio::SoundId sound = audio_.load(folder.empty() ? path : folder + "/" + path);
    if (debug)
        spdlog::info("Loader DEBUG: load {} -> {}", path, sound);
    if (sound == 0)
        return false;
    sounds_.emplace(path, sound);
    return true;
}

bool SoundRegistry::playAudio(const std::string& path, int loops)
{
    const auto it = sounds_.find(path);
    // A sound that was not loaded is passed over in silence and counts as success; false means
    // that no channel was given.
    if (it == sounds_.end())
        return true;
    const int channel = audio_.play(it->second, Audio::anyChannel, loops);
    if (debug)
        spdlog::info("Loader DEBUG: play {} on channel {}", path, channel);
    if (channel < 0)
        return false;
    channelOfPath_[path] = channel;
    pathOfChannel_[channel] = path;
    // The channel may still have the volume set for an earlier sound.
    audio_.setVolume(channel, 1);
    return true;
}

// If a.ogg played on channel 3 and the music took 3 later, the channel's owner is now the music,
// so a.ogg gets none and stopping it leaves the music alone.
std::optional<int> SoundRegistry::ownChannel(const std::string& path)
{
    const auto it = channelOfPath_.find(path);
    if (it == channelOfPath_.end())
        return std::nullopt;
    const int channel = it->second;
    const auto owner = pathOfChannel_.find(channel);
    if (owner == pathOfChannel_.end() || owner->second != path || !audio_.isActive(channel))
        return std::nullopt;
    return channel;
}

void SoundRegistry::stopAudio(const std::string& path)
{
    if (const auto channel = ownChannel(path))
        audio_.stop(*channel);
}

void SoundRegistry::pauseAudio(const std::string& path)
{
    if (const auto channel = ownChannel(path))
        audio_.pause(*channel);
}

void SoundRegistry::resumeAudio(const std::string& path)
{
    if (const auto channel = ownChannel(path))
        audio_.resume(*channel);
}

void SoundRegistry::setVolume(float volume, const std::string& path)
{
    if (const auto channel = ownChannel(path))
        audio_.setVolume(*channel, volume);
}

std::optional<bool> SoundRegistry::isAudioPlaying(const std::string& path)
{
    // No value means no recorded play; false means the sound has ended or lost its channel.
    if (!channelOfPath_.contains(path))
        return std::nullopt;
    return ownChannel(path).has_value();
}

int SoundRegistry::getAudioDuration(const std::string& path)
{
    const auto it = sounds_.find(path);
    return it == sounds_.end() ? 0 : audio_.durationMs(it->second);
}

bool SoundRegistry::unloadAudio(const std::string& path)
{
    const auto it = sounds_.find(path);
    if (it == sounds_.end())
        return true;
    // Only while the channel still plays this sound: by now it may carry the music.
    stopAudio(path);
    if (debug)
        spdlog::info("Loader DEBUG: unload {}", path);
    audio_.dispose(it->second);
    sounds_.erase(it);
    channelOfPath_.erase(path);
    return true;
}

void SoundRegistry::unloadAllAudio()
{
    // The names are copied first because unloadAudio erases from the map being walked.
    std::vector<std::string> paths;
    for (const auto& [path, sound] : sounds_)
        paths.push_back(path);
    for (const std::string& path : paths) {
        unloadAudio(path);
        spdlog::info("unloaded audio name : {}", path);
    }
}

void SoundRegistry::pauseAllAudio()
{
    for (const auto& [path, channel] : channelOfPath_)
        pauseAudio(path);
}

void SoundRegistry::resumeAllAudio()
{
    for (const auto& [path, channel] : channelOfPath_)
        resumeAudio(path);
}

void SoundRegistry::stopAndPlay(const std::string& path)
{
    stopAudio(path);
    // If the sound is unloaded during these 33 ms, playAudio finds no entry and does nothing.
    timers_.after(Millis(33), [this, path] { playAudio(path); });
}

} // namespace velmora
