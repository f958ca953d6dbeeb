#pragma once

#include "engine/engine.hpp"
#include "engine/image.hpp"

#include <functional>
#include <span>
#include <string_view>

namespace velmora {

/// A story told in full-screen pages that fade in one after the other; a tap turns a page once it has
/// shown for two seconds, or it turns by itself ten seconds later. The turn after the last page ends it.
class Slideshow {
public:
    static constexpr Millis fadeTime{2000};
    static constexpr Millis pageTime{10000};

    /// The pages are pictures stretched over the screen and its margins, named by a table that outlives the
    /// slideshow; `finished` runs once, at the end.
    Slideshow(Engine& engine, Group& layer, std::span<const std::string_view> pages,
              std::function<void()> finished);
    Slideshow(const Slideshow&) = delete;
    Slideshow& operator=(const Slideshow&) = delete;

    /// The page being shown, from 1.
    int page() const { return nextPage_ - 1; }
    bool acceptsTaps() const { return acceptsTaps_; }
    /// What a tap anywhere on the screen does.
    void turn();

private:
    Engine& engine_;
    Handle<Group> layer_;
    std::span<const std::string_view> pages_;
    std::function<void()> finished_;
    int nextPage_ = 1;
    bool acceptsTaps_ = true;
    Handle<Image> shown_;
    TimerId turnTimer_;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora
