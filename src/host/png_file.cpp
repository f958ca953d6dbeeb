/*
 * Converts between image files and tightly packed RGBA bytes by way of temporary SDL surfaces,
 * which are freed before each function returns.
 */
#include "host/png_file.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <cstring>

namespace velmora::host {

std::optional<PngFile> PngFile::read(const std::filesystem::path& file)
{
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded)
        return std::nullopt;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba)
        return std::nullopt;
    PngFile png{rgba->w, rgba->h, std::vector<std::uint8_t>(static_cast<std::size_t>(rgba->w * rgba->h * 4))};
    // Surface rows may be padded to pitch bytes, but at() expects exactly width * 4 per row, so
    // rows are copied singly.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&png.rgba[static_cast<std::size_t>(y * rgba->w * 4)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    static_cast<std::size_t>(rgba->w * 4));
    SDL_FreeSurface(rgba);
    return png;
}

bool PngFile::write(const std::filesystem::path& file) const
{
    // The surface borrows the vector's pixels without copying them; const is cast away to suit
    // SDL's signature, and saving only reads them.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba.data()), width,
                                                              height, 32, width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    const bool written = IMG_SavePNG(surface, file.c_str()) == 0;
    SDL_FreeSurface(surface);
    return written;
}

} // namespace velmora::host
