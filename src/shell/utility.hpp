#pragma once

#include "engine/clock.hpp"
#include "engine/group.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/timers.hpp"
#include "engine/transitions.hpp"
#include "save/one_value_files.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

class Game;

/// The small services nearly every screen uses: the loading screen's next scene, music and sound
/// effects that obey the player's switches, the one-value files, pictures fitted to the screen,
/// the level locks, the farm level, time since a stored moment and the map's isometric projection.
class Utility {
public:
    explicit Utility(Game& game);

    // The scene the loading screen opens next.
    void setScreen(std::string name);
    const std::string& getScreen() const;

    /// Plays the music looping unless "music.txt" says off (then answers true). Music already
    /// playing goes on undisturbed, and paused music continues; `again` starts a second copy.
    bool playMusic(const std::string& path, std::optional<float> volume = {}, bool again = false);
    /// Plays an effect once unless "sound.txt" says off (then answers true); `unloadAfter` frees
    /// it when it has played, for a rare sound.
    bool playSfx(const std::string& path, bool unloadAfter = false);

    // The one-value files: a missing file reads "empty" and is made holding it.
    std::string loadFile(save::ValueFile file) const;
    bool saveFile(save::ValueFile file, std::string_view value) const;
    bool saveFile(save::ValueFile file, int value) const;
    /// The farm level from "level.txt", none while it holds no number.
    std::optional<int> getLevelId() const;

    // The level locks of the saved game.
    bool unlockTheLevel(int level);
    bool canPlayLevel(int level);

    /// Seconds from a moment of the wall clock to now.
    std::int64_t getTimeDiff(std::int64_t moment) const;

    // Pictures by name under "assets/", as every screen lays them out.
    /// Stretched over the screen and its margins; the caller centres it.
    Handle<Image> bgImage(Group& parent, const std::string& name) const;
    /// At half its natural size.
    Handle<Image> uiImage(Group& parent, const std::string& name) const;
    static void uiSetScale(DisplayObject* object, std::optional<float> scale);
    /// From "ui/", placed against the margins when a position is given.
    Handle<Image> image(Group& parent, const std::string& name, std::optional<Point> at = {}) const;
    Handle<Image> image1(Group& parent, const std::string& name, std::optional<float> x1, float y1, float y2,
                         std::optional<float> x2) const;
    static void uiSetProperty(DisplayObject& object, float x1, float y1, float x2, float x3);
    /// A bound of the screen; the game has no physics, so it is a plain rectangle.
    static Handle<Rect> setBound(Group& parent, float x, float y, float width, float height);
    /// A gentle endless pulse of an object's size about its original scale.
    void applyUIEffect1(Handle<DisplayObject> object, float originalScale);

    // Timing.
    void deleteTimer(TimerId timer);
    /// A duration stretched as the frame rate drops below 60 (30 at the worst).
    Millis getMovementSpeed(Millis duration) const;
    double getSpeedAccordingToThread(double value) const;
    /// Frames of 60 a second since the previous call.
    double getDeltaTime();

    // Geometry of the map grids.
    static Point twoDToIso(Point point);
    static Point isoTo2D(Point point);
    /// Whether the two objects' boxes on the screen overlap, touching edges included.
    static bool hasCollided(const DisplayObject* a, const DisplayObject* b);
    static float mathDistance(Point from, Point to);
    static Point mathGetUnitVec(Point from, Point to);

    /// Removes the entries from one position to another, both included, counted from 1.
    template <class T> static void spliceTable(std::vector<T>& list, int from, int to);
    static std::vector<std::string> splitData(std::string_view text, std::string_view separator);
    /// The rows of "levels/level<n>.txt" split at commas; none when there is no such file.
    std::optional<std::vector<std::vector<std::string>>> readFile(int n) const;

    // Values kept for the template screens.
    void setLevelId(int id) { levelId_ = id; }
    int getLevelScore() const { return levelScore_; }
    void setLevelScore(int score) { levelScore_ = score; }
    int getLevelStar() const { return levelStars_; }
    void setLevelStar(int stars) { levelStars_ = stars; }

private:
    Game& game_;
    std::string screen_;
    Timers timers_;
    Transitions transitions_;
    int levelId_ = 5;
    int levelScore_ = 1000;
    int levelStars_ = 3;
    Millis lastDelta_{0};
};

template <class T> void Utility::spliceTable(std::vector<T>& list, int from, int to)
{
    if (from > to)
        std::swap(from, to);
    from = std::max(from, 1);
    to = std::min(to, static_cast<int>(list.size()));
    if (from > to)
        return;
    list.erase(list.begin() + (from - 1), list.begin() + to);
}

} // namespace velmora
