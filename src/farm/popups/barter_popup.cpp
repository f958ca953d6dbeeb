/*
 * Shows a villager's request and settles it. Yes checks the goods held, works out the payout, and
 * hands the store changes and points to FarmContext::act as one action; the villager's side hears
 * of it through Trade::answered only if that was saved. No reports at once, and Wait closes
 * without an answer. Each closing button passes FieldPopups::act first, which lets a single press
 * through.
 */
#include "farm/popups/barter_popup.hpp"

#include "engine/image.hpp"
#include "engine/shapes.hpp"
#include "farm/produce/animal_kinds.hpp"
#include "shell/game.hpp"

#include <algorithm>
#include <fmt/format.h>

namespace velmora::farm {

namespace {
constexpr Millis closingDelay{33};
constexpr float popupScale = 0.8f;
// The frame is scaled and then shifted, so a point x in it lands at 100 + 0.8x: the centre 480
// comes to 484 on the screen. coverReaching() relies on the same two constants.
constexpr Point popupAt{100, 50};
constexpr float coverScale = 1.5f;

/// The cover's scale along one axis: half again the screen, or more when a tall or wide window shows
/// margins beyond it, so that the dimming reaches every edge of the window.
float coverReaching(float low, float high, float placedAt, float centre, float length)
{
    // The cover must reach the farther edge from its centre, measured in the frame's own units.
    // For a window from -200 to 1160 the centre is at 484, the farther edge 684 away, or 855
    // unscaled; 2 * 855 / 960 gives about 1.78. For 0 to 960 the need is about 1.26, so 1.5
    // stands.
    const float centreOnScreen = placedAt + popupScale * centre;
    const float halfNeeded = std::max(centreOnScreen - low, high - centreOnScreen) / popupScale;
    return std::max(coverScale, 2 * halfNeeded / length);
}
} // namespace

int BarterPopup::payout(const BarterRequest& request, const std::function<int(std::string_view)>& valueOf)
{
    // Summed in long long and capped at INT_MAX. Three units worth 20 and two worth 50 pay 160.
    long long points = 0;
    for (const auto& item : request.asked())
        points += static_cast<long long>(item.count) * valueOf(item.row);
    return static_cast<int>(std::min<long long>(points, INT_MAX));
}

BarterPopup::BarterPopup(FieldPopups& popups, Group& frame, FarmContext& farm, int request, Trade trade)
    : popups_(popups), farm_(farm), request_(BarterRequests::request(request)), trade_(std::move(trade))
{
    auto cover = frame.add<Rect>(960, 540);
    cover->setPosition(480, 270);
    const Box screen = farm.game().engine().display().screen();
    cover->xScale = coverReaching(screen.left, screen.right, popupAt.x, 480, 960);
    cover->yScale = coverReaching(screen.top, screen.bottom, popupAt.y, 270, 540);
    cover->setFillColor(0, 0, 0, 0.5f);
    // Does nothing but report the touch as handled, so that the farm under the cover is left
    // alone.
    cover->onTouch([](const TouchEvent&) { return true; });
    cover->onTap([](const TapEvent&) { return true; });
    frame.add<Image>("assets/popup/velmora.png")->setPosition(480, 270);
    frame.add<Image>(fmt::format("assets/popup/tribalpopup{}.png", request))->setPosition(480, 280);
    auto button = [&](const char* picture, float x, std::function<void()> action) {
        auto image = frame.add<Image>(picture);
        image->setPosition(x, 500);
        image->setScale(0.7f);
        image->onTouch([](const TouchEvent&) { return true; });
        image->onTap([action = std::move(action)](const TapEvent&) {
            action();
            return true;
        });
    };
    button("assets/buttons/yesBtn.png", 320, [this] { yes(); });
    button("assets/buttons/noBtn.png", 480, [this] {
        if (popups_.act(closingDelay) && trade_.answered)
            trade_.answered(Answer::No, 0);
    });
    // Wait calls no callback, so the villager's side learns of no answer.
    button("assets/buttons/waitBtn.png", 640, [this] { popups_.act(closingDelay); });
    frame.setScale(popupScale);
    frame.setPosition(popupAt.x, popupAt.y);
}

int BarterPopup::held(const BarterItem& item) const
{
    // Horses are counted from the number of fed ones given when the popup opened, not from the
    // store.
    return item.row == horseRow ? trade_.fedHorses : farm_.store().count(item.row);
}

void BarterPopup::yes()
{
    const bool met = std::ranges::all_of(request_.asked(),
                                         [this](const BarterItem& item) { return held(item) >= item.count; });
    const int horses = request_.horses();
    // A refused Yes returns before act(), so the popup stays open and the player can still choose
    // another button.
    if (!met) {
        if (horses > 0 && trade_.unfedHorse)
            farm_.alert("Please tap the horse in stud farm to feed it with hay and make it ready for sale.");
        else if (horses > 0 && trade_.fedHorses == 0)
            farm_.alert("Please tap on the stud farm and place the horse to sell it.");
        else
            farm_.alert("Don't have sufficient items in store");
        return;
    }
    // The answer counts once, however quickly Yes is pressed again.
    if (!popups_.act(closingDelay))
        return;
    // The values are looked up before the action starts, since act() needs the total along with
    // the changes.
    const int points =
        payout(request_, [this](std::string_view row) { return farm_.game().db().fields().salePoints(row); });
    const bool saved = farm_.act(
        [&] {
            for (const auto& item : request_.asked())
                farm_.store().addToStore(item.row, -item.count);
            if (horses > 0 && trade_.recordHorseSale)
                trade_.recordHorseSale(horses);
        },
        points);
    // If the save fails the popup still closes, as act() has started its timer, but no answer is
    // given.
    if (saved && trade_.answered)
        trade_.answered(Answer::Yes, horses);
}

} // namespace velmora::farm
