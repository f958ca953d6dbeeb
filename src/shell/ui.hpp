#pragma once

#include "shell/button.hpp"
#include "shell/label.hpp"

namespace velmora {

/// Makes the game's buttons and labels.
class Ui {
public:
    explicit Ui(InputRouter& input) : input_(input) {}

    /// A button on top of the parent's children; none without a picture.
    Handle<Button> newButton(Group& parent, ButtonOptions options) const;
    Handle<Label> newLabel(Group& parent, LabelOptions options) const;

private:
    InputRouter& input_;
};

} // namespace velmora
