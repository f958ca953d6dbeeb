#pragma once

#include "battle/tower.hpp"
#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/sprite.hpp"

#include <functional>

namespace velmora::battle {

/// How one placed tower is drawn: a still picture with its wear bar, or a thrower's sprite.
class TowerLook {
public:
    TowerLook(Engine& engine, Group& tile, const Tower& tower, bool showsWear, std::function<void()> tapped);

    void turn(std::string_view facing, bool play);
    void rest();
    void showWear(const Tower& tower);
    void remove();
    Handle<DisplayObject> body() const { return body_; }

private:
    Transitions transitions_;
    Handle<DisplayObject> body_;
    Handle<Sprite> sprite_;
    Handle<Image> frame_;
    Handle<Image> bar_;
};

} // namespace velmora::battle
