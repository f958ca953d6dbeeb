#pragma once

#include "engine/draw_list.hpp"
#include "host/letterbox.hpp"

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;

namespace velmora {
class Display;
}

namespace velmora::host {

class FontBook;
class PictureStore;

/// Draws the engine's list of what is on screen with SDL's OpenGL renderer, each command as one
/// mesh of triangles within its clip box. A list equal to the one on screen is not drawn again.
class Renderer {
public:
    Renderer(SDL_Renderer& renderer, PictureStore& pictures, FontBook& fonts);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    /// Draws the list into the back buffer; false, drawing nothing, when it is the one already shown.
    /// missing is told of pictures that cannot be drawn.
    bool draw(const DrawList& list, const Letterbox& letterbox, Display* missing = nullptr);
    /// Makes the next draw happen even if its list has not changed, as after the window was uncovered.
    void invalidate() { shown_ = false; }
    /// The pictures that the list on screen samples.
    std::set<std::string> picturesShown() const;

private:
    struct TextTexture {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
    };
    using TextKey = std::tuple<std::string, std::string, float, float, int, int>; // the last: pixels
    /// A text's own size, measured once rather than every frame it is drawn.
    Size naturalSize(const std::string& text, const TextStyle& style);
    SDL_Texture* textTexture(const DrawCommand& command, float pixelsPerUnit);
    void forgetOldTexts();

    SDL_Renderer& renderer_;
    PictureStore& pictures_;
    FontBook& fonts_;
    DrawList last_;
    Letterbox lastLetterbox_;
    bool shown_ = false;
    std::uint64_t frame_ = 0;
    std::map<TextKey, TextTexture> texts_;
    std::map<TextKey, Size> naturals_; // by text and style, pixels 0
};

} // namespace velmora::host
