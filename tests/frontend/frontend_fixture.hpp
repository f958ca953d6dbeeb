#pragma once

#include "support/headless_game.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>

namespace velmora::testing {

/// The front end's scenes and stand-ins for the levels it opens, on a headless game that can be
/// started again on the same saved game.
class FrontendTest : public ::testing::Test {
protected:
    FrontendTest();
    ~FrontendTest() override;

    /// A new game on this test's documents folder, as the player starting the game again.
    void startGame(bool seeded = false);
    /// A seeded game shown at the menu, as on every start after the first.
    void openMenu();

    HeadlessGame& headless() { return *headless_; }
    Game& game() { return headless_->game(); }
    save::SavedGame& db() { return game().db(); }
    const std::string& scene() { return headless_->stagero().getCurrScene(); }
    void wait(double ms) { headless_->advance(Millis(ms)); }
    /// Runs frames until the scene is the current one; false when it has not come within the time.
    bool waitForScene(std::string_view name, double withinMs = 10000);
    void tap(Point at) { headless_->tap(at); }

    /// How many pictures or texts with this label are drawn now.
    int shown(std::string_view label);
    std::string fileText(save::ValueFile file);
    void writeFile(save::ValueFile file, const std::string& text);
    std::string alertMessage();
    int countEvents(std::string_view name);

    std::filesystem::path documents_;
    std::unique_ptr<HeadlessGame> headless_;
};

} // namespace velmora::testing
