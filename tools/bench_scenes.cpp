// velmora-bench, the game's own figures: launch to first frame beside an empty window's, then for the menu,
// the farm and each battle the scene's build, its step and its frames beside a bare loop that draws the
// same quads with the same textures and renderer, the longest frame of its first seconds, the saved
// game's commit, and the memory the game holds. Every figure is measured once, in one pass over the game,
// and each becomes a row of the benchmark table.
#include "battle/battle_scenes.hpp"
#include "battle/levels/levels.hpp"
#include "battle/scene/battle_scene.hpp"
#include "bench_probes.hpp"
#include "farm/farm_scene.hpp"
#include "farm/farm_scenes.hpp"
#include "frontend/frontend_scenes.hpp"
#include "host/font_book.hpp"
#include "host/headless_host.hpp"
#include "host/letterbox.hpp"
#include "save/seed_data.hpp"
#include "shell/game.hpp"
#include "shell/shell_scenes.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <stdexcept>
#include <tuple>

namespace velmora::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr Millis frameTime{1000.0 / 60};
constexpr std::string_view blankScene = "bench.blank";
constexpr int framesMeasured = 600;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

/// The middle and the 99th percentile of a set of times.
struct Spread {
    double median = 0;
    double p99 = 0;
    double most = 0;
};

Spread spreadOf(std::vector<double> times)
{
    if (times.empty())
        return {};
    std::ranges::sort(times);
    auto at = [&times](double share) {
        return times[std::min(times.size() - 1,
                              static_cast<std::size_t>(share * static_cast<double>(times.size())))];
    };
    return {at(0.5), at(0.99), times.back()};
}

/// The whole game's scenes and a blank one to leave them for, its saved game seeded and in the second
/// farm level, every help already seen so that nothing stands over a scene.
class WholeGame : public RunningGame {
public:
    explicit WholeGame(LaunchContext& context)
    {
        shell::registerScenes(scenes_);
        frontend::registerScenes(scenes_);
        farm::registerScenes(scenes_);
        battle::registerScenes(scenes_);
        scenes_.add<Scene>(std::string(blankScene));
        GameSetup setup{.engine = context.engine,
                        .wallClock = context.wallClock,
                        .random = context.random,
                        .documents = context.documents,
                        .exitGame = context.exitGame,
                        .releaseUnusedPictures =
                            [this, release = context.releaseUnusedPictures] {
                                // A change of scene makes the new scene's pictures here; timed apart from
                                // the scene's own build.
                                auto start = Clock::now();
                                release();
                                picturesMs_ += msSince(start);
                            },
                        .preparePictures = context.preparePictures};
        auto opened = Game::openSavedGame(setup);
        for (int step = 1; step <= save::SavedGame::seedingSteps(); ++step)
            opened.game->seedStep(step);
        save::SavedGame& db = *opened.game;
        db.settings().setFarmLevel(2);
        for (std::string_view topic : save::SeedData::helpTopics())
            db.helpTopics().markShown(topic);
        game_ = std::make_unique<Game>(std::move(setup), std::move(opened.game), scenes_);
        game_->start(blankScene);
    }

    Game* game() override { return game_.get(); }
    double picturesMs() const { return picturesMs_; }

private:
    SceneTable scenes_;
    std::unique_ptr<Game> game_;
    double picturesMs_ = 0;
};

/// What was measured of one scene.
struct SceneFigures {
    std::string name;
    Spread build;
    double picturesMs = 0;
    Spread firstFrames;       // the frames of the first three seconds after the change began
    double longestLoadMs = 0; // the longest single picture or sound load within one of those frames
    double mostLoadMs = 0;    // the most load time that one of those frames held
    std::string longestLoad;
    Spread step;
    Spread frame;
    Spread bare;
    double quads = 0;
    double residentMiB = 0;
    double peakMiB = 0;
    double buildPeakMiB = 0;
    memory::Heap heap;
};

/// The game on the real renderer, offscreen at 960 by 540.
class Player {
public:
    Player()
        : host_({.resources = VELMORA_RESOURCES_DIR},
                [](LaunchContext& context) { return std::make_unique<WholeGame>(context); })
    {
        host_.wait(Millis(100));
    }

    host::HeadlessHost& host() { return host_; }
    WholeGame& whole() { return *dynamic_cast<WholeGame*>(host_.game()); }
    Game& game() { return *host_.game()->game(); }

    /// Changes scene and waits for the change to end; returns the build's time apart from its pictures.
    double enter(std::string_view scene, double* picturesMs = nullptr)
    {
        const double picturesBefore = whole().picturesMs();
        auto start = Clock::now();
        if (!game().stagero().changeScene(scene))
            throw std::runtime_error("cannot open " + std::string(scene));
        const double whole_ = msSince(start);
        const double pictures = whole().picturesMs() - picturesBefore;
        if (picturesMs)
            *picturesMs = pictures;
        return whole_ - pictures;
    }

    void waitForChange()
    {
        for (int frame = 0; frame < 600 && game().stagero().isChangingScene(); ++frame)
            host_.wait(frameTime);
    }

    /// One frame run and drawn, waited for to the end.
    double frame()
    {
        auto start = Clock::now();
        host_.wait(frameTime);
        host_.draw(true);
        return msSince(start);
    }

private:
    host::HeadlessHost host_;
};

/// A battle brought to a busy wave with towers standing, as the battle benchmarks set it.
class BattleSetting {
public:
    explicit BattleSetting(Player& player) : player_(player) {}

    battle::Battle& fight()
    {
        return *dynamic_cast<battle::BattleScene*>(player_.game().stagero().currentScene())->battle();
    }

    /// Plays the waves before it, each struck down once it has all come.
    void reachWave(int wave)
    {
        int counted = 0;
        std::size_t brought = 0;
        for (int frame = 0; fight().wavesStarted() < wave; ++frame) {
            if (frame > 60 * 60 * 30)
                throw std::runtime_error("the battle's waves did not come");
            while (counted < fight().wavesStarted())
                brought += fight().waveTable().wave(++counted).size();
            if (fight().everyEnemy().size() == brought)
                for (battle::Enemy* enemy : std::vector<battle::Enemy*>(fight().enemies()))
                    for (int hit = 0; hit < 20 && enemy->alive(); ++hit)
                        fight().shootEnemy(*enemy, battle::TowerType::Ram);
            player_.host().wait(frameTime);
        }
    }

    /// Towers on the free blocks nearest the roads, the level's shop rows in turn.
    void placeTowers(int count)
    {
        battle::Battle& battle = fight();
        std::vector<std::pair<double, int>> blocks;
        for (int block = 1; block <= battle::blockCount; ++block) {
            if (!battle.layout().takesTowers(block))
                continue;
            double nearest = 1e9;
            battle::Place at = battle.placeOf(block);
            for (std::size_t path = 0; path < battle.paths().count(); ++path)
                for (int step : battle.paths().path(path)) {
                    battle::Place on = battle.placeOf(step);
                    nearest = std::min(nearest, std::hypot(double(on.x) - at.x, double(on.y) - at.y));
                }
            blocks.emplace_back(nearest, block);
        }
        std::ranges::sort(blocks);
        const auto& kinds = battle.level().towers;
        for (int i = 0; i < count; ++i) {
            int block = blocks[static_cast<std::size_t>(i) % blocks.size()].second;
            battle.createTower(block, kinds[static_cast<std::size_t>(i) % kinds.size()]);
        }
    }

private:
    Player& player_;
};

/// Draws a list of the game again with nothing of the game between: the textures made beforehand, each
/// command's vertices already in pixels, one SDL_RenderGeometry each, and the same wait for the end.
class BareLoop {
public:
    BareLoop()
    {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            throw std::runtime_error(SDL_GetError());
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
        window_ = SDL_CreateWindow("bare", 0, 0, 960, 540, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
        renderer_ = window_ ? SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!renderer_)
            throw std::runtime_error(SDL_GetError());
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
        int pw = 0, ph = 0, w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &pw, &ph);
        SDL_GetWindowSize(window_, &w, &h);
        box_ = host::Letterbox::fit(pw, ph, w, h);
    }
    ~BareLoop()
    {
        forget();
        SDL_DestroyRenderer(renderer_);
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    BareLoop(const BareLoop&) = delete;
    BareLoop& operator=(const BareLoop&) = delete;

    /// Draws one list, its textures made beforehand; the time of the drawing alone.
    double draw(const DrawList& list)
    {
        const std::vector<Command> frame = prepare(list);
        quads_ += frame.size();
        ++frames_;
        auto start = Clock::now();
        drawFrame(frame);
        return msSince(start);
    }

    /// Frees the textures made so far, as the game frees a scene's pictures when it leaves.
    void forget()
    {
        for (auto& [path, texture] : textures_)
            SDL_DestroyTexture(texture);
        textures_.clear();
        // The driver holds the textures of the last frame drawn until the next one ends.
        drawFrame({});
    }

    /// The commands a list drew, on average, since the last call.
    double takeQuads()
    {
        const double quads = frames_ ? static_cast<double>(quads_) / static_cast<double>(frames_) : 0;
        quads_ = frames_ = 0;
        return quads;
    }

private:
    struct Command {
        SDL_Texture* texture = nullptr;
        std::vector<SDL_Vertex> vertices;
        const std::vector<int>* indices = nullptr;
        bool clipped = false;
        SDL_Rect clip{};
    };

    static Uint8 channel(float value)
    {
        return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255));
    }

    SDL_Texture* keep(SDL_Surface* surface)
    {
        if (!surface)
            return nullptr;
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (texture) {
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
        }
        return texture;
    }

    SDL_Texture* picture(const std::string& path)
    {
        auto [it, added] = textures_.try_emplace("p:" + path, nullptr);
        if (added) {
            SDL_Surface* loaded = IMG_Load((std::string(VELMORA_RESOURCES_DIR) + "/" + path).c_str());
            SDL_Surface* rgba =
                loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
            if (loaded)
                SDL_FreeSurface(loaded);
            it->second = keep(rgba);
        }
        return it->second;
    }

    /// A text at the pixel size it takes on the screen, as the game's renderer sets it.
    SDL_Texture* text(const DrawCommand& command)
    {
        const TextStyle& style = command.texture.style;
        const Size natural = fonts_.measure(command.texture.path, style);
        const float shown = distance(command.vertices[0].position, command.vertices[3].position);
        const float scale = natural.height > 0 ? shown / natural.height : 1;
        const int pixels =
            std::max(1, static_cast<int>(std::lround(style.size * scale * box_.pixelsPerUnit)));
        const std::string key = "t:" + command.texture.path + "|" + style.font + "|" +
                                std::to_string(style.size) + "|" + std::to_string(style.wrapWidth) + "|" +
                                std::to_string(static_cast<int>(style.align)) + "|" + std::to_string(pixels);
        auto [it, added] = textures_.try_emplace(key, nullptr);
        if (added)
            it->second =
                keep(fonts_.render(command.texture.path, style, static_cast<float>(pixels) / style.size));
        return it->second;
    }

    std::vector<Command> prepare(const DrawList& list)
    {
        std::vector<Command> commands;
        for (const DrawCommand& command : list) {
            if (command.vertices.empty() || command.indices.empty())
                continue;
            Command bare;
            if (command.texture.kind == TextureRef::Kind::Picture)
                bare.texture = picture(command.texture.path);
            else if (command.texture.kind == TextureRef::Kind::Text && command.vertices.size() >= 4)
                bare.texture = text(command);
            if (command.texture.kind != TextureRef::Kind::None && !bare.texture)
                continue;
            if (command.clipped) {
                const Point a = box_.toPixels({command.clip.left, command.clip.top});
                const Point b = box_.toPixels({command.clip.right, command.clip.bottom});
                bare.clipped = true;
                bare.clip = {static_cast<int>(std::floor(a.x)), static_cast<int>(std::floor(a.y)),
                             static_cast<int>(std::ceil(b.x) - std::floor(a.x)),
                             static_cast<int>(std::ceil(b.y) - std::floor(a.y))};
                if (bare.clip.w <= 0 || bare.clip.h <= 0)
                    continue;
            }
            for (const Vertex& v : command.vertices) {
                const Point p = box_.toPixels(v.position);
                bare.vertices.push_back(
                    {{p.x, p.y},
                     {channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)},
                     {v.uv.x, v.uv.y}});
            }
            bare.indices = &command.indices;
            commands.push_back(std::move(bare));
        }
        return commands;
    }

    void drawFrame(const std::vector<Command>& frame)
    {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const Command& command : frame) {
            SDL_RenderSetClipRect(renderer_, command.clipped ? &command.clip : nullptr);
            SDL_RenderGeometry(renderer_, command.texture, command.vertices.data(),
                               static_cast<int>(command.vertices.size()), command.indices->data(),
                               static_cast<int>(command.indices->size()));
        }
        SDL_RenderSetClipRect(renderer_, nullptr);
        Uint32 pixel = 0;
        const SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    host::Letterbox box_;
    host::FontBook fonts_;
    std::map<std::string, SDL_Texture*> textures_;
    std::size_t quads_ = 0;
    std::size_t frames_ = 0;
};

/// What each scene does while its frames are measured.
struct SceneKind {
    std::string label;
    std::string scene;
    int battleLevel = 0; // 0: not a battle
    int wave = 0;
    int towers = 0;
};

std::vector<SceneKind> sceneKinds()
{
    std::vector<SceneKind> kinds{
        SceneKind{.label = "menu", .scene = "scripts.menu"},
        SceneKind{.label = "farm", .scene = std::string(farm::FarmScene::sceneName)}};
    // Level 4's wave 12 is the game's largest, level 6's wave 5 its own; the others their middle wave.
    const std::map<int, std::pair<int, int>> busy{{3, {5, 10}}, {4, {12, 6}}, {5, {5, 10}}, {6, {5, 30}}};
    for (const auto* level : battle::battleLevels)
        kinds.push_back(SceneKind{.label = "battle" + std::to_string(level->level),
                                  .scene = std::string(level->scene),
                                  .battleLevel = level->level,
                                  .wave = busy.at(level->level).first,
                                  .towers = busy.at(level->level).second});
    return kinds;
}

/// Everything the table shows, measured in one pass.
struct Figures {
    Spread launchGame;
    Spread launchWindow;
    std::vector<SceneFigures> scenes;
    Spread commit;
    double peakMiB = 0;
    double menuFirstMiB = 0, menuMiddleMiB = 0, menuLastMiB = 0, changesMs = 0;
    memory::Heap menuFirstHeap, menuLastHeap;
    double dayBeforeMiB = 0, dayHalfwayMiB = 0, dayAfterMiB = 0, dayMs = 0;
};

void measureScene(Player& player, BareLoop& bare, const SceneKind& kind, SceneFigures& figures)
{
    figures.name = kind.label;
    host::HeadlessHost& host = player.host();
    // The build, five times from the blank scene, a second after the change to it, once the pictures that
    // nothing shows have been freed.
    std::vector<double> builds;
    for (int round = 0; round < 5; ++round) {
        player.enter(blankScene);
        player.waitForChange();
        host.wait(Millis(1000));
        // The GL driver lets go of the textures freed since the last frame only when it draws the next one,
        // which the game does every sixtieth of a second and the waits here do not.
        host.draw(true);
        if (round == 0)
            memory::resetPeak(); // what the scene before held is gone
        double pictures = 0;
        builds.push_back(player.enter(kind.scene, &pictures));
        figures.picturesMs += pictures / 5;
        if (round < 4)
            player.waitForChange();
    }
    figures.build = spreadOf(builds);
    // The peak of the builds, each with the scene before it still standing; then the scene's own.
    figures.buildPeakMiB = memory::peakMiB();
    // The first three seconds after the last change began: no frame should wait for a picture or sound.
    memory::resetPeak();
    std::vector<double> first;
    for (int frame = 0; frame < 180; ++frame) {
        loads::Frame within;
        first.push_back(player.frame());
        if (within.longestMs() > figures.longestLoadMs)
            figures.longestLoad = within.longestWhat();
        figures.longestLoadMs = std::max(figures.longestLoadMs, within.longestMs());
        figures.mostLoadMs = std::max(figures.mostLoadMs, within.totalMs());
    }
    figures.firstFrames = spreadOf(first);

    Point finger{480, 270};
    float step = 12;
    int moved = 0;
    auto act = [&] {
        if (kind.scene != farm::FarmScene::sceneName)
            return;
        // One finger drags the map to and fro across its width.
        if (++moved % 60 == 0)
            step = -step;
        finger.x += step;
        finger.y += step / 2;
        host.touch(Phase::Moved, 0, finger);
    };
    if (kind.battleLevel != 0) {
        BattleSetting setting(player);
        setting.reachWave(kind.wave);
        setting.placeTowers(kind.towers);
        host.wait(Millis(10000)); // the wave well on the field
    } else if (kind.scene == farm::FarmScene::sceneName) {
        host.touch(Phase::Began, 0, finger);
    }

    std::vector<double> steps;
    for (int frame = 0; frame < framesMeasured; ++frame) {
        act();
        auto start = Clock::now();
        host.wait(frameTime);
        steps.push_back(msSince(start));
    }
    figures.step = spreadOf(steps);
    // The game's memory, read before the bare loop makes textures of its own.
    figures.residentMiB = memory::residentMiB();
    figures.peakMiB = memory::peakMiB();
    figures.heap = memory::heap();
    // Each frame of the game is followed by the bare loop's drawing of the same list, so that both meet
    // the machine alike however its load changes.
    std::vector<double> frames;
    std::vector<double> bares;
    for (int frame = 0; frame < framesMeasured; ++frame) {
        act();
        frames.push_back(player.frame());
        bares.push_back(bare.draw(host.engine().display().drawList()));
    }
    figures.frame = spreadOf(frames);
    figures.bare = spreadOf(bares);
    figures.quads = bare.takeQuads();
    bare.forget();
    if (kind.scene == farm::FarmScene::sceneName)
        host.touch(Phase::Ended, 0, finger);
}

/// One typical action's transaction, as the farm saves a crop sown or cleared and the store's seeds.
Spread measureCommit(Player& player)
{
    save::SavedGame& db = player.game().db();
    int field = 0;
    for (const save::Block& block : db.farmMap().blocks())
        if (block.type == save::BlockType::Free && !block.has) {
            field = block.blockNo;
            break;
        }
    db.farmMap().placeField(field);
    std::vector<double> times;
    for (int round = 0; round < 400; ++round) {
        auto start = Clock::now();
        player.game().act([&] {
            if (round % 2 == 0) {
                db.farmMap().sowCrop(field, "CORN",
                                     save::Timestamp{std::chrono::seconds{player.host().wallClock()}});
                db.store().add(save::Shelf::Crops, save::Store::rowName("CORN", save::Stock::Seeds), -1);
            } else {
                db.farmMap().clearCrop(field);
                db.store().add(save::Shelf::Crops, "CORN", 12);
            }
        });
        times.push_back(msSince(start));
    }
    return spreadOf(times);
}

Figures measureAll()
{
    Figures figures;
    // VELMORA_BENCH_ONLY measures one scene (farm, battle4), every scene ("scenes") or only the
    // changes of scene and the farm's day ("changes"), for a profiler.
    const char* onlyScene = std::getenv("VELMORA_BENCH_ONLY");
    const std::string only = onlyScene ? onlyScene : "";
    if (only.empty()) {
        figures.launchGame = spreadOf(launch::times(launch::What::Game, 10));
        figures.launchWindow = spreadOf(launch::times(launch::What::EmptyWindow, 10));
    }
    {
        Player player;
        // The bare loop's own window on the same renderer, beside the game's.
        BareLoop bare;
        for (const SceneKind& kind : sceneKinds()) {
            figures.scenes.emplace_back();
            if (only == "changes")
                continue;
            if (!only.empty() && only != kind.label && only != "scenes")
                continue;
            measureScene(player, bare, kind, figures.scenes.back());
            figures.peakMiB = std::max(
                {figures.peakMiB, figures.scenes.back().peakMiB, figures.scenes.back().buildPeakMiB});
        }
        if (!only.empty() && only != "changes")
            return figures;
        figures.commit = measureCommit(player);

        // 200 changes of scene, round the menu, the farm and the battles, each scene drawn once there. The
        // memory is read each time the menu stands again, so that the readings compare the same scene.
        std::vector<SceneKind> kinds = sceneKinds();
        auto change = [&](int i) {
            player.enter(kinds[static_cast<std::size_t>(i) % kinds.size()].scene);
            player.waitForChange();
            host::HeadlessHost& host = player.host();
            host.wait(Millis(500));
            host.draw(true);
        };
        for (int i = 0; i < static_cast<int>(kinds.size()); ++i)
            change(i);
        std::vector<double> menuMiB;
        std::vector<memory::Heap> menuHeap;
        auto start = Clock::now();
        for (int i = 0; i < 200; ++i) {
            change(i);
            if (i % static_cast<int>(kinds.size()) == 0) {
                menuMiB.push_back(memory::residentMiB());
                menuHeap.push_back(memory::heap());
            }
        }
        figures.changesMs = msSince(start);
        figures.menuFirstMiB = menuMiB.front();
        figures.menuMiddleMiB = menuMiB[menuMiB.size() / 2];
        figures.menuLastMiB = menuMiB.back();
        figures.menuFirstHeap = menuHeap.front();
        figures.menuLastHeap = menuHeap.back();

        // A day of game time on the farm, drawn once a game minute.
        player.enter(farm::FarmScene::sceneName);
        player.waitForChange();
        player.host().wait(Millis(60'000));
        player.host().draw(true);
        figures.dayBeforeMiB = memory::residentMiB();
        start = Clock::now();
        for (int minute = 0; minute < 24 * 60; ++minute) {
            player.host().wait(Millis(60'000));
            player.host().draw(true);
            if (minute == 12 * 60)
                figures.dayHalfwayMiB = memory::residentMiB();
        }
        figures.dayMs = msSince(start);
        figures.dayAfterMiB = memory::residentMiB();
    }
    return figures;
}

const Figures& figures()
{
    static const Figures measured = measureAll();
    return measured;
}

using Counters = std::vector<std::pair<std::string, double>>;

/// One row of the table: its time is the figure itself.
void row(const std::string& name, benchmark::TimeUnit unit, std::function<double()> millis,
         std::function<Counters()> counters = {})
{
    benchmark::RegisterBenchmark(name.c_str(),
                                 [millis, counters](benchmark::State& state) {
                                     for (auto _ : state)
                                         state.SetIterationTime(millis() / 1000);
                                     if (counters)
                                         for (const auto& [counter, value] : counters())
                                             state.counters[counter] = value;
                                 })
        ->Unit(unit)
        ->UseManualTime()
        ->Iterations(1);
}

} // namespace

void registerSceneTable()
{
    using benchmark::kMicrosecond;
    using benchmark::kMillisecond;
    row(
        "launch/game/firstFrame", kMillisecond, [] { return figures().launchGame.median; },
        [] {
            return Counters{{"p99Ms", figures().launchGame.p99}};
        });
    row(
        "launch/emptyWindow/firstFrame", kMillisecond, [] { return figures().launchWindow.median; },
        [] {
            return Counters{{"p99Ms", figures().launchWindow.p99}};
        });
    for (std::size_t i = 0; i < sceneKinds().size(); ++i) {
        const std::string label = sceneKinds()[i].label;
        auto scene = [i] { return figures().scenes.at(i); };
        row(
            label + "/build", kMillisecond, [scene] { return scene().build.median; },
            [scene] {
                return Counters{{"picturesMs", scene().picturesMs}, {"peakMiB", scene().buildPeakMiB}};
            });
        row(
            label + "/firstSeconds/longestFrame", kMillisecond,
            [scene] {
                if (!scene().longestLoad.empty()) {
                    // Named as under the resource folder.
                    const std::string& what = scene().longestLoad;
                    const auto under = what.find("/resources/");
                    std::fprintf(stderr, "%s: longest load %s\n", scene().name.c_str(),
                                 (under == std::string::npos ? what : what.substr(under + 11)).c_str());
                }
                return scene().firstFrames.most;
            },
            [scene] {
                return Counters{{"medianMs", scene().firstFrames.median},
                                {"longestLoadMs", scene().longestLoadMs},
                                {"mostLoadInFrameMs", scene().mostLoadMs}};
            });
        row(
            label + "/step", kMicrosecond, [scene] { return scene().step.median; },
            [scene] {
                return Counters{{"p99Us", 1000 * scene().step.p99}};
            });
        row(
            label + "/frame", kMillisecond, [scene] { return scene().frame.median; },
            [scene] {
                return Counters{{"p99Ms", scene().frame.p99},
                                {"timesBare", scene().frame.median / scene().bare.median},
                                {"p99TimesBare", scene().frame.p99 / scene().bare.p99},
                                {"residentMiB", scene().residentMiB},
                                {"peakMiB", scene().peakMiB},
                                {"heapUsedMiB", scene().heap.usedMiB},
                                {"heapFreeMiB", scene().heap.freeMiB},
                                {"mappedMiB", scene().heap.mappedMiB}};
            });
        row(
            label + "/bareLoop", kMillisecond, [scene] { return scene().bare.median; },
            [scene] {
                return Counters{{"p99Ms", scene().bare.p99}, {"quads", scene().quads}};
            });
    }
    row(
        "save/commit", kMicrosecond, [] { return figures().commit.median; },
        [] {
            return Counters{{"p99Us", 1000 * figures().commit.p99}};
        });
    row(
        "memory/peakResident", kMillisecond, [] { return 0.0; },
        [] {
            return Counters{{"MiB", figures().peakMiB}};
        });
    row(
        "memory/200SceneChanges", kMillisecond, [] { return figures().changesMs; },
        [] {
            const Figures& f = figures();
            // The menu's resident memory at its first, middle and last visit of the 200.
            return Counters{{"menuFirstMiB", f.menuFirstMiB},
                            {"menuMiddleMiB", f.menuMiddleMiB},
                            {"menuLastMiB", f.menuLastMiB},
                            {"heapUsedGrowthMiB", f.menuLastHeap.usedMiB - f.menuFirstHeap.usedMiB},
                            {"mappedGrowthMiB", f.menuLastHeap.mappedMiB - f.menuFirstHeap.mappedMiB}};
        });
    row(
        "memory/farm24GameHours", kMillisecond, [] { return figures().dayMs; },
        [] {
            return Counters{{"beforeMiB", figures().dayBeforeMiB},
                            {"after12hMiB", figures().dayHalfwayMiB},
                            {"afterMiB", figures().dayAfterMiB}};
        });
}

} // namespace velmora::bench
