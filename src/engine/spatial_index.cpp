/*
 * Sorts boxes into a grid of square cells once, then answers which of them lie near an area. The
 * constructor fixes the grid to the union of the non-empty boxes and files each by its index,
 * either in the cells it touches or in one list for large boxes. A query starts from that list,
 * adds what the cells around the area hold, and sorts the indices.
 */
#include "engine/spatial_index.hpp"

#include <algorithm>

namespace velmora {

SpatialIndex::SpatialIndex(const std::vector<Box>& boxes) : count_(boxes.size()), seen_(boxes.size(), 0)
{
    for (const Box& box : boxes)
        if (!box.empty())
            extent_ = extent_.united(box);
    // With no box to file there is no grid, and near answers with an empty list.
    if (extent_.empty())
        return;
    columns_ = std::max(1, cellOf(extent_.right, extent_.left) + 1);
    rows_ = std::max(1, cellOf(extent_.bottom, extent_.top) + 1);
    cells_.resize(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& box = boxes[i];
        if (box.empty())
            continue; // nothing to draw; an empty group that fills up changes the index anyway
        const int left = cellOf(box.left, extent_.left), right = cellOf(box.right, extent_.left);
        const int top = cellOf(box.top, extent_.top), bottom = cellOf(box.bottom, extent_.top);
        // A box of 4 by 4 cells still goes into the grid; one of 5 by 4 would make 20 entries, so
        // each query returns it instead.
        if ((right - left + 1) * (bottom - top + 1) > 16) {
            everywhere_.push_back(static_cast<std::uint32_t>(i));
            continue;
        }
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                cells_[static_cast<std::size_t>(row * columns_ + column)].push_back(
                    static_cast<std::uint32_t>(i));
    }
}

std::vector<std::size_t> SpatialIndex::near(const Box& area) const
{
    std::vector<std::size_t> found(everywhere_.begin(), everywhere_.end());
    if (!cells_.empty()) {
        const int left = std::max(0, cellOf(area.left - slack, extent_.left));
        const int right = std::min(columns_ - 1, cellOf(area.right + slack, extent_.left));
        const int top = std::max(0, cellOf(area.top - slack, extent_.top));
        const int bottom = std::min(rows_ - 1, cellOf(area.bottom + slack, extent_.top));
        // A box in several cells is listed once: each query marks what it has taken.
        if (++query_ == 0) {
            // The counter has wrapped to 0, the value of a box never marked, so old marks are
            // wiped and counting restarts at 1.
            std::fill(seen_.begin(), seen_.end(), 0);
            query_ = 1;
        }
        for (int row = top; row <= bottom; ++row)
            for (int column = left; column <= right; ++column)
                for (std::uint32_t i : cells_[static_cast<std::size_t>(row * columns_ + column)])
                    if (seen_[i] != query_) {
                        seen_[i] = query_;
                        found.push_back(i);
                    }
    }
    std::sort(found.begin(), found.end()); // drawn in the group's own order
    return found;
}

} // namespace velmora
