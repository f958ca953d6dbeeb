/*
 * Sets up logging to standard error and reports fatal errors to the player.
 */
#include "host/console.hpp"

#include <SDL.h>
#include <cstdio>
#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace velmora::host {

void setUpConsole()
{
    // spdlog refuses to register a name twice, so an existing logger is reused.
    auto logger = spdlog::get("velmora");
    if (!logger)
        logger = spdlog::stderr_color_mt("velmora");
    spdlog::set_default_logger(logger);
    spdlog::set_level(spdlog::level::warn);
    // Must follow set_level, which would otherwise override the levels from the environment.
    spdlog::cfg::load_env_levels();
}

void tellPlayer(const std::string& message)
{
    std::fprintf(stderr, "velmora: %s\n", message.c_str());
    std::fflush(stderr);
    if (SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY"))
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Velmora", message.c_str(), nullptr);
}

} // namespace velmora::host
