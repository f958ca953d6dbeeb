#pragma once

#include "battle/enemy.hpp"
#include "engine/engine.hpp"
#include "engine/image.hpp"
#include "engine/sprite.hpp"

namespace velmora::battle {

/// How one enemy is drawn: its walking sprite with its health bar above it.
class EnemyLook {
public:
    /// barRisesWithLift: the bar stands higher over those that walk high.
    EnemyLook(Engine& engine, Group& parent, const Enemy& enemy, bool barRisesWithLift);

    Handle<Group> group() const { return group_; }
    void face(std::string_view facing);
    void showHealth(double health);
    void blink();
    void pause();
    void resume();
    void follow(const Enemy& enemy, Millis now);

private:
    Transitions transitions_;
    Handle<Group> group_;
    Handle<Sprite> walker_;
    Handle<Image> bar_;
};

} // namespace velmora::battle
