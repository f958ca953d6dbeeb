/*
 * Lays out text, measures it and paints it as a white surface whose opacity carries the glyphs.
 * Line breaks and sizes come from layout(), which measures at a pixel size that depends only on
 * the style, so zooming never moves a break. render() then draws those same lines with a font
 * opened for the actual scale. Both take their fonts from a cache shared through font(), keyed by
 * file, face and pixel size.
 */
#include "host/font_book.hpp"

#include <SDL.h>
#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <spdlog/spdlog.h>
#include <sstream>

namespace velmora::host {
namespace {

constexpr int largestPixels = 640; // a text drawn larger than this is stretched instead

int textWidth(TTF_Font* font, const std::string& text)
{
    int width = 0, height = 0;
    if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0)
        return 0;
    return width;
}

// Returns at least one part and keeps a trailing empty one, which getline alone would drop: "a\n"
// split at the newline gives "a" and "", and an empty text gives one empty part.
std::vector<std::string> split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator))
        parts.push_back(part);
    if (parts.empty() || (!text.empty() && text.back() == separator))
        parts.emplace_back();
    return parts;
}

} // namespace

FontBook::FontBook()
{
    if (TTF_WasInit() == 0 && TTF_Init() != 0)
        spdlog::error("the text library does not start: {}", TTF_GetError());
}

FontBook::~FontBook()
{
    for (auto& [key, font] : open_)
        TTF_CloseFont(font);
    open_.clear();
}

int FontBook::measuringPixels(const TextStyle& style)
{
    // Two pixels to the unit, as the pictures are painted.
    return std::clamp(static_cast<int>(std::lround(style.size * 2)), 2, largestPixels);
}

// The returned font belongs to the cache and is valid only until the next call, which may empty
// the cache. Returns null when the font cannot be opened; that result is not stored, so the next
// request tries again.
TTF_Font* FontBook::font(const std::string& name, int pixels)
{
    const FontFiles::Face face = files_.find(name);
    const auto key = std::make_tuple(face.file, face.index, pixels);
    if (auto it = open_.find(key); it != open_.end())
        return it->second;
    if (open_.size() > 96) { // a long zoom makes many sizes; keep the set small
        for (auto& [k, f] : open_)
            TTF_CloseFont(f);
        open_.clear();
    }
    TTF_Font* opened = face.file.empty() ? nullptr : TTF_OpenFontIndex(face.file.c_str(), pixels, face.index);
    if (!opened) {
        spdlog::warn("font {} cannot be opened", name);
        return nullptr;
    }
    // Unhinted outlines scale in proportion, so a text has the same shape at every size.
    TTF_SetFontHinting(opened, TTF_HINTING_NONE);
    open_[key] = opened;
    return opened;
}

FontBook::Layout FontBook::layout(const std::string& text, const TextStyle& style)
{
    Layout result;
    const int pixels = measuringPixels(style);
    TTF_Font* measuring = font(style.font, pixels);
    if (!measuring)
        return result;
    // With size 24 measured at 48 pixels, a pixel is 0.5 units, so a wrapWidth of 200 units gives
    // a limit of 400 pixels.
    const float unitsPerPixel = style.size / static_cast<float>(pixels);
    const float limit = style.wrapWidth / unitsPerPixel;
    int widest = 0;
    for (const std::string& paragraph : split(text, '\n')) {
        if (style.wrapWidth <= 0) {
            result.lines.push_back(paragraph);
            widest = std::max(widest, textWidth(measuring, paragraph));
            continue;
        }
        std::string line;
        for (const std::string& word : split(paragraph, ' ')) {
            const std::string longer = line.empty() ? word : line + " " + word;
            // The break is made only when the line already holds something, so a single word wider
            // than the limit gets a line of its own and runs past the width.
            if (!line.empty() && static_cast<float>(textWidth(measuring, longer)) > limit) {
                result.lines.push_back(line);
                line = word;
            } else {
                line = longer;
            }
        }
        result.lines.push_back(line);
    }
    const float lineHeight = static_cast<float>(TTF_FontLineSkip(measuring)) * unitsPerPixel;
    const float firstHeight = static_cast<float>(TTF_FontHeight(measuring)) * unitsPerPixel;
    // Wrapped text reports the full wrapWidth even when its lines are shorter; unwrapped text
    // reports its widest line.
    const float width = style.wrapWidth > 0 ? style.wrapWidth : static_cast<float>(widest) * unitsPerPixel;
    // The first line counts with the font's full height and each further one with the line skip,
    // so three lines take one height and two skips. The subtraction cannot underflow, as split()
    // yields at least one paragraph.
    result.size = {width, firstHeight + lineHeight * static_cast<float>(result.lines.size() - 1)};
    return result;
}

Size FontBook::measure(const std::string& text, const TextStyle& style)
{
    return layout(text, style).size;
}

// The caller owns the returned surface and must free it. Null means that a font or the canvas
// could not be had.
SDL_Surface* FontBook::render(const std::string& text, const TextStyle& style, float pixelsPerUnit)
{
    const Layout laid = layout(text, style);
    const int pixels =
        std::clamp(static_cast<int>(std::lround(style.size * pixelsPerUnit)), 1, largestPixels);
    TTF_Font* drawing = font(style.font, pixels);
    if (!drawing || laid.lines.empty())
        return nullptr;
    // Taken from the rounded and clamped pixel size, not from pixelsPerUnit, so the canvas matches
    // the font really used: 24 units at 1.7 make 40.8, drawn at 41, and the scale is 41/24.
    const float scale = static_cast<float>(pixels) / style.size; // pixels a unit, as drawn
    const int width = std::max(1, static_cast<int>(std::ceil(laid.size.width * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(laid.size.height * scale)));
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas)
        return nullptr;
    // White everywhere, and the glyphs' coverage as opacity: the draw command's colour tints it.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    const float lineStep = static_cast<float>(TTF_FontLineSkip(drawing));
    for (std::size_t i = 0; i < laid.lines.size(); ++i) {
        if (laid.lines[i].empty())
            continue;
        SDL_Surface* glyphs =
            TTF_RenderUTF8_Blended(drawing, laid.lines[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!glyphs)
            continue;
        SDL_Surface* line = SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(glyphs);
        if (!line)
            continue;
        // May turn negative when a line is wider than the canvas, such as an overlong word; the
        // bounds checks below then crop it.
        int left = 0;
        if (style.align == TextStyle::Align::Centre)
            left = (width - line->w) / 2;
        if (style.align == TextStyle::Align::Right)
            left = width - line->w;
        const int top = static_cast<int>(std::lround(lineStep * static_cast<float>(i)));
        // Lines may overlap by a descender: keep the stronger coverage rather than blending white over white.
        for (int y = 0; y < line->h; ++y) {
            const int ty = top + y;
            if (ty < 0 || ty >= height)
                continue;
            const auto* from = static_cast<const std::uint8_t*>(line->pixels) + y * line->pitch;
            auto* to = static_cast<std::uint8_t*>(canvas->pixels) + ty * canvas->pitch;
            for (int x = 0; x < line->w; ++x) {
                const int tx = left + x;
                if (tx < 0 || tx >= width)
                    continue;
                // Byte 3 is the alpha in RGBA32 on every platform. Where coverages of 200 and 50
                // meet, 200 stays.
                to[tx * 4 + 3] = std::max(to[tx * 4 + 3], from[x * 4 + 3]);
            }
        }
        SDL_FreeSurface(line);
    }
    return canvas;
}

} // namespace velmora::host
