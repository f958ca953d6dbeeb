#pragma once

#include "engine/sprite.hpp"
#include "farm/farm_context.hpp"
#include "farm/land/map_block.hpp"

namespace velmora::farm {

/// The house that waits for Lord Rama: locked through the first level, open for good once he has come,
/// with a butterfly beside it.
class Hut {
public:
    Hut(FarmContext& farm, MapBlock& block);
    /// A hut left open at the first level's win stays open, even if its row was never written.
    static bool opens(const MapBlock& block, int level)
    {
        return block.state == save::BlockState::On || level == 2;
    }
    static std::string_view pictureOf(bool open)
    {
        return open ? "assets/others/HUTtrue.png" : "assets/others/HUTfalse.png";
    }

    /// Rama has come: the hut opens and is saved open.
    void open();
    bool isOpen() const { return open_; }
    int blockNo() const { return block_.blockNo; }

    static constexpr std::string_view lockedAlert =
        "This house for Lord Rama will be unlocked at the end of this Level";
    static constexpr Millis butterflyPeriod{100000};

private:
    void showHut();
    void flyButterfly();

    FarmContext& farm_;
    MapBlock& block_;
    Group& front_;
    Handle<Image> hut_;
    Handle<Sprite> butterfly_;
    bool open_ = false;
    bool flyRight_ = true;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora::farm
