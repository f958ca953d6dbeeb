#pragma once

#include "engine/shapes.hpp"
#include "engine/timers.hpp"
#include "engine/transitions.hpp"
#include "extras/panel_kinds.hpp"
#include "shell/button.hpp"

#include <functional>
#include <optional>
#include <string>

namespace velmora {
class Game;
}

namespace velmora::extras {

/// A small information panel over the screen: the "About Us" page, the help that slides down from
/// the top, or the in-game help that explains one element by its picture. Its faint cover takes
/// every touch while it is open.
class InfoPanel {
public:
    static constexpr float shownAt = -540 / 20.0f;

    InfoPanel(Game& game, const PanelKind& kind);
    ~InfoPanel();
    InfoPanel(const InfoPanel&) = delete;
    InfoPanel& operator=(const InfoPanel&) = delete;

    /// Opens the panel; the in-game help names its element and replaces a panel already open.
    void createScreen(const std::string& element = {});
    void destroy();
    bool isCreated() const { return static_cast<bool>(localGroup_); }

    void setOkBtnCallBack(std::function<void()> callback) { okBtnCallBack_ = std::move(callback); }
    void setTimer(Millis time) { setTimer_ = time; }
    /// Moves the open panel to a height, or to its hiding place, over the time set; the in-game
    /// help's one move is the move away.
    void moveGroup(std::optional<float> y = {});
    /// Moves it to its hiding place and closes it when the move is done.
    void moveGroup1();

    const PanelKind& kind() const { return kind_; }
    Handle<Group> group() const { return localGroup_; }
    Handle<Button> okButton() const { return okBtn_; }

private:
    void addOkButton();
    void okPressed();
    void closeLater(Millis delay);
    void slideTo(std::optional<float> y);

    Game& game_;
    const PanelKind& kind_;
    Handle<Group> localGroup_;
    Handle<Rect> bg_;
    Handle<Button> okBtn_;
    std::function<void()> okBtnCallBack_;
    Millis setTimer_{200};
    std::string buttonSound_;
    bool closing_ = false;
    Timers timers_;
    Transitions transitions_;
};

} // namespace velmora::extras
