/*
 * Sets out a row of icons and two buttons that drive the tween effects on them. The row and the
 * list of handles are rebuilt together, so a reset also replaces pieces that are still moving or
 * already gone.
 */
#include "extras/game_effects_scene.hpp"

#include "extras/template_look.hpp"
#include "shell/game.hpp"

#include <array>

namespace velmora::extras {

namespace {

constexpr std::array pieceNames{"CORN", "MANGO", "CHERRY", "BANANA", "POMEGRANATE"};

} // namespace

GameEffectsScene::GameEffectsScene(const SceneContext& context)
    : ViewingScene(context), effects_(context.game.engine())
{
    Group& group = context.group;
    const TemplateLook look(context.game);
    look.background(group);
    row_ = group.add<Group>();
    putPieces();
    look.button(group, "BUMP", {320, 440}, [this] { bumpAll(); });
    look.button(group, "RESET", {640, 440}, [this] { putPieces(); });
}

void GameEffectsScene::putPieces()
{
    row_->clear();
    pieces_.clear();
    for (int i = 0; i < pieceCount; ++i) {
        // `at` throws if `pieceCount` ever exceeds the names above, so the two must change
        // together.
        auto piece = row_->add<Image>("assets/icons/" +
                                      std::string{pieceNames.at(static_cast<std::size_t>(i))} + "-icon.png");
        piece->setPosition(160 + 160.0f * i, 250);
        piece->onTap([this, piece](const TapEvent&) {
            effects_.applyDirectBubbleEffect(piece);
            return true;
        });
        pieces_.push_back(piece);
    }
}

void GameEffectsScene::bumpAll()
{
    // Pieces at even indexes go right, the others down; a piece already hit away leaves an empty
    // handle, which the effect skips.
    for (std::size_t i = 0; i < pieces_.size(); ++i)
        effects_.applyCollidedBubbleEffect(pieces_[i], i % 2 == 0 ? Point{1, 0} : Point{0, 1});
}

} // namespace velmora::extras
