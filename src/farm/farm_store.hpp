#pragma once

#include "save/saved_game.hpp"

#include <string_view>

namespace velmora::farm {

/// The one way the farm counts what the player holds: every row is found on its own shelf by name.
///
/// Counts never go below 0 nor past the largest count; a row the game does not know is never made.
class FarmStore {
public:
    explicit FarmStore(save::SavedGame& save) : save_(save) {}

    int count(std::string_view row) const;
    bool holds(std::string_view row) const { return count(row) > 0; }
    /// True when the change was saved.
    bool addToStore(std::string_view row, int delta);
    /// Takes one unit if there is one; false, and nothing written, when there is none.
    bool takeOne(std::string_view row);

private:
    save::SavedGame& save_;
};

} // namespace velmora::farm
