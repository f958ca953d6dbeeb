#pragma once

#include "engine/scroll_view.hpp"

#include <functional>

namespace velmora {

/// A vertical list of rows drawn by the caller, in a scroll view.
class TableView : public ScrollView {
public:
    struct Row {
        int index = 0; // from 1
        Handle<Group> view;
        float height = 0;
    };
    using RenderRow = std::function<void(Row&)>;
    using RowTapped = std::function<void(Row&)>;

    TableView(Engine& engine, ScrollOptions options, RenderRow render, RowTapped tapped = {});

    /// Adds a row of the given height at the bottom and draws it.
    Row& insertRow(float height);
    void deleteAllRows();
    std::size_t numRows() const { return rows_.size(); }
    Row& row(std::size_t index) { return rows_.at(index - 1); }

private:
    RenderRow render_;
    RowTapped tapped_;
    std::vector<Row> rows_;
    float bottom_ = 0;
};

} // namespace velmora
