#pragma once

#include <string>

namespace velmora::host {

/// Diagnostics go to standard error: warnings only, unless SPDLOG_LEVEL asks for more (SPDLOG_LEVEL=debug).
void setUpConsole();

/// Tells the player of an error that ends the game: on standard error, and in a message box when there is a
/// display to show one.
void tellPlayer(const std::string& message);

} // namespace velmora::host
