// velmora-bench: what a frame costs. The engine's step without drawing, the flattening of the tree
// into a draw list as the map grows, and whole frames drawn offscreen with the game's renderer.
#include "bench_probes.hpp"
#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "engine/sprite.hpp"
#include "host/headless_host.hpp"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <malloc.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <string_view>

namespace velmora {
namespace {

struct StillPictures : Pictures {
    std::optional<Size> size(const std::string&) override { return Size{138, 69}; }
    float opacityAt(const std::string&, Point) override { return 1; }
};
struct StillFonts : Fonts {
    Size measure(const std::string& text, const TextStyle& style) override
    {
        return {static_cast<float>(text.size()) * style.size / 2, style.size};
    }
};
struct Silence : Audio {
    SoundId load(const std::string&) override { return 1; }
    void dispose(SoundId) override {}
    int play(SoundId, int, int) override { return 0; }
    void stop(int) override {}
    void pause(int) override {}
    void resume(int) override {}
    void setVolume(int, float) override {}
    bool isActive(int) override { return false; }
    int durationMs(SoundId) override { return 0; }
};
struct Nobody : Sharing, Services {
    bool canShare(Kind) override { return false; }
    void share(Kind, const std::string&, std::function<void(bool)>) override {}
    void initAdverts(const std::string&) override {}
    void showAdvert(const std::string&) override {}
    void hideAdverts() override {}
    void initAnalytics(const std::string&) override {}
    void logEvent(const std::string&, const std::vector<std::pair<std::string, std::string>>&) override {}
    void socialLogin(const std::string&, std::function<void(bool)>) override {}
    void socialPost(const std::string&, const std::string&, std::function<void(bool)>) override {}
};

struct Bare {
    StillPictures pictures;
    StillFonts fonts;
    Silence audio;
    Nobody nobody;
    Engine engine{HostServices{pictures, fonts, audio, nobody, nobody, {}, {}}};
};

/// An engine step over a tree of objects with 300 live timers and 100 transitions, drawing nothing.
/// The argument is the tree's size: the step should cost what is active, not what exists.
void engineStep(benchmark::State& state)
{
    Bare bare;
    Timers timers(bare.engine.scheduler());
    Transitions transitions(bare.engine.transitionRunner());
    const int objects = static_cast<int>(state.range(0));
    std::vector<Handle<Rect>> rects;
    for (int g = 0; g < objects / 100; ++g) {
        auto group = bare.engine.stage().add<Group>();
        for (int i = 0; i < 100; ++i)
            rects.push_back(group->add<Rect>(10, 10));
    }
    long ticks = 0;
    for (int i = 0; i < 300; ++i)
        timers.every(Millis(50 + i), [&ticks] { ++ticks; });
    for (int i = 0; i < 100; ++i)
        transitions.to(rects[static_cast<std::size_t>(i)], Tween{.time = Millis(1e9), .x = 900});
    long frame = 0;
    for (auto _ : state)
        bare.engine.frame(Millis(static_cast<double>(++frame) * 1000.0 / 60));
    benchmark::DoNotOptimize(ticks);
}
BENCHMARK(engineStep)->Arg(3000)->Arg(30000)->Unit(benchmark::kMicrosecond);

/// An isometric map of side by side tiles in a scrolled layer, the view showing the same 171 tiles.
Handle<Group> lay(Engine& engine, int side, bool still = false)
{
    auto map = engine.stage().add<Group>();
    map->setStill(still);
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            auto tile = map->add<Image>("assets/land_block.png");
            tile->setPosition(static_cast<float>(column - row) * 69,
                              static_cast<float>(column + row) * 34.5f);
        }
    map->setPosition(480, 0);
    return map;
}

/// The tree flattened into a draw list; the argument is the map's side, 30 or about ten times its area.
void drawList(benchmark::State& state)
{
    Bare bare;
    lay(bare.engine, static_cast<int>(state.range(0)));
    std::size_t commands = 0;
    for (auto _ : state)
        commands += bare.engine.display().drawList().size();
    benchmark::DoNotOptimize(commands);
}
BENCHMARK(drawList)->Arg(30)->Arg(95)->Unit(benchmark::kMicrosecond);

/// The same map promised still, as the farm's land is: drawing visits only what lies near the view.
void drawListStill(benchmark::State& state)
{
    Bare bare;
    lay(bare.engine, static_cast<int>(state.range(0)), true);
    std::size_t commands = 0;
    for (auto _ : state)
        commands += bare.engine.display().drawList().size();
    benchmark::DoNotOptimize(commands);
}
BENCHMARK(drawListStill)->Arg(30)->Arg(95)->Unit(benchmark::kMicrosecond);

/// The farm's kind of frame: 171 tiles, 80 trees and 20 sprites.
class FarmFrame : public RunningGame {
public:
    explicit FarmFrame(LaunchContext& context)
    {
        Group& stage = context.engine.stage();
        for (int i = 0; i < 171; ++i) {
            auto tile = stage.add<Image>("assets/land_block.png");
            tile->setPosition(static_cast<float>(i % 19) * 55, static_cast<float>(i / 19) * 62);
        }
        for (int i = 0; i < 80; ++i) {
            auto tree = stage.add<Image>("assets/tree/appletree.png");
            tree->setPosition(static_cast<float>(i % 16) * 62, static_cast<float>(i / 16) * 110 + 30);
            tree->setScale(0.4f);
        }
        for (int i = 0; i < 20; ++i) {
            auto walker = stage.add<Sprite>(
                SpriteSheet{"assets/Carrot/CarrotHarvest_0.png", 69, 69, 4},
                std::vector<Sequence>{{.name = "walk", .start = 1, .count = 4, .time = 400}});
            walker->setPosition(static_cast<float>(i) * 48, 480);
            walker->play();
        }
    }
};

host::HeadlessHost farmHost()
{
    return host::HeadlessHost({.resources = VELMORA_RESOURCES_DIR, .now = 0},
                              [](LaunchContext& context) { return std::make_unique<FarmFrame>(context); });
}

/// A whole frame drawn offscreen at 960 by 540 with SDL's OpenGL renderer, waited for to the end.
void frameDrawn(benchmark::State& state)
{
    auto host = farmHost();
    for (auto _ : state) {
        host.wait(Millis(1000.0 / 60));
        host.draw(true);
    }
}
BENCHMARK(frameDrawn)->Unit(benchmark::kMillisecond);

/// A frame of a screen that does not change: the list is made and compared, and nothing is drawn.
void stillFrame(benchmark::State& state)
{
    auto host = farmHost();
    host.wait(Millis(20));
    // Stop the walkers so that nothing moves.
    for (std::size_t i = 0; i < host.engine().stage().numChildren(); ++i)
        if (auto* sprite = dynamic_cast<Sprite*>(&host.engine().stage().child(i)))
            sprite->pause();
    host.draw(true);
    for (auto _ : state) {
        host.wait(Millis(1000.0 / 60));
        benchmark::DoNotOptimize(host.draw(false));
    }
}
BENCHMARK(stillFrame)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velmora

int main(int argc, char** argv)
{
    // The game's log would break up the table; only its errors are told, on standard error.
    spdlog::set_default_logger(spdlog::stderr_color_mt("velmora"));
    spdlog::set_level(spdlog::level::err);
    // The launch rows start this program again to show one first frame.
    if (argc == 5 && std::string_view(argv[1]) == "--launch-child")
        return velmora::bench::launch::child(argv[2], std::atoi(argv[3]), argv[4]);
    mallopt(M_TRIM_THRESHOLD, 256 << 20); // as the game does
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    velmora::bench::registerSceneTable();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
