#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace velmora::host {

/// The file behind a path that the game names, inside folder; none for a path that would leave it.
inline std::optional<std::filesystem::path> resourceFile(const std::filesystem::path& folder,
                                                         const std::string& path)
{
    const std::filesystem::path relative = std::filesystem::path(path).lexically_normal();
    if (relative.empty() || relative.is_absolute())
        return std::nullopt;
    if (const auto first = *relative.begin(); first == ".." || first == ".")
        return std::nullopt;
    return folder / relative;
}

} // namespace velmora::host
