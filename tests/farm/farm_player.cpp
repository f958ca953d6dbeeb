/*
 * Plays the farm through the screen alone: it looks for pictures and texts, then taps, drags and
 * waits. Each step first clears an alert, a window or a guide page, and only when there is none
 * does it work the fields or buy. What it needs to know is read anew from the display on each
 * move; just the seeds to buy, the plants left, the stopping level and the move count are carried
 * over. The two play methods repeat step until the wanted screen shows, the farm is left or the
 * moves run out.
 */
#include "farm_player.hpp"

#include "engine/text.hpp"
#include "farm/farm_scene.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <regex>
#include <string>
#include <utility>

namespace velmora::farm::test {

namespace {
constexpr std::string_view closeButton = "assets/store1/close-button.png";
constexpr std::string_view cornSeeds = "CORN SEEDS";
constexpr std::array<std::string_view, 5> plants{"ARROWPLANT", "SERPENTARROWPLANT", "WATERARROWPLANT",
                                                 "FIREARROWPLANT", "CARTPLANT"};

// Any level other than 1 gets the second level's picture.
std::string_view winText(int level)
{
    return level == 1 ? "assets/shabari/level1-winning-text.png" : "assets/shabari/level2-winning-text.png";
}

/// The points between a and b, a few to the unit, so that whatever is dragged passes over everything.
void along(std::vector<Point>& path, Point a, Point b)
{
    // One point for about every 8 units, and at least one, so that b is reached even when it lies
    // close to a. The start a is not added; callers put it in the path themselves.
    const int steps = std::max(1, static_cast<int>(std::hypot(b.x - a.x, b.y - a.y) / 8));
    for (int step = 1; step <= steps; ++step)
        path.push_back({a.x + (b.x - a.x) * step / steps, a.y + (b.y - a.y) * step / steps});
}

// Null for anything but a text. A picture's label is its file path, so a label alone does not tell
// words from pictures.
const Text* asText(const DisplayObject& object)
{
    return dynamic_cast<const Text*>(&object);
}
} // namespace

// Looks for a text of the form "120 / 5000" and takes its two numbers; without one the result is
// empty. The search is used only to walk over the shown objects, hence the constant false, and the
// last match counts.
std::optional<FarmPlayer::Meter> FarmPlayer::meter()
{
    static const std::regex shape(R"((\d+) / (\d+))");
    std::optional<Meter> found;
    game_.shown([&](const DisplayObject& object) {
        std::smatch parts;
        const std::string text = object.label();
        if (asText(object) && std::regex_match(text, parts, shape))
            found = Meter{std::stoi(parts[1]), std::stoi(parts[2])};
        return false;
    });
    return found;
}

std::optional<FarmPlayer::Fields> FarmPlayer::fields()
{
    const auto found =
        game_.shown([](const DisplayObject& object) { return object.label() == "assets/field.png"; });
    // The extremes below make sense only for a full set of four, so fewer or more count as no
    // fields.
    if (found.size() != 4)
        return std::nullopt;
    std::array<Point, 4> at{};
    std::ranges::transform(found, at.begin(),
                           [](const DisplayObject* field) { return field->screenBounds().centre(); });
    const auto byY = [](Point a, Point b) { return a.y < b.y; };
    const auto byX = [](Point a, Point b) { return a.x < b.x; };
    // Sorted by position and not by drawing order: smallest y is the top, largest x the right, and
    // so on. The tap and the drags rely on this order.
    return Fields{{*std::ranges::min_element(at, byY), *std::ranges::max_element(at, byX),
                   *std::ranges::max_element(at, byY), *std::ranges::min_element(at, byX)}};
}

// Pans at most four times and measures the fields again after each drag. If they are still off
// centre then, it returns them where they stand.
std::optional<FarmPlayer::Fields> FarmPlayer::fieldsInView()
{
    for (int tries = 0; tries < 4; ++tries) {
        const auto found = fields();
        if (!found)
            return std::nullopt;
        // The left and right fields give the middle's x, the top and bottom ones its y.
        const Point middle{(found->at[1].x + found->at[3].x) / 2, (found->at[0].y + found->at[2].y) / 2};
        const Point wanted{480, 300};
        if (std::abs(middle.x - wanted.x) < 120 && std::abs(middle.y - wanted.y) < 80)
            return found;
        // The map follows the finger; a press on land between the fields starts the pan.
        const Point from{std::clamp(middle.x, 160.0f, 800.0f), std::clamp(middle.y, 150.0f, 420.0f)};
        // With the middle at (700, 300) the drag runs 220 to the left, from 700 to 480. The start
        // is clamped to keep the press on the screen and away from its edges.
        std::vector<Point> path{from};
        along(path, from, from + (wanted - middle));
        game_.drag(path);
        game_.wait(300);
    }
    return fields();
}

// Handles one thing that lies over the farm and returns true if it did, which uses up the move.
// Alerts come first, then a window with a close button, then the guide.
bool FarmPlayer::guideOrPopup()
{
    if (game_.alert()) {
        game_.answerAlert(1);
        return true;
    }
    if (game_.tapOn(closeButton)) {
        game_.wait(500);
        return true;
    }
    // The guide's pages and the first level's win screen go on with a tap anywhere.
    const auto guide = game_.shown([](const DisplayObject& object) {
        // The second level's win picture is left out, so that no tap meant for the guide leads on
        // from it.
        return object.label().starts_with("assets/shabari/") && object.label() != winText(2);
    });
    if (!guide.empty()) {
        game_.tap({480, 270});
        game_.wait(700);
        return true;
    }
    return false;
}

// On the win screen of stopAt_ it returns true without counting or doing anything, so the screen
// stays until the caller acts.
bool FarmPlayer::step()
{
    if (game_.scene() != FarmScene::sceneName)
        return false;
    if (game_.showing(winText(stopAt_)))
        return true;
    ++moves_;
    if (!guideOrPopup())
        work();
    return true;
}

void FarmPlayer::work()
{
    // No meter or no fields means that the farm is not ready for work, so this move only waits.
    const auto shownMeter = meter();
    const auto shownFields = shownMeter ? fieldsInView() : std::nullopt;
    if (!shownFields) {
        game_.wait(1000);
        return;
    }
    if (seedsWanted_ > 0) {
        // exchange sets the wish to 0 before buying, so a purchase that fails is not tried on each
        // following move; the field is looked at first.
        buyInMarket("assets/store1/tabCrops.png", cornSeeds, std::exchange(seedsWanted_, 0));
        return;
    }
    if (buyWhatTheLevelNeeds(*shownMeter))
        return;
    // The top field speaks for all four, as they are sown and cut together. What the tap brings up
    // decides: a sickle for ripe corn, a seed icon for empty land, a meter for growing corn, and
    // none of these means seeds must be bought.
    game_.tap(shownFields->at[0]);
    game_.wait(100);
    if (game_.showing("assets/sickie.png")) {
        harvest(*shownFields);
        seedsWanted_ = 4;
    } else if (game_.showing("assets/icons/CORN SEEDS-icon.png")) {
        sow(*shownFields);
    } else if (game_.showing("assets/hud/commonMeter.png")) {
        game_.wait(5000);
    } else {
        seedsWanted_ = 8;
    }
}

// The sickle must be showing, which work has checked. One drag passes over the four fields in
// turn, without letting go between them.
void FarmPlayer::harvest(const Fields& fields)
{
    const Point from = game_.frontmost("assets/sickie.png")->screenBounds().centre();
    std::vector<Point> path{from};
    Point last = from;
    for (const Point field : fields.at) {
        along(path, last, field);
        last = field;
    }
    game_.drag(path);
    game_.wait(1500);
}

void FarmPlayer::sow(const Fields& fields)
{
    const Point from = game_.frontmost("assets/icons/CORN SEEDS-icon.png")->screenBounds().centre();
    std::vector<Point> path{from};
    Point last = from;
    for (const Point field : fields.at) {
        along(path, last, field);
        last = field;
    }
    game_.drag(path);
    // Corn is ripe a minute after it is sown.
    game_.wait(60'500);
}

// Returns with nothing bought if the market button cannot be tapped. Otherwise the market is
// closed again at the end, whether or not the row was found.
void FarmPlayer::buyInMarket(std::string_view tab, std::string_view row, int quantity)
{
    if (!game_.tapOn("assets/buttons/marketBtn.png"))
        return;
    game_.wait(500);
    game_.scrollAndTap([tab](const DisplayObject& object) { return object.label() == tab; });
    game_.wait(100);
    // A line's buttons stand 45 above its name.
    float lineY = 0;
    // The search also stores the height of the row's buttons: lineY is set when the name is found,
    // and atLine reads it by reference afterwards.
    const bool onSale = !game_
                             .shown([&](const DisplayObject& object) {
                                 if (!asText(object) || object.label() != row)
                                     return false;
                                 lineY = object.y - 45;
                                 return true;
                             })
                             .empty();
    const auto atLine = [&lineY](std::string_view picture) {
        return [picture, &lineY](const DisplayObject& object) {
            return object.label() == picture && std::abs(object.y - lineY) < 1;
        };
    };
    if (onSale) {
        // Starts at 1 because the line already stands at one piece: 4 seeds take three taps on
        // plus.
        for (int more = 1; more < quantity; ++more)
            game_.scrollAndTap(atLine("assets/buttons/plusBtn.png"));
        game_.scrollAndTap(atLine("assets/buttons/buyBtn.png"));
        game_.wait(100);
        game_.tapOn("assets/buttons/okBtn.png");
        game_.wait(300);
    }
    // Alerts are answered before the close button is tapped, since they lie over the market.
    while (game_.alert())
        game_.answerAlert(1);
    game_.tapOn(closeButton);
    game_.wait(300);
}

// Returns true when it went to buy something, which uses up the move. The target tells the level:
// up to 5000 one pottery plant is wanted, above that the five plants.
bool FarmPlayer::buyWhatTheLevelNeeds(const Meter& meter)
{
    constexpr int spare = 150; // for the seeds of the next sowing
    if (meter.target <= 5000) {
        // Needs 1000 + 150 = 1150 points, so that buying the plant still leaves enough for seeds.
        if (meter.points >= 1000 + spare && game_.showing("assets/others/POTTERYPLANTfalse.png")) {
            buyInMarket("assets/store1/tabOthers.png", "POTTERYPLANT", 1);
            return true;
        }
        return false;
    }
    // Once the shelf has shown none of the plants, plantsLeft_ saves opening the market on later
    // moves.
    if (!plantsLeft_ || meter.points < 2000 + spare)
        return false;
    // The plants still for sale, with their prices, as the market's Others shelf lists them.
    if (!game_.tapOn("assets/buttons/marketBtn.png"))
        return false;
    game_.wait(500);
    game_.scrollAndTap(
        [](const DisplayObject& object) { return object.label() == "assets/store1/tabOthers.png"; });
    game_.wait(100);
    std::optional<std::string_view> wanted;
    bool anyLeft = false;
    for (const std::string_view plant : plants) {
        const auto name = game_.shown(
            [plant](const DisplayObject& object) { return asText(object) && object.label() == plant; });
        if (name.empty())
            continue;
        anyLeft = true;
        // A price is found by its place: a text in the same group, 10 below the name.
        const float priceY = name.front()->y + 10;
        const Group* list = name.front()->parent();
        const auto price = game_.shown([&](const DisplayObject& object) {
            return asText(object) && object.parent() == list && std::abs(object.y - priceY) < 1;
        });
        // Takes the first plant in the list's order that can be paid with the spare left over; one
        // at 2000 needs 2150 points. The loop goes on after that only to learn what is still for
        // sale.
        if (!wanted && !price.empty() && std::stoi(price.front()->label()) + spare <= meter.points)
            wanted = plant;
    }
    plantsLeft_ = anyLeft;
    game_.tapOn(closeButton);
    game_.wait(300);
    if (!wanted)
        return false;
    // The market was closed above because buyInMarket starts from the market button.
    buyInMarket("assets/store1/tabOthers.png", *wanted, 1);
    return true;
}

// Looks for the win screen before each step and once more after the last one, so a win on the
// final move counts.
bool FarmPlayer::playToWinScreen(int level, int moves)
{
    stopAt_ = level;
    for (int move = 0; move < moves; ++move) {
        if (game_.showing(winText(level)))
            return true;
        if (!step())
            return false;
    }
    return game_.showing(winText(level));
}

bool FarmPlayer::playIntoSecondLevel(int moves)
{
    // Stopping at 2 lets step tap the first level's win screen away.
    stopAt_ = 2;
    for (int move = 0; move < moves; ++move) {
        const auto shown = meter();
        // The new target alone is not enough: the guide's pictures must be gone too, so that the
        // farm is free to play.
        if (shown && shown->target > 5000 && !game_.showing(winText(1)) &&
            game_
                .shown(
                    [](const DisplayObject& object) { return object.label().starts_with("assets/shabari/"); })
                .empty())
            return true;
        if (!step())
            return false;
    }
    return false;
}

// Call it with that win screen showing, where step leaves it; the tap lands on the middle of the
// screen whatever is there.
void FarmPlayer::leaveSecondWinScreen()
{
    game_.tap({480, 270});
    game_.wait(1000);
}

} // namespace velmora::farm::test
