/*
 * Measures the bench's process from three sides: its memory through /proc and glibc, its loads
 * through functions that stand in front of those of SDL, SDL_image, SDL_mixer and libpng, and its
 * start by spawning this same executable again. Each wrapper at the end finds the library's own
 * function, calls it and reports the time to one shared load clock, which loads::Frame resets and
 * reads. For a launch, times() runs in the parent and child() in the spawned process, and a single
 * byte through a pipe tells the parent that the frame is drawn.
 */
#include "bench_probes.hpp"

#include "app/launch.hpp"
#include "host/headless_host.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <dlfcn.h>
#include <fstream>
#include <malloc.h>
#include <png.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmora::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The colon makes the whole field name match. A line "VmRSS:  204800 kB" gives 200: stod skips the
// blanks and stops at the unit. A field that is not found gives 0.
double statusMiB(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.starts_with(field + ":"))
            return std::stod(line.substr(field.size() + 1)) / 1024; // in kB
    return 0;
}

// The total only grows, while the longest load and its name start anew with each loads::Frame. The
// depth counts loads begun and not yet ended.
struct LoadClock {
    double totalMs = 0;
    double longestMs = 0;
    std::string longestWhat;
    int depth = 0;
};
LoadClock loadClock; // the bench's own: the game holds none

/// A load that one call begins and another ends, the outermost only when a load makes another.
Clock::time_point loadBegan;
void beginLoad()
{
    if (loadClock.depth++ == 0)
        loadBegan = Clock::now();
}
// Every beginLoad needs exactly one endLoad. With a load inside another the depth goes 1, 2, 1, 0,
// and only the last step adds time, under the outer load's name, so nothing is counted twice.
void endLoad(const std::string& what)
{
    if (--loadClock.depth > 0)
        return;
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - loadBegan).count();
    loadClock.totalMs += ms;
    if (ms > loadClock.longestMs) {
        loadClock.longestMs = ms;
        loadClock.longestWhat = what;
    }
}

/// Times one load made by one call.
template <class Call> auto timed(const std::string& what, Call&& call)
{
    beginLoad();
    auto result = call();
    endLoad(what);
    return result;
}

// RTLD_NEXT searches the libraries after this program, so it finds the library's function and not
// the wrapper of the same name, which would call itself without end.
template <class Function> Function* real(const char* name)
{
    void* found = dlsym(RTLD_NEXT, name);
    if (!found)
        std::abort();
    return reinterpret_cast<Function*>(found);
}

} // namespace

namespace memory {
double residentMiB()
{
    return statusMiB("VmRSS");
}
double peakMiB()
{
    return statusMiB("VmHWM");
}
// Writing 5 to clear_refs sets VmHWM back to the present resident size, so peakMiB() then covers
// only what follows.
void resetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}
Heap heap()
{
    const struct mallinfo2 info = mallinfo2();
    constexpr double mib = 1024.0 * 1024.0;
    return {static_cast<double>(info.uordblks) / mib, static_cast<double>(info.fordblks) / mib,
            static_cast<double>(info.hblkhd) / mib};
}
} // namespace memory

namespace loads {
// The total is taken as a difference: 120 ms at the start and 135 later give 15. The longest load
// is cleared for all, so a second Frame made while one lives wipes the first one's longest.
Frame::Frame() : startTotal_(loadClock.totalMs)
{
    loadClock.longestMs = 0;
    loadClock.longestWhat.clear();
}
double Frame::longestMs() const
{
    return loadClock.longestMs;
}
double Frame::totalMs() const
{
    return loadClock.totalMs - startTotal_;
}
std::string Frame::longestWhat() const
{
    return loadClock.longestWhat;
}
} // namespace loads

namespace launch {

std::vector<double> times(What what, int count)
{
    char folder[] = "/tmp/velmora-launch-XXXXXX";
    if (!mkdtemp(folder))
        throw std::runtime_error("cannot make a documents folder for the launches");
    std::vector<double> measured;
    // Round 0 is launched but not recorded: a count of 10 makes 11 launches and returns 10 times.
    for (int round = 0; round <= count; ++round) {
        int ends[2];
        if (pipe(ends) != 0)
            throw std::runtime_error("cannot make a pipe");
        // The child inherits the pipe's write end under the same number, so the number is passed
        // to it as text.
        std::string fd = std::to_string(ends[1]);
        std::string self = "/proc/self/exe";
        std::string flag = "--launch-child";
        std::string kind = what == What::Game ? "game" : "window";
        std::string documents = folder;
        std::vector<char*> argv{self.data(), flag.data(), kind.data(), fd.data(), documents.data(), nullptr};
        auto start = Clock::now();
        pid_t pid = 0;
        if (posix_spawn(&pid, self.c_str(), nullptr, nullptr, argv.data(), environ) != 0)
            throw std::runtime_error("cannot launch the game");
        // With the parent's copy closed, a child that ends without telling leaves no writer, and
        // the read below returns 0 instead of waiting forever.
        close(ends[1]);
        char told = 0;
        const bool shown = read(ends[0], &told, 1) == 1;
        // Taken before waitpid, so the child's shutdown is not part of the launch.
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        close(ends[0]);
        int status = 0;
        waitpid(pid, &status, 0);
        if (!shown || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            throw std::runtime_error("the launched game showed no frame");
        if (round > 0)
            measured.push_back(ms);
    }
    // With an error code, a folder that cannot be removed does not throw away the times.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    return measured;
}

int child(const std::string& what, int fd, const std::string& documents)
{
    // The result serves as the exit status: 0 when the byte was written, otherwise 1.
    auto tell = [fd] {
        const char shown = 1;
        return write(fd, &shown, 1) == 1 ? 0 : 1;
    };
    if (what == "game") {
        mallopt(M_TRIM_THRESHOLD, 256 << 20); // as the game does
        host::HeadlessHost host({.resources = VELMORA_RESOURCES_DIR, .documents = documents}, launchGame);
        host.wait(Millis(1000.0 / 60));
        host.draw(true);
        return tell();
    }
    // An empty window on the game's renderer: cleared, drawn and waited for.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        return 1;
    SDL_Window* window =
        SDL_CreateWindow("empty", 0, 0, 960, 540, SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (!renderer)
        return 1;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    // Reading a pixel back makes the renderer carry out the queued clear and wait for it, so the
    // byte is not sent early.
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    const int status = tell();
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return status;
}

} // namespace launch
} // namespace velmora::bench

// The loads that a frame may wait for, timed on their way to SDL: the game's pictures, their textures
// (texts' too) and its sounds. The game itself keeps no such clock.
extern "C" {
SDL_Surface* IMG_Load(const char* file)
{
    // Looked up on the first call only and before the clock starts, so the search is not counted
    // as load time.
    static auto* load = velmora::bench::real<SDL_Surface*(const char*)>("IMG_Load");
    return velmora::bench::timed(file, [&] { return load(file); });
}
SDL_Texture* SDL_CreateTextureFromSurface(SDL_Renderer* renderer, SDL_Surface* surface)
{
    static auto* make =
        velmora::bench::real<SDL_Texture*(SDL_Renderer*, SDL_Surface*)>("SDL_CreateTextureFromSurface");
    const std::string what =
        surface ? "a texture of " + std::to_string(surface->w) + "x" + std::to_string(surface->h)
                : std::string("a texture");
    return velmora::bench::timed(what, [&] { return make(renderer, surface); });
}
// A picture read row by row into its texture: from the reader's making to its end.
png_structp png_create_read_struct(png_const_charp version, png_voidp error, png_error_ptr onError,
                                   png_error_ptr onWarning)
{
    static auto* make =
        velmora::bench::real<png_structp(png_const_charp, png_voidp, png_error_ptr, png_error_ptr)>(
            "png_create_read_struct");
    // This load stays open after the return, and png_destroy_read_struct ends it. Without a reader
    // no such call is due, so a failure ends it here.
    velmora::bench::beginLoad();
    png_structp png = make(version, error, onError, onWarning);
    if (!png)
        velmora::bench::endLoad("a picture read by rows");
    return png;
}
void png_destroy_read_struct(png_structpp png, png_infopp info, png_infopp endInfo)
{
    static auto* destroy =
        velmora::bench::real<void(png_structpp, png_infopp, png_infopp)>("png_destroy_read_struct");
    // The reader and the picture's size are read first because the destroy call frees both
    // structures and nulls the pointers. Without a reader no load was left open, and ending one
    // would take the depth below zero.
    const bool made = png && *png;
    std::string what = "a picture read by rows";
    if (made && info && *info)
        what = "a picture of " + std::to_string(png_get_image_width(*png, *info)) + "x" +
               std::to_string(png_get_image_height(*png, *info)) + " read by rows";
    destroy(png, info, endInfo);
    if (made)
        velmora::bench::endLoad(what);
}
Mix_Chunk* Mix_LoadWAV(const char* file)
{
    static auto* load = velmora::bench::real<Mix_Chunk*(const char*)>("Mix_LoadWAV");
    return velmora::bench::timed(file, [&] { return load(file); });
}
Mix_Music* Mix_LoadMUS(const char* file)
{
    static auto* load = velmora::bench::real<Mix_Music*(const char*)>("Mix_LoadMUS");
    return velmora::bench::timed(file, [&] { return load(file); });
}
}
