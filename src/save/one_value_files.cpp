/*
 * Keeps each setting or flag as the whole text of its own file, read with plain system calls and
 * replaced by renaming. Both load and save turn the ValueFile into a path and write through
 * writeWhole, load only to create a file that is absent. Failures are logged here, and save also
 * passes them to the failure listener.
 */
#include "save/one_value_files.hpp"

#include "save/value_text.hpp"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <spdlog/spdlog.h>
#include <unistd.h>

namespace velmora::save {

namespace {

// Loops because write may take fewer bytes than it was given: if it takes 4 of 10, the next call
// gets the remaining 6. An empty value makes no call and succeeds.
bool writeAll(int descriptor, std::string_view value)
{
    while (!value.empty()) {
        const auto written = ::write(descriptor, value.data(), value.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        value.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

/// Appends the rest of the file; false, with errno telling why, when a read fails.
bool readAll(int descriptor, std::string& content)
{
    char buffer[256];
    while (true) {
        const auto got = ::read(descriptor, buffer, sizeof buffer);
        if (got == 0)
            return true;
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        content.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

OneValueFiles::OneValueFiles(std::filesystem::path folder, FailureListener reportFailure)
    : folder_(std::move(folder)), reportFailure_(std::move(reportFailure))
{}

std::string_view OneValueFiles::fileName(ValueFile file)
{
    switch (file) {
    case ValueFile::Sound:
        return "sound.txt";
    case ValueFile::Music:
        return "music.txt";
    case ValueFile::Level:
        return "level.txt";
    case ValueFile::Vibration:
        return "vibration.txt";
    case ValueFile::AdsInGameplay:
        return "canShowAdsInGameplay.txt";
    case ValueFile::Tutorial:
        break;
    }
    return "tutorial.txt";
}

std::string OneValueFiles::load(ValueFile file) const
{
    const auto target = path(file);
    const int descriptor = ::open(target.c_str(), O_RDONLY | O_CLOEXEC);
    // Only a missing file is created; another open error leaves the file alone. The result of the
    // write is not looked at, so the answer is the same when the folder cannot be written.
    if (descriptor < 0 && errno == ENOENT) {
        writeWhole(target, ValueText::empty);
        return std::string{ValueText::empty};
    }
    std::string content;
    const bool whole = descriptor >= 0 && readAll(descriptor, content);
    // Kept before close, which may set errno itself.
    const int error = errno;
    if (descriptor >= 0)
        ::close(descriptor);
    // A read that fails halfway drops the text gathered so far, so a caller never gets part of a
    // value.
    if (!whole) {
        spdlog::error("Could not read {}: {}; it counts as not set", target.string(), std::strerror(error));
        return std::string{ValueText::empty};
    }
    return content;
}

bool OneValueFiles::save(ValueFile file, std::string_view value) const
{
    if (writeWhole(path(file), value))
        return true;
    if (reportFailure_)
        reportFailure_(fmt::format("could not write {}", fileName(file)));
    return false;
}

bool OneValueFiles::writeWhole(const std::filesystem::path& target, std::string_view value) const
{
    // Stays in the target's folder, since rename cannot cross file systems: level.txt is prepared
    // as level.txt.new.
    const auto fresh = std::filesystem::path{target}.concat(".new");
    const int descriptor = ::open(fresh.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    // The data is synced before the rename, or a power loss could leave the real name on an
    // incomplete file.
    bool done = descriptor >= 0 && writeAll(descriptor, value) && ::fsync(descriptor) == 0;
    if (descriptor >= 0 && ::close(descriptor) != 0)
        done = false;
    done = done && ::rename(fresh.c_str(), target.c_str()) == 0;
    if (!done) {
        spdlog::error("Could not write {}: {}", target.string(), std::strerror(errno));
        ::unlink(fresh.c_str());
        return false;
    }
    // The rename itself lasts only once the folder is synced.
    const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new value is already in place here, so a folder that cannot be opened or synced still
    // counts as saved.
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

} // namespace velmora::save
