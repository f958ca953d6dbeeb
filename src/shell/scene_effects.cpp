/*
 * Carries out the visible part of a change of scene and turns the names of effects and fade
 * colours into values. startEffect takes the outgoing and incoming views, sets the incoming one to
 * its starting pose and hands timed moves to the transition runner. Each branch hands on one
 * closing callback, which runs fxEnded once the longest move or wait is over; without it the
 * manager would stay busy. The slides share a table, the fade goes through startFade, and the
 * others are written out in the switch.
 */
#include "shell/game.hpp"
#include "shell/scene_manager.hpp"

#include <algorithm>
#include <cctype>
#include <map>

namespace velmora {

namespace {

constexpr float W = ScreenMetrics::pixelWidth;
constexpr float H = ScreenMetrics::pixelHeight;

// The lambda takes unsigned char because std::tolower is undefined for a negative char, which
// bytes outside ASCII can be.
std::string lowered(std::string_view text)
{
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

/// A slide: where the incoming scene starts, and where the outgoing one goes if it moves too.
struct Slide {
    Point incomingFrom;
    std::optional<Point> outgoingTo;
};

// Offsets are one full screen, 960 across or 540 down. MoveFromRight starts the incoming view at x
// = 960 while the outgoing one leaves for -960; OverFromRight has no second point, so the outgoing
// view stays put and is covered.
const std::map<Effect, Slide> slides{
    {Effect::MoveFromRight, {{W, 0}, Point{-W, 0}}},  {Effect::OverFromRight, {{W, 0}, {}}},
    {Effect::MoveFromLeft, {{-W, 0}, Point{W, 0}}},   {Effect::OverFromLeft, {{-W, 0}, {}}},
    {Effect::MoveFromTop, {{0, -H}, Point{0, H}}},    {Effect::OverFromTop, {{0, -H}, {}}},
    {Effect::MoveFromBottom, {{0, H}, Point{0, -H}}}, {Effect::OverFromBottom, {{0, H}, {}}},
};

} // namespace

// Matching is case-sensitive, unlike that of the fade colours: "fade" is found, "Fade" gives None.
Effect effectNamed(std::string_view name)
{
    static const std::map<std::string, Effect, std::less<>> names{
        {"fade", Effect::Fade},
        {"moveFromRight", Effect::MoveFromRight},
        {"overFromRight", Effect::OverFromRight},
        {"moveFromLeft", Effect::MoveFromLeft},
        {"overFromLeft", Effect::OverFromLeft},
        {"moveFromTop", Effect::MoveFromTop},
        {"overFromTop", Effect::OverFromTop},
        {"moveFromBottom", Effect::MoveFromBottom},
        {"overFromBottom", Effect::OverFromBottom},
        {"crossfade", Effect::Crossfade},
        {"mypageflipLeft", Effect::PageFlipLeft},
        {"mypageflipRight", Effect::PageFlipRight},
        {"flip", Effect::Flip},
        {"downFlip", Effect::DownFlip},
    };
    const auto it = names.find(name);
    return it == names.end() ? Effect::None : it->second;
}

Color fadeColourNamed(std::optional<std::string_view> name)
{
    if (!name)
        return colors::white;
    static const std::map<std::string, Color, std::less<>> colours{
        {"red", {1, 0, 0, 1}},    {"green", {0, 1, 0, 1}}, {"blue", {0, 0, 1, 1}},
        {"yellow", {1, 1, 0, 1}}, {"pink", {1, 0, 1, 1}},  {"white", colors::white},
    };
    const auto it = colours.find(lowered(*name));
    return it == colours.end() ? colors::black : it->second;
}

// With each = 200 ms the cover is opaque at 200, when swap runs unseen behind it, and clear again
// at 400, when it removes itself and done runs.
void SceneManager::startFade(Color colour, Millis each, std::function<void()> swap,
                             std::function<void()> done)
{
    // Three screens wide about the screen's centre, so the margins of a wide or tall window go white too.
    auto cover = effectView_->add<Rect>(3 * W, 3 * H);
    cover->setPosition(W / 2, H / 2);
    cover->fill = colour;
    cover->alpha = 0;
    Handle<DisplayObject> target = cover;
    transitions_.to(target, {.time = each, .alpha = 1, .onComplete = std::move(swap)});
    // Both halves are timed from the start, so a late frame does not make the whole fade late.
    transitions_.to(target, {.time = each, .delay = each, .alpha = 0, .onComplete = [target, done] {
                                 // The handle is tested because the cover may already be gone;
                                 // done must run even then, or the change would never end.
                                 if (target)
                                     target->removeSelf();
                                 if (done)
                                     done();
                             }});
}

void SceneManager::startEffect(Effect effect, Color colour)
{
    const auto end = [this] { fxEnded(); };
    // These copies keep the moves tied to the two present groups; fxEnded later points currView_
    // at a new one.
    Handle<DisplayObject> current = currView_;
    Handle<DisplayObject> incoming = nextView_;
    // Every effect but the fade and the plain swap shows the incoming scene as it moves in.
    nextView_->visible = effect != Effect::Fade && effect != Effect::None;
    if (const auto slide = slides.find(effect); slide != slides.end()) {
        nextView_->setPosition(slide->second.incomingFrom.x, slide->second.incomingFrom.y);
        if (const auto to = slide->second.outgoingTo)
            transitions_.to(current, {.time = fxTime_, .x = to->x, .y = to->y});
        // Both moves last equally long, and the closing callback hangs on one of them so that
        // fxEnded runs once.
        transitions_.to(incoming, {.time = fxTime_, .x = 0, .y = 0, .onComplete = end});
        return;
    }
    switch (effect) {
    case Effect::Fade:
        startFade(
            colour, fxTime_,
            [this] {
                // The incoming view was waiting hidden at x = 960, so both position and visibility
                // have to be exchanged here.
                currView_->x = W;
                currView_->visible = false;
                nextView_->x = 0;
                nextView_->visible = true;
            },
            end);
        return;
    case Effect::Crossfade:
        nextView_->setPosition(0, 0);
        nextView_->alpha = 0;
        transitions_.to(current, {.time = 2 * fxTime_, .alpha = 0});
        transitions_.to(incoming, {.time = 2 * fxTime_, .alpha = 1, .onComplete = end});
        return;
    // The incoming view lies above the outgoing one and fades in over it. At 200 ms the old scene
    // has left after 400 and the new one is opaque at 600, so the longer move carries the end.
    case Effect::PageFlipLeft:
    case Effect::PageFlipRight:
        nextView_->setPosition(0, 0);
        nextView_->alpha = 0;
        transitions_.to(current, {.time = 2 * fxTime_, .x = effect == Effect::PageFlipLeft ? -W : W});
        transitions_.to(incoming, {.time = 3 * fxTime_, .alpha = 1, .onComplete = end});
        return;
    case Effect::Flip:
        // Scaling works from the left edge, so a view narrows towards the middle only if x moves
        // to 480 as well. At 0.001 it is 960 * 0.001 = 0.96 wide, a sliver at the centre.
        nextView_->setPosition(W / 2, 0);
        nextView_->xScale = 0.001f;
        transitions_.to(current, {.time = fxTime_, .x = W / 2, .xScale = 0.001f});
        transitions_.to(incoming,
                        {.time = fxTime_, .delay = fxTime_, .x = 0, .xScale = 1, .onComplete = end});
        return;
    case Effect::DownFlip: {
        // Both scenes shrink to 70% about the screen's centre, turn edge-on, and the new one turns back.
        const Point shrunk{W * 0.15f, H * 0.15f};
        nextView_->setPosition(W / 2, shrunk.y);
        nextView_->xScale = 0.001f;
        nextView_->yScale = 0.7f;
        transitions_.to(current,
                        {.time = fxTime_, .x = shrunk.x, .y = shrunk.y, .xScale = 0.7f, .yScale = 0.7f});
        transitions_.to(current, {.time = fxTime_, .delay = fxTime_, .x = W / 2, .xScale = 0.001f});
        // Four steps follow one another; at 200 ms they begin at 0, 200, 400 and 600, and the
        // change ends at 800. The incoming view already has its shrunken height and y, so this
        // step touches just the width and x.
        transitions_.to(incoming, {.time = fxTime_, .delay = 2 * fxTime_, .x = shrunk.x, .xScale = 0.7f});
        transitions_.to(incoming, {.time = fxTime_,
                                   .delay = 3 * fxTime_,
                                   .x = 0,
                                   .y = 0,
                                   .xScale = 1,
                                   .yScale = 1,
                                   .onComplete = end});
        return;
    }
    default:
        // None shows nothing of its own. The exchange waits for a timer, so the outgoing scene is
        // not destroyed inside the very call that asked for the change.
        timers_.after(safeDelay_, end);
        return;
    }
}

} // namespace velmora
