/*
 * Plays the real game through a HeadlessHost by touches and by looking up what the display shows.
 * Gestures send a touch and then wait, and wait both runs game time and gathers the names of
 * pictures and sounds that failed to load. The searches build on shown, whose back-to-front order
 * makes the last match the frontmost. The documents folder, the list of failures and the count of
 * openings outlive a reopening; the host and its game do not.
 */
#include "support/played_game.hpp"

#include "app/launch.hpp"
#include "engine/scroll_view.hpp"
#include "support/fresh_folder.hpp"

#include <algorithm>
#include <cstdlib>

namespace velmora::testing {

namespace {
constexpr double frame = 1000.0 / Engine::framesPerSecond;

std::filesystem::path resources()
{
    const char* given = std::getenv("VELMORA_RESOURCES");
    // An unset or empty variable falls back to the folder set at build time.
    return given && *given ? given : VELMORA_RESOURCES_DIR;
}

} // namespace

PlayedGame::PlayedGame() : documents_(freshFolder("velmora-play"))
{
    open();
}

PlayedGame::~PlayedGame()
{
    host_.reset();
    std::error_code ignored;
    std::filesystem::remove_all(documents_, ignored);
}

void PlayedGame::open()
{
    game_ = nullptr;
    host_ = std::make_unique<host::HeadlessHost>(
        host::HeadlessHost::Options{.resources = resources(), .documents = documents_, .now = wallClock_},
        [this](LaunchContext& context) {
            auto started = launchGame(context);
            // A borrowed pointer: the started game is handed on to the host, so game_ must be
            // cleared before the host goes.
            game_ = started->game();
            return started;
        });
    ++opened_;
    takeEvents();
}

void PlayedGame::reopen()
{
    // The clock and the remaining events have to be read while the old host still exists. The host
    // is then destroyed before open, so that two games never have the same documents folder open
    // at once.
    wallClock_ = host_->wallClock() + 60;
    takeEvents();
    game_ = nullptr;
    host_.reset();
    open();
}

std::string PlayedGame::scene() const
{
    return host_->game() ? host_->game()->sceneName() : std::string{};
}

void PlayedGame::takeEvents()
{
    for (const host::OutsideEvent& event : host_->takeEvents())
        if (event.kind == host::OutsideEvent::Kind::Missing)
            missing_.push_back(event.name);
}

void PlayedGame::wait(double ms)
{
    host_->wait(Millis(ms));
    takeEvents();
}

void PlayedGame::tap(Point at)
{
    host_->touch(Phase::Began, 0, at);
    wait(frame);
    host_->touch(Phase::Ended, 0, at);
    wait(frame);
}

void PlayedGame::drag(const std::vector<Point>& points)
{
    if (points.empty())
        return;
    host_->touch(Phase::Began, 0, points.front());
    wait(frame);
    // A single point skips this loop and becomes a press and release in place.
    for (std::size_t i = 1; i < points.size(); ++i) {
        host_->touch(Phase::Moved, 0, points[i]);
        wait(frame);
    }
    host_->touch(Phase::Ended, 0, points.back());
    wait(frame);
}

std::optional<Alerts::Alert> PlayedGame::alert()
{
    return host_->engine().alerts().top();
}

bool PlayedGame::answerAlert(int button)
{
    const bool answered = host_->engine().alerts().answer(button);
    wait(frame);
    return answered;
}

std::vector<const DisplayObject*> PlayedGame::shown(const std::function<bool(const DisplayObject&)>& wanted)
{
    // The pointers belong to the display. Use them before running more frames, which may remove
    // the objects.
    std::vector<const DisplayObject*> found;
    host_->engine().display().forEachShown([&](const DisplayObject& object) {
        if (wanted(object))
            found.push_back(&object);
    });
    return found;
}

const DisplayObject* PlayedGame::frontmost(std::string_view label)
{
    const auto found = shown([label](const DisplayObject& object) { return object.label() == label; });
    return found.empty() ? nullptr : found.back();
}

bool PlayedGame::tapOn(std::string_view label)
{
    const DisplayObject* object = frontmost(label);
    if (!object)
        return false;
    tap(object->screenBounds().centre());
    return true;
}

bool PlayedGame::waitForScene(std::string_view name, double atMostMs)
{
    // Looks first and waits afterwards, so a scene already standing costs no time; with 1000 the
    // looks come at 0, 250, 500, 750 and 1000 ms.
    for (double waited = 0; waited <= atMostMs; waited += 250) {
        if (scene() == name)
            return true;
        wait(250);
    }
    return false;
}

bool PlayedGame::throughToTheMenu()
{
    for (int tries = 0; tries < 200; ++tries) {
        const std::string now = scene();
        // The scene's name alone is not enough: the level's caption must be on show too before a
        // test may look for it.
        if (now == "scripts.menu" && showing("Farming Campaign 1")) {
            wait(1000); // the menu's entrance
            return true;
        }
        if (now == "scripts.storyboard")
            tap({900, 480});
        wait(1500);
    }
    return false;
}

bool PlayedGame::choose(std::string_view caption)
{
    const DisplayObject* text = frontmost(caption);
    if (!text)
        return false;
    // The caption lies under its level's picture, which takes the tap.
    const Point at = text->screenBounds().centre();
    tap({at.x, at.y - 55});
    // True says that the tap was made, not that a level opened.
    return true;
}

bool PlayedGame::scrollAndTap(const std::function<bool(const DisplayObject&)>& wanted)
{
    for (int tries = 0; tries < 40; ++tries) {
        // Searched again on each try, because the last drag ran frames and moved the list.
        const auto found = shown(wanted);
        if (found.empty())
            return false;
        const DisplayObject* target = found.back();
        const Point at = target->screenBounds().centre();
        const ScrollView* view = nullptr;
        // Climbs to the nearest enclosing list; an object outside any list is tapped where it is.
        for (const Group* up = target->parent(); up && !view; up = up->parent())
            view = dynamic_cast<const ScrollView*>(up);
        if (!view) {
            tap(at);
            return true;
        }
        const Box box = view->screenBounds();
        // The centre must lie more than 25 units inside the list's top and bottom, so the list has
        // to be taller than 50.
        if (at.y > box.top + 25 && at.y < box.bottom - 25) {
            tap(at);
            return true;
        }
        const float mid = (box.top + box.bottom) / 2;
        // One drag moves at most half the list's height less 10, which keeps the finger inside it.
        // In a list from 100 to 500 with the target at 700, the wanted -400 becomes -190 and the
        // finger goes from 395 to 205. If the list follows, the target stands at 510, then at 320
        // after a second drag, where it is tapped.
        const float by = std::clamp(mid - at.y, -(box.height() / 2 - 10), box.height() / 2 - 10);
        // Pressed a little elsewhere on each try, in case something in the list holds the first place.
        const Point from{box.left + 12 + static_cast<float>(tries % 4) * 40, mid - by / 2};
        std::vector<Point> path{from};
        // Twenty even moves, one a frame: a drag of -190 goes 9.5 units at a time.
        for (int step = 1; step <= 20; ++step)
            path.push_back({from.x, from.y + by * step / 20});
        // Held still before it is lifted, the list does not glide on.
        path.push_back(path.back());
        drag(path);
        wait(3000);
    }
    return false;
}

} // namespace velmora::testing
