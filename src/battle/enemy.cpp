/*
 * Moves an enemy without any per-frame update: a glide is stored as two ends, a start time and a
 * length, and its place is worked out from the clock when asked.
 */
#include "battle/enemy.hpp"

#include <algorithm>

namespace velmora::battle {

Enemy::Enemy(const EnemyKind& kind, Scheduler& scheduler)
    : deathSound(kind.deathSound), timers(scheduler), kind_(kind), from_{-100, 600}, to_{-100, 600}
{}

Place Enemy::position(Millis now) const
{
    if (!gliding_)
        return to_;
    Millis at = glidePaused_ ? pausedAt_ : now;
    // A glide of no length counts as finished, which also avoids a division by zero.
    double t = glideTime_.count() <= 0 ? 1 : std::clamp((at - glideStart_) / glideTime_, 0.0, 1.0);
    return {static_cast<float>(from_.x + (to_.x - from_.x) * t),
            static_cast<float>(from_.y + (to_.y - from_.y) * t)};
}

void Enemy::glideTo(Place to, Millis now, Millis time)
{
    // Must come before to_ changes, so that a new glide starts where the old one had got to.
    from_ = position(now);
    to_ = to;
    glideStart_ = now;
    glideTime_ = time;
    gliding_ = true;
    glidePaused_ = false;
}

void Enemy::placeAt(Place at)
{
    from_ = to_ = at;
    gliding_ = false;
}

void Enemy::pauseGlide(Millis now)
{
    if (glidePaused_)
        return;
    pausedAt_ = now;
    glidePaused_ = true;
}

void Enemy::resumeGlide(Millis now)
{
    if (!glidePaused_)
        return;
    // Moves the start on by the length of the pause, so a glide stopped 400 ms in resumes 400 ms
    // in.
    glideStart_ += now - pausedAt_;
    glidePaused_ = false;
}

} // namespace velmora::battle
