#include "ZKCommon/PlotLine/PlotLineGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/Clipping.h"
#include "ZKCommon/PlotLine/PlotLine.h"

namespace plot_line_grid_detail {

constexpr double epsilon = 10000.0 * std::numeric_limits<double>::epsilon();

tRect<double> extentsOf(const PlotLine* line)
{
    ZK_THROW_IF_NULL(line);
    return line->getExtents();
}

bool meetsCell(const PlotLine* line, const tRect<double>& cell)
{
    ZK_THROW_IF_NULL(line);
    tPoint<double> start = line->getStart();
    tPoint<double> end = line->getEnd();
    return clipTodRect(start, end, cell);
}

} // namespace plot_line_grid_detail

PlotLineGrid::PlotLineGrid()
{
    mExtents[0] = {-1.0e8, 1.0e8};
    mExtents[1] = {-1.0e8, 1.0e8};
}

void PlotLineGrid::clear()
{
    for (Cell& cell : mCells)
        cell.lines.clear();
    mOverflow.clear();
    mMembership.clear();
    mTotal = 0;
}

void PlotLineGrid::setup(const tRect<double>& extents, int columns, int rows)
{
    clear();
    mExtents[0] = {extents.left, extents.right};
    mExtents[1] = {extents.top, extents.bottom};
    mCounts[0] = std::max(columns, 1);
    mCounts[1] = std::max(rows, 1);
    for (int axis = 0; axis < 2; ++axis) {
        std::pair<double, double>& range = mExtents[axis];
        if (range.second - range.first < plot_line_grid_detail::epsilon) {
            range.first -= plot_line_grid_detail::epsilon;
            range.second += plot_line_grid_detail::epsilon;
        }
        if (!(range.second > range.first))
            error::assertionFailed(__FILE__, __LINE__, "mExtents[i].second > mExtents[i].first");
        mCellSizes[axis] = std::nextafter((range.second - range.first) / mCounts[axis],
                                          std::numeric_limits<double>::infinity());
    }
    mCells.assign(static_cast<std::size_t>(mCounts[0]) * static_cast<std::size_t>(mCounts[1]), Cell{});
    for (int row = 0; row < mCounts[1]; ++row)
        for (int column = 0; column < mCounts[0]; ++column) {
            tRect<double>& rect = mCells[static_cast<std::size_t>(row * mCounts[0] + column)].rect;
            rect.left = mExtents[0].first + column * mCellSizes[0];
            rect.right = mExtents[0].first + (column + 1) * mCellSizes[0];
            rect.top = mExtents[1].first + row * mCellSizes[1];
            rect.bottom = mExtents[1].first + (row + 1) * mCellSizes[1];
        }
}

std::pair<int, int> PlotLineGrid::axisRange(int axis, double minimum, double maximum) const
{
    const double last = mCounts[axis] - 1;
    const auto clamped = [last](double value) {
        return std::isnan(value) ? 0 : static_cast<int>(std::clamp(value, 0.0, last));
    };
    const double low = std::floor((minimum - mExtents[axis].first) / mCellSizes[axis]);
    const double high = std::ceil((maximum - mExtents[axis].first) / mCellSizes[axis]);
    return {clamped(low), std::isnan(high) ? mCounts[axis] - 1 : clamped(high)};
}

PlotLineGrid::CellRange PlotLineGrid::cellRange(const tRect<double>& rect) const
{
    const auto columns = axisRange(0, rect.left, rect.right);
    const auto rows = axisRange(1, rect.top, rect.bottom);
    return CellRange{columns.first, columns.second, rows.first, rows.second};
}

bool PlotLineGrid::reachesOutside(const tRect<double>& extents) const
{
    return !(extents.left >= mExtents[0].first && extents.right <= mExtents[0].second &&
             extents.top >= mExtents[1].first && extents.bottom <= mExtents[1].second);
}

void PlotLineGrid::add(LineList& list, const PlotLine* line)
{
    list.push_back(line);
    mMembership[line].insert(&list);
    ++mTotal;
}

void PlotLineGrid::insert(const PlotLine* line)
{
    const tRect<double> extents = plot_line_grid_detail::extentsOf(line);
    const CellRange range = cellRange(extents);
    for (int row = range.lowRow; row <= range.highRow; ++row)
        for (int column = range.lowColumn; column <= range.highColumn; ++column) {
            Cell& cell = mCells[static_cast<std::size_t>(row * mCounts[0] + column)];
            if (plot_line_grid_detail::meetsCell(line, cell.rect))
                add(cell.lines, line);
        }
    if (reachesOutside(extents))
        add(mOverflow, line);
}

void PlotLineGrid::remove(const PlotLine* line)
{
    const auto found = mMembership.find(line);
    if (found == mMembership.end())
        return;
    for (LineList* list : found->second) {
        ZK_THROW_IF_NULL(list);
        const std::size_t before = list->size();
        list->erase(std::remove(list->begin(), list->end(), line), list->end());
        mTotal -= before - list->size();
    }
    mMembership.erase(found);
}

std::size_t PlotLineGrid::countHolders(const PlotLine* line) const
{
    const auto found = mMembership.find(line);
    return found == mMembership.end() ? 0 : found->second.size();
}
