/*
 * Owns one panel, opens it while the scene is being built and again on OPEN, and writes OK once
 * the button's callback arrives. open sets the callback each time, because some kinds drop it on
 * closing.
 */
#include "extras/info_panel_scene.hpp"

#include "extras/template_look.hpp"
#include "shell/game.hpp"

namespace velmora::extras {

InfoPanelScene::InfoPanelScene(const SceneContext& context, const PanelKind& kind)
    : ViewingScene(context), panel_(context.game, kind), timers_(context.game.engine().scheduler())
{
    Group& group = context.group;
    const TemplateLook look(context.game);
    look.background(group);
    state_ = look.text(group, "", 45, {480, 120});
    look.button(group, "OPEN", {480, 300}, [this] { open(); });
    // Needs state_ to exist already, since open clears that text.
    open();
}

void InfoPanelScene::open()
{
    panel_.setOkBtnCallBack([this] { state_->setText("OK"); });
    panel_.createScreen(element);
    state_->setText("");
    if (!panel_.kind().okButton)
        timers_.after(aboutUsShownFor, [this] { panel_.moveGroup1(); });
}

} // namespace velmora::extras
