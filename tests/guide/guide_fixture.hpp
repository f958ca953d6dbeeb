#pragma once

#include "support/headless_game.hpp"

#include <SQLiteCpp/Database.h>
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace velmora::testing {

/// A scene that shows nothing, standing in for the farm and the battles the guide leads to.
class StandInScene : public Scene {
public:
    explicit StandInScene(const SceneContext& context) : Scene(context) {}
};

/// A seeded game with no scene on screen, for the guide's popups, which lie on the stage.
class GuideTest : public ::testing::Test {
protected:
    GuideTest();

    Game& game() { return headless_.game(); }
    save::SavedGame& db() { return game().db(); }

    /// A popup lays out its pictures for the 960 by 540 screen and is then scaled 0.8 at (100, 50).
    static Point onScreen(Point inPopup) { return {100 + 0.8f * inPopup.x, 50 + 0.8f * inPopup.y}; }
    void tapPopup(Point inPopup) { headless_.tap(onScreen(inPopup)); }
    void tapCloseButton() { tapPopup({770, 80}); }
    void wait(double ms) { headless_.advance(Millis(ms)); }

    /// How many pictures or texts with this label are drawn now.
    int shown(std::string_view label);
    std::string alertMessage();

    /// Every later write to the table fails, as on a full disk.
    void breakTable(const std::string& table);
    /// The one-value file can no longer be written.
    void breakFile(save::ValueFile file);
    std::string fileText(save::ValueFile file);

    HeadlessGame headless_;
};

} // namespace velmora::testing
