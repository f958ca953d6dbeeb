#include "farm/farm_scene.hpp"

#include "engine/display.hpp"
#include "farm/farm.hpp"
#include "farm/farm_scenes.hpp"
#include "farm/popups/market.hpp"
#include "farm/popups/store_screen.hpp"
#include "guide/game_help.hpp"
#include "guide/goals.hpp"
#include "guide/shabari_screen.hpp"
#include "shell/game.hpp"

#include <spdlog/spdlog.h>

namespace velmora::farm {

namespace {
const std::string music = "audio/gameplaymusic2.mp3";
}

void registerScenes(SceneTable& table)
{
    table.add<FarmScene>(std::string{FarmScene::sceneName}, {.resumesOnWake = true});
}

FarmScene::FarmScene(const SceneContext& context, const FarmRules& rules)
    : Scene(context), rules_(rules), timers_(context.game.engine().scheduler())
{
    Game& game = context.game;
    Group& scene = context.group;
    game.engine().input().setMultitouch(rules_.multitouch);
    guide_ = std::make_unique<ShabariScreen>(game);
    if (rules_.playsToItsWin) {
        goals_ = std::make_unique<Goals>(game);
        gameHelp_ = std::make_unique<GameHelp>(game);
    }
    if (rules_.opening != Opening::Silent) {
        game.loader().unloadAllAudio();
        // The music starts as the farm shows; it is read now, while the change of scene covers the
        // screen, so that no frame of the farm waits for it.
        if (game.db().settings().musicOn())
            game.loader().loadAudio(music);
    }

    map_ = scene.add<Group>();
    // The land pans as one, and what stands on it moves from block to block: drawn by what the view shows.
    map_->setStill(true);
    hud_ = scene.add<Group>();
    if (rules_.backdrop) {
        auto background = map_->add<Image>("assets/backbg.png", 4200, 2190);
        background->setPosition(2100, 1095);
        map_->setPosition(-2047 * map_->xScale, -607 * map_->yScale);
    }
    scene.visible = rules_.opening == Opening::AtBuild || rules_.opening == Opening::Silent;

    makeButtons();
    // The birds cross over the map and the buttons, but beneath the popups that stand over a field or a
    // villager.
    sky_ = scene.add<Group>();
    popups_ = scene.add<Group>();
    farm_ = std::make_unique<Farm>(
        game, FarmLayers{*sky_, *map_, *hud_, *popups_}, *guide_, [this] { destroy(); }, rules_);
    store_ = std::make_unique<StoreScreen>(game);
    market_ = std::make_unique<Market>(game, *farm_);
    if (rules_.playsToItsWin)
        guide_->setRamaEntryCallBack(this);
    if (rules_.opening != Opening::AfterDelay) {
        playMusic();
        // Asked for during the build, the guide is handed no buttons to point at.
        guide_->createScreen({});
    }

    offerHooks({Hook::GoBack, Hook::PauseGame, Hook::PauseGameWhenLock, Hook::ResumeGame});
    timers_.after(Millis{33}, [this] {
        if (farm_)
            farm_->startPanning();
        timers_.after(Millis{150}, [this] { start(); });
    });
}

FarmScene::~FarmScene()
{
    destroy();
}

void FarmScene::makeButtons()
{
    Game& game = this->game();
    Group& scene = *group();
    const HudButtons& places = rules_.buttons;
    const float margin = places.scaledToMargin ? game.screen().origY() : 0;
    // Buttons in the top row move up into the letterbox margin, those in the bottom row down.
    auto button = [&](const char* picture, Point at, std::function<void()> action) {
        auto made =
            game.ui().newButton(scene, {.image = picture,
                                        .over = std::string{picture},
                                        .onRelease = [action](const TouchEvent&) { action(); },
                                        .x = at.x,
                                        .y = at.y < Display::height / 2 ? at.y - margin : at.y + margin});
        if (places.scaledToMargin)
            made->setScale(0.8f);
        return made;
    };
    storeButton_ = button("assets/buttons/storeBtn.png", places.store, [this] {
        if (store_)
            store_->open();
    });
    marketButton_ = button("assets/buttons/marketBtn.png", places.market, [this] {
        if (market_)
            market_->open();
    });
    if (places.goals)
        goalsButton_ = button("assets/buttons/goalsBtn.png", *places.goals, [this] {
            if (goals_)
                goals_->createScreen();
        });
    if (places.back)
        back_ = button("assets/buttons/backBtn.png", *places.back, [this] { leaveForMenu(); });
    if (places.gameHelp)
        gameHelpButton_ = button("assets/buttons/gameHelpBtn.png", *places.gameHelp, [this] {
            if (gameHelp_)
                gameHelp_->createScreen();
        });
}

void FarmScene::start()
{
    if (!farm_)
        return;
    if (auto scene = group())
        scene->visible = true;
    if (rules_.opening != Opening::AfterDelay)
        return;
    playMusic();
    guide_->createScreen(
        {.back = back_, .store = storeButton_, .market = marketButton_, .goals = goalsButton_});
}

void FarmScene::playMusic()
{
    if (rules_.opening != Opening::Silent)
        game().utility().playMusic(music);
}

void FarmScene::destroy()
{
    withdrawHooks();
    timers_.cancelAll();
    if (!farm_)
        return;
    game().engine().input().setMultitouch(false);
    game().loader().unloadAllAudio();
    // The market buys for this farm; it goes first.
    market_.reset();
    farm_.reset();
}

void FarmScene::leaveForMenu()
{
    destroy();
    game().stagero().changeScene("scripts.menu", Effect::Fade);
    game().adManager().showFullScreenAds();
}

void FarmScene::resumeGame()
{
    if (!rules_.rebuildsOnResume)
        return;
    destroy();
    // A change of scene may be under way; the farm is built afresh as soon as it ends.
    game().stagero().changeSceneWhenIdle({.name = std::string{sceneName}, .effect = Effect::Fade});
}

void FarmScene::pauseGameWhenLock()
{
    spdlog::info("The farm goes on while the game is away");
}

void FarmScene::callRamaLaxman()
{
    if (farm_)
        farm_->heroesArrive();
}

void FarmScene::closeAllPopups()
{
    if (store_)
        store_->close();
    if (market_)
        market_->close();
    if (goals_)
        goals_->destroy();
    if (gameHelp_)
        gameHelp_->destroy();
}

} // namespace velmora::farm
