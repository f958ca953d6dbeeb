#pragma once

#include "engine/host.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace velmora::host {

class PngRows;

/// The game's pictures, read from the resource folder by path and shared by path.
/// Every picture holds 2 pixels to the unit, so its natural size is half its pixel size.
class PictureStore : public Pictures {
public:
    /// missing is told once of each picture that cannot be read.
    explicit PictureStore(std::filesystem::path resources,
                          std::function<void(const std::string&)> missing = {});
    ~PictureStore() override;
    PictureStore(const PictureStore&) = delete;
    PictureStore& operator=(const PictureStore&) = delete;

    /// Textures need the renderer that draws them; until it is known pictures stay in memory.
    void setRenderer(SDL_Renderer* renderer) { renderer_ = renderer; }

    std::optional<Size> size(const std::string& path) override;
    float opacityAt(const std::string& path, Point uv) override;

    /// The picture's texture, made on first use; null for a picture that cannot be read.
    SDL_Texture* texture(const std::string& path);
    /// Frees the textures of every picture not named in inUse; they load again when next shown.
    void releaseExcept(const std::set<std::string>& inUse);
    /// Frees what is not in use and makes the textures of what is, so that a scene built behind a change
    /// of scene shows its first frame without waiting for its pictures.
    void keepOnly(const std::set<std::string>& inUse);
    /// Reads and makes the textures of pictures that will be shown later.
    void prepare(const std::vector<std::string>& paths);

private:
    struct Entry {
        std::optional<Size> size;
        SDL_Texture* texture = nullptr;
        std::vector<std::uint8_t> alpha; // made on the first opacity question
        int alphaWidth = 0;
        int alphaHeight = 0;
        bool failed = false;
    };
    Entry& known(const std::string& path);
    std::optional<Size> measure(const std::string& path);
    SDL_Surface* decode(const std::string& path);
    /// A PNG goes to its texture a band of rows at a time; any other picture is decoded whole first.
    SDL_Texture* textureByRows(PngRows& rows);
    SDL_Texture* textureOfWhole(const std::string& path);
    /// Marks a picture that cannot be read, and tells of it once.
    void fail(Entry& entry, const std::string& path);

    std::filesystem::path resources_;
    std::function<void(const std::string&)> missing_;
    SDL_Renderer* renderer_ = nullptr;
    std::map<std::string, Entry> entries_;
};

} // namespace velmora::host
