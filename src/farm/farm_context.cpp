/*
 * Carries the farm parts' requests to the game's services, turns map points into screen points,
 * and saves a player's action together with its points.
 */
#include "farm/farm_context.hpp"

#include "shell/game.hpp"

namespace velmora::farm {

FarmContext::FarmContext(Game& game, Group& scene, Group& map, Group& popups)
    : game_(game), store_(game.db()), scene_(scene), map_(map), popups_(popups),
      flights_(game.engine().transitionRunner())
{}

Scheduler& FarmContext::scheduler() const
{
    return game_.engine().scheduler();
}

int FarmContext::level() const
{
    return game_.utility().getLevelId().value_or(0);
}

save::Timestamp FarmContext::now() const
{
    return save::Timestamp{std::chrono::seconds{game_.wallClock().now()}};
}

Point FarmContext::screenPoint(Point mapPoint) const
{
    // Scale first, then offset: at scale 0.7 with the map at x -2047, map x 3000 shows at 53.
    return {map_.x + map_.xScale * mapPoint.x, map_.y + map_.yScale * mapPoint.y};
}

void FarmContext::alert(std::string message) const
{
    game_.engine().alerts().show({.title = "Velmora", .message = std::move(message), .buttons = {"OK"}});
}

void FarmContext::playSound(std::string_view name, bool unloadAfter) const
{
    game_.utility().playSfx("audio/" + std::string{name} + ".mp3", unloadAfter);
}

bool FarmContext::act(const std::function<void()>& action, int points)
{
    // Null for 0 points or while no sink is set; the action is then saved alone.
    PointsSink* sink = points != 0 ? points_ : nullptr;
    const bool saved = game_.act([&] {
        action();
        // Credited within the same save as the action, so neither is kept without the other.
        if (sink)
            sink->credit(points);
    });
    if (sink)
        sink->settle(saved);
    return saved;
}

void FarmContext::creditFlight(const std::string& picture, Point from, float anchorY)
{
    auto copy = popups_.add<Image>(picture);
    copy->anchorY = anchorY;
    copy->setPosition(from.x, from.y);
    flights_.to(copy,
                {.time = Millis{250}, .x = 960.0f - 50, .y = 0.0f, .alpha = 0.05f, .onComplete = [copy] {
                     // The picture may already be gone when the 250 ms flight ends.
                     if (copy)
                         copy->removeSelf();
                 }});
}

} // namespace velmora::farm
