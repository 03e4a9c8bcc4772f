// Finding plot lines near a point through the array's grid.
#include "ZKCommon/PlotLine/PlotLineArray.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/PlotLine/PlotLineGrid.h"

namespace plot_line_search_detail {

// The search state of findNearest: the best line so far and its distance.
struct NearestPlotLineFunctor
{
    const PlotLine* best = nullptr;
    double bestDistance = std::numeric_limits<double>::max();

    void consider(const PlotLine* line, double distance)
    {
        if (distance < bestDistance) {
            best = line;
            bestDistance = distance;
        }
    }
};

} // namespace plot_line_search_detail

void PlotLineArray::ensureGrid()
{
    if (mGrid->isBuilt())
        return;
    tRect<double> extents;
    getExtents(extents);
    mGrid->setup(extents, PlotLineGrid::defaultCellCount, PlotLineGrid::defaultCellCount);
    for (const PlotLine& line : mLines)
        mGrid->insert(&line);
}

// Calls visit(line, distance) for each line of the cells around the point that lies within the tolerance;
// visit(nullptr, 0) for a visited line that is not near. Stops when visit returns false.
template <class Visit>
void PlotLineArray::visitNear(const location& point, double tolerance, const devTrans& trans, double scale,
                              double offsetX, double offsetY, Visit&& visit)
{
    ensureGrid();
    const location device = trans.toDev(point);
    const double reach = trans.devOvrLog() * tolerance;
    const double x1 = (device.pGetx() - reach - offsetX) / scale;
    const double x2 = (device.pGetx() + reach - offsetX) / scale;
    const double y1 = (device.pGety() - reach - offsetY) / scale;
    const double y2 = (device.pGety() + reach - offsetY) / scale;
    const tRect<double> rect{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    mGrid->visit(rect, [&](const PlotLine* line) {
        double distance = std::numeric_limits<double>::max();
        const bool near = line->makePVectorFromPlotLine(trans, scale, offsetX, offsetY)->isNear(point, tolerance, distance);
        return near ? visit(line, distance) : visit(nullptr, 0.0);
    });
}

bool PlotLineArray::findNearest(const location& point, double tolerance, const devTrans& trans, double scale,
                                double offsetX, double offsetY, int& index)
{
    index = -1;
    if (mLines.empty())
        return false;
    plot_line_search_detail::NearestPlotLineFunctor nearest;
    visitNear(point, tolerance, trans, scale, offsetX, offsetY, [&](const PlotLine* line, double distance) {
        if (line != nullptr)
            nearest.consider(line, distance);
        return true;
    });
    if (nearest.best == nullptr)
        return false;
    for (std::size_t candidate = 0; candidate < mLines.size(); ++candidate)
        if (mLines[candidate] == *nearest.best) {
            index = static_cast<int>(candidate);
            break;
        }
    return index >= 0;
}

void PlotLineArray::findSetWithin(const location& point, double tolerance, unsigned int maxCount,
                                  const devTrans& trans, double scale, double offsetX, double offsetY,
                                  std::set<int>& indices)
{
    if (mLines.empty())
        return;
    std::set<const PlotLine*> found;
    visitNear(point, tolerance, trans, scale, offsetX, offsetY, [&](const PlotLine* line, double) {
        if (line != nullptr)
            found.insert(line);
        return found.size() < maxCount;
    });
    for (const PlotLine* line : found)
        indices.insert(indexOfLine(line));
}

int PlotLineArray::indexOfLine(const PlotLine* line) const
{
    const std::ptrdiff_t index = line - mLines.data();
    if (index < 0)
        StdRaiser<std::runtime_error>::Throw("!(index < 0)", __FILE__, __LINE__);
    if (index >= static_cast<std::ptrdiff_t>(getLineCount()))
        StdRaiser<std::runtime_error>::Throw("!(index >= getLineCount())", __FILE__, __LINE__);
    if (&mLines[static_cast<std::size_t>(index)] != line)
        StdRaiser<std::runtime_error>::Throw("!(&mLines[index] != foundLine)", __FILE__, __LINE__);
    return static_cast<int>(index);
}
