#pragma once

#include <filesystem>
#include <string>

namespace velmora::host {

/// The folder of the saved game: $XDG_DATA_HOME/velmora, or ~/.local/share/velmora; made if missing.
std::filesystem::path documentsFolder();

/// The device identifier that analytics carry: random, made once for each documents folder and kept there.
std::string deviceId(const std::filesystem::path& documents, unsigned seed);

/// One copy of the game at a time on a documents folder, as a phone runs one copy of an app.
/// The lock is the kernel's, so it goes with the process however that ends.
class InstanceLock {
public:
    explicit InstanceLock(const std::filesystem::path& documents);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// False when another copy of the game holds the folder.
    bool held() const { return held_; }

private:
    int file_ = -1;
    bool held_ = false;
};

} // namespace velmora::host
