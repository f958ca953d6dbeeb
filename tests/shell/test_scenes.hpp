/*
 * Gives the shell tests scenes that write each event of their life into a shared log.
 * addLoggingScene registers a builder in the scene table; when the scene manager runs it, the
 * LoggingScene offers its hooks, logs that it was built and then runs the optional setUp. The log
 * is held by reference throughout, so it must outlive the table and the scenes.
 */
#pragma once

#include "shell/game.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velmora::testing {

/// What the test scenes did, in order: "built a", "gone a", "pauseGame a", ...
struct SceneLog {
    std::vector<std::string> lines;
    bool has(const std::string& line) const
    {
        // Compares whole lines, so hook and scene name must both match.
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    int count(const std::string& line) const
    {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
};

/// A scene that writes down what happens to it; `setUp` adds its pictures and hooks.
class LoggingScene : public Scene {
public:
    LoggingScene(const SceneContext& context, SceneLog& log, std::vector<Hook> hooks,
                 std::function<void(LoggingScene&)> setUp)
        : Scene(context), log_(log)
    {
        for (Hook hook : hooks)
            offerHooks({hook});
        // Logged before setUp runs, so "built" comes ahead of whatever setUp causes.
        log_.lines.push_back("built " + name());
        if (setUp)
            setUp(*this);
    }
    // The Scene base is still whole at this point, so name() can be used here.
    ~LoggingScene() override { log_.lines.push_back("gone " + name()); }

    void goBack() override { log_.lines.push_back("goBack " + name()); }
    void pauseGame() override { log_.lines.push_back("pauseGame " + name()); }
    void pauseGameWhenLock() override { log_.lines.push_back("pauseGameWhenLock " + name()); }
    void resumeGame() override
    {
        // Logged first because onResume may start a change, which builds another scene and adds
        // its own line.
        log_.lines.push_back("resumeGame " + name());
        if (onResume)
            onResume(*this);
    }
    void startPage() override { log_.lines.push_back("startPage " + name()); }

    std::function<void(LoggingScene&)> onResume;

private:
    SceneLog& log_;
};

inline void addLoggingScene(SceneTable& table, const std::string& name, SceneLog& log,
                            std::vector<Hook> hooks = {}, std::function<void(LoggingScene&)> setUp = {},
                            SceneTraits traits = {})
{
    table.add(
        name,
        [&log, hooks, setUp](const SceneContext& context) {
            return std::make_unique<LoggingScene>(context, log, hooks, setUp);
        },
        traits);
}

} // namespace velmora::testing
