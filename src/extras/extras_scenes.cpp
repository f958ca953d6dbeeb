/*
 * Fills a scene table with the extra screens, each under its own name. Scenes with a class of
 * their own are registered by type, the earlier farms are added through a function of theirs, and
 * the three information panels share one class and differ only in the panel kind handed to it.
 */
#include "extras/extras_scenes.hpp"

#include "extras/earlier_farms.hpp"
#include "extras/farm_prototype.hpp"
#include "extras/game_effects_scene.hpp"
#include "extras/horizontal_scroll_scene.hpp"
#include "extras/info_panel_scene.hpp"
#include "extras/level_clear_screen.hpp"
#include "extras/level_fail_screen.hpp"
#include "extras/level_screen.hpp"
#include "extras/particle_effect_scene.hpp"
#include "extras/pause_menu_scene.hpp"

namespace velmora::extras {

namespace {

void addPanel(SceneTable& table, std::string name, const PanelKind& kind)
{
    // The factory holds `kind` by reference and may run long after this call, so the panel passed
    // in must outlive the table's use of it.
    table.add(std::move(name), [&kind](const SceneContext& context) {
        return std::make_unique<InfoPanelScene>(context, kind);
    });
}

} // namespace

void registerScenes(SceneTable& table)
{
    table.add<LevelClearScreen>(LevelClearScreen::sceneName);
    table.add<LevelFailScreen>(LevelFailScreen::sceneName);
    table.add<LevelScreen>(LevelScreen::sceneName);
    table.add<FarmPrototype>(FarmPrototype::sceneName);
    registerEarlierFarms(table);
    table.add<PauseMenuScene>(PauseMenuScene::sceneName);
    addPanel(table, "scripts.aboutus", panels::aboutUs);
    addPanel(table, "scripts.help", panels::help);
    addPanel(table, "scripts.inGameHelp", panels::inGameHelp);
    table.add<HorizontalScrollScene>(HorizontalScrollScene::sceneName);
    table.add<GameEffectsScene>(GameEffectsScene::sceneName);
    table.add<ParticleEffectScene>(ParticleEffectScene::sceneName);
}

} // namespace velmora::extras
