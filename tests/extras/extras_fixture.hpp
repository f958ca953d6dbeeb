#pragma once

#include "engine/image.hpp"
#include "engine/text.hpp"
#include "support/headless_game.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace velmora::extras::test {

/// A headless game that knows the extras' screens and stand-ins for the scenes they lead to, which
/// write down that they were opened.
class ExtrasTest : public ::testing::Test {
protected:
    ExtrasTest();

    testing::HeadlessGame& run() { return run_; }
    Game& game() { return run_.game(); }
    Engine& engine() { return run_.engine(); }

    /// Changes to a scene and lets the change end.
    void open(const std::string& name);
    template <class T> T& scene() { return dynamic_cast<T&>(*run_.stagero().currentScene()); }
    void frames(double ms) { run_.advance(Millis(ms)); }
    /// Presses at one point, moves through the others and lets go at the last, a frame each.
    void drag(std::vector<Point> path);

    /// What is shown now with this picture or text.
    std::vector<const DisplayObject*> shown(const std::string& label);
    const DisplayObject* first(const std::string& label);
    Point centreOf(const std::string& label);
    int timersRunning();
    int transitionsRunning();

    /// The stand-in scenes opened so far, in order.
    std::vector<std::string> opened_;
    testing::HeadlessGame run_;
};

} // namespace velmora::extras::test
