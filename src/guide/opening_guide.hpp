#pragma once

#include "guide/guide_page.hpp"
#include "guide/shabari_screen.hpp"

#include <functional>

namespace velmora {

/// The farm's opening guide: a welcome page that fades into the farm, pointers at the farm's buttons,
/// two texts of how the game is played and the level-1 goals, each turned by a tap on the popup.
class OpeningGuide : public GuidePage {
public:
    static constexpr Millis firstWait{500};
    static constexpr Millis fadeTime{6000};
    static constexpr Millis lockTime{500};

    enum class State { Waiting, Pointers, FirstText, Locked, SecondText, Goals };

    /// `markGoalsSeen` saves that the goals page has been reached; the page stays put when that fails.
    OpeningGuide(Game& game, const FarmButtons& buttons, std::function<void()> close,
                 std::function<bool()> markGoalsSeen);

    State state() const { return state_; }

private:
    void showPointers();
    void tapped();

    FarmButtons buttons_;
    std::function<bool()> markGoalsSeen_;
    State state_ = State::Waiting;
    Handle<Image> guide_;
    Handle<Image> firstPage_;
    Handle<Image> text_;
    std::vector<Handle<Image>> pointers_;
};

} // namespace velmora
