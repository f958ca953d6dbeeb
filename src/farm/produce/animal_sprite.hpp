#pragma once

#include "engine/sprite.hpp"

namespace velmora::farm {

/// An animal's sprite, which takes a touch only on the pixels that its frame draws: in a full pen the
/// frames overlap, and a tap must go to the animal under the finger, not to the one whose frame lies on top.
class AnimalSprite : public Sprite {
public:
    using Sprite::Sprite;

    bool hitsLocal(Point local) const override;
};

} // namespace velmora::farm
