// velmora-drive: plays the real game without a window or a sound device, one command a line.
#include "app/launch.hpp"
#include "host/console.hpp"
#include "tools/drive_session.hpp"

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <malloc.h>
#include <regex>

// Turns the options into a headless host running the game, then feeds a session one line of
// standard input at a time and prints one JSON answer for each. It returns 2 for a bad size and 1
// for an exception.
int main(int argc, char** argv)
{
    // As in the window: the GL driver shrinks and regrows the heap at every change of texture unless glibc
    // keeps what it has.
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    CLI::App app{"Plays Velmora without a window, on a virtual clock, one command a line."};
    std::string data, size = "960x540";
    std::uint32_t seed = 1;
    std::optional<std::int64_t> now;
    app.add_option("--data", data,
                   "the documents folder, made if missing (default: a fresh temporary folder)");
    app.add_option("--seed", seed, "seed of the random source");
    app.add_option("--now", now,
                   "the wall clock at start, in seconds since the epoch (default: the real time)");
    app.add_option("--size", size, "the window's size in pixels, WxH");
    CLI11_PARSE(app, argc, argv);

    std::smatch parts;
    // The whole text must match, so "960x540" gives 960 and 540, while "960x540px" is refused.
    // Five digits at most keep std::stoi below from overflowing.
    if (!std::regex_match(size, parts, std::regex(R"((\d{2,5})x(\d{2,5}))"))) {
        std::cerr << "velmora-drive: --size takes WxH, as 960x540\n";
        return 2;
    }
    velmora::host::setUpConsole();
    try {
        // Unset and empty both fall back to the directory compiled in.
        const char* resources = std::getenv("VELMORA_RESOURCES");
        velmora::host::HeadlessHost host(
            {.resources = resources && *resources ? resources : VELMORA_RESOURCES_DIR,
             .documents = data,
             .seed = seed,
             .now = now,
             .width = std::stoi(parts[1]),
             .height = std::stoi(parts[2])},
            velmora::launchGame);
        velmora::tools::DriveSession session(host);
        std::string line;
        // finished() is tested first, so no further line is awaited once the session ends; end of
        // input also stops the loop.
        while (!session.finished() && std::getline(std::cin, line)) {
            // Indent -1 keeps each answer on one line, and invalid UTF-8 is replaced rather than
            // thrown on. The flush lets a caller on a pipe read the answer before sending its next
            // command.
            std::cout << session.answer(line).dump(-1, ' ', false,
                                                   nlohmann::ordered_json::error_handler_t::replace)
                      << '\n'
                      << std::flush;
        }
    } catch (const std::exception& error) {
        std::cerr << "velmora-drive: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
