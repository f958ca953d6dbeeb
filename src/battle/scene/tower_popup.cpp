#include "battle/scene/tower_popup.hpp"

#include "engine/text.hpp"
#include "shell/game.hpp"

#include <algorithm>

namespace velmora::battle {

namespace {
constexpr float buttonHeight = 64; // the sell and upgrade buttons as drawn
} // namespace

TowerPopup::TowerPopup(Game& game, Battle& battle, Group& layer, Group& field)
    : game_(game), battle_(battle), layer_(layer), field_(field)
{}

void TowerPopup::open(const Tower& tower)
{
    close();
    group_ = layer_.add<Group>();
    // Close to the block's place on the screen, somewhat above it.
    Place p = tower.tilePlace();
    float scale = field_.xScale;
    Point a{p.x + (p.x - (p.x - field_.x) / scale) / 0.9f, p.y + (p.y - (p.y - field_.y) / scale) / 0.9f};

    highlight_ = group_->add<Image>("assets/level3/highlight.png", 2 * tower.distance, 2 * tower.distance);
    highlight_->setPosition(a.x, a.y);
    spin_ = game_.engine().onFrame([this] {
        if (highlight_)
            highlight_->rotation += 0.5f;
    });

    // The buttons hang below the tower; over the lowest blocks they rise as far as it takes to keep the
    // upgrade button on the screen, while the range stays centred where the tower reaches.
    int price = battle_.upgradePrice(tower);
    float lowest = a.y + (price > 0 ? 100 : 20) + buttonHeight / 2;
    float bottom = 540 + game_.screen().origY();
    float y = a.y - std::max(0.0f, lowest - bottom);

    TextStyle priceStyle{.font = "Titania", .size = 15, .align = TextStyle::Align::Centre};
    game_.ui().newButton(*group_, {.image = "assets/level3/sellBtn.png",
                                   .over = "assets/level3/sellBtn.png",
                                   .onRelease = [this](const TouchEvent&) { battle_.sell(); },
                                   .x = a.x,
                                   .y = y + 20});
    group_->add<Text>(std::to_string(tower.kind().removeCost), priceStyle)->setPosition(a.x, y + 30);

    if (price > 0) {
        game_.ui().newButton(*group_, {.image = "assets/level4/upBtn.png",
                                       .over = "assets/level4/upBtn.png",
                                       .onRelease = [this](const TouchEvent&) { battle_.upgrade(); },
                                       .x = a.x,
                                       .y = y + 100});
        group_->add<Text>(std::to_string(price), priceStyle)->setPosition(a.x, y + 110);
    }
}

void TowerPopup::close()
{
    spin_ = {};
    if (group_)
        group_->removeSelf();
    group_.reset();
    highlight_.reset();
}

} // namespace velmora::battle
