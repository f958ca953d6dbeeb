/*
 * Decides which guide popup may open, saves that it has been seen and then shows it. open_ holds
 * the one visible page, and its buttons come back here through the callbacks made by closer(). For
 * the one-time helps, the opening guide, the win screens and the start helps, the order is fixed:
 * check for an open popup, save, then build the page. A request dropped because of an open popup
 * therefore changes nothing in the saved game, and a failed save opens no page.
 */
#include "guide/shabari_screen.hpp"

#include "guide/battle_start_help.hpp"
#include "guide/guide_pictures.hpp"
#include "guide/level_win_screen.hpp"
#include "guide/opening_guide.hpp"
#include "shell/game.hpp"

#include <fmt/format.h>
#include <string>

namespace velmora {

namespace {

constexpr std::string_view openingTopic = "SHABARI";
constexpr std::string_view goalsTopic = "LEVEL1GOAL";
constexpr std::string_view potteryTopic = "POTTERYPLANT";
constexpr std::string_view pauseTipPicture = "assets/level3/level3helpmessage.png";

} // namespace

ShabariScreen::ShabariScreen(Game& game)
    : game_(game), timers_(game.engine().scheduler()), transitions_(game.engine().transitionRunner())
{}

ShabariScreen::~ShabariScreen() = default;

bool ShabariScreen::checkCanShowHelp(std::string_view topic) const
{
    return game_.db().helpTopics().shown(topic);
}

void ShabariScreen::createHelpScreen(std::string_view topic, Test test)
{
    // Test::Bypass skips only this question: the topic is still saved below, and an open popup
    // still blocks the request.
    if (test == Test::Check && checkCanShowHelp(topic))
        return;
    if (open_)
        return;
    if (!markShown(topic))
        return;

    auto page = std::make_unique<GuidePage>(game_, 0.01f, closer());
    PopupFrame& frame = page->frame();
    const TopicPicture* picture = topicPicture(topic);
    // A topic with replacesGuide set shows its own picture alone. Any other topic gets the sad
    // guide, with the topic's picture added after it if there is one.
    if (picture && picture->replacesGuide) {
        frame.addPicture(std::string{picture->path});
    } else {
        frame.addPicture(std::string{guidePictures::sad});
        if (picture)
            frame.addPicture(std::string{picture->path});
    }
    frame.addCloseButton(closer());
    frame.place();
    open(std::move(page));
}

void ShabariScreen::createScreen(const FarmButtons& buttons)
{
    if (checkCanShowHelp(openingTopic)) {
        // One interstitial per visit to the menu, and only once the player has met the guide.
        auto& settings = game_.db().settings();
        // The ad is shown only when setAdsDue(false) reports success, so a flag that could not be
        // cleared does not lead to an ad.
        if (settings.adsDue() && settings.setAdsDue(false))
            game_.adManager().showFullScreenAds();
        return;
    }
    if (open_)
        return;
    if (!markShown(openingTopic))
        return;
    // Two topics are saved at different times: the opening topic above, before the guide exists,
    // and the goals topic only when the guide calls this function.
    open(std::make_unique<OpeningGuide>(game_, buttons, closer(), [this] { return markShown(goalsTopic); }));
}

void ShabariScreen::createLevelWinningScreen(int level, std::function<void()> sceneTeardown)
{
    if (level != 1 && level != 2)
        return;
    const std::string topic = fmt::format("LEVEL{}WIN", level);
    // Level 1 is held back when LEVEL1WIN is already recorded but the pottery topic is not. A
    // first win passes, since LEVEL1WIN is still unrecorded, and level 2 never meets this
    // condition.
    if (level == 1 && checkCanShowHelp(topic) && !checkCanShowHelp(potteryTopic)) {
        game_.engine().alerts().show(
            {"Velmora", "UNLOCK PotteryPlant Atleast once to clear the level 1", {"OK"}});
        return;
    }
    if (open_)
        return;
    if (!LevelWinScreen::saveWin(game_, level))
        return;

    // farm_ is copied to a local first, so the calls after destroy() do not read it through this
    // object again.
    auto goOn = [this] {
        FarmGuide* farm = farm_;
        destroy();
        if (farm) {
            farm->callRamaLaxman();
            farm->closeAllPopups();
        }
    };
    open(std::make_unique<LevelWinScreen>(game_, level, closer(), std::move(goOn), std::move(sceneTeardown)));
}

void ShabariScreen::createStartHelp(int level, std::function<void()> start)
{
    if (open_)
        return;
    const BattleStartPages* pages = BattleStartHelp::pagesOf(level);
    if (!pages)
        return;
    if (!markShown(pages->topic)) {
        // The help cannot be kept from showing again, but the battle must not wait for it.
        if (start)
            start();
        return;
    }
    auto closeThenStart = [this, start = std::move(start)] {
        // The local copy keeps the callback alive while it runs, even if starting the battle tears
        // down this screen and the page that holds the lambda.
        auto startNow = start;
        destroy();
        if (startNow)
            startNow();
    };
    open(std::make_unique<BattleStartHelp>(game_, *pages, closer(), std::move(closeThenStart)));
}

void ShabariScreen::createLevel3HelpScreen1(std::optional<int> level)
{
    // Each press of the pause popup's help button opens a tip, with no test and nothing saved;
    // an open popup of this instance gives way to it.
    destroy();
    auto page = std::make_unique<GuidePage>(game_, 0.1f, closer());
    PopupFrame& frame = page->frame();
    // An empty level compares unequal to 4, so it takes the else branch, as does any other number.
    if (level == 4) {
        frame.addPicture(std::string{guidePictures::happy});
        frame.addPicture(std::string{battleTip});
    } else {
        frame.addPicture(std::string{pauseTipPicture});
    }
    frame.addCloseButton(closer());
    frame.place();
    open(std::move(page));
}

void ShabariScreen::destroy()
{
    if (!open_)
        return;
    // The page is closed first and then parked in closed_, not deleted, because this call often
    // comes from a callback the page itself owns. open_ is null from here on, so a new popup can
    // open at once.
    open_->close();
    closed_.push_back(std::move(open_));
    okBtnCallBack_ = nullptr;
    timers_.after(Millis{0}, [this] { closed_.clear(); });
}

void ShabariScreen::moveGroup(std::optional<float> y)
{
    if (!open_ || !open_->frame().group())
        return;
    transitions_.to(Handle<DisplayObject>(open_->frame().group()),
                    Tween{.time = setTimer_, .easing = Easing::OutQuad, .y = y.value_or(yTo_)});
}

void ShabariScreen::moveGroup1()
{
    // The move and the delayed close both use setTimer_, which makes the page close as its slide
    // ends.
    moveGroup(yTo_);
    timers_.after(setTimer_, [this] { destroy(); });
}

bool ShabariScreen::markShown(std::string_view topic)
{
    return game_.act([&] { game_.db().helpTopics().markShown(topic); });
}

void ShabariScreen::open(std::unique_ptr<GuidePage> page)
{
    // Callers make sure open_ is empty first. Assigning over a live page would delete it on the
    // spot, without close() and without the wait in closed_.
    open_ = std::move(page);
}

std::function<void()> ShabariScreen::closer()
{
    return [this] { destroy(); };
}

} // namespace velmora
