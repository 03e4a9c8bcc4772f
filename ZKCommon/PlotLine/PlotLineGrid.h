#pragma once
// PlotLineGrid: the uniform search grid of a plot-line array. The plane of the lines' extents is cut into
// columns x rows cells (row-major); each cell lists the lines that pass through it and lines that reach
// outside the extents are also kept in an overflow list. The grid refers to lines by pointer, so its owner
// empties it whenever the line storage can move. An empty membership map means that the grid is not built.

#include <cstddef>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "ZKCommon/Geometry/tRect.h"

class PlotLine;

class PlotLineGrid
{
public:
    using LineList = std::vector<const PlotLine*>;

    static constexpr int defaultCellCount = 20;

    // Extents (-1e8, 1e8) on both axes, 20 x 20 cells, nothing held.
    PlotLineGrid();

    // Drops every line; extents, counts and cell rectangles stay.
    void clear();
    // Empties the grid and lays out its cells over the extents (left = minimum x, top = minimum y, right =
    // maximum x, bottom = maximum y). A range narrower than about 2.2e-12 is widened by that on both sides.
    void setup(const tRect<double>& extents, int columns, int rows);
    // Files the line in every cell it crosses and, when it reaches outside the extents, in the overflow list.
    // Throws the null-pointer exception for no line.
    void insert(const PlotLine* line);
    void remove(const PlotLine* line);

    bool isBuilt() const { return !mMembership.empty(); }
    // The number of entries in all lists (a line counts once per list that holds it).
    std::size_t getTotal() const { return mTotal; }
    // The range of axis 0 (x) or 1 (y) as (minimum, maximum).
    const std::pair<double, double>& getRange(int axis) const { return mExtents[axis]; }
    // How many lists hold the line.
    std::size_t countHolders(const PlotLine* line) const;

    // Calls visit(line) for the lines of the cells that the rectangle reaches (rows ascending, columns
    // ascending within a row), then for the overflow list; stops when visit returns false.
    template <class Visit>
    void visit(const tRect<double>& rect, Visit&& visitLine) const
    {
        const CellRange range = cellRange(rect);
        for (int row = range.lowRow; row <= range.highRow; ++row)
            for (int column = range.lowColumn; column <= range.highColumn; ++column)
                if (!visitList(mCells[static_cast<std::size_t>(row * mCounts[0] + column)].lines, visitLine))
                    return;
        visitList(mOverflow, visitLine);
    }

private:
    struct Cell
    {
        tRect<double> rect;
        LineList lines;
    };
    struct CellRange
    {
        int lowColumn;
        int highColumn;
        int lowRow;
        int highRow;
    };

    template <class Visit>
    static bool visitList(const LineList& lines, Visit& visitLine)
    {
        for (const PlotLine* line : lines)
            if (!visitLine(line))
                return false;
        return true;
    }

    CellRange cellRange(const tRect<double>& rect) const;
    std::pair<int, int> axisRange(int axis, double minimum, double maximum) const;
    bool reachesOutside(const tRect<double>& extents) const;
    void add(LineList& list, const PlotLine* line);

    std::pair<double, double> mExtents[2];
    int mCounts[2] = {defaultCellCount, defaultCellCount};
    double mCellSizes[2] = {0, 0};
    std::vector<Cell> mCells;
    LineList mOverflow;
    std::map<const PlotLine*, std::set<LineList*>> mMembership;
    std::size_t mTotal = 0;
};
