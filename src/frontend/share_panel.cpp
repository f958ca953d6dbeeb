/*
 * Fills a sliding panel with a table whose rows come from the constant rows array. The table calls
 * back twice: drawRow paints a row, and act carries out the action of the row that was tapped.
 * Both find their entry by the row's index, so the order of insertion must match the array.
 */
#include "frontend/share_panel.hpp"

#include "engine/shapes.hpp"
#include "engine/text.hpp"
#include "shell/game.hpp"

#include <string>

namespace velmora {

namespace {

constexpr float lightGrey = 0.9f;
constexpr Color headingColour{0.67f, 0.67f, 0.67f, 1};
constexpr Color rowColour{0.5f, 0.5f, 1, 1};
constexpr std::string_view systemFont = "Sans";

SlidingPanel::Options panelOptions()
{
    return {.location = SlidingPanel::Location::Left,
            .width = SharePanel::panelWidth,
            .height = SharePanel::panelHeight,
            .inEasing = Easing::OutCubic,
            .outEasing = Easing::OutCubic};
}

} // namespace

SharePanel::SharePanel(Game& game) : game_(game), panel_(game, panelOptions())
{
    Container& view = *panel_.view();
    // As wide as the screen and centred on the panel, so that the middle of each row shows.
    const float tableWidth = ScreenMetrics::pixelWidth;
    auto ground = view.add<Rect>(tableWidth, panelHeight);
    ground->setFillColor(lightGrey, lightGrey, lightGrey);
    table_ = view.add<TableView>(
        game.engine(), ScrollOptions{.width = tableWidth, .height = panelHeight, .horizontal = false},
        [this](TableView::Row& row) { drawRow(row); },
        [this](TableView::Row& row) { act(rows.at(static_cast<std::size_t>(row.index - 1)).action); });
    // The heights add up to 65 + 4 * 75 = 365, which fits the panel's 370 without scrolling.
    for (const Row& row : rows)
        table_->insertRow(row.height);
}

void SharePanel::drawRow(TableView::Row& row)
{
    // Table rows count from 1: row 2 is rows[1], "Email".
    const Row& kind = rows.at(static_cast<std::size_t>(row.index - 1));
    // The table may ask for a row before table_ has been assigned; the fallback is the same width
    // the constructor gives it.
    const float width = table_ ? table_->width() : ScreenMetrics::pixelWidth;
    auto colour = row.view->add<Rect>(width, row.height);
    colour->anchorX = 0;
    colour->anchorY = 0;
    const bool heading = kind.action == Action::None;
    auto text = row.view->add<Text>(
        std::string{kind.text}, TextStyle{.font = std::string{systemFont}, .size = heading ? 14.0f : 18.0f});
    text->color = heading ? headingColour : rowColour;
    text->setPosition(width / 2, row.height / 2);
}

void SharePanel::act(Action action)
{
    const std::string message{Social::shareText};
    Sharing& sharing = game_.engine().host().sharing;
    switch (action) {
    // The heading "Share" is a row like the others, so a tap on it arrives here and must do
    // nothing.
    case Action::None:
        return;
    case Action::Mail:
        game_.gameAnalytics().setNavAnalytics("Share By Mail", 0);
        sharing.share(Sharing::Kind::Mail, message, [](bool) {});
        return;
    case Action::Message:
        game_.gameAnalytics().setNavAnalytics("Share By SMS", 0);
        sharing.share(Sharing::Kind::Message, message, [](bool) {});
        return;
    case Action::Social:
        game_.gameAnalytics().setNavAnalytics("Share By SOCIAL", 0);
        // Only the social share is asked first whether it can be done; if not, the player gets an
        // alert. The panel stays out after a share, as only Cancel hides it.
        if (sharing.canShare(Sharing::Kind::Social))
            sharing.share(Sharing::Kind::Social, message, [](bool) {});
        else
            game_.engine().alerts().show({"Velmora", "Cannot send message", {"OK"}});
        return;
    case Action::Cancel:
        hide();
        return;
    }
}

} // namespace velmora
