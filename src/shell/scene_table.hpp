#pragma once

#include "shell/scene.hpp"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// What the scene manager needs to know of a scene besides how to build it.
struct SceneTraits {
    /// The system's resume reaches this scene's `resumeGame` (the farm rebuilds itself from the
    /// saved game); a battle stays behind the pause popup it opened instead.
    bool resumesOnWake = false;
};

/// The table from a scene's name ("scripts.menu", "loadingscreen") to the way it is built.
class SceneTable {
public:
    using Factory = std::function<std::unique_ptr<Scene>(const SceneContext&)>;

    struct Entry {
        Factory build;
        SceneTraits traits;
    };

    void add(std::string name, Factory build, SceneTraits traits = {});
    template <class T> void add(std::string name, SceneTraits traits = {})
    {
        add(
            std::move(name), [](const SceneContext& context) { return std::make_unique<T>(context); },
            traits);
    }

    const Entry* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }
    std::vector<std::string> names() const;

private:
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace velmora
