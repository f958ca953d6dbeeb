/*
 * Passes small requests from the screens on to the services that the game owns: settings, save
 * files, sounds, the scheduler and the screen's measures. Between calls it remembers such things
 * as the next scene's name and the moment of the last frame reading, and it owns the timers and
 * transitions it starts. For music and effects the answer true means the player has them switched
 * off, not that something played. New pictures become children of the group passed in, and the
 * caller gets a handle to adjust them further.
 */
#include "shell/utility.hpp"

#include "shell/game.hpp"

#include <algorithm>
#include <spdlog/spdlog.h>

namespace velmora {

Utility::Utility(Game& game)
    : game_(game), timers_(game.engine().scheduler()), transitions_(game.engine().transitionRunner())
{}

void Utility::setScreen(std::string name)
{
    spdlog::info("setScreen {}", name);
    screen_ = std::move(name);
}

const std::string& Utility::getScreen() const
{
    spdlog::info("getScreen {}", screen_);
    return screen_;
}

bool Utility::playMusic(const std::string& path, std::optional<float> volume, bool again)
{
    if (!game_.db().settings().musicOn())
        return true;
    SoundRegistry& loader = game_.loader();
    // A path that never played gives none, which counts here as not playing. Paused music counts
    // as playing, so it skips this branch and reaches the resume below instead of starting from
    // the beginning.
    if (!loader.isAudioPlaying(path).value_or(false)) {
        loader.loadAudio(path);
        loader.playAudio(path, SoundRegistry::forEver);
        if (volume)
            loader.setVolume(*volume, path);
    } else if (again) {
        // A second copy without a given volume is set to 1, while a first start without one leaves
        // the volume alone.
        loader.playAudio(path, SoundRegistry::forEver);
        loader.setVolume(volume.value_or(1), path);
    } else {
        // Music switched back on continues where it was paused; music playing goes on as it is.
        loader.resumeAudio(path);
    }
    return false;
}

bool Utility::playSfx(const std::string& path, bool unloadAfter)
{
    if (!game_.db().settings().soundOn())
        return true;
    if (path.empty())
        return false;
    SoundRegistry& loader = game_.loader();
    loader.loadAudio(path);
    loader.playAudio(path);
    // The length can be asked for only after loading. The path is captured by value because the
    // caller's string may be gone when the timer fires.
    if (unloadAfter)
        timers_.after(Millis(loader.getAudioDuration(path)),
                      [this, path] { game_.loader().unloadAudio(path); });
    return false;
}

std::string Utility::loadFile(save::ValueFile file) const
{
    return game_.db().files().load(file);
}

bool Utility::saveFile(save::ValueFile file, std::string_view value) const
{
    return game_.db().files().save(file, value);
}

bool Utility::saveFile(save::ValueFile file, int value) const
{
    return game_.db().files().save(file, std::to_string(value));
}

std::optional<int> Utility::getLevelId() const
{
    return game_.db().settings().farmLevel();
}

bool Utility::unlockTheLevel(int level)
{
    spdlog::info("unlockTheLevel {}", level);
    return game_.db().levels().unlock(level);
}

bool Utility::canPlayLevel(int level)
{
    return game_.db().levels().canPlay(level);
}

std::int64_t Utility::getTimeDiff(std::int64_t moment) const
{
    return game_.wallClock().now() - moment;
}

Handle<Image> Utility::bgImage(Group& parent, const std::string& name) const
{
    if (name.empty())
        return {};
    const ScreenMetrics& screen = game_.screen();
    // The margin is added once for each side: an origX of 40 makes the picture 80 wider than the
    // logical screen.
    return parent.add<Image>("assets/" + name + ".png", screen.pixelWidth + 2 * screen.origX(),
                             screen.pixelHeight + 2 * screen.origY());
}

Handle<Image> Utility::uiImage(Group& parent, const std::string& name) const
{
    if (name.empty())
        return {};
    auto picture = parent.add<Image>("assets/" + name + ".png");
    // Every picture is drawn at twice the size it is laid out at.
    picture->setScale(0.5f);
    return picture;
}

void Utility::uiSetScale(DisplayObject* object, std::optional<float> scale)
{
    if (object && scale)
        object->setScale(*scale);
}

Handle<Image> Utility::image(Group& parent, const std::string& name, std::optional<Point> at) const
{
    auto picture = parent.add<Image>("ui/" + name + ".png");
    // The position counts from the corner of the margins, not of the logical screen: x 100 with an
    // origX of 40 is placed at 60.
    if (at)
        picture->setPosition(at->x - game_.screen().origX(), at->y - game_.screen().origY());
    return picture;
}

Handle<Image> Utility::image1(Group& parent, const std::string& name, std::optional<float> x1, float,
                              float y2, std::optional<float> x2) const
{
    // The logical screen is 960 wide, so the large pictures and the wide layout always apply.
    const std::string path = "ui/" + name + "@2x.png";
    // Without x1 the picture fills the logical screen, centred, and the other coordinates are
    // ignored. Otherwise x2, when given, takes the place of x1.
    if (!x1) {
        auto picture = parent.add<Image>(path, ScreenMetrics::pixelWidth, ScreenMetrics::pixelHeight);
        picture->setPosition(ScreenMetrics::pixelWidth / 2, ScreenMetrics::pixelHeight / 2);
        return picture;
    }
    auto picture = parent.add<Image>(path);
    picture->setPosition(x2.value_or(*x1), y2);
    return picture;
}

void Utility::uiSetProperty(DisplayObject& object, float x1, float y1, float, float)
{
    object.setPosition(x1, y1);
}

Handle<Rect> Utility::setBound(Group& parent, float x, float y, float width, float height)
{
    auto bound = parent.add<Rect>(width, height);
    bound->setPosition(x, y);
    return bound;
}

void Utility::applyUIEffect1(Handle<DisplayObject> object, float originalScale)
{
    // An empty handle ends the chain of pulses, which has no other stop here.
    if (!object)
        return;
    Tween pulse{.time = Millis(500), .easing = Easing::InOutQuad};
    // The current width tells which half comes next. From an original scale of 0.5 the first tween
    // goes to 0.52 by 0.5, the next to 0.5 by 0.55, and so on in turn.
    if (object->xScale == originalScale) {
        pulse.xScale = 0.52f;
        pulse.yScale = 0.5f;
    } else {
        pulse.xScale = originalScale;
        pulse.yScale = originalScale + 0.05f;
    }
    pulse.onComplete = [this, object, originalScale] { applyUIEffect1(object, originalScale); };
    transitions_.to(object, std::move(pulse));
}

void Utility::deleteTimer(TimerId timer)
{
    if (timer)
        game_.engine().scheduler().cancel(timer);
}

Millis Utility::getMovementSpeed(Millis duration) const
{
    // Below 30 frames a second the walks would crawl; they take at most twice as long.
    const int fps = std::max(game_.screen().fps(), 30);
    // A walk of 600 ms takes 900 at 40 frames a second and 1200 at 30 or fewer; above 60 it gets
    // shorter, 300 at 120.
    return duration * 60.0 / fps;
}

double Utility::getSpeedAccordingToThread(double value) const
{
    // Scales the other way from getMovementSpeed and has no lower limit: 10 becomes 5 at 30 frames
    // a second.
    return value * game_.screen().fps() / 60.0;
}

double Utility::getDeltaTime()
{
    const Millis now = game_.engine().now();
    // A gap of 50 ms gives 3 frames. The stored moment starts at zero and is shared by all
    // callers, so the first call counts from the clock's zero and two callers would split the time
    // between them.
    const double frames = (now - lastDelta_).count() / (1000.0 / 60.0);
    lastDelta_ = now;
    return frames;
}

} // namespace velmora
