#pragma once

#include "save/save_types.hpp"

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora::save {

enum class ValueFile { Sound, Music, Level, Vibration, AdsInGameplay, Tutorial };

/// The small files beside the database that each hold one setting or flag as text.
class OneValueFiles {
public:
    OneValueFiles(std::filesystem::path folder, FailureListener reportFailure);

    static std::string_view fileName(ValueFile file);

    /// A file that is not there is made holding "empty", which reads as not set yet.
    std::string load(ValueFile file) const;
    /// Written beside the old file, synced and renamed over it, so a kill keeps one or the other whole.
    bool save(ValueFile file, std::string_view value) const;

private:
    std::filesystem::path path(ValueFile file) const { return folder_ / fileName(file); }
    bool writeWhole(const std::filesystem::path& target, std::string_view value) const;

    std::filesystem::path folder_;
    FailureListener reportFailure_;
};

} // namespace velmora::save
