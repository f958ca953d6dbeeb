/*
 * Plays sounds through SDL_mixer, trying a real device first and the dummy driver after it.
 * Loading decides by file size whether a sound becomes a decoded chunk or a streamed piece, and
 * play() then returns a mixer channel or a number past them. Later calls on a channel go through
 * onChannel(), which sends them to the chunks, the stream or both.
 */
#include "host/mixer_audio.hpp"

#include "host/resource_path.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>

namespace velmora::host {
namespace {

/// Whether this machine has anything to play sound on: a sound server of the desktop, or a sound card.
/// Without either, asking for a device only fills the console with the sound library's complaints.
bool mayHaveSound()
{
    if (SDL_getenv("SDL_AUDIODRIVER"))
        return true; // the player chose
    if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR")) {
        for (const char* server : {"/pulse/native", "/pipewire-0"})
            if (std::filesystem::exists(std::string(runtime) + server))
                return true;
    }
    return std::filesystem::exists("/dev/snd");
}

bool openDevice()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0)
        return true;
    // Undoes the start above, so that a second try can start the audio system afresh with another
    // driver.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

MixerAudio::MixerAudio(std::filesystem::path resources, bool silent,
                       std::function<void(const std::string&)> missing)
    : resources_(std::move(resources)), missing_(std::move(missing))
{
    Mix_Init(MIX_INIT_MP3);
    if (!silent && mayHaveSound())
        open_ = openDevice();
    if (!open_) {
        if (!silent)
            spdlog::info("no sound device: the game runs silent");
        // The driver is chosen when the audio system starts, so the hint has to come before the
        // second opening.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        open_ = openDevice();
    }
    if (!open_) {
        spdlog::warn("sound cannot start: {}", Mix_GetError());
        return;
    }
    // Asks what format the mixer really runs in, since durationMs() turns decoded bytes into time
    // with these values.
    Uint16 format = 0;
    Mix_QuerySpec(&frequency_, &format, &outputChannels_);
    bytesPerSample_ = std::max(1, static_cast<int>(SDL_AUDIO_BITSIZE(format)) / 8);
    Mix_AllocateChannels(channels);
}

MixerAudio::~MixerAudio()
{
    // Playback halts before its data is freed, and the device closes only after the last sound is
    // freed.
    if (open_) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    for (auto& [id, sound] : sounds_) {
        if (sound.chunk)
            Mix_FreeChunk(sound.chunk);
        if (sound.stream)
            Mix_FreeMusic(sound.stream);
    }
    if (open_) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

Audio::SoundId MixerAudio::load(const std::string& path)
{
    const auto file = resourceFile(resources_, path);
    Sound sound;
    if (open_ && file) {
        std::error_code unknown;
        const std::uintmax_t bytes = std::filesystem::file_size(*file, unknown);
        // A file whose size cannot be read is decoded whole.
        if (!unknown && bytes >= streamedFromBytes)
            sound.stream = Mix_LoadMUS(file->c_str());
        else
            sound.chunk = Mix_LoadWAV(file->c_str());
    }
    if (!sound.chunk && !sound.stream) {
        spdlog::warn("sound {} cannot be read", path);
        if (missing_)
            missing_(path);
        // Ids start at 1, so 0 never names a sound: play() answers it with -1 and durationMs()
        // with 0.
        return 0;
    }
    sounds_[next_] = sound;
    return next_++;
}

void MixerAudio::dispose(SoundId sound)
{
    auto it = sounds_.find(sound);
    if (it == sounds_.end())
        return;
    if (it->second.chunk)
        Mix_FreeChunk(it->second.chunk); // this stops the channels that play it
    if (it->second.stream) {
        Mix_FreeMusic(it->second.stream); // this halts it if it plays
        // Disposing of a streamed piece other than the last one started must leave the current
        // channel number valid.
        if (sound == streamSound_)
            streamChannel_ = -1;
    }
    sounds_.erase(it);
}

int MixerAudio::play(SoundId sound, int channel, int loops)
{
    auto it = sounds_.find(sound);
    if (it == sounds_.end())
        return -1;
    if (it->second.chunk)
        return Mix_PlayChannel(channel, it->second.chunk, loops);
    // Music counts the plays through it, where a channel counts the repeats after the first.
    if (Mix_PlayMusic(it->second.stream, loops < 0 ? -1 : loops + 1) != 0)
        return -1;
    // A hold placed on the piece before must not pass to this one, or wake() would resume it even
    // if the game had paused it.
    streamHeldBySuspend_ = false;
    streamSound_ = sound;
    // Each play of a piece has its own number, so that whoever started the one before cannot stop this one.
    streamChannel_ = channels + streamPlays_++ % streamChannelNumbers;
    return streamChannel_;
}

template <class OnChunks, class OnStream>
void MixerAudio::onChannel(int channel, OnChunks&& onChunks, OnStream&& onStream)
{
    if (!open_)
        return;
    // Channel -1 passes both tests, 0 to 31 only this one. The number of a streamed piece since
    // replaced passes neither, so a late stop does nothing.
    if (channel >= -1 && channel < channels)
        onChunks(channel);
    if (channel == -1 || isStreamChannel(channel))
        onStream();
}

void MixerAudio::stop(int channel)
{
    onChannel(channel, Mix_HaltChannel, [this] {
        Mix_HaltMusic();
        // Forgetting the number makes later calls with it do nothing.
        streamChannel_ = -1;
    });
}

void MixerAudio::pause(int channel)
{
    onChannel(channel, Mix_Pause, Mix_PauseMusic);
}

void MixerAudio::resume(int channel)
{
    onChannel(channel, Mix_Resume, Mix_ResumeMusic);
}

void MixerAudio::setVolume(int channel, float volume)
{
    const int level = static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME);
    onChannel(
        channel, [level](int numbered) { Mix_Volume(numbered, level); }, [level] { Mix_VolumeMusic(level); });
}

bool MixerAudio::isActive(int channel)
{
    if (!open_)
        return false;
    if (isStreamChannel(channel))
        return Mix_PlayingMusic() != 0;
    // A paused channel still counts as active, as SDL_mixer reports it as playing. Channel -1 is
    // answered with false.
    return channel >= 0 && channel < channels && Mix_Playing(channel) != 0;
}

int MixerAudio::durationMs(SoundId sound)
{
    auto it = sounds_.find(sound);
    if (it == sounds_.end())
        return 0;
    // SDL_mixer gives a negative duration when it cannot tell; that becomes 0.
    if (it->second.stream)
        return static_cast<int>(std::lround(std::max(0.0, Mix_MusicDuration(it->second.stream)) * 1000));
    // One frame holds a sample for every output channel: 176400 bytes of 16-bit stereo are 44100
    // frames, which at 44100 Hz last 1000 ms.
    const double frames = static_cast<double>(it->second.chunk->alen) / (bytesPerSample_ * outputChannels_);
    return static_cast<int>(std::lround(frames * 1000.0 / frequency_));
}

void MixerAudio::suspend()
{
    if (!open_)
        return;
    for (int channel = 0; channel < channels; ++channel) {
        // Channels the game paused itself are passed over, so wake() leaves them paused. A second
        // suspend finds the held ones paused and keeps them in the set.
        if (Mix_Playing(channel) && !Mix_Paused(channel)) {
            Mix_Pause(channel);
            heldBySuspend_.insert(channel);
        }
    }
    if (Mix_PlayingMusic() && !Mix_PausedMusic()) {
        Mix_PauseMusic();
        streamHeldBySuspend_ = true;
    }
}

void MixerAudio::wake()
{
    for (int channel : heldBySuspend_)
        Mix_Resume(channel);
    // Emptying the holds makes a further wake() do nothing until the next suspend.
    heldBySuspend_.clear();
    if (streamHeldBySuspend_)
        Mix_ResumeMusic();
    streamHeldBySuspend_ = false;
}

} // namespace velmora::host
