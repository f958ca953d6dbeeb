/*
 * Builds the desktop services, hands them to the launcher as a LaunchContext and runs the frame
 * loop until something clears running. Each pass drains the window events, advances the engine by
 * the time elapsed, draws, and sleeps until the next frame is due. While the window is minimised
 * the loop only waits for events, and neither game time nor drawing moves on. ScreenFit links the
 * window to the engine: its letterbox is used both for placing input and for drawing.
 */
#include "host/desktop_host.hpp"

#include "host/desktop_sharing.hpp"
#include "host/documents.hpp"
#include "host/font_book.hpp"
#include "host/local_services.hpp"
#include "host/mixer_audio.hpp"
#include "host/picture_store.hpp"
#include "host/pictures_in_use.hpp"
#include "host/render_window.hpp"
#include "host/renderer.hpp"
#include "host/window_input.hpp"

#include <SDL.h>
#include <chrono>
#include <random>
#include <thread>

namespace velmora::host {
namespace {

using Clock = std::chrono::steady_clock;
// At 60 frames a second this is 16,666,666 nanoseconds.
constexpr auto framePeriod = std::chrono::nanoseconds(1'000'000'000 / Engine::framesPerSecond);
// After a stall (a slow disk, a debugger) the game moves on by at most this much in one frame.
constexpr Millis longestStep{100};

} // namespace

DesktopHost::DesktopHost(std::filesystem::path resources, std::filesystem::path documents)
    : resources_(std::move(resources)), documents_(std::move(documents))
{}

void DesktopHost::run(const Launcher& launch)
{
    // The order of these locals matters: they are destroyed in reverse, so the engine goes before
    // the services it was given, and the window, whose renderer the others use, goes last.
    RenderWindow window(1280, 720, RenderWindow::Kind::Desktop);
    PictureStore pictures(resources_);
    pictures.setRenderer(&window.renderer());
    FontBook fonts;
    MixerAudio audio(resources_, false);
    DesktopSharing sharing;
    LocalServices services;
    std::random_device entropy;
    const unsigned seed = entropy();
    Engine engine(HostServices{pictures, fonts, audio, sharing, services,
                               SystemInfo{.deviceId = deviceId(documents_, seed)}, documents_.string()});
    Renderer renderer(window.renderer(), pictures, fonts);
    WindowInput input(engine);

    // The running scene keeps the box it was laid out for when the window changes shape; the next scene
    // built gets the window's whole shape.
    ScreenFit fit(window.size());
    // The display's box and its scale have to change together, and the picture already on screen
    // no longer fits, so each change of fit ends in an invalidate.
    const auto showFit = [&] {
        engine.display().setScreen(fit.laidOut(), 1 / fit.letterbox().pixelsPerUnit);
        renderer.invalidate();
    };
    showFit();
    bool running = true;
    Random random(seed);
    // These callbacks capture locals of run() by reference, so nothing may call them after run()
    // returns. exitGame only clears running: a frame in progress is still finished before the loop
    // ends.
    LaunchContext context{
        .engine = engine,
        .wallClock = WallClock::system(),
        .random = random,
        .documents = documents_,
        .resources = resources_,
        .exitGame = [&running] { running = false; },
        .releaseUnusedPictures = [&] { pictures.keepOnly(picturesInUse(engine.display())); },
        .preparePictures = [&](const std::vector<std::string>& paths) { pictures.prepare(paths); },
        .layOutForWindow =
            [&] {
                if (fit.layOutAnew())
                    showFit();
            }};
    auto game = launch(context);

    bool suspended = false;
    Millis gameTime{0};
    auto lastFrame = Clock::now();
    auto nextFrame = lastFrame;
    while (running) {
        SDL_Event event;
        // A minimised window sleeps until the system wakes it.
        bool have = suspended ? SDL_WaitEventTimeout(&event, 500) != 0 : SDL_PollEvent(&event) != 0;
        // Handles everything queued before the frame is built, but stops at once when an event
        // ends the game.
        for (; have && running; have = SDL_PollEvent(&event) != 0) {
            int pointWidth = 0, pointHeight = 0;
            // Window size in SDL's screen coordinates, which can differ from pixels on a
            // high-density display; the input code gets both this and the letterbox.
            SDL_GetWindowSize(&window.window(), &pointWidth, &pointHeight);
            switch (input.handle(event, fit.letterbox(), pointWidth, pointHeight)) {
            case WindowInput::Outcome::Quit:
                engine.system(SystemEvent::Exit);
                running = false;
                break;
            case WindowInput::Outcome::Minimised:
                // A repeated minimise event must not suspend the engine and the audio twice; the
                // restore case has the matching guard.
                if (suspended)
                    break;
                suspended = true;
                // Touches in progress are cancelled before the game hears of the suspend, since
                // their release may never reach this window.
                engine.input().cancelAll();
                engine.system(SystemEvent::Suspend);
                audio.suspend();
                break;
            case WindowInput::Outcome::Restored:
                if (!suspended)
                    break;
                suspended = false;
                audio.wake();
                engine.system(SystemEvent::Resume);
                renderer.invalidate();
                // Restarting both clocks keeps the time spent minimised out of the game: the next
                // step is measured from here.
                lastFrame = nextFrame = Clock::now();
                break;
            case WindowInput::Outcome::Resized:
                fit.resize(window.size());
                showFit();
                break;
            case WindowInput::Outcome::Uncovered:
                renderer.invalidate();
                break;
            case WindowInput::Outcome::None:
                break;
            }
        }
        if (!running || suspended)
            continue;

        const auto now = Clock::now();
        // A normal frame adds its real duration, while a stall of 250 ms adds only 100 ms.
        gameTime += std::min(longestStep, std::chrono::duration_cast<Millis>(now - lastFrame));
        lastFrame = now;
        engine.frame(gameTime);
        window.drawInto(fit.letterbox());
        // draw() tells whether it produced a new picture; without one, the last presented picture
        // stays up.
        if (renderer.draw(engine.display().drawList(), fit.letterbox(), &engine.display()))
            window.present();

        // The due time advances from the previous due time, not from now, so a sleep that runs
        // slightly long does not delay all later frames.
        nextFrame += framePeriod;
        if (nextFrame < Clock::now())
            nextFrame = Clock::now(); // late: start afresh rather than race to catch up
        std::this_thread::sleep_until(nextFrame);
    }
    game.reset(); // the game goes before the engine and the services it holds
}

} // namespace velmora::host
