/*
 * Builds, slides and removes a panel whose behaviour is chosen by the fields of its PanelKind.
 * createScreen fills a fresh group, while an OK press and moveGroup1 both end in closeLater, whose
 * timer calls destroy. localGroup_ doubles as the sign that a panel is open, so closing has to
 * reset it.
 */
#include "extras/info_panel.hpp"

#include "shell/game.hpp"

namespace velmora::extras {

namespace {

constexpr Point middle{ScreenMetrics::pixelWidth / 2, ScreenMetrics::pixelHeight / 2};

} // namespace

// Only a reference to the kind is kept, so the PanelKind passed in must outlive the panel.
InfoPanel::InfoPanel(Game& game, const PanelKind& kind)
    : game_(game), kind_(kind), buttonSound_("audio/Sfx_Button02" + game.constants().soundExtension),
      timers_(game.engine().scheduler()), transitions_(game.engine().transitionRunner())
{}

InfoPanel::~InfoPanel()
{
    destroy();
}

void InfoPanel::createScreen(const std::string& element)
{
    // A second panel over the first would leave the first one's cover behind, taking every touch.
    if (isCreated()) {
        if (!kind_.replacesOpenPanel)
            return;
        // This also clears the OK callback unless the kind has keepsCallBack. A kind that replaces
        // its open panel without keeping the callback would lose one set just before this call.
        destroy();
    }
    localGroup_ = game_.engine().stage().add<Group>();
    Group& group = *localGroup_;
    // Nothing else sets this back to false, so after one OK press the button stays without effect
    // until the next opening.
    closing_ = false;

    bg_ = group.add<Rect>(ScreenMetrics::pixelWidth, ScreenMetrics::pixelHeight);
    bg_->setPosition(middle.x, middle.y);
    bg_->setFillColor(0, 0, 0, 0.01f);
    bg_->onTouch([](const TouchEvent&) { return true; });
    bg_->onTap([](const TapEvent&) { return true; });

    game_.utility().uiImage(group, std::string{kind_.panel})->setPosition(middle.x, middle.y);
    if (kind_.title) {
        auto title = group.add<Text>(
            std::string{*kind_.title},
            TextStyle{.font = "LoulousScribble", .size = 30, .align = TextStyle::Align::Centre});
        title->setPosition(480, 50);
        title->color = colors::black;
    }
    if (kind_.showsElement)
        game_.utility()
            .uiImage(group, "ingamehelp/" + element + "Help")
            ->setPosition(middle.x, ScreenMetrics::pixelHeight / 2.23f);
    if (kind_.okButton)
        addOkButton();
    // The group is put at its hiding place before the slide starts. For the help panel that is
    // -540 / 1.1, about -491, from where it moves to shownAt, -27.
    if (kind_.slidesIn && kind_.yTo) {
        group.y = *kind_.yTo;
        slideTo(shownAt);
    }
}

void InfoPanel::addOkButton()
{
    okBtn_ = game_.ui().newButton(*localGroup_,
                                  ButtonOptions{.image = "ui/menu/settings/okBtn.png",
                                                .over = "ui/menu/settings/okBtnHover.png",
                                                .emboss = true,
                                                .onRelease = [this](const TouchEvent&) { okPressed(); },
                                                .x = middle.x,
                                                .y = ScreenMetrics::pixelHeight / 1.3f});
}

void InfoPanel::okPressed()
{
    // One press closes the panel; a second one while it goes does nothing more.
    if (closing_)
        return;
    closing_ = true;
    // The timer gets its own copy, because destroy may clear the member, or a caller may replace
    // it, before the delay is over. With the in-game help the panel closes after 33 and the
    // callback follows at 100.
    if (okBtnCallBack_)
        timers_.after(kind_.okCallbackDelay, [callback = okBtnCallBack_] { callback(); });
    game_.utility().playSfx(buttonSound_);
    if (kind_.slidesOutOnOk) {
        moveGroup1();
        return;
    }
    closeLater(kind_.closeDelay);
}

void InfoPanel::closeLater(Millis delay)
{
    // Only the panel that asked is closed, never one opened in its place meanwhile.
    timers_.after(delay, [this, asked = localGroup_] {
        if (localGroup_ == asked)
            destroy();
    });
}

void InfoPanel::moveGroup(std::optional<float> y)
{
    if (kind_.moveCloses) {
        moveGroup1();
        return;
    }
    // With neither a height given nor a hiding place in the kind, slideTo gets an empty value and
    // does nothing.
    slideTo(y ? y : kind_.yTo);
}

void InfoPanel::moveGroup1()
{
    if (!localGroup_)
        return;
    // A kind without yTo, such as aboutUs, does not slide here but is still closed after
    // setTimer_. Slide and closing share that time, so the panel is not removed halfway.
    slideTo(kind_.yTo);
    closeLater(setTimer_);
}

void InfoPanel::slideTo(std::optional<float> y)
{
    if (localGroup_ && y)
        transitions_.to(localGroup_, Tween{.time = setTimer_, .easing = Easing::OutQuad, .y = *y});
}

void InfoPanel::destroy()
{
    // The early return allows repeated calls, for instance from the destructor after a timed
    // close. It also leaves alone a callback that was set before the panel opened.
    if (!isCreated())
        return;
    localGroup_->removeSelf();
    localGroup_.reset();
    bg_.reset();
    okBtn_.reset();
    if (!kind_.keepsCallBack)
        okBtnCallBack_ = nullptr;
}

} // namespace velmora::extras
