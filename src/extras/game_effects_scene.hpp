#pragma once

#include "engine/image.hpp"
#include "extras/game_effects.hpp"
#include "extras/viewing_scene.hpp"

#include <vector>

namespace velmora::extras {

/// Shows the tween effects on a row of pieces: a tap on a piece hits it away, a button bumps the
/// rest and another puts a fresh row out.
class GameEffectsScene : public ViewingScene {
public:
    static constexpr const char* sceneName = "scripts.gameeffects";
    static constexpr int pieceCount = 5;

    explicit GameEffectsScene(const SceneContext& context);

    const std::vector<Handle<Image>>& pieces() const { return pieces_; }

private:
    void putPieces();
    void bumpAll();

    GameEffects effects_;
    Handle<Group> row_;
    std::vector<Handle<Image>> pieces_;
};

} // namespace velmora::extras
