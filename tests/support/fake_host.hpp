#pragma once

#include "engine/host.hpp"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::testing {

/// Every picture exists at one size unless told otherwise.
class FakePictures : public Pictures {
public:
    std::optional<Size> size(const std::string& path) override;
    float opacityAt(const std::string&, Point) override { return 1; }

    Size defaultSize{100, 100};
    std::map<std::string, Size> sizes;
    std::set<std::string> missing;
};

/// Half the size of a letter for every letter.
class FakeFonts : public Fonts {
public:
    Size measure(const std::string& text, const TextStyle& style) override;
};

/// A mixer of eight channels that plays nothing; a test ends a sound with `finish`.
class FakeAudio : public Audio {
public:
    struct Channel {
        SoundId sound = 0;
        int loops = 0;
        bool paused = false;
        float volume = 1;
    };

    SoundId load(const std::string& path) override;
    void dispose(SoundId sound) override { disposed.push_back(sound); }
    int play(SoundId sound, int channel, int loops) override;
    void stop(int channel) override;
    void pause(int channel) override;
    void resume(int channel) override;
    void setVolume(int channel, float volume) override;
    bool isActive(int channel) override;
    int durationMs(SoundId) override { return durationOfEverySound; }

    /// The sound on a channel ends by itself, as a sound effect does.
    void finish(int channel);
    /// The channel that plays the path now, or -1.
    int channelOf(const std::string& path) const;
    bool isPaused(int channel) const { return channels.at(channel).paused; }
    std::string pathOf(SoundId sound) const;

    static constexpr int channelCount = 8;
    std::map<int, Channel> channels;
    std::map<SoundId, std::string> loaded;
    std::set<std::string> unloadable;
    std::vector<SoundId> disposed;
    std::vector<std::string> loads; // every path loaded, in order
    int durationOfEverySound = 1000;

private:
    SoundId nextSound_ = 1;
};

class FakeSharing : public Sharing {
public:
    bool canShare(Kind kind) override { return !unavailable.contains(kind); }
    void share(Kind kind, const std::string& body, std::function<void(bool)> done) override;

    std::set<Kind> unavailable;
    std::vector<std::pair<Kind, std::string>> shared;
    bool sent = true;
};

/// Records what the game asks of the outside services; the social network answers as told.
class FakeServices : public Services {
public:
    using Params = std::vector<std::pair<std::string, std::string>>;
    struct Event {
        std::string name;
        Params params;
        std::string param(const std::string& key) const;
    };

    void initAdverts(const std::string& publisherId) override { advertPublisher = publisherId; }
    void showAdvert(const std::string& kind) override { adverts.push_back(kind); }
    void hideAdverts() override { adverts.push_back("hide"); }
    void initAnalytics(const std::string& appKey) override { analyticsKey = appKey; }
    void logEvent(const std::string& name, const Params& params) override
    {
        events.push_back({name, params});
    }
    void socialLogin(const std::string& appId, std::function<void(bool)> done) override;
    void socialPost(const std::string& path, const std::string& message,
                    std::function<void(bool)> done) override;

    std::string advertPublisher;
    std::string analyticsKey;
    std::vector<std::string> adverts; // "banner", "interstitial" or "hide", in order
    std::vector<Event> events;
    std::vector<std::pair<std::string, std::string>> posts; // path, message
    bool sessionOpens = true;
    bool postSucceeds = true;
};

} // namespace velmora::testing
