/*
 * Supplies the host's tests with a temporary folder of generated files and a screen built from
 * them. The TestResources constructor writes one picture and two silent sounds, and its destructor
 * removes the folder, so the object has to live as long as a host that reads from it. testScene
 * returns a launcher that builds the screen once the host hands it a launch context. The screen
 * then answers taps and the back key through that context's host services and alerts. Positions,
 * sizes and colours are constants that other tests measure pixel by pixel, so a change here shifts
 * their expected values.
 */
#include "host/test_scene.hpp"

#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "host/png_file.hpp"

#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace velmora::testing {
namespace {

/// Half a second of silence as a plain WAV file: 8000 frames a second, 16 bits, one channel.
void writeSilence(const std::filesystem::path& file, std::uint32_t frames)
{
    // The length follows from frames: 4000 last half a second and 200,000 last 25 seconds. A frame
    // is one 16-bit sample, hence two bytes.
    const std::uint32_t bytes = frames * 2;
    std::ofstream out(file, std::ios::binary);
    // Both helpers write a number in the machine's own byte order. WAV fields are little-endian,
    // so this relies on a little-endian machine.
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out << "RIFF";
    // The RIFF size counts what follows this field: 36 bytes of headers and then the samples, 8036
    // for 4000 frames.
    u32(36 + bytes);
    out << "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    // Bytes a second: 8000 frames of 2 bytes. It has to change together with the rate, the
    // channels or the sample width.
    u32(16000);
    u16(2);
    u16(16);
    out << "data";
    u32(bytes);
    const std::string silence(bytes, '\0');
    out.write(silence.data(), bytes);
}

class TestScene : public RunningGame {
public:
    TestScene(LaunchContext& context, std::vector<std::string>* asked) : context_(context), asked_(asked)
    {
        Engine& engine = context.engine;
        // The display's screen includes the margins. In a 1280 by 540 window it runs from -160 to
        // 1120, so the backdrop is 1280 wide and still centred on x = 480.
        const Box screen = engine.display().screen();
        auto backdrop = engine.stage().add<Rect>(screen.width(), screen.height());
        backdrop->setPosition(screen.centre().x, screen.centre().y);
        backdrop->setFillColor(0, 0, 1);

        auto button = engine.stage().add<Rect>(200, 200);
        button->setPosition(240, 270);
        button->setFillColor(1, 0, 0);
        button->onTap([this](const TapEvent&) {
            HostServices& host = context_.engine.host();
            host.audio.play(host.audio.load("audio/beep.wav"), Audio::anyChannel, 0);
            host.services.showAdvert("banner");
            host.services.logEvent("StartLevel", {{"deviceID", host.system.deviceId}, {"levelNo", "3"}});
            host.sharing.share(Sharing::Kind::Mail, "Play with me!", {});
            return true;
        });
        auto picture = engine.stage().add<Image>("pictures/half.png");
        picture->setPosition(700, 270);
        // The file measures 50 units, so the scale makes it 100: green from x = 650 to 700 and
        // clear from there to 750.
        picture->setScale(2);
        // TestResources writes no such file, so this picture is the one reported missing.
        engine.stage().add<Image>("pictures/gone.png")->setPosition(900, 500);

        auto box = engine.stage().add<Container>(100, 60);
        // The box spans x 430 to 530 and y 30 to 90. Its children are placed from its centre, so
        // the second text, 80 below, lies at y = 140 and is clipped away.
        box->setPosition(480, 60);
        auto greeting = box->add<Text>("Welcome to the village", TextStyle{.font = "Titania", .size = 20});
        greeting->setPosition(-30, 0);
        auto below = box->add<Text>("hidden below", TextStyle{.size = 16});
        below->setPosition(0, 80);

        backKey_ = engine.onKey([this](const KeyEvent& key) {
            // One press brings several phases; acting on the last alone asks the question once.
            if (key.phase != Phase::Ended)
                return true;
            context_.engine.alerts().show({"Velmora", "Do you want to exit?", {"Yes", "No"}},
                                          [this](int pressed) {
                                              if (pressed == 1)
                                                  context_.exitGame();
                                          });
            return true;
        });
    }
    std::string sceneName() const override { return "test.scene"; }
    void goToScene(const std::string& name) override
    {
        // The wish is only noted and no scene changes. Without a list, as by default, it is
        // dropped.
        if (asked_)
            asked_->push_back(name);
    }

private:
    LaunchContext& context_;
    std::vector<std::string>* asked_;
    Subscription backKey_;
};

} // namespace

TestResources::TestResources()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-resources-XXXXXX").string();
    // mkdtemp replaces the six X's inside the string itself, so pattern holds the real folder name
    // afterwards, a different one for each object.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder");
    folder_ = pattern;
    std::filesystem::create_directories(folder_ / "pictures");
    std::filesystem::create_directories(folder_ / "audio");
    // 100 by 100 pixels, so 50 by 50 units: green on the left half, clear on the right.
    host::PngFile half{100, 100, std::vector<std::uint8_t>(100 * 100 * 4, 0)};
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 50; ++x) {
            // Rows are packed four bytes a pixel: x = 10 in row 2 starts at (200 + 10) * 4 = 840.
            // Red and blue stay 0 from the fill, as does the whole right half.
            std::uint8_t* pixel = &half.rgba[static_cast<std::size_t>((y * 100 + x) * 4)];
            pixel[1] = 255;
            pixel[3] = 255;
        }
    half.write(folder_ / "pictures" / "half.png");
    writeSilence(folder_ / "audio" / "beep.wav", 4000);
    writeSilence(folder_ / "audio" / "hum.wav", 200'000); // long enough to be streamed
}

TestResources::~TestResources()
{
    // With an error code the removal does not throw, which in a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
}

host::Launcher testScene(std::vector<std::string>* scenesAskedFor)
{
    // The pointer is copied into the launcher, so the list must outlive the running scene.
    return [scenesAskedFor](LaunchContext& context) {
        return std::make_unique<TestScene>(context, scenesAskedFor);
    };
}

} // namespace velmora::testing
