// The marks a box offers to dimension lines: its axis, the line across it, its sides and their start points,
// and its centre.

#include <cmath>

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKModel/Box/BoxInterface.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Dimension/dimenMark.h"
#include "ZKModel/Dimension/sPtr.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"

namespace box_interface_dimensions_detail {

constexpr short kNoSide = 4;
constexpr double kDirectionTolerance = 0.0001;
constexpr std::uint32_t kLocateLines = 0x2000;
constexpr std::uint32_t kLocateEnds = 0x4000;

const LegacyDimenMarkType* legacyMark(const DimenMarkType& mark)
{
    return dynamic_cast<const LegacyDimenMarkType*>(&mark);
}

bool isSideMark(std::int32_t code)
{
    return code >= BoxInterface::kFirstSideMark && code < BoxInterface::kFirstSidePointMark;
}

} // namespace box_interface_dimensions_detail

short BoxInterface::getSideFromDimen(const DimenMarkType& mark) const
{
    namespace detail = box_interface_dimensions_detail;
    const LegacyDimenMarkType* const info = detail::legacyMark(mark);
    if (info == nullptr)
        NullPointerRaiser::Throw("info", "ZKModel/Box/BoxInterface", __LINE__);
    const std::int32_t code = info->getKind();
    if (code == kAxisMark || code == kCrossLineMark)
        return detail::kNoSide;
    return static_cast<short>(detail::isSideMark(code) ? code - kFirstSideMark : code - kFirstSidePointMark);
}

long BoxInterface::getEdgeFromDimen(const DimenMarkType& mark) const
{
    switch (getSideFromDimen(mark)) {
    case 0:
        return 0;
    case 1:
        return 2;
    case 3:
        return 1;
    default:
        return 3;
    }
}

bool BoxInterface::markAsCenterline(const DimenMarkType& mark) const
{
    const LegacyDimenMarkType* const info = box_interface_dimensions_detail::legacyMark(mark);
    return info != nullptr && (info->getFlag1() || info->getKind() == kAxisMark || info->getKind() == kCrossLineMark);
}

location BoxInterface::getMarkedLocation(const dimenLine&, const DimenMarkType& mark) const
{
    const LegacyDimenMarkType* const info = box_interface_dimensions_detail::legacyMark(mark);
    if (info == nullptr)
        return location();
    if (info->getFlag1())
        return getCenter();
    if (info->getKind() == kAxisMark)
        return mAxis.start;
    if (info->getKind() == kCrossLineMark)
        return getSide(0).getMidPt();
    return getSide(getSideFromDimen(mark)).start;
}

double BoxInterface::dimenExtLoc(const dimenLine& line, const DimenMarkType& mark) const
{
    namespace detail = box_interface_dimensions_detail;
    const LegacyDimenMarkType* const info = detail::legacyMark(mark);
    if (info == nullptr)
        return 0.0;
    const std::int32_t code = info->getKind();
    if (!info->getFlag1()) {
        if (code == kAxisMark)
            return markLenForPV(line, mAxis);
        if (code == kCrossLineMark)
            return markLenForPV(line, pvector(getSide(0).getMidPt(), getSide(1).getMidPt()));
        if (detail::isSideMark(code))
            return markLenForPV(line, getSide(code - kFirstSideMark));
    }
    return line.distanceToSide(getMarkedLocation(line, mark));
}

std::vector<dimenMark> BoxInterface::dimEnumerate(dimenLine& line, const location&)
{
    namespace detail = box_interface_dimensions_detail;
    std::vector<LegacyDimenMarkType> types;
    const vector direction = mAxis.vec.unitVector();
    if (line.isParallelTo(direction, detail::kDirectionTolerance))
        types.emplace_back(kCrossLineMark);
    else if (line.isPerpendicularTo(direction, detail::kDirectionTolerance))
        types.emplace_back(kAxisMark);
    for (std::int32_t side = 0; side < 4; ++side) {
        types.emplace_back(kFirstSideMark + side);
        types.emplace_back(kFirstSidePointMark + side);
    }
    types.emplace_back(kAxisMark);
    types.back().setFlag1(true);

    return DimensioningHelper::marksOfTypes(line, this, types);
}

void BoxInterface::loadPoints(dimenLine& line, const TrelmView& view)
{
    namespace detail = box_interface_dimensions_detail;
    if (!TrelmViewDLLInterface::viewShowsObject(view, this) || !loadsSideDimensions())
        return;
    const DimensionDefaultValues* const defaults = line.getReferencedDimensionDefault();
    const std::uint32_t locate = defaults != nullptr ? defaults->locateSettings : 0;
    if ((locate & (detail::kLocateLines | detail::kLocateEnds)) != 0)
        loadSideDimenMarks(line, view, (locate & detail::kLocateEnds) != 0);
}

void BoxInterface::loadSideDimenMarks(dimenLine& line, const TrelmView& view, bool ends)
{
    pvector previous = getSide(3);
    for (const long side : {1L, 2L, 0L, 3L}) {
        const pvector current = getSide(side);
        loadDimenMark(view, line, side, current, previous, ends ? 1 : 0);
        previous = current;
    }
}

void BoxInterface::createTempDimension(std::list<dimenLine*>& out, Edit& edit)
{
    DimensioningHelper::createTempCADDimension(out, *this, edit, "ZKModel/Box/BoxInterface", __LINE__);
}

void BoxInterface::dimensionArcConnect(sPtr& mark, const location& at, Line*)
{
    mark.setInfo(this, at);
}

pvector BoxInterface::dimensionArcPVector(sPtr& mark, bool&)
{
    return getSide(mark.getEdgeIndex());
}

void BoxInterface::dimensionArcConnect2CAD(sPtr& mark)
{
    const location at = mark.getLocation();
    double nearest = std::fabs(ApplicationStates::getSnapDistance());
    for (long side = 0; side < 4; ++side) {
        const pvector segment = getSide(side);
        const double along = segment.distAlong(STARTV, at);
        const double across = std::fabs(segment.distanceToSide(at));
        if (along < 0.0 || along > segment.vec.getVectorLength() || across > nearest)
            continue;
        nearest = across;
        mark.setEdgeIndex(static_cast<std::int32_t>(side));
    }
}
