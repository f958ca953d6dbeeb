/*
 * Runs the farm's opening help as a chain of states. A timer and a fade lead from the welcome page
 * to the pointers, and from there taps lead through two texts to the goals. Taps during the waits
 * are ignored, and on the goals page the cover does nothing, leaving the close button.
 */
#include "guide/opening_guide.hpp"

#include "guide/guide_pictures.hpp"
#include "guide/margin_point.hpp"
#include "shell/game.hpp"

#include <array>
#include <string>

namespace velmora {

namespace {

/// A pointer beside one of the farm's buttons, or, without a button, at a fixed place of the popup.
struct Pointer {
    std::string_view picture;
    // Names a member of `FarmButtons` rather than a button, so the table can be constant. When it
    // is null, `offset` is the whole position.
    Handle<DisplayObject> FarmButtons::*button;
    MarginPoint offset;
};

constexpr std::array pointers{
    Pointer{"assets/shabari/help/level1-back-help.png", &FarmButtons::back, {70, -55, -1, 0}},
    Pointer{"assets/shabari/help/level1-store-help.png", &FarmButtons::store, {-50, 0, 1, 0}},
    Pointer{"assets/shabari/help/level1-market-help.png", &FarmButtons::market, {60, 25, -1, 0}},
    Pointer{"assets/shabari/help/level1-goals-help.png", &FarmButtons::goals, {25, -35, 1, 0}},
    Pointer{"assets/shabari/help/level1-harvest-help.png", nullptr, {80, 230}},
};

// With the popup's 0.8 this makes about 1.1. On a 960-wide window the page is then some 1052 wide
// around x = 484, reaching from about -42 to 1010.
constexpr float firstPageScale = 1.37f;
constexpr float faded = 0.01f;
constexpr float coverWithPointers = 0.8f;

/// Where a button is on the screen now; the popup lays its pointers out in those numbers.
Point screenPosition(const Handle<DisplayObject>& button)
{
    if (!button)
        return {};
    if (const Group* parent = button->parent())
        return parent->toScreen(button->position());
    return button->position();
}

} // namespace

OpeningGuide::OpeningGuide(Game& game, const FarmButtons& buttons, std::function<void()> close,
                           std::function<bool()> markGoalsSeen)
    : GuidePage(game, 0.01f, std::move(close)), buttons_(buttons), markGoalsSeen_(std::move(markGoalsSeen))
{
    frame_.onCoverTap([this] { tapped(); });
    guide_ = frame_.addPicture(std::string{guidePictures::happy});
    guide_->visible = false;
    // The welcome page covers the whole window and its margins, even inside the popup's 0.8.
    const Box screen = game.engine().display().screen();
    firstPage_ = frame_.addPicture("assets/shabari/firstpage.png", PopupFrame::centre,
                                   {screen.width(), screen.height()});
    firstPage_->setScale(firstPageScale);
    frame_.place();

    // The timer and the fade both hold `this`; `GuidePage::close` cancels them, so neither runs on
    // after the page is closed.
    timers_.after(firstWait, [this] {
        transitions_.to(firstPage_, Tween{.time = fadeTime,
                                          .easing = Easing::OutQuad,
                                          .alpha = faded,
                                          .onComplete = [this] { showPointers(); }});
    });
}

void OpeningGuide::showPointers()
{
    frame_.setCoverAlpha(coverWithPointers);
    const Point margins{game_.screen().origX(), game_.screen().origY()};
    for (const Pointer& pointer : pointers) {
        Point at{};
        if (pointer.button) {
            const Handle<DisplayObject>& button = buttons_.*pointer.button;
            // A farm without that button gets no pointer at an empty corner of the screen.
            if (!button)
                continue;
            at = screenPosition(button);
        }
        // For a back button at (50, 500) and a side margin of 40, the offset {70, -55, -1, 0}
        // gives (80, 445) in the popup's layout.
        pointers_.push_back(frame_.addPicture(std::string{pointer.picture}, at + pointer.offset.at(margins)));
    }
    // The state is still `Waiting` for these 500 ms, so a tap made just as the pointers appear
    // does not dismiss them.
    timers_.after(lockTime, [this] { state_ = State::Pointers; });
}

void OpeningGuide::tapped()
{
    switch (state_) {
    case State::Waiting:
    case State::Locked:
    case State::Goals:
        return;
    case State::Pointers:
        if (firstPage_)
            firstPage_->removeSelf();
        for (auto& pointer : pointers_)
            if (pointer)
                pointer->removeSelf();
        pointers_.clear();
        if (guide_)
            guide_->visible = true;
        text_ = frame_.addPicture("assets/shabari/game-start-text1.png");
        state_ = State::FirstText;
        return;
    case State::FirstText:
        // Locked before the text changes, so that a quick double tap cannot skip the second text.
        state_ = State::Locked;
        if (text_)
            text_->removeSelf();
        text_ = frame_.addPicture("assets/shabari/game-start-text2.png");
        timers_.after(lockTime, [this] { state_ = State::SecondText; });
        return;
    case State::SecondText:
        // Asked before anything on the page changes: on failure the state stays `SecondText` and
        // the next tap tries again. The function is called unchecked, so it must not be empty.
        if (!markGoalsSeen_())
            return;
        if (text_)
            text_->removeSelf();
        text_ = frame_.addPicture("assets/shabari/level-1-goals-text.png");
        frame_.addCloseButton(closeGuide_);
        state_ = State::Goals;
        return;
    }
}

} // namespace velmora
