/*
 * Runs the drive tool as a child process with pipes for its standard input and output and a file
 * for its standard error. Commands go down one pipe as lines; answers are cut at each newline from
 * the bytes of the other, and the remainder waits in buffered_. A value of -1 in pid_ or input_
 * means there is nothing left to signal, wait for or close, which lets finish() and the destructor
 * follow each other.
 */
#include "drive_process.hpp"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <stdexcept>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velmora::robustness {

std::filesystem::path driveTool()
{
    return VELMORA_DRIVE_TOOL;
}

DriveProcess::DriveProcess(const std::filesystem::path& documents, const std::filesystem::path& console,
                           std::vector<std::string> options)
{
    int toChild[2], fromChild[2];
    // Close-on-exec keeps these ends from passing through execve; the copies that dup2 makes on 0
    // and 1 lose the flag and stay open in the tool.
    if (::pipe2(toChild, O_CLOEXEC) != 0 || ::pipe2(fromChild, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe for the drive tool");
    std::vector<std::string> arguments{driveTool().string(), "--data", documents.string(), "--now",
                                       "1700000000"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    // Under the sanitizers the GL driver that the drive tool's offscreen window loads keeps a few
    // strings to the end; the game's own leaks are looked for in this program, on the test host.
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::string_view{*variable}.substr(0, 13) != "ASAN_OPTIONS=")
            variables.emplace_back(*variable);
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    // With verbosity=1 set outside, the tool gets ASAN_OPTIONS=verbosity=1:detect_leaks=0;
    // standing last, the switch overrides an earlier detect_leaks.
    variables.push_back("ASAN_OPTIONS=" + std::string{sanitizer ? sanitizer : ""} + ":detect_leaks=0");
    std::vector<char*> environment;
    for (auto& variable : variables)
        environment.push_back(variable.data());
    environment.push_back(nullptr);
    const int consoleFile = ::open(console.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    std::vector<char*> argv;
    for (auto& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    // Both pointer arrays are complete before the fork, so the child makes only system calls; a
    // failed execve shows up as 127 from finish().
    pid_ = ::fork();
    if (pid_ == 0) {
        ::dup2(toChild[0], 0);
        ::dup2(fromChild[1], 1);
        if (consoleFile >= 0)
            ::dup2(consoleFile, 2);
        ::execve(argv[0], argv.data(), environment.data());
        ::_exit(127);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    if (consoleFile >= 0)
        ::close(consoleFile);
    input_ = toChild[1];
    output_ = fromChild[0];
    if (pid_ < 0)
        throw std::runtime_error("could not start the drive tool");
}

DriveProcess::~DriveProcess()
{
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
    }
    if (input_ >= 0)
        ::close(input_);
    if (output_ >= 0)
        ::close(output_);
}

bool DriveProcess::send(const std::string& command)
{
    if (input_ < 0)
        return false;
    const std::string line = command + "\n";
    std::string_view rest = line;
    // The tool may have died already; its pipe then fails instead of ending this program.
    std::signal(SIGPIPE, SIG_IGN);
    // A pipe may take part of a line: if 4 of 10 bytes go, the next round writes the other 6.
    while (!rest.empty()) {
        const auto sent = ::write(input_, rest.data(), rest.size());
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        rest.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
}

std::optional<std::string> DriveProcess::answer(std::chrono::milliseconds within)
{
    // One deadline for the whole call, so interrupted waits and partial lines do not extend it.
    const auto end = std::chrono::steady_clock::now() + within;
    for (;;) {
        // Looked at before the clock, so a line already read is returned even with no time left.
        // One read may bring several lines, and the rest stays for the next call.
        if (const auto newline = buffered_.find('\n'); newline != std::string::npos) {
            std::string line = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return std::nullopt;
        pollfd ready{output_, POLLIN, 0};
        const int polled = ::poll(&ready, 1, static_cast<int>(left.count()));
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return std::nullopt;
        char chunk[4096];
        const auto got = ::read(output_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        // Zero bytes means the pipe has ended; an unfinished line stays in buffered_ and is not
        // returned.
        if (got <= 0)
            return std::nullopt;
        buffered_.append(chunk, static_cast<std::size_t>(got));
    }
}

void DriveProcess::kill()
{
    // The pid is kept, so finish() can still collect the tool and return 128 + 9 = 137.
    if (pid_ > 0)
        ::kill(pid_, SIGKILL);
}

int DriveProcess::finish()
{
    if (input_ >= 0) {
        ::close(input_);
        input_ = -1;
    }
    int status = 0;
    if (pid_ <= 0 || ::waitpid(pid_, &status, 0) != pid_)
        return -1;
    // Once waited for, the number may pass to another process, so the destructor must not signal
    // it.
    pid_ = -1;
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return WEXITSTATUS(status);
}

} // namespace velmora::robustness
