#pragma once

#include "battle/levels/story_pages.hpp"
#include "guide/slideshow.hpp"
#include "shell/scene.hpp"

#include <string>
#include <vector>

namespace velmora::battle {

/// The story pages before a battle, in the game's one slideshow; the last turn opens the battle
/// through the loading screen.
class StoryPagesScene : public Scene {
public:
    StoryPagesScene(const SceneContext& context, const StoryPagesData& story);

    Slideshow& slideshow() { return *slideshow_; }

private:
    std::vector<std::string> names_;
    std::vector<std::string_view> pages_;
    std::unique_ptr<Slideshow> slideshow_;
};

} // namespace velmora::battle
