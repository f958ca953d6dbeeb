// The row-by-row reader gives the very pixels that the whole-picture decoder gives, for each kind of
// PNG the game ships, and stops cleanly at a damaged file.
#include "host/png_file.hpp"
#include "host/png_rows.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <vector>

namespace velmora::host {
namespace {

// The folder is fixed at compile time and holds the game's own pictures, not ones made for the
// test.
const std::filesystem::path resources = VELMORA_RESOURCES_DIR;

// Collects the whole picture in bands of at most the given number of rows. The callers check ok()
// first, since the buffer is sized from the header. Rows that could not be decoded stay zero.
std::vector<std::uint8_t> readByRows(PngRows& rows, int band)
{
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(rows.width() * rows.height() * 4));
    for (int top = 0; !rows.done();) {
        // The buffer ends exactly with the last row, so a final band must be allowed to come out
        // shorter: 10 rows in bands of 7 are read as 7 and then 3.
        const int read = rows.read(&pixels[static_cast<std::size_t>(top * rows.width() * 4)], band);
        // A damaged file never becomes done, so without this way out the loop would not end.
        if (read == 0)
            break;
        top += read;
    }
    return pixels;
}

TEST(PngRows, GiveThePixelsOfTheWholeDecoderForEveryKindOfFile)
{
    for (const char* path : {"assets/level3/enemyHealth.png",            // a palette of 256
                             "assets/level3/enemyHealthPlaceHolder.png", // a palette of 4
                             "assets/level4/maptiles/water.png",         // RGBA
                             "assets/others/COW.png"}) {                 // a palette with clear parts
        SCOPED_TRACE(path);
        const auto whole = PngFile::read(resources / path);
        ASSERT_TRUE(whole);
        PngRows rows(resources / path);
        ASSERT_TRUE(rows.ok());
        EXPECT_EQ(rows.width(), whole->width);
        EXPECT_EQ(rows.height(), whole->height);
        EXPECT_EQ(readByRows(rows, 7), whole->rgba);
        EXPECT_TRUE(rows.done());
    }
}

TEST(PngRows, StopAtADamagedFile)
{
    const auto folder = std::filesystem::temp_directory_path() / "velmora-png-rows";
    std::filesystem::create_directories(folder);
    // The empty braces below stand for the end-of-stream iterator, so the string takes the file to
    // its last byte.
    std::ifstream in(resources / "assets/others/COW.png", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // The first half keeps the signature and header and loses the end of the pixel data, so the
    // damage shows only while rows are read.
    std::ofstream(folder / "half.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    std::ofstream(folder / "none.png", std::ios::binary) << "not a picture";

    PngRows half(folder / "half.png");
    ASSERT_TRUE(half.ok()) << "its header is whole";
    // The pixels are thrown away; the call is there to drive the reader up to the point where the
    // data ends.
    readByRows(half, 64);
    EXPECT_FALSE(half.done());
    EXPECT_FALSE(half.ok());
    // A null target is allowed here because a reader that has failed returns 0 without writing a
    // row.
    EXPECT_EQ(half.read(nullptr, 64), 0);

    // Neither a file of another kind nor an absent one makes the constructor throw; the failure is
    // read from ok().
    EXPECT_FALSE(PngRows(folder / "none.png").ok());
    EXPECT_FALSE(PngRows(folder / "missing.png").ok());
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace velmora::host
