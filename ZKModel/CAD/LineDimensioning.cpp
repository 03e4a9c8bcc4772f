// Line as a dimensionable object: the marks it offers to dimension lines (the line itself, its start, its
// end), where they lie and how far they are from a dimension line, and how marks on polyline edges follow
// their edges into copies.

#include <algorithm>
#include <cmath>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenMark.h"
#include "ZKModel/Polyline/polyLine.h"

namespace line_dimensioning_detail {

constexpr double kPerpendicularTolerance = 0.0001;
constexpr double kCrossingTolerance = 0.01;
constexpr double kAcrossTolerance = 0.01;

bool isPerpendicular(const dimenLine& line, const pvector& segment)
{
    return line.isPerpendicularTo(segment.vec.unitVector(), kPerpendicularTolerance);
}

} // namespace line_dimensioning_detail

double CADObject::markLenForPV(const dimenLine& line, const pvector& segment)
{
    const double atStart = line.distanceToSide(segment.getLoc(STARTV));
    const double atEnd = line.distanceToSide(segment.getLoc(ENDV));
    const bool across = atStart * atEnd <= 0.0;
    if (across && line.isPerpendicularTo(segment.vec.unitVector(), line_dimensioning_detail::kAcrossTolerance))
        return 0.0;
    return std::fabs(atStart) <= std::fabs(atEnd) ? atStart : atEnd;
}

std::vector<dimenMark> Line::dimEnumerate(dimenLine& line, const location&)
{
    std::vector<LegacyDimenMarkType> types;
    if (line_dimensioning_detail::isPerpendicular(line, getPvector()))
        types.emplace_back(kLineMark);
    else
        types = {LegacyDimenMarkType(kStartMark), LegacyDimenMarkType(kEndMark)};
    return DimensioningHelper::marksOfTypes(line, this, types);
}

short Line::getDimenType(const dimenLine* line, const location& at) const
{
    if (line != nullptr && line_dimensioning_detail::isPerpendicular(*line, getPvector()))
        return kLineMark;
    return static_cast<short>(kStartMark + getPvector().closer(at));
}

short Line::calculateDimenType(const pvector& segment, const dimenLine& line, short end)
{
    namespace detail = line_dimensioning_detail;
    const double tolerance = std::min(2.0 * line.getVectorLength(), dimenLine::fDimenLimit);
    std::int16_t parallel = 0;
    const location crossing = line.cross(segment, parallel, detail::kCrossingTolerance);
    if (parallel != 0) {
        if (std::fabs(line.distanceToSide(segment.getLoc(STARTV))) > tolerance)
            return static_cast<short>(kNoMark);
        return static_cast<short>(kStartMark + (end != 0 ? 1 : 0));
    }
    const bool nearerEnd = std::fabs(segment.distAlong(ENDV, crossing)) < std::fabs(segment.distAlong(STARTV, crossing));
    return static_cast<short>(nearerEnd ? kEndMark : kStartMark);
}

location Line::getMarkedLocation(const dimenLine&, const DimenMarkType& type) const
{
    const auto* legacy = dynamic_cast<const LegacyDimenMarkType*>(&type);
    if (legacy == nullptr)
        return location(0.0, 0.0);
    switch (legacy->getKind()) {
    case kLineMark:
    case kStartMark: return getLoc(STARTV);
    case kEndMark: return getLoc(ENDV);
    default: return location(0.0, 0.0);
    }
}

double Line::dimenExtLoc(const dimenLine& line, const DimenMarkType& type) const
{
    const auto* legacy = dynamic_cast<const LegacyDimenMarkType*>(&type);
    if (legacy == nullptr)
        return 0.0;
    const std::int32_t kind = legacy->getKind();
    if (kind >= kLineMark && kind < kStartMark)
        return markLenForPV(line, getPvector());
    if (kind == kStartMark || kind == kEndMark)
        return line.distanceToSide(getMarkedLocation(line, type));
    return 0.0;
}

lobject* Line::dimensionRemap(const ObjectMap& remapped) const
{
    const polyLine* owner = getPolyLinePtr();
    if (owner == nullptr)
        return lobject::dimensionRemap(remapped);
    const auto found = remapped.find(owner);
    auto* const copy = found == remapped.end() ? nullptr : dynamic_cast<polyLine*>(found->second);
    if (copy == nullptr || getSequence() < 0 || getSequence() >= copy->numEdges())
        return nullptr;
    return copy->getEdgePtr(getSequence());
}
