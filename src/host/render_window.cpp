#include "host/render_window.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <spdlog/spdlog.h>
#include <stdexcept>

namespace velmora::host {

RenderWindow::RenderWindow(int width, int height, Kind kind)
{
    if (kind == Kind::Offscreen)
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw std::runtime_error(std::string("Velmora needs a display to show its window: ") +
                                 SDL_GetError());
    // With no display SDL falls back on a driver that shows nothing; a player would wait for a window in
    // vain.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (kind == Kind::Desktop && (driver == "offscreen" || driver == "dummy") &&
        !SDL_getenv("SDL_VIDEODRIVER")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(
            "Velmora needs a display to show its window, and none was found (DISPLAY is not set)");
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (kind == Kind::Desktop) {
        flags |= SDL_WINDOW_RESIZABLE;
        // A window larger than the desktop would lose its edges, the buttons at the corners among them.
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
            const double fit = std::min(
                {1.0, static_cast<double>(usable.w) / width, static_cast<double>(usable.h) / height});
            width = static_cast<int>(width * fit);
            height = static_cast<int>(height * fit);
        }
    }
    window_ =
        SDL_CreateWindow("Velmora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("Velmora cannot open its window: ") + SDL_GetError());
    }
    SDL_SetWindowMinimumSize(window_, 320, 180);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) {
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        throw std::runtime_error(std::string("Velmora cannot draw in its window: ") + SDL_GetError());
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer_, &info);
    spdlog::debug("drawing with {}", info.name);
}

RenderWindow::~RenderWindow()
{
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

WindowSize RenderWindow::size() const
{
    WindowSize size;
    SDL_GetRendererOutputSize(renderer_, &size.pixelWidth, &size.pixelHeight);
    SDL_GetWindowSize(window_, &size.pointWidth, &size.pointHeight);
    return size;
}

void RenderWindow::drawInto(const Letterbox& letterbox)
{
    // Nothing is drawn outside the viewport, so a picture larger than the box leaves the bars black.
    const SDL_Rect area{letterbox.areaLeft, letterbox.areaTop, letterbox.areaWidth, letterbox.areaHeight};
    SDL_Rect now{};
    SDL_RenderGetViewport(renderer_, &now);
    if (now.x != area.x || now.y != area.y || now.w != area.w || now.h != area.h)
        SDL_RenderSetViewport(renderer_, &area);
}

void RenderWindow::present()
{
    SDL_RenderPresent(renderer_);
}

void RenderWindow::finish()
{
    // Reading back one pixel makes the driver finish every command before it.
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
}

bool RenderWindow::savePng(const std::string& file)
{
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot)
        return false;
    // Pixels are read from within the viewport: the whole window, bars included, is read from a whole one.
    SDL_Rect area{};
    SDL_RenderGetViewport(renderer_, &area);
    SDL_RenderSetViewport(renderer_, nullptr);
    bool saved =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    SDL_RenderSetViewport(renderer_, &area);
    // Every pixel of the window is opaque; the read may carry the buffer's own alpha.
    if (saved) {
        auto* bytes = static_cast<Uint8*>(shot->pixels);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                bytes[y * shot->pitch + x * 4 + 3] = 255;
        saved = IMG_SavePNG(shot, file.c_str()) == 0;
    }
    if (!saved)
        spdlog::error("cannot write {}: {}", file, SDL_GetError());
    SDL_FreeSurface(shot);
    return saved;
}

} // namespace velmora::host
