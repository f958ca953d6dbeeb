#pragma once

#include "support/played_game.hpp"

#include <array>
#include <functional>
#include <optional>
#include <string_view>

namespace velmora::farm::test {

/// A player on the farm: sows the four corn fields and cuts them by drags, buys seeds, the pottery plant and
/// the five plants in the market by taps, and taps the guide's pages and the win screens on. It knows only
/// what the screen shows, so it carries on from whatever the game shows when it is opened again.
class FarmPlayer {
public:
    explicit FarmPlayer(velmora::testing::PlayedGame& game) : game_(game) {}

    /// The points and the target the farm's meter shows.
    struct Meter {
        int points = 0;
        int target = 0;
    };
    std::optional<Meter> meter();

    /// One move of the player on the farm: a tap or drag, an answer or a purchase, then waiting while the
    /// crops grow. Returns false once the farm is no longer shown.
    bool step();
    /// Moves on until the win screen of the level shows; false when it did not within the moves.
    bool playToWinScreen(int level, int moves);
    /// Moves on, the first level's win screen and the heroes' arrival included, until the farm shows the
    /// second level's target.
    bool playIntoSecondLevel(int moves);
    /// Taps the second level's win screen, which leads into the first battle.
    void leaveSecondWinScreen();

    int moves() const { return moves_; }

private:
    struct Fields {
        std::array<Point, 4> at; // top, right, bottom, left
    };
    std::optional<Fields> fields();
    /// Pans the map by a drag until the four fields stand in the middle of the screen.
    std::optional<Fields> fieldsInView();
    bool guideOrPopup();
    void work();
    void harvest(const Fields& fields);
    void sow(const Fields& fields);
    void buyInMarket(std::string_view tab, std::string_view row, int quantity);
    bool buyWhatTheLevelNeeds(const Meter& meter);

    velmora::testing::PlayedGame& game_;
    bool plantsLeft_ = true;
    int seedsWanted_ = 0;
    int stopAt_ = 2; // the level whose win screen is left as it is
    int moves_ = 0;
};

} // namespace velmora::farm::test
