#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The folders where a program at this path may find the game's pictures and sounds, in the order it
/// tries them: resources/ beside it, as in the build folder, then the installed copy, found from the
/// program's folder by the relative path `installed` (as from bin/ to share/velmora/resources).
std::vector<std::filesystem::path> resourceCandidates(const std::filesystem::path& program,
                                                      const std::filesystem::path& installed);

/// The first of those candidates that holds the game's pictures; none when no candidate does.
std::optional<std::filesystem::path> findResources(const std::filesystem::path& program,
                                                   const std::filesystem::path& installed);

/// The resource folder of the running game: VELMORA_RESOURCES when it is set, else found from the
/// program's own file. Throws, naming every folder it tried, when there is none.
std::filesystem::path gameResources();

} // namespace velmora
