/*
 * Fills two sideways lists from the same thirty entries and writes the item last released into a
 * text line. Both lists report through tapped, which tells them apart only by the word each
 * handler passes along. The first list also has a scroll bar and a button that scrolls it from
 * code.
 */
#include "extras/horizontal_scroll_scene.hpp"

#include "extras/template_look.hpp"
#include "shell/game.hpp"

namespace velmora::extras {

namespace {

std::vector<ListEntry> entries()
{
    std::vector<ListEntry> list;
    for (int i = 0; i < 30; ++i) {
        // Even numbers give a button and odd ones a snow picture. For i = 1, 3, 5, 7 the halved
        // number is 0 to 3, so pictures 1 to 4 are used, and i = 9 starts again at 1.
        if (i % 2 == 0)
            list.push_back({"menu/settings/okBtn", "Buttons"});
        else
            list.push_back({"snowparticle/SnowParticle" + std::to_string(i / 2 % 4 + 1), "Snow"});
    }
    return list;
}

} // namespace

HorizontalScrollScene::HorizontalScrollScene(const SceneContext& context) : ViewingScene(context)
{
    Game& game = context.game;
    Group& group = context.group;
    const TemplateLook look(game);
    look.background(group);
    said_ = look.text(group, "Drag a list, tap an item", 30, {480, 480});

    plain_ = HorizontalScroll::newList(
        game, group,
        ListOptions{.data = entries(),
                    .over = "menu/settings/okBtnHover",
                    .onRelease = [this](const TouchEvent&, ListItem& item) { return tapped("first", item); },
                    .callback = [](ListItem&) {},
                    .top = 80});
    plain_->addScrollBar(1, 1, 1, 0.8f);
    categories_ = HorizontalScroll::newList(
        game, group,
        ListOptions{.data = entries(),
                    .onRelease = [this](const TouchEvent&, ListItem& item) { return tapped("second", item); },
                    .callback = [](ListItem&) {},
                    .cat = true,
                    .order = {"Snow"}});
    categories_->y = 240;
    look.button(group, "SCROLL", {480, 410}, [this] { plain_->scrollTo(-200); });
}

bool HorizontalScrollScene::tapped(const std::string& list, const ListItem& item)
{
    said_->setText("Item " + std::to_string(item.id()) + " of the " + list + " list");
    return true;
}

} // namespace velmora::extras
