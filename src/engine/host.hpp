#pragma once

#include "engine/draw_list.hpp"
#include "engine/geometry.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// Pictures by path: their natural size (half their pixel size) and their opacity for hit masks.
class Pictures {
public:
    virtual ~Pictures() = default;
    virtual std::optional<Size> size(const std::string& path) = 0;
    /// Opacity from 0 to 1 at a point given from 0 to 1 across and down; 1 when unknown.
    virtual float opacityAt(const std::string& path, Point uv) = 0;
};

/// Fonts: the size a text takes when the host draws it.
class Fonts {
public:
    virtual ~Fonts() = default;
    virtual Size measure(const std::string& text, const TextStyle& style) = 0;
};

/// Sound: loaded by file, played on numbered channels.
class Audio {
public:
    virtual ~Audio() = default;
    using SoundId = int;
    static constexpr int anyChannel = -1;

    /// Loads a sound file; 0 when it cannot be loaded.
    virtual SoundId load(const std::string& path) = 0;
    virtual void dispose(SoundId sound) = 0;
    /// Plays a sound; loops is the number of repeats after the first play, -1 for ever. Returns the channel,
    /// or -1.
    virtual int play(SoundId sound, int channel, int loops) = 0;
    virtual void stop(int channel) = 0;
    virtual void pause(int channel) = 0;
    virtual void resume(int channel) = 0;
    virtual void setVolume(int channel, float volume) = 0;
    virtual bool isActive(int channel) = 0;
    virtual int durationMs(SoundId sound) = 0;
};

/// The share popups of the system.
class Sharing {
public:
    virtual ~Sharing() = default;
    enum class Kind { Mail, Message, Social };
    virtual bool canShare(Kind kind) = 0;
    /// Opens the share popup; done is told whether it was sent.
    virtual void share(Kind kind, const std::string& body, std::function<void(bool sent)> done) = 0;
};

/// The advert, analytics and social services outside the game.
class Services {
public:
    virtual ~Services() = default;
    virtual void initAdverts(const std::string& publisherId) = 0;
    virtual void showAdvert(const std::string& kind) = 0; // "banner" or "interstitial"
    virtual void hideAdverts() = 0;
    virtual void initAnalytics(const std::string& appKey) = 0;
    virtual void logEvent(const std::string& name,
                          const std::vector<std::pair<std::string, std::string>>& params) = 0;
    /// Logs in to the social network; done is told whether a session was opened.
    virtual void socialLogin(const std::string& appId, std::function<void(bool session)> done) = 0;
    virtual void socialPost(const std::string& path, const std::string& message,
                            std::function<void(bool ok)> done) = 0;
};

/// What the system tells about itself.
struct SystemInfo {
    std::string deviceId = "desktop";
    std::string platform = "Linux";
};

/// Everything a host provides to the game.
struct HostServices {
    Pictures& pictures;
    Fonts& fonts;
    Audio& audio;
    Sharing& sharing;
    Services& services;
    SystemInfo system;
    std::string documents; // the writable folder of the saved game
};

} // namespace velmora
