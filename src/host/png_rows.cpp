#include "host/png_rows.hpp"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <png.h>

namespace velmora::host {

struct PngRows::Reader {
    std::FILE* file = nullptr;
    png_structp png = nullptr;
    png_infop info = nullptr;

    ~Reader()
    {
        if (png)
            png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
        if (file)
            std::fclose(file);
    }
};

namespace {

// libpng reports a damaged file by a long jump back into the function that called it; those functions
// hold nothing that needs destroying, and everything they made belongs to the reader. The store tells of
// a picture that cannot be read, so the library's own words are not printed.
void jumpBack(png_structp png, png_const_charp)
{
    png_longjmp(png, 1);
}
void ignore(png_structp, png_const_charp) {}

} // namespace

PngRows::PngRows(const std::filesystem::path& file) : reader_(std::make_unique<Reader>())
{
    Reader& r = *reader_;
    r.file = std::fopen(file.c_str(), "rb");
    if (!r.file)
        return;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, jumpBack, ignore);
    if (!r.png)
        return;
    r.info = png_create_info_struct(r.png);
    if (!r.info)
        return;
    if (setjmp(png_jmpbuf(r.png)))
        return;
    png_init_io(r.png, r.file);
    png_read_info(r.png, r.info);
    if (png_get_interlace_type(r.png, r.info) != PNG_INTERLACE_NONE)
        return;
    // Whatever the file holds (a palette, grey, sixteen bits, no opacity), it comes out as eight-bit RGBA.
    png_set_expand(r.png);
    png_set_strip_16(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_add_alpha(r.png, 0xff, PNG_FILLER_AFTER);
    png_read_update_info(r.png, r.info);
    width_ = static_cast<int>(png_get_image_width(r.png, r.info));
    height_ = static_cast<int>(png_get_image_height(r.png, r.info));
    ok_ = width_ > 0 && height_ > 0 && png_get_rowbytes(r.png, r.info) == static_cast<png_size_t>(width_) * 4;
}

PngRows::~PngRows() = default;

int PngRows::read(std::uint8_t* out, int count)
{
    if (!ok_)
        return 0;
    Reader& r = *reader_;
    const int wanted = std::min(count, height_ - rowsRead_);
    if (setjmp(png_jmpbuf(r.png))) {
        ok_ = false; // a damaged file: what was read of it is of no use
        return 0;
    }
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4;
    for (int row = 0; row < wanted; ++row)
        png_read_row(r.png, out + static_cast<std::size_t>(row) * rowBytes, nullptr);
    rowsRead_ += wanted;
    return wanted;
}

} // namespace velmora::host
