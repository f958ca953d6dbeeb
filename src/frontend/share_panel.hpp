#pragma once

#include "engine/table_view.hpp"
#include "frontend/sliding_panel.hpp"

#include <array>
#include <memory>
#include <string_view>

namespace velmora {

class Game;

/// The menu's share panel: slides in from the left with a list to share the game's message by mail,
/// by text message or by the platform's social share, and slides out at "Cancel".
class SharePanel {
public:
    enum class Action { None, Mail, Message, Social, Cancel };

    struct Row {
        std::string_view text;
        float height;
        Action action;
    };
    static constexpr std::array rows{
        Row{"Share", 65, Action::None},      Row{"Email", 75, Action::Mail},
        Row{"Message", 75, Action::Message}, Row{"Others", 75, Action::Social},
        Row{"Cancel", 75, Action::Cancel},
    };
    static constexpr float panelWidth = 200;
    static constexpr float panelHeight = 370;

    explicit SharePanel(Game& game);

    void show() { panel_.show(); }
    void hide() { panel_.hide(); }
    SlidingPanel& panel() { return panel_; }
    /// What a tap on a row does.
    void act(Action action);

private:
    void drawRow(TableView::Row& row);

    Game& game_;
    SlidingPanel panel_;
    Handle<TableView> table_;
};

} // namespace velmora
