#pragma once

#include "engine/image.hpp"
#include "engine/timers.hpp"
#include "engine/transitions.hpp"
#include "shell/scene.hpp"

namespace velmora {

/// The first scene: behind the splash picture and a loading bar it gives the settings their
/// defaults and, on a first run, makes the saved game in 54 timed steps; then the story or the menu.
class GameSplash : public Scene {
public:
    static constexpr const char* sceneName = "scripts.gamesplash";
    static constexpr int totalSteps = 54;
    /// A later start fills the bar in 54 ticks of this.
    static constexpr Millis laterRunTick{16};

    explicit GameSplash(const SceneContext& context);

    int stepsCounted() const { return count_; }
    bool firstRun() const { return firstRun_; }

private:
    /// The first-run test: a saved game that is already made only moves the bar.
    void createChaptersTable();
    /// Moves the bar on by one step; the last step leaves the splash.
    void step();
    /// Runs seeding step `n` and goes on with the next at its pace.
    void seed(int n);

    Handle<Image> bar_;
    float fullScale_ = 1;
    int count_ = 0;
    bool firstRun_ = false;
    /// When the next seeding step is due.
    Millis plannedAt_{0};
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora
