/*
 * Stacks rows downwards in a scroll view, each a group placed at the running bottom edge, which
 * also sets the scroll height. A row is stored before the caller's function draws it, so that
 * function receives the stored row.
 */
#include "engine/table_view.hpp"

#include "engine/shapes.hpp"

namespace velmora {

TableView::TableView(Engine& engine, ScrollOptions options, RenderRow render, RowTapped tapped)
    : ScrollView(engine,
                 [&] {
                     // The list is vertical whatever the caller asked for.
                     options.horizontal = false;
                     return options;
                 }()),
      render_(std::move(render)), tapped_(std::move(tapped))
{}

TableView::Row& TableView::insertRow(float height)
{
    const int index = static_cast<int>(rows_.size()) + 1;
    auto view = content().add<Group>();
    view->setPosition(0, bottom_);
    // A clear ground under the row takes its taps, so a row is pressed anywhere in its height.
    auto ground = view->add<Rect>(width(), height);
    ground->anchorX = 0;
    ground->anchorY = 0;
    ground->alpha = 0;
    ground->hitTestable = true;
    rows_.push_back({index, view, height});
    bottom_ += height;
    setScrollSize(width(), bottom_);
    if (tapped_) {
        // The tap keeps the index, not a reference, because the vector may move its rows as it
        // grows.
        ground->onTap([this, index](const TapEvent&) {
            tapped_(rows_.at(static_cast<std::size_t>(index - 1)));
            return true;
        });
    }
    if (render_)
        render_(rows_.back());
    return rows_.back();
}

void TableView::deleteAllRows()
{
    for (Row& r : rows_)
        if (r.view)
            r.view->removeSelf();
    rows_.clear();
    bottom_ = 0;
    setScrollSize(width(), 0);
}

} // namespace velmora
