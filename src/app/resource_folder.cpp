#include "app/resource_folder.hpp"

#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace velmora {
namespace {

// Set by the build from the install folders: the path from the installed program's folder to the installed
// resources, as ../share/velmora/resources.
constexpr const char* installedResources = VELMORA_INSTALLED_RESOURCES;

bool holdsPictures(const std::filesystem::path& folder)
{
    std::error_code error;
    return std::filesystem::is_directory(folder / "assets", error);
}

} // namespace

std::vector<std::filesystem::path> resourceCandidates(const std::filesystem::path& program,
                                                      const std::filesystem::path& installed)
{
    const std::filesystem::path folder = program.parent_path();
    return {folder / "resources", (folder / installed).lexically_normal()};
}

std::optional<std::filesystem::path> findResources(const std::filesystem::path& program,
                                                   const std::filesystem::path& installed)
{
    for (const auto& candidate : resourceCandidates(program, installed))
        if (holdsPictures(candidate))
            return candidate;
    return std::nullopt;
}

std::filesystem::path gameResources()
{
    if (const char* chosen = std::getenv("VELMORA_RESOURCES"); chosen && *chosen)
        return chosen;
    // The program's own file, with every link resolved, so that a link to it in another folder still
    // finds the folders beside the real one.
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        throw std::runtime_error("Velmora cannot tell where its program file is: " + error.message());
    if (auto found = findResources(program, installedResources))
        return *found;
    std::string tried;
    for (const auto& candidate : resourceCandidates(program, installedResources))
        tried += "\n  " + candidate.string();
    throw std::runtime_error("Velmora cannot find its pictures and sounds. It looked in:" + tried);
}

} // namespace velmora
