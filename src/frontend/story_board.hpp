#pragma once

#include "guide/slideshow.hpp"
#include "shell/scene.hpp"

#include <array>
#include <string_view>

namespace velmora {

/// The opening story in six pages, after the first run's making of the saved game and from the
/// menu's story button; it always ends in the menu.
class StoryBoard : public Scene {
public:
    static constexpr const char* sceneName = "scripts.storyboard";
    static constexpr std::array<std::string_view, 6> pages{
        "assets/storyboard/screen1.png", "assets/storyboard/screen2.png", "assets/storyboard/screen3.png",
        "assets/storyboard/screen4.png", "assets/storyboard/screen5.png", "assets/storyboard/screen6.png",
    };

    explicit StoryBoard(const SceneContext& context);

    Slideshow& slideshow() { return slideshow_; }

private:
    Slideshow slideshow_;
};

} // namespace velmora
