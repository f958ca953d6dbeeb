#pragma once

#include "engine/group.hpp"
#include "engine/text.hpp"
#include "shell/button.hpp"

#include <functional>
#include <string>

namespace velmora {
class Game;
}

namespace velmora::extras {

/// The look the template screens share: the dark backdrop over the whole device screen, the wide
/// button with an embossed label and the centred white lettering.
class TemplateLook {
public:
    static constexpr const char* font = "WesternNormal";
    static constexpr const char* buttonPicture = "assets/common-button-bg.png";
    static constexpr float buttonTextSize = 50;

    explicit TemplateLook(Game& game) : game_(game) {}

    void background(Group& parent) const;
    Handle<Button> button(Group& parent, const std::string& label, Point at,
                          std::function<void()> onRelease) const;
    Handle<Text> text(Group& parent, const std::string& words, float size, Point at) const;

private:
    Game& game_;
};

} // namespace velmora::extras
