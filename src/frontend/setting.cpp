#include "frontend/setting.hpp"

#include "shell/game.hpp"

#include <string>

namespace velmora {

Setting::~Setting()
{
    // The group goes with the menu's when the scene manager gathers it; only a group still on the stage is
    // ours.
    destroy();
}

void Setting::createScreen()
{
    if (group_)
        return;
    group_ = game_.engine().stage().add<Group>();
    const float y = 70 - game_.screen().origY();
    sound_.emplace(game_, *group_, SettingSwitch::Kind::Sound,
                   SettingSwitch::Look{"assets/menu/sfxOnBtn.png", "assets/menu/sfxOffBtn.png", {80, y}});
    music_.emplace(game_, *group_, SettingSwitch::Kind::Music,
                   SettingSwitch::Look{"assets/menu/musicOnBtn.png", "assets/menu/musicOffBtn.png", {190, y}},
                   std::string{menuMusic} + game_.constants().soundExtension);
}

void Setting::destroy()
{
    if (!group_)
        return;
    group_->removeSelf();
    group_.reset();
    sound_.reset();
    music_.reset();
}

} // namespace velmora
