#pragma once

#include "engine/engine.hpp"

#include <gtest/gtest.h>

namespace velmora::testing {

/// An engine on a host that knows every picture at 100 by 100 and sets every letter 10 units wide.
class EngineTest : public ::testing::Test {
protected:
    struct Pictures : velmora::Pictures {
        std::optional<Size> size(const std::string&) override { return Size{100, 100}; }
        float opacityAt(const std::string&, Point) override { return 1; }
    };
    struct Fonts : velmora::Fonts {
        Size measure(const std::string& text, const TextStyle& style) override
        {
            // Width goes by bytes: "abc" at size 20 measures 30 by 20.
            return {10.0f * static_cast<float>(text.size()), style.size};
        }
    };
    struct Silence : Audio {
        SoundId load(const std::string&) override { return 1; }
        void dispose(SoundId) override {}
        int play(SoundId, int, int) override { return 0; }
        void stop(int) override {}
        void pause(int) override {}
        void resume(int) override {}
        void setVolume(int, float) override {}
        // Sounds never count as playing, not even right after play.
        bool isActive(int) override { return false; }
        int durationMs(SoundId) override { return 0; }
    };
    struct NoSharing : Sharing {
        bool canShare(Kind) override { return false; }
        // Answers with a failure before share returns, so the callback runs inside the caller's
        // own call.
        void share(Kind, const std::string&, std::function<void(bool)> done) override { done(false); }
    };
    struct NoServices : Services {
        void initAdverts(const std::string&) override {}
        void showAdvert(const std::string&) override {}
        void hideAdverts() override {}
        void initAnalytics(const std::string&) override {}
        void logEvent(const std::string&, const std::vector<std::pair<std::string, std::string>>&) override {}
        // The callback is dropped, so a test must not wait for a login or a post to finish.
        void socialLogin(const std::string&, std::function<void(bool)>) override {}
        void socialPost(const std::string&, const std::string&, std::function<void(bool)>) override {}
    };

    /// Runs frames of 60 a second until the game clock reaches ms.
    void runTo(double ms)
    {
        // Frame n falls at n sixtieths of a second, counted whole so that no error builds up.
        while ((frames_ + 1) * 1000.0 / 60 <= ms + 1e-6) {
            // runTo(50) on a new engine runs three frames, the last at exactly 50 ms; the small
            // margin keeps rounding from losing it.
            ++frames_;
            engine.frame(Millis(frames_ * 1000.0 / 60));
        }
    }
    void press(Point at, int finger = 0) { engine.touch(Phase::Began, finger, at); }
    void release(Point at, int finger = 0) { engine.touch(Phase::Ended, finger, at); }
    void tap(Point at)
    {
        press(at);
        release(at);
    }

    Pictures pictures;
    Fonts fonts;
    Silence audio;
    NoSharing sharing;
    NoServices services;
    // Declared after the services it is given, so it is destroyed before them.
    Engine engine{HostServices{pictures, fonts, audio, sharing, services, {}, {}}};

private:
    // Kept between calls: runTo takes a point on the clock, not a duration, and an earlier time
    // runs no frames.
    long frames_ = 0;
};

} // namespace velmora::testing
