/*
 * Shows score and stars for the level just finished and, while still being built, unlocks the one
 * after it. The results and the level id come from the game's utility; NEXT raises that id and
 * PLAY AGAIN leaves it as it is. The music lasts from the constructor to destroy, which both
 * buttons and the destructor call.
 */
#include "extras/level_clear_screen.hpp"

#include "extras/template_look.hpp"
#include "extras/template_targets.hpp"
#include "shell/game.hpp"

#include <algorithm>

namespace velmora::extras {

namespace {

constexpr int starCount = 3;
constexpr float dimStarAlpha = 0.3f;

} // namespace

LevelClearScreen::LevelClearScreen(const SceneContext& context)
    : Scene(context), music_("audio/menuMusic" + context.game.constants().soundExtension)
{
    Game& game = context.game;
    Group& group = context.group;
    const TemplateLook look(game);
    // Subtracted for the score block and added for the buttons, so a change in origY shifts the
    // two in opposite directions.
    const float top = game.screen().origY();

    // Has to come before playMusic, or this screen's own music would be unloaded too.
    game.loader().unloadAllAudio();
    look.background(group);
    game.utility().playMusic(music_);

    group.add<Image>("assets/clearscreen/score-bg.png")->setPosition(480, 100 - top);
    look.text(group, "SCORES", 45, {480, 30 - top});
    for (int i = 1; i <= starCount; ++i) {
        auto star = game.utility().uiImage(group, "clearscreen/star");
        star->setPosition(20 + 70.0f * i, 110 - top);
        star->alpha = dimStarAlpha;
    }
    // The clamp keeps a count outside 0 to 3 from drawing stars beyond the row. Bright stars are
    // laid over the dim ones at the same spots: a count of 2 lights those at x = 90 and 160 and
    // leaves the one at 230 dim.
    const int stars = std::clamp(game.utility().getLevelStar(), 0, starCount);
    for (int i = 1; i <= stars; ++i)
        game.utility().uiImage(group, "clearscreen/star")->setPosition(20 + 70.0f * i, 110 - top);
    look.text(group, std::to_string(game.utility().getLevelScore()), 45, {480, 135 - top});

    // The sharing pictures are only shown: a level flow of one's own would give them their actions.
    game.utility().uiImage(group, "clearscreen/fbBtn")->setPosition(450, 230);
    game.utility().uiImage(group, "clearscreen/tweetBtn")->setPosition(510, 230);

    next_ = look.button(group, "NEXT", {480, 350 + top}, [this] { playNext(); });
    look.button(group, "PLAY AGAIN", {480, 400 + top}, [this] { playAgain(); });
    // Runs after next_ is assigned, because it may hide that button.
    unlockTheNextLevel();
}

LevelClearScreen::~LevelClearScreen()
{
    destroy();
}

void LevelClearScreen::destroy()
{
    // The emptied name marks the work as done, so the destructor does nothing more after a button
    // has already called this.
    if (music_.empty())
        return;
    game().loader().stopAudio(music_);
    game().loader().unloadAudio(music_);
    music_.clear();
}

void LevelClearScreen::unlockTheNextLevel()
{
    Game& game = this->game();
    const int count = static_cast<int>(game.db().levels().all().size());
    // A missing level id counts as level 1. With ten levels, finishing level 9 unlocks level 10,
    // and finishing level 10 hides NEXT, as nothing follows.
    const int level = game.utility().getLevelId().value_or(1);
    if (level == count) {
        next_->visible = false;
        return;
    }
    if (level > count)
        return;
    // Save first: a next level that could not be opened is not offered.
    if (!game.act([&] { game.db().levels().unlock(level + 1); }))
        next_->visible = false;
}

void LevelClearScreen::playNext()
{
    Game& game = this->game();
    // Uses the same fallback as unlockTheNextLevel, so without a stored id NEXT leads to level 2,
    // the one unlocked there.
    game.utility().setLevelId(game.utility().getLevelId().value_or(1) + 1);
    destroy();
    game.stagero().changeScene(TemplateTargets::gameplay);
}

void LevelClearScreen::playAgain()
{
    destroy();
    game().stagero().changeScene(TemplateTargets::gameplay);
}

} // namespace velmora::extras
