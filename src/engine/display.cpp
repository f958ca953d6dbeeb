#include "engine/display.hpp"

#include <algorithm>
#include <utility>

namespace velmora {

Display::Display(Pictures& pictures, Fonts& fonts)
    : pictures_(pictures), fonts_(fonts), stage_(std::make_unique<Group>()),
      overlay_(std::make_unique<Group>())
{
    stage_->display_ = this;
    overlay_->display_ = this;
}

Display::~Display()
{
    // Children go before the groups that hold them, and the graveyard last of all.
    stage_.reset();
    overlay_.reset();
    graveyard_.clear();
}

DrawList Display::drawList() const
{
    DrawContext context;
    context.pixel = pixel_;
    context.screen = screen_;
    stage_->draw(context, stage_->localTransform(), 1);
    overlay_->draw(context, overlay_->localTransform(), 1);
    return std::move(context.list);
}

void Display::collect()
{
    // An object removed while its own listener ran may free others in its destructor: keep going until quiet.
    while (!graveyard_.empty()) {
        auto dead = std::move(graveyard_);
        dead.clear();
    }
}

void Display::advanceSprites(Millis now)
{
    // A sprite's end listener may remove sprites, so walk a copy and skip those that have gone.
    const std::vector<Sprite*> now_playing = sprites_;
    for (Sprite* sprite : now_playing)
        if (std::find(sprites_.begin(), sprites_.end(), sprite) != sprites_.end())
            sprite->advance(now);
}

void Display::reportMissing(const std::string& path)
{
    if (reported_.emplace(path, true).second)
        missing_.push_back(path);
}

std::vector<std::string> Display::takeMissing()
{
    return std::exchange(missing_, {});
}

} // namespace velmora
