#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

namespace velmora::host {

/// A PNG file's pixels read a band of rows at a time, four bytes each (red, green, blue, opacity), so that
/// a large picture reaches its texture without a whole decoded copy of it in memory beside the texture.
/// Interlaced files, whose rows come in several passes, are not read this way.
class PngRows {
public:
    explicit PngRows(const std::filesystem::path& file);
    ~PngRows();
    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;

    /// Whether the file is a PNG that can be read row by row; its size is known from here on.
    bool ok() const { return ok_; }
    int width() const { return width_; }
    int height() const { return height_; }
    /// Reads up to count more rows into out, width() * 4 bytes a row; the rows read, 0 at the end or
    /// where the file is damaged.
    int read(std::uint8_t* out, int count);
    /// Whether every row has been read.
    bool done() const { return rowsRead_ == height_; }

private:
    struct Reader;
    std::unique_ptr<Reader> reader_;
    bool ok_ = false;
    int width_ = 0;
    int height_ = 0;
    int rowsRead_ = 0;
};

} // namespace velmora::host
