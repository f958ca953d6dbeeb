/*
 * Opens one goals popup at a time, its picture chosen by the battle's level or, without one, by
 * the stored farm level. The close button runs the caller's `resume` before the frame goes, while
 * closing through the destroy methods resumes nothing.
 */
#include "guide/goals.hpp"

#include "guide/guide_pictures.hpp"
#include "shell/game.hpp"

#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace velmora {

namespace {

constexpr float coverAlpha = 0.7f;

} // namespace

// Levels 5 and 3 give 5 and 3 whatever the farm level is. With no level, farm level 2 gives 2, and
// an unset one counts as 1.
int Goals::goalsNumber(std::optional<int> level, std::optional<int> farmLevel)
{
    if (!level)
        return farmLevel.value_or(1);
    if (*level >= 4 && *level <= 6)
        return *level;
    return 3;
}

void Goals::createScreen(std::optional<int> level, std::function<void()> resume)
{
    if (frame_)
        return;
    frame_ = std::make_unique<PopupFrame>(game_.engine(), coverAlpha);
    frame_->addPicture(std::string{guidePictures::happy});
    const int number = goalsNumber(level, game_.db().settings().farmLevel());
    frame_->addPicture(fmt::format("assets/shabari/level-{}-goals-text.png", number));
    frame_->addCloseButton([this, resume = std::move(resume)] {
        auto resumeNow = resume;
        if (resumeNow)
            resumeNow();
        destroy();
    });
    frame_->place();
}

void Goals::destroy()
{
    if (!frame_)
        return;
    // Safe from within the close button's own tap: the button keeps nothing of the frame.
    frame_.reset();
}

void Goals::destroy1()
{
    spdlog::info("closing the goals popup");
    destroy();
}

} // namespace velmora
