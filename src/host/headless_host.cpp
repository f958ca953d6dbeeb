/*
 * Runs the game on an offscreen window and a clock that moves only in wait(). The constructor
 * settles the documents folder, builds the parts, throws if their lock is not held, and calls the
 * launcher last, with a context whose callbacks reach back into the parts. From then on wait()
 * steps the engine frame by frame, while touches, the back key, suspend and resume go straight to
 * it. Shares, missing pictures and the exit gather in one event list.
 */
#include "host/headless_host.hpp"

#include "host/documents.hpp"
#include "host/font_book.hpp"
#include "host/local_services.hpp"
#include "host/picture_store.hpp"
#include "host/pictures_in_use.hpp"
#include "host/render_window.hpp"
#include "host/renderer.hpp"
#include "host/virtual_audio.hpp"

#include <SDL.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace velmora::host {
namespace {

/// The share popups for the drive tool: nothing opens, each share is written down.
class RecordedSharing : public Sharing {
public:
    explicit RecordedSharing(OutsideEvents& events) : events_(events) {}
    bool canShare(Kind kind) override { return kind != Kind::Social; }
    void share(Kind kind, const std::string& body, std::function<void(bool)> done) override
    {
        // Whatever can be shared and is not Mail is written as sms. The event is added before done
        // runs, and done runs before share returns.
        const bool shown = canShare(kind);
        if (shown)
            events_.add({OutsideEvent::Kind::Share, kind == Kind::Mail ? "mail" : "sms", {{"body", body}}});
        if (done)
            done(shown);
    }

private:
    OutsideEvents& events_;
};

std::filesystem::path freshFolder()
{
    // mkdtemp overwrites the X letters in place, so after success this same string names the new
    // folder.
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-drive-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary documents folder");
    return pattern;
}

} // namespace

/// Everything the headless game stands on, made and ended together.
class HeadlessParts {
public:
    HeadlessParts(const HeadlessHost::Options& options, const std::filesystem::path& documents,
                  OutsideEvents& events, std::function<Millis()> clock)
        : lock(documents), window(options.width, options.height, RenderWindow::Kind::Offscreen),
          pictures(options.resources,
                   [&events](const std::string& path) {
                       events.add({OutsideEvent::Kind::Missing, path, {}});
                   }),
          audio(options.resources, events, std::move(clock)), sharing(events), services(&events),
          engine(HostServices{pictures, fonts, audio, sharing, services,
                              SystemInfo{.deviceId = deviceId(documents, options.seed)}, documents.string()}),
          renderer(window.renderer(), pictures, fonts), random(options.seed), fit(window.size())
    {
        pictures.setRenderer(&window.renderer());
        showFit();
    }

    void showFit()
    {
        // The second value is logical units per device pixel: at 1920 by 1080 the scale is 2, so
        // 0.5 is passed. Without the invalidation the next draw could be skipped as unchanged.
        engine.display().setScreen(fit.laidOut(), 1 / fit.letterbox().pixelsPerUnit);
        renderer.invalidate();
    }

    /// Draws the screen as the window does each frame; false when nothing changed since the last time.
    bool draw()
    {
        window.drawInto(fit.letterbox());
        return renderer.draw(engine.display().drawList(), fit.letterbox(), &engine.display());
    }

    // Members are built in this order and ended in reverse: the engine takes the services above
    // it, and the renderer takes the window's renderer, the pictures and the fonts, so those must
    // come first.
    InstanceLock lock;
    RenderWindow window;
    PictureStore pictures;
    FontBook fonts;
    VirtualAudio audio;
    RecordedSharing sharing;
    LocalServices services;
    Engine engine;
    Renderer renderer;
    Random random;
    ScreenFit fit;
};

HeadlessHost::HeadlessHost(Options options, const Launcher& launch) : options_(std::move(options))
{
    documents_ = options_.documents;
    if (documents_.empty()) {
        documents_ = freshFolder();
        ownsDocuments_ = true;
    }
    std::filesystem::create_directories(documents_);
    wallStart_ = options_.now.value_or(
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count());
    parts_ = std::make_unique<HeadlessParts>(options_, documents_, events_, [this] { return gameTime_; });
    if (!parts_->lock.held())
        throw std::runtime_error("another copy of Velmora is using " + documents_.string());

    context_ = std::make_unique<LaunchContext>(LaunchContext{
        .engine = parts_->engine,
        .wallClock = WallClock([this] { return wallClock(); }),
        .random = parts_->random,
        .documents = documents_,
        .resources = options_.resources,
        .exitGame =
            [this] {
                // Repeated exits record one event; the flag also ends the frame loop in wait().
                if (ended_)
                    return;
                ended_ = true;
                events_.add({OutsideEvent::Kind::Exit, {}, {}});
            },
        .releaseUnusedPictures =
            [this] { parts_->pictures.keepOnly(picturesInUse(parts_->engine.display())); },
        .preparePictures = [this](const std::vector<std::string>& paths) { parts_->pictures.prepare(paths); },
        .layOutForWindow =
            [this] {
                if (parts_->fit.layOutAnew())
                    parts_->showFit();
            }});
    game_ = launch(*context_);
}

HeadlessHost::~HeadlessHost()
{
    // The game goes first because it uses the context, whose callbacks reach into the parts. The
    // folder goes last, once the lock is gone, and the error code keeps a failed removal from
    // throwing out of the destructor.
    game_.reset();
    context_.reset();
    parts_.reset();
    if (ownsDocuments_) {
        std::error_code ignored;
        std::filesystem::remove_all(documents_, ignored);
    }
}

Engine& HeadlessHost::engine()
{
    return parts_->engine;
}

std::int64_t HeadlessHost::wallClock() const
{
    // Whole seconds only: 1999 ms of waiting adds 1, 2000 ms adds 2.
    return wallStart_ + static_cast<std::int64_t>(std::floor(wallElapsed_.count() / 1000));
}

void HeadlessHost::runFrame()
{
    ++framesRun_;
    // Time comes from the frame count, not from a running sum, so rounding errors do not pile up:
    // frame 3 is at 50 ms.
    parts_->engine.frame(Millis(static_cast<double>(framesRun_) * 1000.0 / Engine::framesPerSecond));
}

void HeadlessHost::wait(Millis span)
{
    if (span <= Millis(0))
        return;
    wallElapsed_ += span;
    if (suspended_)
        return;
    // Two waits of 10 ms from the start: the first runs nothing, as frame 1 is due at 16.67 ms,
    // and leaves the clock at 10; the second targets 20, runs frame 1 at 16.67 and ends at 20.
    const Millis target = gameTime_ + span;
    // Frames fall on whole sixtieths of a second of game time, however the waits are cut.
    while (!ended_) {
        const Millis next(static_cast<double>(framesRun_ + 1) * 1000.0 / Engine::framesPerSecond);
        // The small allowance still runs a frame when floating-point sums put the target a hair
        // short of it.
        if (next > target + Millis(1e-6))
            break;
        gameTime_ = next;
        runFrame();
    }
    gameTime_ = target;
}

void HeadlessHost::touch(Phase phase, int finger, Point at)
{
    parts_->engine.touch(phase, finger, at);
}

void HeadlessHost::back()
{
    parts_->engine.key({"back", Phase::Began});
    parts_->engine.key({"back", Phase::Ended});
}

void HeadlessHost::suspend()
{
    if (suspended_)
        return;
    suspended_ = true;
    // Input still in progress is cancelled before the game hears of the suspension.
    parts_->engine.input().cancelAll();
    parts_->engine.system(SystemEvent::Suspend);
}

void HeadlessHost::resume()
{
    if (!suspended_)
        return;
    suspended_ = false;
    // The virtual sounds hold still by themselves, as the game clock does.
    parts_->engine.system(SystemEvent::Resume);
}

bool HeadlessHost::draw(bool force)
{
    if (force)
        parts_->renderer.invalidate();
    const bool drawn = parts_->draw();
    if (drawn)
        parts_->window.finish();
    return drawn;
}

bool HeadlessHost::shot(const std::filesystem::path& file)
{
    // A shot is drawn anew even when the list has not changed since the last draw.
    parts_->renderer.invalidate();
    parts_->draw();
    return parts_->window.savePng(file.string());
}

} // namespace velmora::host
