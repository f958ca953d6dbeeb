#pragma once

#include "guide/battle_start_pages.hpp"
#include "guide/guide_page.hpp"

#include <functional>
#include <vector>

namespace velmora {

/// The help a battle level opens on its first entry: a first page, a second after one tap, and a
/// close button on the second that lets the battle begin.
class BattleStartHelp : public GuidePage {
public:
    enum class State { FirstPage, SecondPage };

    static const BattleStartPages* pagesOf(int level);

    /// `closeThenStart` closes the help and starts the battle's first wave.
    BattleStartHelp(Game& game, const BattleStartPages& pages, std::function<void()> close,
                    std::function<void()> closeThenStart);

    State state() const { return state_; }

private:
    void tapped();

    const BattleStartPages& pages_;
    std::function<void()> closeThenStart_;
    State state_ = State::FirstPage;
    Handle<Image> guide_;
    std::vector<Handle<Image>> firstPage_;
};

} // namespace velmora
