/*
 * Stacks modal alerts on the display's overlay and hands the chosen button to the alert's
 * callback. Showing one pushes its record and builds a view from it. A tap on a button ends in the
 * same public answer step that other code can call, and that step acts on the last record, so
 * records and views have to come and go together.
 */
#include "engine/alerts.hpp"

#include "engine/shapes.hpp"
#include "engine/text.hpp"

#include <algorithm>

namespace velmora {
namespace {

constexpr Color cream{1.0f, 0.96f, 0.86f, 1};
constexpr Color saffron{0.86f, 0.52f, 0.12f, 1};
constexpr Color deepRed{0.55f, 0.12f, 0.10f, 1};
constexpr Color teal{0.04f, 0.42f, 0.44f, 1};
constexpr Color ink{0.24f, 0.16f, 0.10f, 1};

} // namespace

void Alerts::show(Alert alert, std::function<void(int)> done)
{
    open_.push_back({std::move(alert), std::move(done), {}});
    build(open_.back());
}

std::optional<Alerts::Alert> Alerts::top() const
{
    if (open_.empty())
        return std::nullopt;
    return open_.back().alert;
}

bool Alerts::answer(int button)
{
    if (open_.empty() || button < 1 || button > static_cast<int>(open_.back().alert.buttons.size()))
        return false;
    // Taken off the stack before the callback runs: the callback may show another alert, which can
    // move the records in memory and must land on a stack without the answered one.
    Open done = std::move(open_.back());
    open_.pop_back();
    // On a tap, the listener now running belongs to this view; removal buries the view until the
    // end of the frame, so the listener can still return.
    if (done.view)
        done.view->removeSelf();
    if (done.done)
        done.done(button);
    return true;
}

void Alerts::build(Open& open)
{
    auto view = display_.overlay().add<Group>();
    open.view = view;
    const Box screen = display_.screen();

    // The cover takes every touch, so nothing under an open alert can be pressed.
    auto cover = view->add<Rect>(screen.width(), screen.height());
    cover->setPosition(screen.centre().x, screen.centre().y);
    cover->fill = {0, 0, 0, 0.45f};
    cover->onTouch([](const TouchEvent&) { return true; });
    cover->onTap([](const TapEvent&) { return true; });

    constexpr float panelWidth = 460;
    // Created before the panel because its wrapped height decides the panel's: a message under 24
    // high counts as 24, giving 70 + 24 + 30 + 52 + 24 = 200.
    auto messageText = view->add<Text>(open.alert.message, TextStyle{.font = "Lato",
                                                                     .size = 20,
                                                                     .wrapWidth = panelWidth - 60,
                                                                     .align = TextStyle::Align::Centre});
    const float messageHeight = std::max(24.0f, messageText->height());
    const float panelHeight = 70 + messageHeight + 30 + 52 + 24;
    const Point centre{Display::width / 2, Display::height / 2};

    auto panel = view->add<RoundedRect>(panelWidth, panelHeight, 22);
    panel->setPosition(centre.x, centre.y);
    panel->fill = cream;
    panel->strokeColor = saffron;
    panel->strokeWidth = 4;
    view->insert(*messageText); // above the panel
    const float top = centre.y - panelHeight / 2;

    auto title = view->add<Text>(open.alert.title, TextStyle{.font = "Titania", .size = 30});
    title->color = deepRed;
    title->setPosition(centre.x, top + 38);
    messageText->color = ink;
    messageText->setPosition(centre.x, top + 70 + messageHeight / 2);

    const auto& buttons = open.alert.buttons;
    // One or two buttons are 180 wide; three get 420 / 3 - 16 = 124. The floor of 1 keeps an empty
    // list from dividing by zero.
    const float buttonWidth =
        std::min(180.0f, (panelWidth - 40) / std::max<std::size_t>(1, buttons.size()) - 16);
    const float rowY = top + panelHeight - 24 - 26;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        // Centres the row: two buttons of 180 lie 196 apart, so 98 to either side of the middle.
        const float x = centre.x + (static_cast<float>(i) - (buttons.size() - 1) / 2.0f) * (buttonWidth + 16);
        auto button = view->add<RoundedRect>(buttonWidth, 52, 26);
        button->setPosition(x, rowY);
        button->fill = teal;
        button->strokeColor = saffron;
        button->strokeWidth = 3;
        auto label = view->add<Text>(buttons[i], TextStyle{.font = "Titania", .size = 24});
        label->setPosition(x, rowY);
        const int number = static_cast<int>(i) + 1;
        button->onTouch([](const TouchEvent&) { return true; });
        button->onTap([this, number](const TapEvent&) {
            answer(number);
            return true;
        });
    }
}

} // namespace velmora
