#pragma once

#include <filesystem>
#include <string>

namespace velmora::robustness {

/// Everything a documents folder holds of the game, as text, so that two saved games can be compared.
struct SavedGameDump {
    /// What two good runs may differ in: the time a block was stamped with and the picture a tree drew.
    bool ignoreChance = false;
    /// Leaves out the one-value files.
    bool databaseOnly = false;
    /// Only this table's rows, when given.
    std::string onlyTable;

    /// Every table's rows in order, the file's user_version, then each one-value file's text.
    std::string of(const std::filesystem::path& documents) const;
};

/// The first line where two dumps part, with the line of each, or empty when they are the same.
std::string firstDifference(const std::string& dump, const std::string& wanted);

/// The exact bytes of a file, or "(none)" when there is no such file.
std::string fileBytes(const std::filesystem::path& file);

} // namespace velmora::robustness
