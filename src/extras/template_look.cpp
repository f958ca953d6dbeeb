/*
 * Makes the shared backdrop, buttons and lettering inside whatever group the caller passes, and
 * keeps no handle to them itself.
 */
#include "extras/template_look.hpp"

#include "shell/game.hpp"

namespace velmora::extras {

void TemplateLook::background(Group& parent) const
{
    // The picture is placed by the middle of the content area, so whatever exceeds that area
    // spreads evenly to both sides.
    game_.utility()
        .bgImage(parent, "menu/menubg")
        ->setPosition(ScreenMetrics::pixelWidth / 2, ScreenMetrics::pixelHeight / 2);
}

Handle<Button> TemplateLook::button(Group& parent, const std::string& label, Point at,
                                    std::function<void()> onRelease) const
{
    // Callers give a function without arguments, and the wrapper drops the touch event. It is
    // called unchecked, so an empty function would throw on release. Both button states use the
    // same picture, so a press does not swap it.
    return game_.ui().newButton(parent, ButtonOptions{.image = buttonPicture,
                                                      .over = buttonPicture,
                                                      .text = label,
                                                      .size = buttonTextSize,
                                                      .font = font,
                                                      .emboss = true,
                                                      .onRelease = [onRelease = std::move(onRelease)](
                                                                       const TouchEvent&) { onRelease(); },
                                                      .x = at.x,
                                                      .y = at.y});
}

Handle<Text> TemplateLook::text(Group& parent, const std::string& words, float size, Point at) const
{
    auto text =
        parent.add<Text>(words, TextStyle{.font = font, .size = size, .align = TextStyle::Align::Centre});
    text->setPosition(at.x, at.y);
    return text;
}

} // namespace velmora::extras
