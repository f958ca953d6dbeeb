#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace velmora::host {

/// A picture's pixels, four bytes each (red, green, blue, opacity), row by row: what a screenshot holds.
struct PngFile {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    static std::optional<PngFile> read(const std::filesystem::path& file);
    bool write(const std::filesystem::path& file) const;
    const std::uint8_t* at(int x, int y) const
    {
        return &rgba[static_cast<std::size_t>((y * width + x) * 4)];
    }
};

} // namespace velmora::host
