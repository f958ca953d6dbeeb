#include "battle/scene/tower_shop.hpp"

#include "engine/scroll_view.hpp"
#include "engine/text.hpp"
#include "shell/game.hpp"

#include <algorithm>

namespace velmora::battle {

namespace {
constexpr Color shopBrown{0.53f, 0.33f, 0, 1};
constexpr float rowSpacing = 190;
constexpr float heroGap = 50;
// The sidebar's wooden head, above its parchment, as drawn on the picture at its natural size.
constexpr float sidebarHead = 56;
// A row's icon reaches this far above the row's line.
constexpr float iconReach = 28;
constexpr float iconClearance = 8;
// Icons are drawn with a clear rim of their own, so words may end this close above one.
constexpr float wordsClearance = 2;
// A row's words begin this far below its line, in a box this high.
constexpr float wordsTop = 50;
constexpr float wordsBox = 200;
} // namespace

float shopRowSpacing(const TowerKind& above, const TowerKind& below, float aboveWords)
{
    float spacing = rowSpacing + (isHero(above.type) && isHero(below.type) ? heroGap : 0);
    return std::max(spacing, wordsTop + aboveWords + wordsClearance + iconReach);
}

TowerShop::TowerShop(Game& game, Battle& battle, Group& layer) : game_(game), battle_(battle), layer_(layer)
{}

void TowerShop::open()
{
    close();
    group_ = layer_.add<Group>();
    float margin = game_.screen().origY();
    auto sidebar = group_->add<Image>("assets/level3/sidebar.png");
    sidebar->anchorX = 0;
    sidebar->anchorY = 0;
    float naturalHeight = sidebar->height();
    if (margin > 0) {
        sidebar->resize(sidebar->width(), sidebar->height() + 2 * margin);
        sidebar->y = -margin;
    }
    // The sidebar keeps its taps from the blocks beneath it.
    sidebar->onTouch([](const TouchEvent&) { return true; });
    sidebar->onTap([](const TapEvent&) { return true; });

    // The sidebar's wooden head is stretched with the rest of the picture. Under a tall margin the list
    // would reach up into it, and the rows that scroll there would be written over it; the list begins
    // at the parchment, and its first row keeps its icon clear of the head.
    float stretch = naturalHeight > 0 ? sidebar->height() / naturalHeight : 1;
    float parchmentTop = -margin + sidebarHead * stretch;
    float listTop = std::max(50 - margin, parchmentTop);
    const float listBottom = 500;
    auto list = group_->add<ScrollView>(
        game_.engine(), ScrollOptions{.width = 276, .height = listBottom - listTop, .horizontal = false});
    list->setPosition(8 + 276 / 2.0f, (listTop + listBottom) / 2);
    list_ = list;

    const BattleLevelData& level = battle_.level();
    float firstRow = std::max((50 - margin) + (level.shopTopFollowsMargin ? 50 - margin : 50),
                              parchmentTop + iconClearance + iconReach);
    float top = firstRow - listTop;
    float y = top;
    const TowerKind* previous = nullptr;
    float previousWords = 0;
    for (const TowerKind* kind : battle_.shopRows()) {
        if (previous)
            y += shopRowSpacing(*previous, *kind, previousWords);
        previousWords = addRow(list->content(), *kind, y);
        previous = kind;
    }
    list->setScrollSize(276, y + wordsTop + wordsBox + 20);
}

float TowerShop::addRow(Group& list, const TowerKind& kind, float y)
{
    auto icon = list.add<Image>(std::string(kind.text->icon));
    icon->anchorX = 0;
    icon->setPosition(20, y);
    game_.ui().newButton(list, {.image = "assets/level3/buyBtn.png",
                                .over = "assets/level3/buyBtn.png",
                                .onRelease = [this, &kind](const TouchEvent&) { battle_.buy(kind); },
                                .x = 230,
                                .y = y});
    auto price =
        list.add<Text>("Points : " + std::to_string(kind.cost), TextStyle{.font = "Titania", .size = 17});
    price->anchorX = 0;
    price->setPosition(20, y + 40);
    price->color = shopBrown;
    auto words = list.add<Text>(std::string(kind.text->title) + "\n" + std::string(kind.text->description),
                                TextStyle{.font = "Titania", .size = 15, .wrapWidth = 250});
    words->anchorX = 0;
    words->anchorY = 0;
    words->setPosition(20, y + wordsTop);
    words->color = shopBrown;
    return words->height();
}

void TowerShop::close()
{
    // A list still gliding when it is taken away would glide on in the frame before it is freed.
    if (list_)
        list_->scrollTo(list_->scrollPosition());
    list_.reset();
    if (group_)
        group_->removeSelf();
    group_.reset();
}

} // namespace velmora::battle
