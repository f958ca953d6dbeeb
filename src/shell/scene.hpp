#pragma once

#include "engine/group.hpp"
#include "engine/handle.hpp"

#include <any>
#include <initializer_list>
#include <string>

namespace velmora {

class Game;

/// What a scene is built with: the game, the group the scene manager made for it, its own name
/// and whatever the caller of the change passed along.
struct SceneContext {
    Game& game;
    Group& group;
    std::string name;
    std::any params;
};

/// The optional answers of a scene to the back key and to the game being suspended and resumed.
enum class Hook : unsigned {
    GoBack = 1,
    PauseGame = 2,
    PauseGameWhenLock = 4,
    ResumeGame = 8,
};

/// One screen of the game. The scene manager builds it when a change to it begins and destroys it
/// when the change away from it ends, so every entry starts afresh; the constructor builds the
/// screen and the destructor forgets it. Its group is gone by the time the destructor runs.
class Scene {
public:
    explicit Scene(const SceneContext& context);
    virtual ~Scene() = default;
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Game& game() const { return game_; }
    /// The scene's display group; empty once the change away from the scene has ended.
    Handle<Group> group() const { return group_; }
    const std::string& name() const { return name_; }

    /// The manager calls a hook only when the scene offers it: a scene without `PauseGame` gets
    /// no `pauseGameWhenLock` either, and the back key is consumed whether or not there is `GoBack`.
    bool offers(Hook hook) const { return (hooks_ & static_cast<unsigned>(hook)) != 0; }

    virtual void goBack() {}
    virtual void pauseGame() {}
    virtual void pauseGameWhenLock() {}
    virtual void resumeGame() {}

    /// A page of the book becomes the one shown.
    virtual void startPage() {}

protected:
    void offerHooks(std::initializer_list<Hook> hooks);
    /// A scene tearing itself down answers nothing more.
    void withdrawHooks() { hooks_ = 0; }

private:
    Game& game_;
    Handle<Group> group_;
    std::string name_;
    unsigned hooks_ = 0;
};

} // namespace velmora
