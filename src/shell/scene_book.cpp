/*
 * Runs the scene manager's popup and its book of pages. The book holds up to three built pages:
 * the current one in the middle view and its neighbours one screen width to either side. Turning
 * to a neighbour slides all three views, and when the slide ends showBookPage drops the old pages
 * and builds the new set around the new current page. Page numbers start at 1.
 */
#include "shell/game.hpp"
#include "shell/scene_manager.hpp"

#include <utility>

namespace velmora {

namespace {
constexpr float W = ScreenMetrics::pixelWidth;
} // namespace

bool SceneManager::openPopUp(std::string_view name, std::function<void()> onClose, std::any params)
{
    if (name == currScene_ || name == nextScene_ || name == noScene)
        return false;
    if (popup_)
        return showError("Could not load more then 1 popup.");
    const std::string popupName(name);
    // A popup is laid out in the box of the scene beneath it, so the screen keeps its shape here.
    freshView(popupView_, {0, 0});
    restackViews();
    Handle<Group> group;
    popup_ = build(popupName, *popupView_, std::move(params), group);
    // The popup's name, group and close callback are recorded after a successful build, so a
    // failed one leaves popup_ empty and the protection as it was.
    if (!popup_)
        return false;
    popupGroup_ = group;
    popupScene_ = popupName;
    protection_->visible = true;
    onPopupClose_ = std::move(onClose);
    return true;
}

void SceneManager::closePopUp()
{
    freshView(popupView_, {0, 0});
    restackViews();
    popup_.reset();
    popupGroup_.reset();
    popupScene_ = std::string(noScene);
    // A scene change may still be running beneath the popup, and then the protection has to stay
    // up.
    protection_->visible = changing_;
    // The callback leaves the member before it runs, so it can open another popup whose own
    // callback is not wiped afterwards.
    if (auto onClose = std::exchange(onPopupClose_, nullptr))
        onClose();
}

void SceneManager::turnToBook()
{
    book_ = true;
}

void SceneManager::turnToScenes()
{
    // The page shown stays as the current scene; its neighbours go.
    book_ = false;
    bookPages_.clear();
    bookPage_ = 0;
    prev_.reset();
    next_.reset();
    freshView(prevView_, {-W, 0});
    freshView(nextView_, {W, 0});
    restackViews();
    prevGroup_.reset();
    nextGroup_.reset();
    // openPopUp refuses the name held in nextScene_, so a former neighbour could not be opened as
    // a popup if its name stayed here.
    prevScene_ = nextScene_ = std::string(noScene);
    // A change asked for while the book was open set the busy flag and did nothing more.
    changing_ = false;
}

void SceneManager::newBookPages(std::vector<std::string> pages, bool fade)
{
    bookPages_ = std::move(pages);
    // An empty list leaves the views untouched, and getCurrBookPage then answers with an empty
    // name.
    if (bookPages_.empty())
        return;
    goToPage(1, fade);
}

const std::string& SceneManager::getCurrBookPage() const
{
    // Static, because the function returns a reference that must outlive the call.
    static const std::string none;
    if (bookPage_ < 1 || bookPage_ > getBookPageCount())
        return none;
    return bookPages_[bookPage_ - 1];
}

void SceneManager::changeBookPage(int page)
{
    if (page < 1 || page > getBookPageCount() || page == bookPage_)
        return;
    // From page 3, page 4 slides in from the right and page 2 from the left. Other pages have no
    // built view to slide in, so they go through goToPage.
    if (page == bookPage_ + 1)
        slideBook(-W, [this, page] { showBookPage(page, {}); });
    else if (page == bookPage_ - 1)
        slideBook(W, [this, page] { showBookPage(page, {}); });
    else
        goToPage(page);
}

void SceneManager::goToPage(int page, bool fade, std::any params)
{
    if (page < 1 || page > getBookPageCount())
        return;
    if (!fade) {
        showBookPage(page, std::move(params));
        return;
    }
    startFade(colors::black, fxTime_, [this, page, params] { showBookPage(page, params); }, {});
}

void SceneManager::showBookPage(int page, std::any params)
{
    bookPage_ = page;
    current_.reset();
    prev_.reset();
    next_.reset();
    freshView(currView_, {0, 0});
    freshView(prevView_, {-W, 0});
    freshView(nextView_, {W, 0});
    restackViews();
    // The pages are built anew, for the window as it is now.
    game_.layOutForWindow();
    // Builds one page into its view. A number outside the book leaves the role at noScene and the
    // scene empty, so page 1 has no left neighbour.
    const auto place = [this](int number, Handle<Group>& view, std::unique_ptr<Scene>& scene,
                              Handle<Group>& group, std::string& role, std::any with) {
        role = std::string(noScene);
        group.reset();
        if (number < 1 || number > getBookPageCount())
            return;
        role = bookPages_[number - 1];
        scene = build(role, *view, std::move(with), group);
    };
    place(page, currView_, current_, currGroup_, currScene_, std::move(params));
    place(page - 1, prevView_, prev_, prevGroup_, prevScene_, {});
    place(page + 1, nextView_, next_, nextGroup_, nextScene_, {});
    loadedModule_ = currScene_;
    loaded_ = current_.get();
    // The neighbours are built by now too, but just the middle page is told to start. It may be
    // empty if its build failed.
    if (current_)
        current_->startPage();
}

void SceneManager::slideBook(float by, std::function<void()> done)
{
    const auto slide = [this](Handle<Group> view, float to, std::function<void()> then) {
        transitions_.to(Handle<DisplayObject>(view),
                        {.time = fxTime_, .easing = Easing::OutQuad, .x = to, .onComplete = std::move(then)});
    };
    // If W were 320, a slide by -320 would end with the views at -640, 0 and -320, the right-hand
    // page filling the screen. The done callback hangs on the current view alone, so it runs once
    // per slide.
    slide(prevView_, -W + by, {});
    slide(nextView_, W + by, {});
    slide(currView_, by, std::move(done));
}

void SceneManager::dragBook(const TouchEvent& event)
{
    // Measured from where the touch began, so each move sets the views outright and nothing adds
    // up between events.
    const float moved = event.position.x - event.start.x;
    switch (event.phase) {
    case Phase::Began:
        engine_.input().setFocus(event.target, event.id);
        return;
    case Phase::Moved:
        prevView_->x = -W + moved;
        currView_->x = moved;
        nextView_->x = W + moved;
        return;
    case Phase::Ended:
    case Phase::Cancelled:
        // Cancelled settles like Ended, so the pages are not left halfway. If W were 320, a turn
        // would need more than 64 of movement; a drag beyond the first or last page slides back.
        engine_.input().setFocus(nullptr, event.id);
        // Beyond a fifth of the screen the page turns; short of it the pages fall back.
        if (moved < -W / 5 && bookPage_ < getBookPageCount())
            slideBook(-W, [this] { showBookPage(bookPage_ + 1, {}); });
        else if (moved > W / 5 && bookPage_ > 1)
            slideBook(W, [this] { showBookPage(bookPage_ - 1, {}); });
        else
            slideBook(0, {});
        return;
    }
}

} // namespace velmora
