/*
 * Keeps a table of channels that ages by the game clock: a finished sound is noticed only when
 * something next asks about its channel. Loading goes through the decoder for ids and lengths, and
 * the path kept for each id is what a play writes into the events. Every look at a single channel
 * goes through at, which frees an expired one first.
 */
#include "host/virtual_audio.hpp"

namespace velmora::host {

VirtualAudio::VirtualAudio(std::filesystem::path resources, OutsideEvents& events,
                           std::function<Millis()> clock)
    : events_(events), clock_(std::move(clock)),
      decoder_(std::move(resources), true, [this](const std::string& path) {
          events_.add({OutsideEvent::Kind::Missing, path, {}});
      })
{}

Audio::SoundId VirtualAudio::load(const std::string& path)
{
    // Only a load that gave an id is remembered, so playing a failed one returns -1 and adds no
    // event.
    const SoundId id = decoder_.load(path);
    if (id)
        paths_[id] = path;
    return id;
}

void VirtualAudio::dispose(SoundId sound)
{
    decoder_.dispose(sound);
    paths_.erase(sound);
}

VirtualAudio::Playing* VirtualAudio::at(int channel)
{
    if (channel < 0 || channel >= MixerAudio::channels)
        return nullptr;
    Playing& playing = channels_[static_cast<std::size_t>(channel)];
    // A paused sound must not run out while the clock goes on, and an endless one has no real end
    // time to compare.
    if (playing.busy && !playing.paused && !playing.forever && clock_() >= playing.endsAt)
        playing.busy = false;
    return &playing;
}

int VirtualAudio::play(SoundId sound, int channel, int loops)
{
    auto it = paths_.find(sound);
    if (it == paths_.end())
        return -1;
    if (channel == anyChannel) {
        for (int free = 0; free < MixerAudio::channels && channel == anyChannel; ++free)
            if (!at(free)->busy)
                channel = free;
        if (channel == anyChannel)
            return -1;
    }
    Playing* playing = at(channel);
    if (!playing)
        return -1;
    events_.add({OutsideEvent::Kind::Sound, it->second, {}});
    // loops counts the repeats after the first pass: 1500 ms with loops 2 stays busy for 4500 ms.
    // Below zero, endsAt is never consulted.
    const double once = decoder_.durationMs(sound);
    *playing = Playing{.busy = true, .forever = loops < 0, .endsAt = clock_() + Millis(once * (loops + 1))};
    return channel;
}

void VirtualAudio::stop(int channel)
{
    if (channel == -1) {
        channels_.fill({});
        return;
    }
    if (Playing* playing = at(channel))
        *playing = {};
}

void VirtualAudio::pause(int channel)
{
    for (int c = channel < 0 ? 0 : channel; c < (channel < 0 ? MixerAudio::channels : channel + 1); ++c) {
        Playing* playing = at(c);
        if (!playing || !playing->busy || playing->paused)
            continue;
        playing->paused = true;
        // Pausing at 1000 with the end at 1600 keeps 600; resuming at 5000 moves the end to 5600.
        playing->leftWhenPaused = playing->endsAt - clock_();
    }
}

void VirtualAudio::resume(int channel)
{
    for (int c = channel < 0 ? 0 : channel; c < (channel < 0 ? MixerAudio::channels : channel + 1); ++c) {
        Playing* playing = at(c);
        if (!playing || !playing->paused)
            continue;
        playing->paused = false;
        playing->endsAt = clock_() + playing->leftWhenPaused;
    }
}

bool VirtualAudio::isActive(int channel)
{
    const Playing* playing = at(channel);
    return playing && playing->busy;
}

} // namespace velmora::host
