#pragma once

#include "host/letterbox.hpp"

#include <string>

struct SDL_Renderer;
struct SDL_Window;

namespace velmora::host {

/// The game's window and its OpenGL renderer. The drive tool opens the same window on SDL's
/// offscreen video driver, so that its screenshots have exactly the pixels a player would see.
class RenderWindow {
public:
    /// A resizable window on the desktop, or one of a fixed size that nobody sees.
    enum class Kind { Desktop, Offscreen };
    /// Starts SDL's video; throws with a message a player can read when there is no display.
    RenderWindow(int width, int height, Kind kind);
    ~RenderWindow();
    RenderWindow(const RenderWindow&) = delete;
    RenderWindow& operator=(const RenderWindow&) = delete;

    SDL_Window& window() { return *window_; }
    SDL_Renderer& renderer() { return *renderer_; }
    /// The window's sizes as they are now.
    WindowSize size() const;
    /// Draws the frames that follow into the letterbox's area; the bars beside it stay black. Asked before
    /// each frame is drawn, since the system sets the drawing back to the whole window when it changes shape.
    void drawInto(const Letterbox& letterbox);
    void present();
    /// Waits until the renderer has carried out everything asked of it.
    void finish();
    /// Writes what the back buffer holds into a PNG file; false with the reason logged when it cannot.
    bool savePng(const std::string& file);

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

} // namespace velmora::host
