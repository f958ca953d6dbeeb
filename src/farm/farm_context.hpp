#pragma once

#include "engine/group.hpp"
#include "engine/timers.hpp"
#include "engine/transitions.hpp"
#include "farm/farm_store.hpp"
#include "save/save_types.hpp"

#include <functional>
#include <string>
#include <string_view>

namespace velmora {
class Game;
}

namespace velmora::farm {

class FarmLand;

/// What every part of one farm reaches: the game, the store, the map and the layers above it, and the
/// few services the parts ask of the scene. One is made for each build of the farm.
class FarmContext {
public:
    FarmContext(Game& game, Group& scene, Group& map, Group& popups);
    FarmContext(const FarmContext&) = delete;
    FarmContext& operator=(const FarmContext&) = delete;

    Game& game() const { return game_; }
    FarmStore& store() { return store_; }
    /// The map that pans; block layers stand at its origin.
    Group& map() const { return map_; }
    /// Over the map and the buttons: the field popups, the market and the flights to the store.
    Group& popups() const { return popups_; }
    Group& scene() const { return scene_; }
    FarmLand& land() const { return *land_; }
    void setLand(FarmLand* land) { land_ = land; }
    Scheduler& scheduler() const;

    /// The farm level from the level file, 0 while it holds no number.
    int level() const;
    save::Timestamp now() const;

    /// Where a point of the map is on the screen now.
    Point screenPoint(Point mapPoint) const;
    void alert(std::string message) const;
    /// A sound of the farm, by its name under "audio/" without the extension.
    void playSound(std::string_view name, bool unloadAfter = false) const;
    /// One action of the player with the points it earns, saved whole before anything is shown; false
    /// when it was not saved, and then the meter shows nothing either.
    bool act(const std::function<void()>& action, int points = 0);

    /// Where the points of an action go: saved with the action, then shown once it is saved.
    class PointsSink {
    public:
        virtual ~PointsSink() = default;
        virtual void credit(int points) = 0;
        /// After the transaction: shown when it was saved, forgotten when it was not.
        virtual void settle(bool saved) = 0;
    };
    void setPointsSink(PointsSink* sink) { points_ = sink; }
    /// Asks the guide for a topic's help; `always` shows it whether or not it has been shown.
    void help(std::string_view topic, bool always = false) const
    {
        if (help_)
            help_(topic, always);
    }
    void setHelp(std::function<void(std::string_view, bool)> help) { help_ = std::move(help); }

    /// A tap on the map whose press only closed a field popup does nothing more.
    bool mapTapSwallowed() const { return tapGuard_ && tapGuard_(); }
    void setMapTapGuard(std::function<bool()> guard) { tapGuard_ = std::move(guard); }

    /// The credit flight: a copy of the picture flies from a point of the screen to the store's corner.
    void creditFlight(const std::string& picture, Point from, float anchorY = 0.5f);

private:
    Game& game_;
    FarmStore store_;
    Group& scene_;
    Group& map_;
    Group& popups_;
    FarmLand* land_ = nullptr;
    PointsSink* points_ = nullptr;
    std::function<void(std::string_view, bool)> help_;
    std::function<bool()> tapGuard_;
    Transitions flights_;
};

} // namespace velmora::farm
