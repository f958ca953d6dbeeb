// Screenshots come from the game's own renderer: the pixels of a known screen, margins included.
#include "host/png_file.hpp"
#include "host/test_scene.hpp"

#include <gtest/gtest.h>

namespace velmora::testing {
namespace {

struct Expected {
    int x, y;
    std::uint8_t r, g, b;
    const char* what;
};

TEST(Shot, AShotHasTheKnownScenesPixelsAtAnyWindowShape)
{
    TestResources resources;
    struct Window {
        int width, height;
        float scale; // pixels a unit
        float left;  // where logical x = 0 falls, in pixels
        float top;
    };
    // A wide window puts margins at the sides; a tall one above and below; a large one scales up.
    for (const Window window :
         {Window{1280, 540, 1, 160, 0}, Window{960, 720, 1, 0, 90}, Window{1920, 1080, 2, 0, 0}}) {
        host::HeadlessHost host(
            {.resources = resources.folder(), .width = window.width, .height = window.height}, testScene());
        host.wait(Millis(100));
        const auto file = host.documents() / "shot.png"; // a fresh folder of its own, removed with the host
        ASSERT_TRUE(host.shot(file));
        const auto png = host::PngFile::read(file);
        std::filesystem::remove(file);
        ASSERT_TRUE(png);
        ASSERT_EQ(png->width, window.width);
        ASSERT_EQ(png->height, window.height);
        auto pixel = [&](float x, float y) {
            return png->at(static_cast<int>(window.left + x * window.scale),
                           static_cast<int>(window.top + y * window.scale));
        };
        const Expected expected[] = {
            {240, 270, 255, 0, 0, "the red button"},
            {675, 270, 0, 255, 0, "the picture's green half"},
            {725, 270, 0, 0, 255, "the backdrop through the picture's clear half"},
            {480, 500, 0, 0, 255, "the backdrop"},
        };
        for (const Expected& e : expected) {
            const std::uint8_t* p = pixel(static_cast<float>(e.x), static_cast<float>(e.y));
            EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{e.r, e.g, e.b, 255}))
                << e.what << " in a window of " << window.width << "x" << window.height;
        }
        // The backdrop reaches into the margins, which lie outside the logical screen.
        const std::uint8_t* corner = png->at(0, 0);
        EXPECT_EQ((std::vector<int>{corner[0], corner[1], corner[2]}), (std::vector<int>{0, 0, 255}));
        // The greeting is drawn in white within its clipping box, and not beyond it.
        int bright = 0, brightOutside = 0;
        for (float y = 35; y <= 85; y += 0.5f)
            for (float x = 380; x <= 580; x += 0.5f) {
                const std::uint8_t* p = pixel(x, y);
                const bool white = p[0] > 200 && p[1] > 200;
                bright += white;
                brightOutside += white && (x < 429 || x > 531);
            }
        EXPECT_GT(bright, 50);
        EXPECT_EQ(brightOutside, 0);
    }
}

} // namespace
} // namespace velmora::testing
