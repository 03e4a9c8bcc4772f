// The marks a line offers while a dimension line locates the points it measures: the line itself when the
// dimension line crosses it at right angles, otherwise (when the defaults ask for ends) its start and end.

#include <cmath>

#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Edit/editingData.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"

namespace line_dimension_points_detail {

constexpr double kPerpendicularTolerance = 0.0001;
constexpr std::uint32_t kLocateLines = 0x2000;
constexpr std::uint32_t kLocateEnds = 0x4000;
constexpr std::int16_t kArcType = 40;

bool isPerpendicular(const dimenLine& dim, const Line* line)
{
    return line != nullptr && dim.isPerpendicularTo(line->getPvector().vec.unitVector(), kPerpendicularTolerance);
}

} // namespace line_dimension_points_detail

double Line::dimensionMarkTolerance(const TrelmView& view)
{
    const double pixels = editingData::getEditData().pickTolerance;
    const double scale = view.getView2DConv().devOvrLog();
    return scale > 0.0 ? pixels / scale : pixels;
}

void Line::loadPoints(dimenLine& dim, const TrelmView& view)
{
    namespace detail = line_dimension_points_detail;
    if (!TrelmViewDLLInterface::viewShowsObject(view, this))
        return;
    const DimensionDefaultValues* const defaults = dim.getReferencedDimensionDefault();
    const std::uint32_t locate = defaults != nullptr ? defaults->locateSettings : 0;
    if ((locate & (detail::kLocateLines | detail::kLocateEnds)) == 0)
        return;
    const bool byEnds = (locate & detail::kLocateEnds) != 0;
    const pvector segment = getPvector();
    const bool perpendicular = detail::isPerpendicular(dim, this);
    if (!byEnds && !perpendicular)
        return;
    const double tolerance = dimensionMarkTolerance(view);

    if (!detail::isPerpendicular(dim, next(0))) {
        const double distance = perpendicular ? markLenForPV(dim, segment) : dim.distanceToSide(segment.start);
        const std::int32_t kind = perpendicular ? (which() == detail::kArcType ? kNoMark : kLineMark)
                                                : calculateDimenType(segment, dim, 0);
        if (std::fabs(distance) <= dimenLine::fDimenLimit)
            dim.setDimenMarkInfo(tolerance, this, LegacyDimenMarkType(kind));
    }
    if (perpendicular || detail::isPerpendicular(dim, next(1)))
        return;
    const pvector reversed = -segment;
    const double distance = dim.distanceToSide(reversed.start);
    if (std::fabs(distance) <= dimenLine::fDimenLimit)
        dim.setDimenMarkInfo(tolerance, this, LegacyDimenMarkType(calculateDimenType(reversed, dim, 1)));
}
