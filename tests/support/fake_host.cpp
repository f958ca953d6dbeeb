/*
 * Stands in for the host's pictures, fonts, sound, sharing and outside services with plain
 * containers that a test fills beforehand or reads afterwards. Sounds pass from load, which gives
 * out an id, to play, which puts that id on a channel; the channel stays active until stop or
 * finish erases it. Sharing and social calls answer before they return.
 */
#include "support/fake_host.hpp"

namespace velmora::testing {

std::optional<Size> FakePictures::size(const std::string& path)
{
    // A path listed in both missing and sizes counts as missing.
    if (missing.contains(path))
        return std::nullopt;
    const auto it = sizes.find(path);
    return it == sizes.end() ? defaultSize : it->second;
}

Size FakeFonts::measure(const std::string& text, const TextStyle& style)
{
    // Size counts bytes: four ASCII letters at size 20 measure 40 by 20, while a letter of two
    // UTF-8 bytes counts twice.
    return {static_cast<float>(text.size()) * style.size / 2, style.size};
}

Audio::SoundId FakeAudio::load(const std::string& path)
{
    // Ids start at 1, so 0 can mean failure. A refused path is not added to loads.
    if (unloadable.contains(path))
        return 0;
    loads.push_back(path);
    const SoundId id = nextSound_++;
    loaded[id] = path;
    return id;
}

int FakeAudio::play(SoundId sound, int channel, int loops)
{
    // Takes the lowest free channel. A paused one still has its entry and so is not free.
    if (channel == anyChannel) {
        for (int c = 1; c <= channelCount; ++c)
            if (!isActive(c)) {
                channel = c;
                break;
            }
    }
    if (channel == anyChannel)
        return -1;
    // Replaces whatever a named channel held; volume and pause start afresh rather than carrying
    // over.
    channels[channel] = Channel{sound, loops, false, 1};
    return channel;
}

void FakeAudio::stop(int channel)
{
    channels.erase(channel);
}

void FakeAudio::pause(int channel)
{
    if (auto it = channels.find(channel); it != channels.end())
        it->second.paused = true;
}

void FakeAudio::resume(int channel)
{
    if (auto it = channels.find(channel); it != channels.end())
        it->second.paused = false;
}

void FakeAudio::setVolume(int channel, float volume)
{
    if (auto it = channels.find(channel); it != channels.end())
        it->second.volume = volume;
}

bool FakeAudio::isActive(int channel)
{
    return channels.contains(channel);
}

void FakeAudio::finish(int channel)
{
    channels.erase(channel);
}

int FakeAudio::channelOf(const std::string& path) const
{
    for (const auto& [number, channel] : channels)
        if (pathOf(channel.sound) == path)
            return number;
    return -1;
}

std::string FakeAudio::pathOf(SoundId sound) const
{
    // Disposing of a sound leaves its entry in loaded, so its path can still be looked up.
    const auto it = loaded.find(sound);
    return it == loaded.end() ? std::string{} : it->second;
}

void FakeSharing::share(Kind kind, const std::string& body, std::function<void(bool)> done)
{
    // Recorded before the answer and whatever the answer is, so the callback already finds the
    // entry.
    shared.emplace_back(kind, body);
    if (done)
        done(sent);
}

std::string FakeServices::Event::param(const std::string& key) const
{
    for (const auto& [paramName, value] : params)
        if (paramName == key)
            return value;
    return {};
}

void FakeServices::socialLogin(const std::string&, std::function<void(bool)> done)
{
    if (done)
        done(sessionOpens);
}

void FakeServices::socialPost(const std::string& path, const std::string& message,
                              std::function<void(bool)> done)
{
    posts.emplace_back(path, message);
    if (done)
        done(postSucceeds);
}

} // namespace velmora::testing
