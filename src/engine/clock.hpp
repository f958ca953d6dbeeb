#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <random>

namespace velmora {

/// Game time in milliseconds; it stands still while the game is suspended.
using Millis = std::chrono::duration<double, std::milli>;

/// The wall clock, in whole seconds since the epoch. Injected so that tests and the drive tool can set it.
class WallClock {
public:
    explicit WallClock(std::function<std::int64_t()> now) : now_(std::move(now)) {}
    static WallClock system()
    {
        return WallClock([] {
            return std::chrono::duration_cast<std::chrono::seconds>(
                       std::chrono::system_clock::now().time_since_epoch())
                .count();
        });
    }
    std::int64_t now() const { return now_(); }

private:
    std::function<std::int64_t()> now_;
};

/// The one source of chance in the game: whole numbers drawn uniformly from a closed range.
class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    int between(int low, int high)
    {
        if (high < low)
            return low;
        return std::uniform_int_distribution<int>(low, high)(engine_);
    }
    double unit() { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }

private:
    std::mt19937 engine_;
};

} // namespace velmora
