/*
 * Plays a sheet's frames by the clock and draws the one shown, and lets a masked sprite take
 * touches by the opacity of its pixels. Joining a display works out the sheet's columns and signs
 * the sprite up for animation; leaving the tree or being destroyed signs it off. Each advance
 * moves the position within the current sequence, which sheetFrame turns into a frame number on
 * the sheet. Drawing and hit testing both start from that number, so they must cut the sheet
 * alike.
 */
#include "engine/sprite.hpp"

#include "engine/display.hpp"
#include "engine/draw_context.hpp"

#include <algorithm>
#include <cmath>

namespace velmora {

Sprite::Sprite(SpriteSheet sheet, std::vector<Sequence> sequences)
    : sheet_(std::move(sheet)), sequences_(std::move(sequences))
{
    // There is at least one sequence from here on, which current() relies on when it indexes the
    // list.
    if (sequences_.empty())
        sequences_.push_back(
            Sequence{.name = "default", .start = 1, .count = sheet_.frameCount, .frames = {}});
}

Sprite::~Sprite()
{
    if (display())
        display()->stopAnimating(*this);
}

void Sprite::joinedDisplay()
{
    auto size = display()->pictures().size(sheet_.path);
    if (!size)
        display()->reportMissing(sheet_.path);
    // Fractional frame sizes still give whole columns: a sheet 1000 wide of 142.857 frames holds 7.
    if (size && sheet_.frameWidth > 0)
        columns_ = std::max(1, static_cast<int>(std::floor(size->width / sheet_.frameWidth + 0.01f)));
    display()->animate(*this);
}

void Sprite::detachedFromTree()
{
    if (display())
        display()->stopAnimating(*this);
    DisplayObject::detachedFromTree();
}

// Listed frames take precedence over the count. The answer is at least 1, so advance can divide by
// it and setFrame has a valid range.
int Sprite::framesInSequence() const
{
    const Sequence& s = current();
    return s.frames.empty() ? std::max(1, s.count) : static_cast<int>(s.frames.size());
}

int Sprite::sheetFrame() const
{
    const Sequence& s = current();
    const int frame =
        s.frames.empty() ? s.start + frameInSequence_ : s.frames[static_cast<std::size_t>(frameInSequence_)];
    // A sequence that runs past the sheet shows its last frame: start 5 and position 4 ask for 9,
    // and a sheet of 8 gives 8.
    return std::clamp(frame, 1, std::max(1, sheet_.frameCount));
}

// Goes on from the present frame and loop count without rewinding; setSequence is what resets
// both.
void Sprite::play()
{
    if (playing_)
        return;
    playing_ = true;
    frameStartedAt_ = lastNow_;
    clockKnown_ = false; // the next advance starts the frame's time afresh
}

void Sprite::pause()
{
    playing_ = false;
}

// An unknown name changes nothing, and the sprite keeps playing what it had.
void Sprite::setSequence(const std::string& name)
{
    for (std::size_t i = 0; i < sequences_.size(); ++i) {
        if (sequences_[i].name == name) {
            sequence_ = i;
            frameInSequence_ = 0;
            loopsDone_ = 0;
            playing_ = false;
            return;
        }
    }
}

void Sprite::setFrame(int frame)
{
    frameInSequence_ = std::clamp(frame - 1, 0, framesInSequence() - 1);
    clockKnown_ = false;
}

void Sprite::advance(Millis now)
{
    lastNow_ = now;
    if (!playing_)
        return;
    if (!clockKnown_) {
        frameStartedAt_ = now;
        clockKnown_ = true;
        return;
    }
    // At least one millisecond a frame, or a sequence of no time would keep the loop below from
    // ending.
    const double perFrame = std::max(1.0, current().time / framesInSequence());
    while (playing_ && (now - frameStartedAt_).count() >= perFrame) {
        // Stepping by the frame's length keeps the remainder: at 250 ms a frame, a call 600 ms on
        // moves two frames and carries 100 ms over.
        frameStartedAt_ += Millis(perFrame);
        if (frameInSequence_ + 1 < framesInSequence()) {
            ++frameInSequence_;
            continue;
        }
        ++loopsDone_;
        if (current().loopCount > 0 && loopsDone_ >= current().loopCount) {
            playing_ = false;
            if (ended_) {
                auto listener = ended_; // the listener may change the sprite's listener
                listener();
            }
            // Nothing of the sprite is read after the listener, which may have switched its
            // sequence. The last frame stays on show.
            return;
        }
        frameInSequence_ = 0;
    }
}

void Sprite::draw(DrawContext& context, const Transform& toScreen, float parentAlpha) const
{
    const float alphaNow = parentAlpha * alpha;
    if (alphaNow <= 0.01f)
        return;
    const auto size = display() ? display()->pictures().size(sheet_.path) : std::nullopt;
    if (!size || size->width <= 0 || size->height <= 0)
        return;
    const int index = sheetFrame() - 1;
    // With 7 columns, index 9 is column 2 of row 1, both from 0.
    const int column = index % columns_, row = index / columns_; // whole frames across and down
    const float left = static_cast<float>(column) * sheet_.frameWidth;
    const float top = static_cast<float>(row) * sheet_.frameHeight;
    const Box uv{left / size->width, top / size->height, (left + sheet_.frameWidth) / size->width,
                 (top + sheet_.frameHeight) / size->height};
    Color colour = tint;
    colour.a *= alphaNow;
    context.quad(texture_, toScreen, contentBox(), colour, uv);
}

MaskedSprite::MaskedSprite(SpriteSheet sheet, std::vector<Sequence> sequences, float reach)
    : Sprite(std::move(sheet), std::move(sequences)), reach_(reach)
{}

// Tests the point itself, then eight points around it at the distance of the reach. The point must
// lie in the frame's box even when there is a reach.
bool MaskedSprite::hitsLocal(Point local) const
{
    if (!contentBox().contains(local) || !display())
        return false;
    if (drawnAt(local))
        return true;
    if (reach_ <= 0)
        return false;
    // 0.7 is close to the cosine of 45 degrees, so a reach of 10 puts the diagonal points at 7 and
    // 7, about 9.9 away.
    const float r = reach_, d = reach_ * 0.7f;
    for (const Point step : {Point{r, 0}, Point{-r, 0}, Point{0, r}, Point{0, -r}, Point{d, d}, Point{-d, d},
                             Point{d, -d}, Point{-d, -d}})
        if (drawnAt({local.x + step.x, local.y + step.y}))
            return true;
    return false;
}

bool MaskedSprite::drawnAt(Point local) const
{
    const Box box = contentBox();
    // A point outside the box would fall on a neighbouring frame of the sheet and read its pixels.
    if (!box.contains(local))
        return false;
    Pictures& pictures = display()->pictures();
    const auto sheet = pictures.size(label());
    // While the picture's size is not known, the whole box counts as drawn.
    if (!sheet || sheet->width <= 0 || sheet->height <= 0 || box.width() <= 0)
        return true;
    // The frame shown, found on the sheet as the sprite cuts it: whole frames across, then down.
    const int columns = std::max(1, static_cast<int>(std::floor(sheet->width / box.width() + 0.01f)));
    const int index = sheetFrame() - 1;
    const int across = index % columns, down = index / columns;
    const auto column = static_cast<float>(across), row = static_cast<float>(down);
    const Point uv{(column * box.width() + local.x - box.left) / sheet->width,
                   (row * box.height() + local.y - box.top) / sheet->height};
    return pictures.opacityAt(label(), uv) > 0.5f;
}

} // namespace velmora
