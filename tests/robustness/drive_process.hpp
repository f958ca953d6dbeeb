#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace velmora::robustness {

/// The real game in a process of its own, played through the drive tool's commands, so that it can be
/// killed as the system or a power cut would kill it.
class DriveProcess {
public:
    /// Starts the drive tool on the documents folder; its console goes to `console`.
    DriveProcess(const std::filesystem::path& documents, const std::filesystem::path& console,
                 std::vector<std::string> options = {});
    ~DriveProcess();
    DriveProcess(const DriveProcess&) = delete;
    DriveProcess& operator=(const DriveProcess&) = delete;

    /// Sends one command; false once the tool has gone.
    bool send(const std::string& command);
    /// The next answer, or nothing when the tool ended or said nothing within the time.
    std::optional<std::string> answer(std::chrono::milliseconds within = std::chrono::seconds(60));

    /// SIGKILL: no destructor, no flush, no clean close of the saved game.
    void kill();
    /// Closes the tool's input and waits: its exit status, or 128 + the signal that ended it.
    int finish();

private:
    int pid_ = -1;
    int input_ = -1;
    int output_ = -1;
    std::string buffered_;
};

/// Where the drive tool lies in this build.
std::filesystem::path driveTool();

} // namespace velmora::robustness
