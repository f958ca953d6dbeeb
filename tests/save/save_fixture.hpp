#pragma once

#include "save/saved_game.hpp"

#include <SQLiteCpp/Database.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace velmora::save::test {

/// A documents folder of its own for each test, and ways to look at the file behind the game's back.
class SaveTest : public ::testing::Test {
public:
    static constexpr Timestamp seedTime{std::chrono::seconds{1'700'000'000}};

    SaveTest();
    ~SaveTest() override;

    static SaveOptions fixedOptions();
    std::unique_ptr<SavedGame> open();
    std::unique_ptr<SavedGame> openSeeded();
    static void seedSteps(SavedGame& game, int first, int last);

    std::filesystem::path dbFile() const { return folder_ / SavedGame::fileName; }
    /// A second connection, as another program would open the file.
    SQLite::Database raw() const;
    std::string cell(const std::string& sql) const;
    long long number(const std::string& sql) const;
    /// Every table's rows as text, to tell two files apart.
    std::string dump() const;
    std::string fileBytes(const std::filesystem::path& path) const;

    std::filesystem::path folder_;
};

} // namespace velmora::save::test
