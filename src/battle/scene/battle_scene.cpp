/*
 * Puts a battle on screen and connects its parts: the Battle holds the rules, while the field,
 * display, shop and popup show it and send input back. Construction saves the level's layout,
 * reads it back, and gives the same blocks to the Battle and to the field. After that, taps go
 * from the field to the Battle, menu changes come back through a callback, and each frame the
 * enemies' looks follow their enemies. Pausing, resuming and leaving go through a few methods that
 * do nothing once the scene is destroyed.
 */
#include "battle/scene/battle_scene.hpp"

#include "engine/image.hpp"
#include "shell/game.hpp"

#include <array>

namespace velmora::battle {

namespace {

// Keeps the battle's tile kinds apart from the saved ones, so a new kind needs its own case here;
// a value outside the cases is saved as Free.
save::BlockType savedType(TileKind kind)
{
    switch (kind) {
    case TileKind::Path:
        return save::BlockType::Path;
    case TileKind::Tree:
        return save::BlockType::Tree;
    case TileKind::TowerBlock:
        return save::BlockType::TowerBlock;
    case TileKind::NonBlock:
        return save::BlockType::NonBlock;
    }
    return save::BlockType::Free;
}

} // namespace

BattleScene::BattleScene(const SceneContext& context, const BattleLevelData& level)
    : Scene(context), level_(level), game_(context.game),
      transitions_(context.game.engine().transitionRunner()), timers_(context.game.engine().scheduler())
{
    Group& scene = context.group;
    game_.loader().unloadAllAudio();
    // The scroll group is added before the front group, and the buttons and menu layer follow
    // later, so the menus end up above the field, the display and the buttons.
    scroll_ = scene.add<Group>();
    front_ = scene.add<Group>();

    preparePictures(scene);
    goals_ = std::make_unique<Goals>(game_);
    overlay_ = std::make_unique<ResultOverlay>(game_, level_, [this] { destroy(); });
    pausePopup_ = std::make_unique<PausePopup>(game_, level_);
    guide_ = std::make_unique<ShabariScreen>(game_);

    field_ = std::make_unique<BattleField>(game_.engine(), level_, *scroll_, game_.random(),
                                           BattleField::Taps{[this](int block) {
                                                                 // The field exists before the Battle does, because
                                                                 // the Battle needs the places read from the saved
                                                                 // map. A tap in between is dropped.
                                                                 if (battle_)
                                                                     battle_->tapTile(block);
                                                             },
                                                             [this] {
                                                                 if (battle_)
                                                                     battle_->tapField();
                                                             }});
    std::vector<save::Block> blocks = writeLayout();
    // Indexed by block number, with slot 0 unused. A block that the saved map lacks keeps a
    // default place.
    std::vector<Place> places(blockCount + 1);
    for (const save::Block& block : blocks)
        if (block.blockNo >= 1 && block.blockNo <= blockCount)
            places[block.blockNo] = {static_cast<float>(block.x), static_cast<float>(block.y)};
    battle_ = std::make_unique<Battle>(level_, game_.engine().scheduler(), game_.random(), *this, places);
    field_->build(blocks, battle_->layout());

    game_.utility().playMusic(battleMusic);
    hud_ = std::make_unique<BattleHud>(game_, level_, *front_,
                                       [this](Millis delay, std::function<void()> tick, int count) {
                                           if (battle_)
                                               battle_->startManaged(delay, std::move(tick), count);
                                       });
    makeButtons();
    menuLayer_ = scene.add<Group>();
    shop_ = std::make_unique<TowerShop>(game_, *battle_, *menuLayer_);
    popup_ = std::make_unique<TowerPopup>(game_, *battle_, *menuLayer_, *scroll_);
    // Connected only now, because menusChanged uses both the shop and the popup without checking
    // that they exist.
    battle_->menus().onChange([this] { menusChanged(); });
    frame_ = game_.engine().onFrame([this] { sync(); });

    offerHooks({Hook::GoBack, Hook::PauseGame, Hook::PauseGameWhenLock, Hook::ResumeGame});
    // Comes last, since it may begin the battle at once, and the battle then needs the display,
    // the menus and the frame callback in place.
    start();
}

void BattleScene::preparePictures(Group& scene)
{
    // Sheets are optional for enemies and towers alike, and a tower may have a sheet, a still
    // picture, both or neither. The pictures are handed over before the field is drawn.
    std::vector<std::string> paths;
    for (const EnemyKind& kind : level_.enemyKinds)
        if (kind.sheet)
            paths.emplace_back(kind.sheet->sheet.path);
    for (const TowerKind& tower : level_.towers) {
        if (tower.sheet)
            paths.emplace_back(tower.sheet->sheet.path);
        if (!tower.image.empty())
            paths.push_back("assets/level3/" + std::string(tower.image) + ".png");
    }
    game_.holdPictures(scene, paths);
}

BattleScene::~BattleScene()
{
    destroy();
}

std::vector<save::Block> BattleScene::writeLayout()
{
    save::BattleMap& map = game_.db().battleMap(level_.level);
    Random& random = game_.random();
    Layout layout(level_);
    // The whole layout is one save: a failure leaves the map as the last entry wrote it.
    game_.act([&] {
        for (const LayoutWrite& write : layout.writes()) {
            // BattleField::build makes a tree's file name from this word, so "Tree3" must match a
            // picture there. The number is drawn again on each entry, so a level's trees can look
            // different from one battle to the next.
            std::string has = write.kind == TileKind::Tree   ? "Tree" + std::to_string(random.between(1, 3))
                              : write.kind == TileKind::Path ? "PATH"
                              : write.kind == TileKind::TowerBlock ? "TOWERBLOCK"
                                                                   : "NONBLOCK";
            save::BlockState state =
                write.kind == TileKind::Tree ? save::BlockState::On : save::BlockState::Off;
            map.setBlock(write.block, savedType(write.kind), has, state);
        }
    });
    // Read back from the map and not taken from the layout, since the rows also carry the x and y
    // that the field and the Battle place things by.
    return map.blocks();
}

void BattleScene::makeButtons()
{
    Group& scene = *group();
    float margin = game_.screen().origY();
    auto goals =
        game_.ui().newButton(scene, {.image = "assets/buttons/goalsBtn.png",
                                     .over = "assets/buttons/goalsBtn.png",
                                     .onRelease =
                                         [this](const TouchEvent&) {
                                             // The battle is stopped before the goals appear, and
                                             // only the callback given to their screen starts it
                                             // again.
                                             pauseGame();
                                             goals_->createScreen(level_.level, [this] { resumeGame(); });
                                         },
                                     .x = 880,
                                     .y = 460 + margin});
    goals->setScale(0.8f);
    auto pause = game_.ui().newButton(scene, {.image = "assets/buttons/pauseBtn.png",
                                              .over = "assets/buttons/pauseBtn.png",
                                              .onRelease =
                                                  [this](const TouchEvent&) {
                                                      pauseGame();
                                                      pauseGameWhenLock();
                                                  },
                                              .x = 80,
                                              .y = 70 - margin});
    pause->setScale(0.8f);
}

// Begins the battle, either at once or through the guide. A false answer from checkCanShowHelp is
// the one that shows the help, and initGame is then passed on as the callback. That branch returns
// before the ads flag is read, so the flag stays as it was for a later start.
void BattleScene::start()
{
    auto initGame = [this] {
        if (battle_)
            battle_->initGame();
    };
    if (!guide_->checkCanShowHelp(level_.startHelp)) {
        // Each battle has its own start help in the guide.
        using Help = void (ShabariScreen::*)(std::function<void()>);
        // The order is tied to the level numbers: level 3 takes entry 0 and level 6 entry 3.
        // Another level makes at throw, so a new battle needs its own entry.
        constexpr std::array<Help, 4> helps{
            &ShabariScreen::createLevel3HelpScreen, &ShabariScreen::createLevel4HelpScreen,
            &ShabariScreen::createLevel5HelpScreen, &ShabariScreen::createLevel6HelpScreen};
        (guide_.get()->*helps.at(level_.level - 3))(initGame);
        return;
    }
    if (game_.utility().loadFile(save::ValueFile::AdsInGameplay) == "1") {
        game_.adManager().showFullScreenAds();
        // Cleared after showing, so that one request brings up one ad.
        game_.utility().saveFile(save::ValueFile::AdsInGameplay, 0);
    }
    initGame();
}

void BattleScene::pauseGame()
{
    if (destroyed_)
        return;
    battle_->pauseGame();
}

void BattleScene::pauseGameWhenLock()
{
    if (destroyed_)
        return;
    // Only shows the popup and does not stop the battle; the pause button therefore calls
    // pauseGame first.
    pausePopup_->createScreen([this] { resumeGame(); }, [this] { destroy(); });
}

void BattleScene::resumeGame()
{
    if (destroyed_)
        return;
    battle_->resumeGame();
}

// Shuts the battle down but frees none of its parts. The result overlay and the pause popup call
// this from their own callbacks, so deleting them here would remove an object that is still
// running. Their memory goes with the scene.
void BattleScene::destroy()
{
    if (destroyed_)
        return;
    // Set before anything is torn down, so that a call arriving during the shutdown, or later from
    // the destructor, returns at once.
    destroyed_ = true;
    withdrawHooks();
    game_.loader().unloadAllAudio();
    if (battle_)
        battle_->destroy();
    if (shop_)
        shop_->close();
    if (popup_)
        popup_->close();
    if (goals_)
        goals_->destroy1();
    if (overlay_)
        overlay_->destroy();
    frame_ = {};
}

void BattleScene::menusChanged()
{
    // Both are closed whatever was open, so no more than one menu shows at a time. Going from one
    // tower to another closes the popup and opens it afresh for the new tower.
    shop_->close();
    popup_->close();
    switch (battle_->menus().open()) {
    case TowerMenus::Open::Shop:
        shop_->open();
        break;
    case TowerMenus::Open::Popup:
        // The Popup state must come with a chosen tower, as the pointer is followed without a
        // check.
        popup_->open(*battle_->menus().tower());
        break;
    case TowerMenus::Open::None:
        break;
    }
}

void BattleScene::sync()
{
    // Read once, so that all the looks are drawn for the same moment.
    Millis now = game_.engine().now();
    for (auto& [enemy, look] : enemies_)
        look->follow(*enemy, now);
}

} // namespace velmora::battle
