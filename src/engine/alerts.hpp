#pragma once

#include "engine/display.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

/// The game's questions and messages: a modal panel with a title, a message and buttons,
/// drawn above everything in the game's own look.
class Alerts {
public:
    explicit Alerts(Display& display) : display_(display) {}

    struct Alert {
        std::string title;
        std::string message;
        std::vector<std::string> buttons;
    };
    /// done is told the button pressed, from 1.
    void show(Alert alert, std::function<void(int button)> done = {});
    std::optional<Alert> top() const;
    /// Presses button n (from 1) of the topmost alert; false when there is none such.
    bool answer(int button);
    bool empty() const { return open_.empty(); }

private:
    struct Open {
        Alert alert;
        std::function<void(int)> done;
        Handle<Group> view;
    };
    void build(Open& open);

    Display& display_;
    std::vector<Open> open_;
};

} // namespace velmora
