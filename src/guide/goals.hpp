#pragma once

#include "guide/popup_frame.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace velmora {

class Game;

/// The goals of the level being played, over the happy guide: the farm's goals button opens it while
/// the farm goes on, and a battle's pauses the battle and has it resumed as the popup closes.
class Goals {
public:
    explicit Goals(Game& game) : game_(game) {}

    /// The farm passes no level and gets the goals of its farm level; a battle passes 3 to 6 and its
    /// `resumeGame`, run when the close button is tapped.
    void createScreen(std::optional<int> level = {}, std::function<void()> resume = {});
    void destroy();
    /// The battles' teardown closes it this way.
    void destroy1();
    bool isCreated() const { return frame_ != nullptr; }

    /// The goals picture of a level: 4 to 6 their own, any other battle 3, the farm its farm level.
    static int goalsNumber(std::optional<int> level, std::optional<int> farmLevel);

private:
    Game& game_;
    std::unique_ptr<PopupFrame> frame_;
};

} // namespace velmora
