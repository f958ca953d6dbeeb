#pragma once

#include "save/connection.hpp"

#include <vector>

namespace velmora::save {

struct LevelLock {
    int level = 0;
    bool open = false;
};

/// Which of the six levels can be played: one row per button of the menu.
class Levels {
public:
    explicit Levels(Connection& connection);

    /// The first row of the level; a level without one, or with nonsense in it, is locked.
    bool canPlay(int level) const;
    /// A won level opens the next; nothing ever locks a level again.
    bool unlock(int level);
    /// Every row in table order, as the level-select screens list them.
    std::vector<LevelLock> all() const;

private:
    Connection& connection_;
};

} // namespace velmora::save
