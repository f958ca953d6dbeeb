/*
 * Finds the folder of the saved game, keeps the device identifier in it and locks it for one
 * running copy.
 */
#include "host/documents.hpp"

#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <random>
#include <stdexcept>
#include <sys/file.h>
#include <unistd.h>

namespace velmora::host {

std::filesystem::path documentsFolder()
{
    std::filesystem::path base;
    // A variable that is set but empty counts as missing, so the search goes on to HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) {
        base = data;
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        base = std::filesystem::path(home) / ".local" / "share";
    } else {
        throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set, so the saved game has no folder");
    }
    std::filesystem::path folder = base / "velmora";
    std::filesystem::create_directories(folder);
    return folder;
}

std::string deviceId(const std::filesystem::path& documents, unsigned seed)
{
    const std::filesystem::path file = documents / "device-id.txt";
    std::string id;
    // An identifier already on file wins, and the seed is then not used.
    if (std::ifstream in(file); in && std::getline(in, id) && !id.empty())
        return id;
    std::mt19937_64 random(seed);
    constexpr char digits[] = "0123456789abcdef";
    for (int i = 0; i < 32; ++i)
        id += digits[random() % 16];
    std::ofstream(file) << id << '\n';
    return id;
}

InstanceLock::InstanceLock(const std::filesystem::path& documents)
{
    // O_CLOEXEC matters for the lock: a flock belongs to the open file, so a started program that
    // inherited it would keep the folder locked after the game ended.
    file_ = ::open((documents / "velmora.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    held_ = file_ >= 0 && ::flock(file_, LOCK_EX | LOCK_NB) == 0;
}

InstanceLock::~InstanceLock()
{
    if (file_ >= 0)
        ::close(file_);
}

} // namespace velmora::host
