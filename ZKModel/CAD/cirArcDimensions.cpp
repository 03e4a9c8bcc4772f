// cirArc as a dimensionable object: its centre, the two points of its circle along a dimension line, and its
// ends.

#include <cmath>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Dimension/DimenMarkType.h"
#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/Dimension/dimenMark.h"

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
    std::vector<dimenMark> marks;
    for (const LegacyDimenMarkType& type : types) {
        dimenMark mark;
        if (line.createDimenMarkForExistingDimenLine(this, mark, type))
            marks.push_back(mark);
    }
    return marks;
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
