// cirArc as a dimensionable object: its centre, the two points of its circle along a dimension line, and its
// ends.

#include <algorithm>
#include <cmath>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/DimensioningHelper.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenLineDefaults.h"
#include "ZKModel/Dimension/dimenMark.h"
#include "ZKModel/Interfaces/TrelmViewDLLInterface.h"

namespace cir_arc_dimensions_detail {

constexpr double kParallelTolerance = 0.15;
constexpr double kOnArcShare = 0.1;
constexpr double kFlipShare = 0.05;

const LegacyDimenMarkType* asLegacy(const DimenMarkType& type)
{
    return dynamic_cast<const LegacyDimenMarkType*>(&type);
}

bool isCirclePoint(std::int32_t kind)
{
    return kind == cirArc::kCircleStartMark || kind == cirArc::kCircleEndMark;
}

LegacyDimenMarkType markType(std::int32_t kind, bool centre, bool circlePoint)
{
    LegacyDimenMarkType type(kind);
    type.setFlag1(centre);
    type.setFlag2(circlePoint);
    return type;
}

bool showsArcCenters(const picture* owner)
{
    return owner != nullptr && owner->getCadDefaults().getShowArcCenters();
}

} // namespace cir_arc_dimensions_detail

std::vector<dimenMark> cirArc::dimEnumerate(dimenLine& line, const location&)
{
    namespace detail = cir_arc_dimensions_detail;
    std::vector<LegacyDimenMarkType> types;
    if (detail::showsArcCenters(getPicture()))
        types.push_back(detail::markType(kCenterMark, true, false));
    types.push_back(detail::markType(kCircleStartMark, false, true));
    types.push_back(detail::markType(kCircleEndMark, false, true));
    types.push_back(detail::markType(kStartMark, false, false));
    types.push_back(detail::markType(kEndMark, false, false));
    return DimensioningHelper::marksOfTypes(line, this, types);
}

location cirArc::getMarkedLocation(const dimenLine& line, const DimenMarkType& type) const
{
    const LegacyDimenMarkType* legacy = cir_arc_dimensions_detail::asLegacy(type);
    if (legacy == nullptr)
        return location(0.0, 0.0);
    if (legacy->getFlag1())
        return arc.center;
    const vector along = line.unitVector() * arc.radius;
    switch (legacy->getKind()) {
    case kCircleStartMark: return arc.center - along;
    case kCircleEndMark: return arc.center + along;
    default: return getLoc(legacy->getKind() == kStartMark ? STARTV : ENDV);
    }
}

double cirArc::dimenExtLoc(const dimenLine& line, const DimenMarkType& type) const
{
    namespace detail = cir_arc_dimensions_detail;
    const LegacyDimenMarkType* legacy = detail::asLegacy(type);
    if (legacy == nullptr)
        return 0.0;
    const double centreSide = line.distanceToSide(arc.center);
    if (legacy->getFlag1())
        return centreSide;
    if (!detail::isCirclePoint(legacy->getKind()))
        return Line::dimenExtLoc(line, type);
    const double quarter = arc.radius / 4.0;
    if (std::fabs(centreSide) < quarter)
        return 1.0;
    const double reduced = centreSide > 0.0 ? centreSide - quarter : centreSide + quarter;
    return reduced == 0.0 ? 1.0 : reduced;
}

void cirArc::dimenFlip(const dimenLine& line, dimenMark& mark) const
{
    namespace detail = cir_arc_dimensions_detail;
    const LegacyDimenMarkType* legacy = mark.getMarkType() ? detail::asLegacy(*mark.getMarkType()) : nullptr;
    if (legacy == nullptr || !detail::isCirclePoint(legacy->getKind()))
        return;
    const vector along = line.unitVector() * arc.radius;
    short end = 0;
    const double beforeCentre = distAlong2(end, arc.center - along);
    const double afterCentre = distAlong2(end, arc.center + along);
    const double needed = detail::kFlipShare * arc.radius;
    std::int32_t flipped = legacy->getKind();
    if (flipped == kCircleStartMark && beforeCentre > needed && afterCentre < 0.0)
        flipped = kCircleEndMark;
    else if (flipped == kCircleEndMark && afterCentre > needed && beforeCentre < 0.0)
        flipped = kCircleStartMark;
    if (flipped == legacy->getKind())
        return;
    // The type object is shared with the mark's copies: the flipped mark gets a type of its own.
    auto own = std::make_shared<LegacyDimenMarkType>(*legacy);
    own->setKind(flipped);
    mark.setMarkType(std::move(own));
}

bool cirArc::markAsCenterline(const DimenMarkType& type) const
{
    const LegacyDimenMarkType* legacy = cir_arc_dimensions_detail::asLegacy(type);
    return legacy != nullptr && legacy->getFlag1();
}

short cirArc::getDimenType(const dimenLine* line, const location& at) const
{
    namespace detail = cir_arc_dimensions_detail;
    if (line == nullptr)
        return Line::getDimenType(line, at);
    const vector outwards(arc.center, at);
    short end = 0;
    if (line->isParallelTo(outwards.unitVector(), detail::kParallelTolerance) &&
        distAlong2(end, at) < detail::kOnArcShare * arc.radius)
        return static_cast<short>(kCircleStartMark + (line->unitVector().coswith(outwards) > 0.0 ? 1 : 0));
    return Line::getDimenType(line, at);
}

namespace cir_arc_load_points_detail {

constexpr double kOnArcTolerance = 0.01;
constexpr std::uint32_t kLocateLines = 0x2000;
constexpr std::uint32_t kLocateEnds = 0x4000;

std::uint32_t locateBits(const dimenLine& dim)
{
    const DimensionDefaultValues* defaults = dim.getReferencedDimensionDefault();
    return defaults != nullptr ? defaults->locateSettings & (kLocateLines | kLocateEnds) : 0;
}

} // namespace cir_arc_load_points_detail

void cirArc::loadPoints(dimenLine& dim, const TrelmView& view)
{
    namespace detail = cir_arc_load_points_detail;
    const std::uint32_t locate = detail::locateBits(dim);
    if (which() != kArcType || locate == 0 || !TrelmViewDLLInterface::viewShowsObject(view, this))
        return;
    const vector along = dim.unitVector();
    const double radius = arc.radius;
    const vector across = along.unitVectLeft() * (2.0 * radius);
    const vector towards[2] = {-along, along};
    for (std::int32_t kind = 0; kind < 2; ++kind) {
        const location point = arc.center + towards[kind].unitVector() * radius;
        short end = STARTV;
        if (distAlong2(end, point) > detail::kOnArcTolerance)
            continue;
        const pvector segment(point - across * 0.5, across);
        loadDimenMark(view, dim, kind, segment, segment, 0);
    }
    if ((locate & detail::kLocateEnds) != 0)
        Line::loadPoints(dim, view);
    const double limit = std::min({2.0 * dim.getVectorLength(), dimenLine::fDimenLimit, radius});
    if (showsCentreMarks() && std::fabs(dim.distanceToSide(arc.center)) < limit)
        dim.setDimenMarkInfo(dimensionMarkTolerance(view), this,
                             cir_arc_dimensions_detail::markType(kCenterMark, true, false));
}
