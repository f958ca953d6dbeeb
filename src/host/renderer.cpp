/*
 * Turns a draw list into SDL geometry calls and remembers the list and letterbox, so that an
 * unchanged picture is skipped until invalidate is called. Picture textures come from the store;
 * text textures are cached here by content, style and pixel size. The frame counter rises on every
 * draw call, skipped ones included, and dates the cached texts so that old ones can be freed.
 */
#include "host/renderer.hpp"

#include "engine/display.hpp"
#include "host/font_book.hpp"
#include "host/picture_store.hpp"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <vector>

namespace velmora::host {
namespace {

constexpr std::uint64_t textKeptFrames = 120; // a text not drawn for two seconds gives back its texture

Uint8 channel(float value)
{
    // Clamping comes first because a value outside 0 to 255 would wrap in a Uint8; 0.5 becomes
    // 128.
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
}

} // namespace

Renderer::Renderer(SDL_Renderer& renderer, PictureStore& pictures, FontBook& fonts)
    : renderer_(renderer), pictures_(pictures), fonts_(fonts)
{}

Renderer::~Renderer()
{
    for (auto& [key, text] : texts_)
        SDL_DestroyTexture(text.texture);
}

SDL_Texture* Renderer::textTexture(const DrawCommand& command, float pixelsPerUnit)
{
    const TextStyle& style = command.texture.style;
    const std::string& text = command.texture.path;
    // The quad's height against the text's own says how large the text stands on the screen.
    const Size natural = naturalSize(text, style);
    // Vertices 0 and 3 are taken as the ends of the quad's left edge, and draw lets through only
    // text with at least four vertices. Measuring along the edge keeps the size right for rotated
    // text.
    const Vertex& topLeft = command.vertices[0];
    const Vertex& bottomLeft = command.vertices[3];
    const float shownHeight = distance(topLeft.position, bottomLeft.position);
    const float scale = natural.height > 0 ? shownHeight / natural.height : 1;
    // A style size of 20, shown at twice its natural height with 1.5 pixels per unit, is rendered
    // at 60 pixels.
    const int pixels = std::max(1, static_cast<int>(std::lround(style.size * scale * pixelsPerUnit)));
    const TextKey key{text, style.font, style.size, style.wrapWidth, static_cast<int>(style.align), pixels};
    // A new key starts with a null texture. If rendering fails it stays null, and the next draw
    // tries again.
    TextTexture& entry = texts_[key];
    entry.lastFrame = frame_;
    if (entry.texture)
        return entry.texture;
    SDL_Surface* surface = fonts_.render(text, style, static_cast<float>(pixels) / style.size);
    if (!surface)
        return nullptr;
    entry.texture = SDL_CreateTextureFromSurface(&renderer_, surface);
    SDL_FreeSurface(surface);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    return entry.texture;
}

Size Renderer::naturalSize(const std::string& text, const TextStyle& style)
{
    // The natural size does not depend on the screen scale, so the pixel part of the key is fixed
    // at 0.
    const TextKey key{text, style.font, style.size, style.wrapWidth, static_cast<int>(style.align), 0};
    if (auto it = naturals_.find(key); it != naturals_.end())
        return it->second;
    if (naturals_.size() > 4096) // a counter that ticks for hours makes new texts without end
        naturals_.clear();
    return naturals_[key] = fonts_.measure(text, style);
}

void Renderer::forgetOldTexts()
{
    for (auto it = texts_.begin(); it != texts_.end();) {
        // A text last drawn at frame 60 survives the check at 180, where the difference is exactly
        // 120, and goes at 240. Skipped frames age it too, so a text on a still screen may have to
        // be rendered again at the next real draw.
        if (frame_ - it->second.lastFrame > textKeptFrames) {
            if (it->second.texture)
                SDL_DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

bool Renderer::draw(const DrawList& list, const Letterbox& letterbox, Display* missing)
{
    ++frame_;
    if (frame_ % 60 == 0)
        forgetOldTexts();
    const bool sameBox = letterbox.visible == lastLetterbox_.visible &&
                         letterbox.pixelsPerUnit == lastLetterbox_.pixelsPerUnit;
    if (shown_ && sameBox && list == last_)
        return false;

    SDL_RenderSetClipRect(&renderer_, nullptr);
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, 255);
    SDL_RenderClear(&renderer_);
    std::vector<SDL_Vertex> vertices;
    for (const DrawCommand& command : list) {
        if (command.vertices.empty() || command.indices.empty())
            continue;
        SDL_Texture* texture = nullptr;
        if (command.texture.kind == TextureRef::Kind::Picture) {
            texture = pictures_.texture(command.texture.path);
            if (!texture) {
                if (missing)
                    missing->reportMissing(command.texture.path);
                continue; // a picture that cannot be read is drawn as nothing
            }
        } else if (command.texture.kind == TextureRef::Kind::Text) {
            if (command.vertices.size() < 4 || !(texture = textTexture(command, letterbox.pixelsPerUnit)))
                continue;
        }
        if (command.clipped) {
            const Point a = letterbox.toPixels({command.clip.left, command.clip.top});
            const Point b = letterbox.toPixels({command.clip.right, command.clip.bottom});
            // The box is rounded outwards so that partly covered pixels stay visible: edges at
            // 10.4 and 20.2 give x 10 and width 11.
            const SDL_Rect clip{static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                                static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
                                static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
            if (clip.w <= 0 || clip.h <= 0)
                continue;
            SDL_RenderSetClipRect(&renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(&renderer_, nullptr);
        }
        vertices.clear();
        vertices.reserve(command.vertices.size());
        for (const Vertex& v : command.vertices) {
            const Point p = letterbox.toPixels(v.position);
            vertices.push_back(
                {{p.x, p.y},
                 {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)},
                 {v.uv.x, v.uv.y}});
        }
        // For commands that are neither picture nor text the texture is null, and the vertex
        // colours alone fill the triangles.
        SDL_RenderGeometry(&renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           command.indices.data(), static_cast<int>(command.indices.size()));
    }
    SDL_RenderSetClipRect(&renderer_, nullptr);
    last_ = list;
    lastLetterbox_ = letterbox;
    shown_ = true;
    return true;
}

std::set<std::string> Renderer::picturesShown() const
{
    std::set<std::string> paths;
    // Reads the last list drawn, so the set is empty before the first draw and includes pictures
    // that could not be read.
    for (const DrawCommand& command : last_)
        if (command.texture.kind == TextureRef::Kind::Picture)
            paths.insert(command.texture.path);
    return paths;
}

} // namespace velmora::host
