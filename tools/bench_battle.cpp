// velmora-bench, the battles: a scene's build before its pictures are loaded, a battle run without
// drawing, whole frames drawn offscreen, and frames after many enemies have died. Measured on
// level 4's largest wave, over the sea, and on level 6 with thirty towers standing.
#include "battle/battle_scenes.hpp"
#include "battle/levels/levels.hpp"
#include "battle/scene/battle_scene.hpp"
#include "host/headless_host.hpp"
#include "shell/game.hpp"
#include "shell/shell_scenes.hpp"

#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>

namespace velmora::battle {
namespace {

constexpr Millis frameTime{1000.0 / 60};

/// The game with its battles and a bare menu to leave them for, its saved game seeded.
class BattleGame : public RunningGame {
public:
    explicit BattleGame(LaunchContext& context)
    {
        shell::registerScenes(scenes_);
        registerScenes(scenes_);
        scenes_.add<Scene>("scripts.menu");
        GameSetup setup{.engine = context.engine,
                        .wallClock = context.wallClock,
                        .random = context.random,
                        .documents = context.documents,
                        .exitGame = context.exitGame,
                        .releaseUnusedPictures = context.releaseUnusedPictures,
                        .preparePictures = context.preparePictures};
        auto opened = Game::openSavedGame(setup);
        for (int step = 1; step <= save::SavedGame::seedingSteps(); ++step)
            opened.game->seedStep(step);
        game_ = std::make_unique<Game>(std::move(setup), std::move(opened.game), scenes_);
        game_->start("scripts.menu");
    }

    Game* game() override { return game_.get(); }

private:
    SceneTable scenes_;
    std::unique_ptr<Game> game_;
};

/// A battle on the real renderer, offscreen at 960 by 540, brought to the wave that is measured.
class Field {
public:
    explicit Field(const BattleLevelData& level)
        : host_({.resources = VELMORA_RESOURCES_DIR, .now = 0},
                [](LaunchContext& context) { return std::make_unique<BattleGame>(context); })
    {
        host_.wait(Millis(100));
        game().stagero().changeScene(level.scene);
        host_.wait(Millis(600));
        // The first entry's help: its page, then its close picture.
        tap({480, 270});
        tap({100 + 0.8f * 770, 50 + 0.8f * 80});
    }

    host::HeadlessHost& host() { return host_; }
    Game& game() { return *host_.game()->game(); }
    Battle& battle() { return *dynamic_cast<BattleScene*>(game().stagero().currentScene())->battle(); }

    /// Plays the waves before it with each wave struck down once it has all come, as a strong defence
    /// would, so that no wave before it is still coming when it starts.
    void reachWave(int wave)
    {
        int counted = 0;
        std::size_t brought = 0; // enemies that the waves started so far bring
        while (battle().wavesStarted() < wave) {
            while (counted < battle().wavesStarted())
                brought += battle().waveTable().wave(++counted).size();
            if (battle().everyEnemy().size() == brought)
                for (Enemy* enemy : std::vector<Enemy*>(battle().enemies()))
                    kill(*enemy);
            host_.wait(frameTime);
        }
    }

    void kill(Enemy& enemy)
    {
        for (int hit = 0; hit < 20 && enemy.alive(); ++hit)
            battle().shootEnemy(enemy, TowerType::Ram);
    }

    /// Towers on the free blocks nearest the roads, the level's shop rows in turn.
    void placeTowers(int count)
    {
        Battle& fight = battle();
        std::vector<std::pair<double, int>> blocks;
        for (int block = 1; block <= blockCount; ++block) {
            if (!fight.layout().takesTowers(block))
                continue;
            double nearest = 1e9;
            Place at = fight.placeOf(block);
            for (std::size_t path = 0; path < fight.paths().count(); ++path)
                for (int step : fight.paths().path(path)) {
                    Place on = fight.placeOf(step);
                    nearest = std::min(nearest, std::hypot(double(on.x) - at.x, double(on.y) - at.y));
                }
            blocks.emplace_back(nearest, block);
        }
        std::ranges::sort(blocks);
        const auto& kinds = fight.level().towers;
        for (int i = 0; i < count; ++i) {
            // Level 4 has fewer tower blocks than towers: some stand together, as the game allows.
            int block = blocks[static_cast<std::size_t>(i) % blocks.size()].second;
            fight.createTower(block, kinds[static_cast<std::size_t>(i) % kinds.size()]);
        }
    }

private:
    void tap(Point at)
    {
        host_.touch(Phase::Began, 0, at);
        host_.touch(Phase::Ended, 0, at);
        host_.wait(Millis(100));
    }

    host::HeadlessHost host_;
};

struct Setting {
    const BattleLevelData* level;
    int wave;
    int towers;
};

// Level 4's wave 12 is the game's largest; level 6's wave 5 is its own.
Setting settingOf(const benchmark::State& state)
{
    return state.range(0) == 4 ? Setting{&level4, 12, 6} : Setting{&level6, 5, 30};
}

/// A battle scene built, its pictures not loaded yet: each round leaves for the menu first, which
/// frees every texture that nothing shows.
void sceneBuilt(benchmark::State& state)
{
    Setting setting = settingOf(state);
    Field field(*setting.level);
    field.game().stagero().changeScene("scripts.menu");
    field.host().wait(Millis(400));
    for (auto _ : state) {
        field.game().stagero().changeScene(setting.level->scene);
        state.PauseTiming();
        field.host().wait(Millis(400));
        field.game().stagero().changeScene("scripts.menu");
        field.host().wait(Millis(400));
        state.ResumeTiming();
    }
}
BENCHMARK(sceneBuilt)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(10)->UseRealTime();

/// The battle played on without drawing, a second of play a round, from the start of the wave on.
void battleRun(benchmark::State& state)
{
    Setting setting = settingOf(state);
    Field field(*setting.level);
    field.reachWave(setting.wave);
    field.placeTowers(setting.towers);
    std::size_t most = 0;
    for (auto _ : state) {
        field.host().wait(Millis(1000));
        most = std::max(most, field.battle().enemies().size());
    }
    state.counters["timesRealTime"] = benchmark::Counter(1, benchmark::Counter::kIsIterationInvariantRate);
    state.counters["mostEnemies"] = static_cast<double>(most);
}
BENCHMARK(battleRun)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(25)->UseRealTime();

/// A whole frame of the wave, drawn offscreen at 960 by 540 and waited for to the end; level 4 with
/// its sea. Besides the mean: the entry's first frame, and the slowest frame after it.
void battleFrame(benchmark::State& state)
{
    Setting setting = settingOf(state);
    Field field(*setting.level);
    field.reachWave(setting.wave);
    field.placeTowers(setting.towers);
    field.host().wait(Millis(10000)); // the wave well on the field
    // The first frame loads every picture on the screen at once; later frames should wait for none.
    auto drawnFrame = [&field] {
        auto start = std::chrono::steady_clock::now();
        field.host().wait(frameTime);
        field.host().draw(true);
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    };
    state.counters["firstFrameMs"] = drawnFrame();
    double slowest = 0;
    std::size_t enemies = 0;
    for (auto _ : state) {
        slowest = std::max(slowest, drawnFrame());
        enemies += field.battle().enemies().size();
    }
    state.counters["slowestMs"] = slowest;
    state.counters["enemies"] =
        benchmark::Counter(static_cast<double>(enemies), benchmark::Counter::kAvgIterations);
}
BENCHMARK(battleFrame)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(300)->UseRealTime();

/// Level 4's wave after many enemies have been struck down and cleared away: the frame, without and
/// with drawing, should cost the same whatever the number of the dead.
void frameAfterDeaths(benchmark::State& state)
{
    const int dead = static_cast<int>(state.range(0));
    const bool drawn = state.range(1) != 0;
    Field field(level4);
    field.reachWave(12);
    field.placeTowers(6);
    // Paused, the wave stands still while the fallen are cleared away, and its own enemies stay listed,
    // so the deaths start no wave.
    Battle& fight = field.battle();
    fight.pauseGame();
    for (int i = 0; i < dead; ++i) {
        field.kill(fight.createEnemies("3"));
        if (i % 100 == 99)
            field.host().wait(Millis(600)); // the fallen are cleared away after their blink
    }
    field.host().wait(Millis(600));
    fight.resumeGame();
    field.host().wait(Millis(10000));
    std::size_t enemies = 0;
    for (auto _ : state) {
        field.host().wait(frameTime);
        if (drawn)
            field.host().draw(true);
        enemies += fight.enemies().size();
    }
    state.counters["enemies"] =
        benchmark::Counter(static_cast<double>(enemies), benchmark::Counter::kAvgIterations);
    state.counters["fallen"] = static_cast<double>(fight.everyEnemy().size() - fight.enemies().size());
}
BENCHMARK(frameAfterDeaths)
    ->ArgsProduct({{0, 10000}, {0, 1}})
    ->ArgNames({"dead", "drawn"})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(300)
    ->UseRealTime();

} // namespace
} // namespace velmora::battle
