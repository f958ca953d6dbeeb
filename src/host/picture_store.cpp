#include "host/picture_store.hpp"

#include "host/resource_path.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>
#include <spdlog/spdlog.h>

namespace velmora::host {

PictureStore::PictureStore(std::filesystem::path resources, std::function<void(const std::string&)> missing)
    : resources_(std::move(resources)), missing_(std::move(missing))
{}

PictureStore::~PictureStore()
{
    for (auto& [path, entry] : entries_) {
        if (entry.surface)
            SDL_FreeSurface(entry.surface);
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
    }
}

SDL_Surface* PictureStore::decode(const std::string& path)
{
    const auto file = resourceFile(resources_, path);
    SDL_Surface* surface = file ? IMG_Load(file->c_str()) : nullptr;
    if (!surface)
        return nullptr;
    // One pixel format for every picture, so the opacity of a hit mask reads the same way.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(surface);
    return rgba;
}

PictureStore::Entry& PictureStore::known(const std::string& path)
{
    auto [it, added] = entries_.try_emplace(path);
    Entry& entry = it->second;
    if (!added)
        return entry;
    entry.surface = decode(path);
    if (!entry.surface) {
        entry.failed = true;
        spdlog::warn("picture {} cannot be read", path);
        if (missing_)
            missing_(path);
        return entry;
    }
    entry.size = Size{entry.surface->w / 2.0f, entry.surface->h / 2.0f};
    return entry;
}

std::optional<Size> PictureStore::size(const std::string& path)
{
    return known(path).size;
}

float PictureStore::opacityAt(const std::string& path, Point uv)
{
    Entry& entry = known(path);
    if (entry.failed)
        return 1;
    if (entry.alpha.empty()) {
        SDL_Surface* surface = entry.surface ? entry.surface : decode(path);
        if (!surface)
            return 1;
        entry.alphaWidth = surface->w;
        entry.alphaHeight = surface->h;
        entry.alpha.resize(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
        SDL_LockSurface(surface);
        for (int y = 0; y < surface->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
            for (int x = 0; x < surface->w; ++x)
                entry.alpha[static_cast<std::size_t>(y * surface->w + x)] = row[x * 4 + 3];
        }
        SDL_UnlockSurface(surface);
        if (surface != entry.surface)
            SDL_FreeSurface(surface);
    }
    if (entry.alphaWidth == 0 || entry.alphaHeight == 0)
        return 1;
    const int x = std::clamp(static_cast<int>(uv.x * entry.alphaWidth), 0, entry.alphaWidth - 1);
    const int y = std::clamp(static_cast<int>(uv.y * entry.alphaHeight), 0, entry.alphaHeight - 1);
    return entry.alpha[static_cast<std::size_t>(y * entry.alphaWidth + x)] / 255.0f;
}

void PictureStore::makeTexture(Entry& entry)
{
    if (!entry.surface || !renderer_)
        return;
    entry.texture = SDL_CreateTextureFromSurface(renderer_, entry.surface);
    if (entry.texture) {
        SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    SDL_FreeSurface(entry.surface);
    entry.surface = nullptr;
}

SDL_Texture* PictureStore::texture(const std::string& path)
{
    Entry& entry = known(path);
    if (entry.failed)
        return nullptr;
    if (!entry.texture) {
        if (!entry.surface)
            entry.surface = decode(path); // freed earlier, shown again
        makeTexture(entry);
    }
    return entry.texture;
}

void PictureStore::releaseExcept(const std::set<std::string>& inUse)
{
    for (auto& [path, entry] : entries_) {
        if (inUse.contains(path))
            continue;
        if (entry.texture)
            SDL_DestroyTexture(entry.texture);
        if (entry.surface)
            SDL_FreeSurface(entry.surface);
        entry.texture = nullptr;
        entry.surface = nullptr;
        entry.alpha.clear();
        entry.alpha.shrink_to_fit();
    }
}

void PictureStore::keepOnly(const std::set<std::string>& inUse)
{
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

std::size_t PictureStore::textureCount() const
{
    std::size_t count = 0;
    for (const auto& [path, entry] : entries_)
        count += entry.texture ? 1 : 0;
    return count;
}

} // namespace velmora::host
