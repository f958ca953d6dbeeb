#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora::testing {

/// A new, empty folder of the system's temporary folder, named `prefix` and six random letters; the
/// caller removes it.
inline std::filesystem::path freshFolder(std::string_view prefix)
{
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("no temporary folder for the saved game");
    return pattern;
}

} // namespace velmora::testing
