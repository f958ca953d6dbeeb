// velmora-bench, the farm: the scene's build before its pictures are loaded, the farm run without
// drawing, and frames drawn offscreen while the map is panned. Measured in the second farm level on
// the new game's farm, and on one with a crop sown on every block of free land.
#include "farm/farm_scene.hpp"
#include "farm/farm_scenes.hpp"
#include "host/headless_host.hpp"
#include "save/seed_data.hpp"
#include "shell/game.hpp"
#include "shell/shell_scenes.hpp"

#include <benchmark/benchmark.h>
#include <chrono>
#include <stdexcept>

namespace velmora::farm {
namespace {

constexpr Millis frameTime{1000.0 / 60};
const std::string farmScene{FarmScene::sceneName};

/// The game with its farm and a bare menu to leave it for, its saved game seeded and in the second
/// farm level, every help already seen so that nothing stands over the map.
class FarmGame : public RunningGame {
public:
    FarmGame(LaunchContext& context, bool sown)
    {
        shell::registerScenes(scenes_);
        registerScenes(scenes_);
        scenes_.add<Scene>("scripts.menu");
        GameSetup setup{.engine = context.engine,
                        .wallClock = context.wallClock,
                        .random = context.random,
                        .documents = context.documents,
                        .exitGame = context.exitGame,
                        .releaseUnusedPictures = [this, release = context.releaseUnusedPictures] {
                            // A change of scene makes the new scene's pictures here; timed apart,
                            // so that the scene's own build can be told from their loading.
                            auto start = std::chrono::steady_clock::now();
                            release();
                            picturesTime_ += std::chrono::steady_clock::now() - start;
                        }};
        auto opened = Game::openSavedGame(setup);
        for (int step = 1; step <= save::SavedGame::seedingSteps(); ++step)
            opened.game->seedStep(step);
        save::SavedGame& db = *opened.game;
        db.settings().setFarmLevel(2);
        for (std::string_view topic : save::SeedData::helpTopics())
            db.helpTopics().markShown(topic);
        if (sown)
            sowEveryFreeBlock(db, save::Timestamp{std::chrono::seconds{setup.wallClock.now()}});
        game_ = std::make_unique<Game>(std::move(setup), std::move(opened.game), scenes_);
        game_->start("scripts.menu");
    }

    Game* game() override { return game_.get(); }
    /// How long the pictures have taken to release and make, all told.
    std::chrono::duration<double> picturesTime() const { return picturesTime_; }

private:
    static void sowEveryFreeBlock(save::SavedGame& db, save::Timestamp at)
    {
        static constexpr std::string_view crops[] = {"MILLET", "WHEAT", "CORN"};
        std::size_t next = 0;
        for (const save::Block& block : db.farmMap().blocks()) {
            if (block.type != save::BlockType::Free || block.has)
                continue;
            db.farmMap().placeField(block.blockNo);
            db.farmMap().sowCrop(block.blockNo, crops[next++ % std::size(crops)], at);
        }
    }

    SceneTable scenes_;
    std::unique_ptr<Game> game_;
    std::chrono::duration<double> picturesTime_{0};
};

/// The farm on the real renderer, offscreen at 960 by 540, built and shown.
class Field {
public:
    explicit Field(bool sown)
        : host_({.resources = VELMORA_RESOURCES_DIR},
                [sown](LaunchContext& context) { return std::make_unique<FarmGame>(context, sown); })
    {
        host_.wait(Millis(100));
        game().stagero().changeScene(farmScene);
        host_.wait(Millis(1500));
        if (!dynamic_cast<FarmScene*>(game().stagero().currentScene()))
            throw std::runtime_error("the farm did not open");
    }

    host::HeadlessHost& host() { return host_; }
    FarmGame& farmGame() { return *dynamic_cast<FarmGame*>(host_.game()); }
    Game& game() { return *host_.game()->game(); }
    /// The crops growing on the farm as it was built.
    int crops()
    {
        int sown = 0;
        for (const save::Block& block : game().db().farmMap().blocks())
            sown += block.type == save::BlockType::Field && block.has ? 1 : 0;
        return sown;
    }

private:
    host::HeadlessHost host_;
};

const char* settingName(const benchmark::State& state)
{
    return state.range(0) != 0 ? "every free block sown" : "new game's farm";
}

/// The farm scene built, its pictures not loaded yet: each round leaves for the menu first, which
/// frees every texture that nothing shows, and the making of the farm's pictures that the change of
/// scene starts is counted apart.
void farmSceneBuilt(benchmark::State& state)
{
    state.SetLabel(settingName(state));
    Field field(state.range(0) != 0);
    field.game().stagero().changeScene("scripts.menu");
    field.host().wait(Millis(400));
    std::chrono::duration<double> pictures{0};
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        auto picturesBefore = field.farmGame().picturesTime();
        field.game().stagero().changeScene(farmScene);
        std::chrono::duration<double> whole = std::chrono::steady_clock::now() - start;
        auto picturesNow = field.farmGame().picturesTime() - picturesBefore;
        pictures += picturesNow;
        state.SetIterationTime((whole - picturesNow).count());
        field.host().wait(Millis(400));
        field.game().stagero().changeScene("scripts.menu");
        field.host().wait(Millis(400));
    }
    state.counters["picturesMs"] = 1000 * pictures.count() / static_cast<double>(state.iterations());
}
BENCHMARK(farmSceneBuilt)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10)->UseManualTime();

/// The farm played on without drawing, a second of play a round: crops growing, walkers and birds.
void farmRun(benchmark::State& state)
{
    state.SetLabel(settingName(state));
    Field field(state.range(0) != 0);
    state.counters["crops"] = field.crops();
    for (auto _ : state)
        field.host().wait(Millis(1000));
    state.counters["timesRealTime"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(farmRun)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(30)->UseRealTime();

/// One finger drags the map to and fro across its width; each frame is drawn offscreen at 960 by 540
/// and waited for to the end. Besides the mean: the slowest frame.
void farmPanFrame(benchmark::State& state)
{
    state.SetLabel(settingName(state));
    Field field(state.range(0) != 0);
    host::HeadlessHost& host = field.host();
    Point finger{480, 270};
    host.touch(Phase::Began, 0, finger);
    float step = 12;
    int frame = 0;
    host.draw(true); // the first frame loads the pictures on the screen
    double slowest = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        if (++frame % 60 == 0)
            step = -step; // the drag turns back after a second, well before the map's edge
        finger.x += step;
        finger.y += step / 2;
        host.touch(Phase::Moved, 0, finger);
        host.wait(frameTime);
        host.draw(true);
        slowest = std::max(
            slowest,
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    host.touch(Phase::Ended, 0, finger);
    state.counters["slowestMs"] = slowest;
}
BENCHMARK(farmPanFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(600)->UseRealTime();

} // namespace
} // namespace velmora::farm
