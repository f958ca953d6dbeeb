#pragma once

#include <array>
#include <string_view>

namespace velmora::battle {

/// The full-screen pictures that carry the story on before a battle.
struct StoryPagesData {
    std::string_view scene;
    int pages = 1;
    std::string_view pageName; // the page number and ".png" follow, under "assets/"
    std::string_view battle;   // what the loading scene opens after the last page
};

inline constexpr std::array storyPages{
    StoryPagesData{"scripts.level4.storyboard", 2, "level4/storyboard/screen",
                   "scripts.level4.gameplaylevel4"},
    StoryPagesData{"scripts.level5.storyboard", 1, "level5/storyboard/screen",
                   "scripts.level5.gameplaylevel5"},
    // Level 5's win goes straight into the last battle, so nothing opens these pages.
    StoryPagesData{"scripts.level6.storyboard", 1, "level6/storyboard/screen",
                   "scripts.level6.gameplaylevel6"},
};

} // namespace velmora::battle
