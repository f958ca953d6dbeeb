#pragma once

#include "save/saved_game.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>

namespace velmora::farm::test {

/// A new game's saved farm in a folder of its own, at a fixed time of day.
class SavedFarmTest : public ::testing::Test {
protected:
    static constexpr save::Timestamp seedTime{std::chrono::seconds{1'700'000'000}};

    SavedFarmTest();
    ~SavedFarmTest() override;

    save::SavedGame& save() { return *save_; }

    std::filesystem::path folder_;
    std::unique_ptr<save::SavedGame> save_;
};

} // namespace velmora::farm::test
