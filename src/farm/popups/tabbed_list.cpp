/*
 * Builds a popup with a column of tabs and, beside it, a scrolling list whose content comes from
 * the caller's fill function. A tap on a tab goes through show() to refresh(), which replaces the
 * old scroll view, has the new one filled and then sizes it to its content. shown_ is the chosen
 * tab and listed_ the tab the present list was made for; comparing them decides whether the scroll
 * position carries over.
 */
#include "farm/popups/tabbed_list.hpp"

namespace velmora::farm {

TabbedList::TabbedList(Engine& engine, const TabbedListLook& look, std::span<const ShelfTab> tabs, Fill fill,
                       std::function<void()> onClose)
    : engine_(engine), look_(look), fill_(std::move(fill)), frame_(engine, look.coverAlpha)
{
    frame_.addPicture(look.background, look.backgroundAt);
    auto close = frame_.addCloseButton(std::move(onClose));
    close->setPosition(look.closeAt.x, look.closeAt.y);
    // The marker does not exist yet, so show() leaves it alone and it takes its place from shown_
    // further down.
    if (!tabs.empty())
        show(tabs.front());

    auto column = frame_.group()->add<ScrollView>(
        engine, ScrollOptions{.width = 190, .height = look.height, .horizontal = false});
    column->setPosition(look.tabsLeft + 95, look.top + look.height / 2);
    column_ = column;
    // A warm glow behind the tab whose list is on show, so the player sees which shelf they are looking at.
    marker_ = column->content().add<RoundedRect>(182, 92, 24);
    marker_->fill = Color{1, 0.78f, 0.2f, 0.7f};
    marker_->setPosition(90, shown_ ? shown_->y : 0);
    marker_->visible = shown_ != nullptr;
    for (const ShelfTab& tab : tabs) {
        auto picture = column->content().add<Image>(std::string{tab.picture});
        picture->setPosition(90, tab.y);
        // The tap handler and shown_ keep pointers into the caller's tabs, so those must outlive
        // this list.
        const ShelfTab* chosen = &tab;
        picture->onTap([this, chosen](const TapEvent&) {
            show(*chosen);
            return true;
        });
    }
    frame_.place();
}

void TabbedList::show(const ShelfTab& tab)
{
    if (shown_ == &tab)
        return;
    shown_ = &tab;
    if (marker_)
        marker_->y = tab.y;
    refresh();
}

void TabbedList::refresh()
{
    if (!isOpen() || !shown_)
        return;
    Point scrolled{};
    if (list_) {
        stop(list_);
        // A purchase far down a shelf leaves the player where they were, not at its top.
        if (listed_ == shown_)
            scrolled = list_->scrollPosition();
        list_->removeSelf();
    }
    list_ = frame_.group()->add<ScrollView>(
        engine_, ScrollOptions{.width = look_.listWidth, .height = look_.height, .horizontal = false});
    list_->setPosition(look_.listLeft + look_.listWidth / 2, look_.top + look_.height / 2);
    fill_(*shown_, list_->content());
    listed_ = shown_;
    const Box box = list_->content().contentBox();
    // The list is at least as tall as its window. With a height of 310, content ending at 500
    // gives 520, and content ending at 200 gives 310.
    list_->setScrollSize(look_.listWidth, std::max(box.bottom + listSpace, look_.height));
    list_->scrollTo(scrolled);
}

Handle<Image> TabbedList::addItem(Group& list, const ShelfTab& tab, const std::string& row, Point at)
{
    list.add<Image>("assets/store1/" + std::string{tab.itemBackground} + ".png")->setPosition(at.x, at.y);
    auto icon = list.add<Image>("assets/icons/" + row + "-icon.png");
    icon->setPosition(at.x, at.y);
    return icon;
}

void TabbedList::stop(Handle<ScrollView>& view)
{
    // Scrolling to the place it is already at ends the glide without moving the list.
    if (view)
        view->scrollTo(view->scrollPosition());
}

void TabbedList::close()
{
    stop(list_);
    stop(column_);
    frame_.close();
}

} // namespace velmora::farm
