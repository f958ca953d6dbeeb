#pragma once

#include "engine/clock.hpp"
#include "host/mixer_audio.hpp"
#include "host/outside_events.hpp"

#include <array>
#include <functional>
#include <map>
#include <string>

namespace velmora::host {

/// Sound for the drive tool: nothing is heard, each play is written down as an event, and a channel
/// counts as busy for as long as its sound would last on the game clock.
class VirtualAudio : public Audio {
public:
    VirtualAudio(std::filesystem::path resources, OutsideEvents& events, std::function<Millis()> clock);

    SoundId load(const std::string& path) override;
    void dispose(SoundId sound) override;
    int play(SoundId sound, int channel, int loops) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void setVolume(int, float) override {}
    bool isActive(int channel) override;
    int durationMs(SoundId sound) override { return decoder_.durationMs(sound); }

private:
    struct Playing {
        bool busy = false;
        bool paused = false;
        bool forever = false;
        Millis endsAt{0};
        Millis leftWhenPaused{0};
    };
    Playing* at(int channel);

    OutsideEvents& events_;
    std::function<Millis()> clock_;
    MixerAudio decoder_; // decodes on SDL's silent device, only to know lengths
    std::map<SoundId, std::string> paths_;
    std::array<Playing, MixerAudio::channels> channels_{};
};

} // namespace velmora::host
