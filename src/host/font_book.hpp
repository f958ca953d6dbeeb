#pragma once

#include "engine/host.hpp"
#include "host/font_files.hpp"

#include <map>
#include <string>
#include <tuple>
#include <vector>

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace velmora::host {

/// Sets the game's texts: measures them the same way at every window size, and draws them at the
/// screen's own pixel size so that they stay sharp when the window grows or the screen is dense.
class FontBook : public Fonts {
public:
    FontBook();
    ~FontBook() override;
    FontBook(const FontBook&) = delete;
    FontBook& operator=(const FontBook&) = delete;

    Size measure(const std::string& text, const TextStyle& style) override;
    /// The text in white on clear, pixelsPerUnit pixels to each logical unit; null when it cannot be drawn.
    /// The caller frees the surface.
    SDL_Surface* render(const std::string& text, const TextStyle& style, float pixelsPerUnit);

private:
    struct Layout {
        std::vector<std::string> lines;
        Size size; // logical units
    };
    /// Lines are broken at the measuring size, so a text breaks the same way however large it is drawn.
    Layout layout(const std::string& text, const TextStyle& style);
    TTF_Font* font(const std::string& name, int pixels);
    static int measuringPixels(const TextStyle& style);

    FontFiles files_;
    std::map<std::tuple<std::string, int, int>, TTF_Font*> open_;
};

} // namespace velmora::host
