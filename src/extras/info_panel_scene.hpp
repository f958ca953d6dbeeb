#pragma once

#include "engine/text.hpp"
#include "engine/timers.hpp"
#include "extras/info_panel.hpp"
#include "extras/viewing_scene.hpp"

namespace velmora::extras {

/// Shows one kind of information panel over a plain screen: it opens at once, and again from the
/// screen's button once it has closed. "About Us", having no button, is closed by the screen.
class InfoPanelScene : public ViewingScene {
public:
    static constexpr Millis aboutUsShownFor{3000};
    static constexpr const char* element = "arrowplant";

    InfoPanelScene(const SceneContext& context, const PanelKind& kind);

    InfoPanel& panel() { return panel_; }

private:
    void open();

    InfoPanel panel_;
    Handle<Text> state_;
    Timers timers_;
};

} // namespace velmora::extras
