/*
 * Keeps one entry per picture path and fills in its size, texture and opacity mask only when each
 * is first needed. Every question passes through known, which measures a new path once. An entry
 * marked failed is not read again, so the missing callback hears of a path once at most. Textures
 * are built in bands where PngRows accepts the file, and from a whole decoded surface otherwise.
 * Releasing a picture drops its texture and mask but keeps its size and failure mark.
 */
#include "host/picture_store.hpp"

#include "host/png_rows.hpp"
#include "host/resource_path.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <array>
#include <fstream>
#include <malloc.h>
#include <spdlog/spdlog.h>

namespace velmora::host {
namespace {

/// No picture of the game comes near this many pixels a side; a file that claims more is damaged.
constexpr std::uint32_t maxPixels = 16384;

/// The pixel size a PNG file gives in its header chunk, or none for a file that is not a PNG.
std::optional<std::array<std::uint32_t, 2>> pngPixelSize(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 24> head{};
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size()))
        return std::nullopt;
    // The PNG signature is followed by the first chunk's length, 13, and its type, IHDR. Only
    // after these 16 bytes match do offsets 16 and 20 hold the width and height.
    constexpr std::array<unsigned char, 16> start{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                                  0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    if (!std::equal(start.begin(), start.end(), head.begin()))
        return std::nullopt;
    // PNG numbers are stored high byte first: 0, 0, 4, 0 gives 1024. Each byte is widened before
    // shifting so that a high first byte cannot overflow a signed int.
    auto number = [&](std::size_t at) {
        return static_cast<std::uint32_t>(head[at]) << 24 | static_cast<std::uint32_t>(head[at + 1]) << 16 |
               static_cast<std::uint32_t>(head[at + 2]) << 8 | static_cast<std::uint32_t>(head[at + 3]);
    };
    return std::array{number(16), number(20)};
}

} // namespace

PictureStore::PictureStore(std::filesystem::path resources, std::function<void(const std::string&)> missing)
    : resources_(std::move(resources)), missing_(std::move(missing))
{}

PictureStore::~PictureStore()
{
    // SDL_DestroyRenderer frees its textures too, so the store has to be destroyed before the
    // renderer that made them.
    for (auto& [path, entry] : entries_)
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
}

// The caller owns the surface and must free it. Null means that the file was not found, not loaded
// or not converted.
SDL_Surface* PictureStore::decode(const std::string& path)
{
    const auto file = resourceFile(resources_, path);
    SDL_Surface* surface = file ? IMG_Load(file->c_str()) : nullptr;
    if (!surface || surface->format->format == SDL_PIXELFORMAT_RGBA32)
        return surface;
    // One pixel format for every picture: the one its texture is made in, and the one a hit mask reads.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return rgba;
}

std::optional<Size> PictureStore::measure(const std::string& path)
{
    const auto file = resourceFile(resources_, path);
    if (!file)
        return std::nullopt;
    // A scene names every picture it will show while it is built, long before it draws one: the
    // header tells the size, and the pixels are read only when the texture is made.
    if (const auto pixels = pngPixelSize(*file)) {
        const auto [width, height] = *pixels;
        // The header alone decides here: 1280 by 720 pixels gives 640 by 360 units, while a zero
        // or oversized side makes known mark the picture as failed.
        if (width == 0 || height == 0 || width > maxPixels || height > maxPixels)
            return std::nullopt;
        return Size{static_cast<float>(width) / 2, static_cast<float>(height) / 2};
    }
    SDL_Surface* surface = IMG_Load(file->c_str());
    if (!surface)
        return std::nullopt;
    const Size size{static_cast<float>(surface->w) / 2, static_cast<float>(surface->h) / 2};
    SDL_FreeSurface(surface);
    return size;
}

void PictureStore::fail(Entry& entry, const std::string& path)
{
    if (entry.failed)
        return;
    // Set before the callback runs, so a callback that asks for the same path finds it failed and
    // does not report it again.
    entry.failed = true;
    spdlog::warn("picture {} cannot be read", path);
    if (missing_)
        missing_(path);
}

PictureStore::Entry& PictureStore::known(const std::string& path)
{
    // References into a std::map survive later insertions, so callers may hold the entry while
    // other paths are added.
    auto [it, added] = entries_.try_emplace(path);
    Entry& entry = it->second;
    if (added) {
        entry.size = measure(path);
        if (!entry.size)
            fail(entry, path);
    }
    return entry;
}

std::optional<Size> PictureStore::size(const std::string& path)
{
    return known(path).size;
}

float PictureStore::opacityAt(const std::string& path, Point uv)
{
    Entry& entry = known(path);
    // A picture that cannot be read counts as fully opaque.
    if (entry.failed)
        return 1;
    if (entry.alpha.empty()) {
        SDL_Surface* surface = decode(path);
        if (!surface) {
            fail(entry, path);
            return 1;
        }
        entry.alphaWidth = surface->w;
        entry.alphaHeight = surface->h;
        entry.alpha.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            // A surface row may be padded, so rows are stepped by pitch, while the mask is packed
            // at one byte per pixel.
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x)
                entry.alpha[static_cast<std::size_t>(y * surface->w + x)] = row[x * 4 + 3];
        }
        SDL_UnlockSurface(surface);
        SDL_FreeSurface(surface);
    }
    if (entry.alphaWidth == 0 || entry.alphaHeight == 0)
        return 1;
    // The clamp keeps the far edge inside: with a width of 200, uv.x of 1 gives 200, which becomes
    // 199.
    const int x = std::clamp(static_cast<int>(uv.x * entry.alphaWidth), 0, entry.alphaWidth - 1);
    const int y = std::clamp(static_cast<int>(uv.y * entry.alphaHeight), 0, entry.alphaHeight - 1);
    return entry.alpha[static_cast<std::size_t>(y * entry.alphaWidth + x)] / 255.0f;
}

SDL_Texture* PictureStore::texture(const std::string& path)
{
    Entry& entry = known(path);
    // Having no renderer yet is not a failure: null is returned without marking the entry, and a
    // later call can still make the texture.
    if (entry.failed || entry.texture || !renderer_)
        return entry.texture;
    const auto file = resourceFile(resources_, path);
    PngRows rows(file ? *file : std::filesystem::path{});
    entry.texture = rows.ok() ? textureByRows(rows) : textureOfWhole(path);
    if (!entry.texture) {
        fail(entry, path);
        return nullptr;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return entry.texture;
}

SDL_Texture* PictureStore::textureByRows(PngRows& rows)
{
    SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                             rows.width(), rows.height());
    if (!texture)
        return nullptr;
    constexpr int bandRows = 64;
    std::vector<std::uint8_t> band(static_cast<std::size_t>(rows.width()) * 4 * bandRows);
    // A picture 150 rows high arrives as strips of 64, 64 and 22 rows. Reading 0 rows before the
    // end means damage, so the partly filled texture is destroyed.
    for (int top = 0; !rows.done();) {
        const int read = rows.read(band.data(), bandRows);
        if (read == 0) {
            SDL_DestroyTexture(texture);
            return nullptr;
        }
        const SDL_Rect strip{0, top, rows.width(), read};
        SDL_UpdateTexture(texture, &strip, band.data(), rows.width() * 4);
        top += read;
    }
    return texture;
}

SDL_Texture* PictureStore::textureOfWhole(const std::string& path)
{
    SDL_Surface* surface = decode(path);
    if (!surface)
        return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    return texture;
}

void PictureStore::releaseExcept(const std::set<std::string>& inUse)
{
    // Texture pointers handed out earlier for the released paths are invalid after this.
    for (auto& [path, entry] : entries_) {
        if (inUse.contains(path))
            continue;
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
        // An empty mask is what makes opacityAt decode again; clear alone would keep the memory
        // reserved.
        entry.alpha.clear();
        entry.alpha.shrink_to_fit();
    }
}

void PictureStore::keepOnly(const std::set<std::string>& inUse)
{
    // Releasing first avoids holding the old scene's textures and the new ones together.
    releaseExcept(inUse);
    if (renderer_)
        for (const std::string& path : inUse)
            texture(path);
    // The game keeps freed memory for the GL driver's sake (see main), so what the last scene's pictures
    // and objects held would stay resident for good: give it back once, while the change covers the screen.
    malloc_trim(0);
}

void PictureStore::prepare(const std::vector<std::string>& paths)
{
    for (const std::string& path : paths)
        texture(path);
}

} // namespace velmora::host
