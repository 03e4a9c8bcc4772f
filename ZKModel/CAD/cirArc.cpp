#include "ZKModel/CAD/cirArc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"

namespace cir_arc_detail {

constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr int kSkippedPairBelow = 1302;
constexpr int kFlagByteVersion = 945;
constexpr int kArcFlagInArcVersion = 1326;
constexpr int kFixStraightByteBelow = 1403;
constexpr int kSideRepairBelow = 905;
constexpr int kRadiusRepairBelow = 1302;
constexpr int kFacetFieldsVersion = 1536;
constexpr double kSmallestLegacyRadius = 0.00001;
constexpr double kEndTolerance = 0.00001;
constexpr double kSmallestChord = 0.000001;
constexpr double kTinyChord = 1e-11;
constexpr double kSmallestMatchedRadius = 0.0001;
constexpr double kTangentCrossTolerance = 0.01;
// The centre of a read arc marked as straight lies this many chord lengths away from the chord.
constexpr double kNearlyStraightFactor = 100.0;
// The centre of an arc made from a straight object lies this many lengths away from it.
constexpr double kAssignedStraightFactor = 10.0;

short otherSide(short side)
{
    return side != 0 ? 0 : 1;
}

// The unit vector from the centre towards p.
vector radial(const location& centre, const location& p)
{
    return vector(centre, p).unitVector();
}

// The smallest rectangle (top is the largest y) that holds the points.
void boundPoints(tRect<double>& rect, std::initializer_list<location> points)
{
    const location& first = *points.begin();
    rect.left = rect.right = first.pGetx();
    rect.top = rect.bottom = first.pGety();
    for (const location& p : points) {
        rect.left = std::min(rect.left, p.pGetx());
        rect.right = std::max(rect.right, p.pGetx());
        rect.bottom = std::min(rect.bottom, p.pGety());
        rect.top = std::max(rect.top, p.pGety());
    }
}

void uniteRects(tRect<double>& rect, const tRect<double>& other)
{
    rect.left = std::min(rect.left, other.left);
    rect.right = std::max(rect.right, other.right);
    rect.bottom = std::min(rect.bottom, other.bottom);
    rect.top = std::max(rect.top, other.top);
}

// The band between the segment a->b and its parallel through c.
tRect<double> bulgeBox(const location& a, const location& b, const location& c)
{
    const pvector segment(a, b);
    const vector across = segment.vec.unitVectRight() * segment.distanceToSide(c);
    tRect<double> rect;
    boundPoints(rect, {a, b, a + across, b + across});
    return rect;
}

bool readBit(std::int32_t bits, int index)
{
    return ((bits >> index) & 1) != 0;
}

} // namespace cir_arc_detail

// ---- The free measure along an arc

double angleAlongC(short end, const location& point, const CircularArc& arc)
{
    using cir_arc_detail::kTwoPi;
    const short side = arc.direction != 0 ? 1 : 0;
    const short other = cir_arc_detail::otherSide(side);
    const double low = arc.angles[other];
    double a = std::atan2(point.pGety() - arc.center.pGety(), point.pGetx() - arc.center.pGetx());
    while (a < low)
        a += kTwoPi;
    while (a >= low + kTwoPi)
        a -= kTwoPi;
    if (a <= arc.angles[side])
        return std::fabs(a - arc.angles[end != 0 ? 1 : 0]);
    const double pastSide = a - arc.angles[side];
    const double shortOfOther = low + kTwoPi - a;
    const short nearer = pastSide <= shortOfOther ? side : other;
    const double margin = nearer == side ? pastSide : shortOfOther;
    if (nearer == (end != 0 ? 1 : 0))
        return -margin;
    return arc.angles[side] - arc.angles[other] + margin;
}

// ---- Construction

cirArc::cirArc() = default;

cirArc::cirArc(const location& centre, double radius, double angle0, double angle1, bool flag)
{
    CircularArc made;
    made.center = centre;
    made.radius = radius;
    made.direction = flag ? 0 : 1;
    made.setAngles(angle0, angle1);
    setArc(made);
}

cirArc::cirArc(const cirArc& source)
    : BaseObject(source),
      Streamable(source),
      Line(source),
      arc(source.arc),
      facetFollowsRadius(source.facetFollowsRadius),
      facetAngle(source.facetAngle)
{
}

cirArc& cirArc::operator=(const cirArc& source)
{
    if (this == &source)
        return *this;
    Line::operator=(source);
    arc = source.arc;
    facetFollowsRadius = source.facetFollowsRadius;
    facetAngle = source.facetAngle;
    return *this;
}

cirArc::~cirArc() = default;

bool cirArc::operator==(const cirArc& other) const
{
    return Line::operator==(other) && arc == other.arc;
}

lobject* cirArc::makeCopy() const
{
    return new cirArc(*this);
}

Line* cirArc::makeStraightCopy() const
{
    return new Line(static_cast<const Line&>(*this));
}

// ---- Setting the arc up

void cirArc::rebuildChord()
{
    setPvector(pvector(arc.getArcEndPoint(STARTV), arc.getArcEndPoint(ENDV)));
}

void cirArc::setupFromOwnChord(short side)
{
    const pvector& chord = getPvector();
    arc.setupArc(chord.getLoc(STARTV), chord.getLoc(ENDV), arc.center, side);
}

void cirArc::setArc(const CircularArc& source)
{
    arc = source;
    rebuildChord();
}

void cirArc::setup(const pvector& chord, const location& centre, short side)
{
    setPvector(chord);
    arc.setupArc(chord.getLoc(STARTV), chord.getLoc(ENDV), centre, side);
}

short cirArc::arcSetup(const pvector& chord, const location& point)
{
    if (arc.arcSetup(chord, point) == 0)
        return 0;
    setPvector(chord);
    return 1;
}

void cirArc::setupChord(const pvector& chord, short side, double radius, bool flip)
{
    const double halfChord = chord.vec.getVectorLength() / 2.0;
    if (radius < halfChord)
        return;
    const bool toRight = flip ? side == 0 : side != 0;
    const vector normal = toRight ? chord.vec.unitVectRight() : chord.vec.unitVectLeft();
    const double offset = std::sqrt(std::max(0.0, radius * radius - halfChord * halfChord));
    setup(chord, chord.getMidPt() + normal * offset, side);
}

void cirArc::setupChordTangent(const pvector& chord, short side, double tangentAngle, short mode)
{
    const vector tangent(tangentAngle);
    const double between = std::fabs(angleX::diffAngleDeg(tangent, chord.vec));
    if ((mode == 0 && between <= 90.0) || (mode == 1 && between >= 90.0))
        return;
    double c = chord.vec.angleRad() - tangentAngle - std::numbers::pi / 2.0;
    if (mode != 0)
        c = -c;
    const double s = std::sin(c);
    if (std::fabs(s) < 10.0 * std::numeric_limits<double>::epsilon())
        return;
    const double radius = chord.vec.getVectorLength() / 2.0 / s;
    if (radius == std::numeric_limits<double>::max())
        return;
    const bool tangentOnRight = chord.vec.sinewith(tangent) <= 0.0;
    setupChord(chord, side, radius, side != 0 ? tangentOnRight : !tangentOnRight);
}

void cirArc::adjustCenter()
{
    const pvector& chord = getPvector();
    arc.center = chord.getMidPt() + chord.vec.unitVectRight() * chord.distanceToSide(arc.center);
    setupFromOwnChord(arc.direction);
}

void cirArc::assignGeom(const Line& other)
{
    if (const auto* otherArc = dynamic_cast<const cirArc*>(&other)) {
        setPvector(other.getPvector());
        arc = otherArc->arc;
        return;
    }
    const pvector& chord = other.getPvector();
    const double away = cir_arc_detail::kAssignedStraightFactor * other.getLineLength();
    setup(chord, other.getCenter() + chord.vec.unitVectRight() * away, 0);
}

void cirArc::updateArcSide(const location& point)
{
    const location middle = arc.locAlongC(arc.calcArcLength() / 2.0, STARTV);
    if (pvector(arc.center, middle).distanceAlong(point) >= 0.0)
        return;
    arc.direction = cir_arc_detail::otherSide(arc.direction);
    arc.setAngles(arc.angles[STARTV], arc.angles[ENDV]);
}

void cirArc::setArcParameters(Edit&, long, const CircularArc& source)
{
    setArc(source);
}

void cirArc::getArcParameters(Edit&, short, long, CircularArc& out) const
{
    out = arc;
}

// ---- Geometry

location cirArc::getArcCenter() const
{
    const vector right = getPvector().vec.unitVectRight();
    return arc.center + right * (arc.direction != 0 ? arc.radius : -arc.radius);
}

location cirArc::getCentroidNoFill() const
{
    const double sweep = arc.angles[ENDV] - arc.angles[STARTV];
    const location middle = arc.locAlongC(arc.calcArcLength() / 2.0, STARTV);
    const double reach = sweep == 0.0 ? arc.radius : 2.0 * arc.radius * std::sin(sweep / 2.0) / sweep;
    return arc.center + cir_arc_detail::radial(arc.center, middle) * reach;
}

double cirArc::getLineLength() const
{
    return arc.calcArcLength();
}

double cirArc::getRadius(short) const
{
    return arc.radius;
}

bool cirArc::canDoResizeArc() const
{
    return true;
}

double cirArc::distanceToSide(const location& point) const
{
    return arc.distanceToSide(point);
}

double cirArc::distanceAlong(const location& point) const
{
    return arc.distanceAlong(point);
}

double cirArc::distAlongCPositive(short end, const location& point) const
{
    return arc.distAlongCPositive(end, point);
}

double cirArc::distAlongC(short end, const location& point) const
{
    return angleAlongC(end, point, arc) * arc.radius;
}

double cirArc::distAlong2(short& end, const location& point) const
{
    const double fromStart = distAlongC(STARTV, point);
    const double length = getLineLength();
    if (std::fabs(length - fromStart) > std::fabs(fromStart)) {
        end = STARTV;
        return -fromStart;
    }
    end = ENDV;
    return -(length - fromStart);
}

bool cirArc::locInPvect(const location& point) const
{
    const double fromStart = distAlongC(STARTV, point);
    return fromStart >= -cir_arc_detail::kEndTolerance &&
           fromStart <= getLineLength() + cir_arc_detail::kEndTolerance;
}

location cirArc::locAlongC(double distance, short end) const
{
    return arc.locAlongC(distance, end);
}

vector cirArc::unitVect(short end, const location& near) const
{
    const vector left = cir_arc_detail::radial(arc.center, near).unitVectLeft();
    return end == arc.direction ? -left : left;
}

vector cirArc::unitVectL(const location& point) const
{
    const vector out = cir_arc_detail::radial(arc.center, point);
    return arc.direction == 1 ? -out : out;
}

vector cirArc::unitVectR(const location& point) const
{
    const vector out = cir_arc_detail::radial(arc.center, point);
    return arc.direction == 0 ? -out : out;
}

vector cirArc::unitVector(short end) const
{
    return unitVect(end, getLoc(end));
}

vector cirArc::vgetVect(short end) const
{
    const vector toEnd = cir_arc_detail::radial(arc.center, getLoc(end));
    const vector normal = end == ENDV ? toEnd.unitVectRight() : toEnd.unitVectLeft();
    return arc.direction != 0 ? normal : -normal;
}

double cirArc::getSideOffset(double distance) const
{
    return arc.direction == 1 ? -distance : distance;
}

namespace cir_arc_detail {

double offsetRadius(const CircularArc& arc, double offset)
{
    return arc.direction != 0 ? arc.radius + offset : arc.radius - offset;
}

} // namespace cir_arc_detail

double cirArc::vGetlengthCC(double offset) const
{
    const short side = arc.direction != 0 ? 1 : 0;
    const double sweep = arc.angles[side] - arc.angles[cir_arc_detail::otherSide(side)];
    return sweep * cir_arc_detail::offsetRadius(arc, offset);
}

double cirArc::distAlongCC(short end, const location& point, double offset) const
{
    return angleAlongC(end, point, arc) * cir_arc_detail::offsetRadius(arc, offset);
}

location cirArc::locAlongCC(double along, double offset, short end, short useOffsetRadius) const
{
    double radius = cir_arc_detail::offsetRadius(arc, offset);
    if (radius < sm_in)
        radius = arc.radius;
    const short index = end != 0 ? 1 : 0;
    const double angle = index == arc.direction ? arc.angles[index] - along / radius
                                                : arc.angles[index] + along / radius;
    const double reach = useOffsetRadius != 0 ? radius : arc.radius;
    return arc.center + vector(angle) * reach;
}

double cirArc::DistToLocV(const location& point, const vector& direction) const
{
    const vector unit = direction.unitVector();
    const location plus = arc.center + unit * arc.radius;
    const location minus = arc.center - unit * arc.radius;
    short end = 0;
    const double plusAlong = distAlong2(end, plus);
    const double minusAlong = distAlong2(end, minus);
    const bool plusOn = plusAlong <= 0.0;
    const bool minusOn = minusAlong <= 0.0;
    bool choosePlus = false;
    if (plusOn && !minusOn)
        choosePlus = true;
    else if (plusOn && minusOn)
        choosePlus = point.DistToLoc(plus) <= point.DistToLoc(minus);
    else if (!plusOn && !minusOn)
        choosePlus = plusAlong <= minusAlong;
    const double along = pvector(arc.center, unit).distanceAlong(point);
    return choosePlus ? along - arc.radius : along + arc.radius;
}

bool cirArc::parallelToC(const Line& other, double tolerance) const
{
    const auto* otherArc = dynamic_cast<const cirArc*>(&other);
    if (otherArc == nullptr || other.which() != kArcType)
        return false;
    const double otherRadius = otherArc->arc.radius;
    return otherRadius > cir_arc_detail::kSmallestMatchedRadius &&
           arc.center.DistToLoc(otherArc->arc.center) / otherRadius < tolerance;
}

bool cirArc::sameAngleAsC(const Line& other, double tolerance) const
{
    return parallelToC(other, tolerance) &&
           static_cast<const cirArc&>(other).arc.direction == arc.direction;
}

pvector cirArc::overlap(const cirArc* other) const
{
    const double a = distAlongC(STARTV, other->getLoc(STARTV));
    const double b = distAlongC(STARTV, other->getLoc(ENDV));
    const double low = std::max(0.0, std::min(a, b));
    const double high = std::max(low, std::min(getLineLength(), std::max(a, b)));
    return pvector(locAlongC(low, STARTV), locAlongC(high, STARTV));
}

double cirArc::overlapLength(const cirArc* other) const
{
    return overlap(other).vec.getVectorLength();
}

void cirArc::setLogArc(tRect<double>& rect) const
{
    cir_arc_detail::boundPoints(rect, {getLoc(STARTV), getLoc(ENDV)});
    for (int quarter = 0; quarter < 4; ++quarter) {
        const location axisPoint = arc.center + vector(quarter * std::numbers::pi / 2.0) * arc.radius;
        if (!locInPvect(axisPoint))
            continue;
        tRect<double> point;
        cir_arc_detail::boundPoints(point, {axisPoint});
        cir_arc_detail::uniteRects(rect, point);
    }
}

void cirArc::setFRect(tRect<double>& rect) const
{
    using cir_arc_detail::bulgeBox;
    const location start = getLoc(STARTV);
    const location end = getLoc(ENDV);
    const double length = getLineLength();
    const location middle = locAlongC(length / 2.0, STARTV);
    const double centreSide = getPvector().distanceToSide(arc.center);
    const bool beyondHalf = arc.direction != 0 ? centreSide > 0.0 : centreSide < 0.0;
    if (!beyondHalf) {
        rect = bulgeBox(start, end, middle);
        return;
    }
    rect = bulgeBox(start, middle, locAlongC(length / 4.0, STARTV));
    cir_arc_detail::uniteRects(rect, bulgeBox(middle, end, locAlongC(length * 3.0 / 4.0, STARTV)));
}

// ---- Edits

short cirArc::reverse()
{
    Line::reverse();
    arc.reverse();
    return 1;
}

bool cirArc::reverseObject()
{
    Line::reverseObject();
    arc.reverse();
    return true;
}

void cirArc::move2D(const vector& offset)
{
    Line::move2D(offset);
    arc.center += offset;
}

void cirArc::move3(const Vector3& offset)
{
    move2D(vector(offset.getDX(), offset.getDY()));
}

void cirArc::rotate(transform& trans)
{
    Line::rotate(trans);
    arc.center.rotate(trans);
    setupFromOwnChord(arc.direction);
}

void cirArc::vreflect(const pvector& axis)
{
    Line::vreflect(axis);
    arc.center.vreflect(axis);
    setupFromOwnChord(cir_arc_detail::otherSide(arc.direction));
}

void cirArc::vresize(const location& about, double xFactor, double yFactor)
{
    Line::vresize(about, xFactor, yFactor);
    arc.center.vresize(about, xFactor, yFactor);
    adjustCenter();
}

void cirArc::scaleLine(double x0, double factor, double x1)
{
    const auto scaleX = [&](const location& p) { return location(x1 + factor * (p.pGetx() - x0), p.pGety()); };
    const location middle = arc.locAlongC(arc.calcArcLength() / 2.0, STARTV);
    const pvector scaled(scaleX(getLoc(STARTV)), scaleX(getLoc(ENDV)));
    arc.center = scaleX(arc.center);
    setPvector(scaled);
    if (factor == 1.0)
        return;
    // Keep the chord and the arc together when the scaled three points no longer make an arc.
    if (arcSetup(scaled, scaleX(middle)) == 0)
        setupFromOwnChord(arc.direction);
}

void cirArc::concentric(double offset)
{
    if (offset == 0.0 || hasFlagA(kKeepPlaceOnOffset))
        return;
    arc.concentric(offset);
    rebuildChord();
}

void cirArc::moveRight(double distance)
{
    concentric(-distance);
}

void cirArc::moveLineEnd(short end, const location& to)
{
    const pvector before = getPvector();
    const double sideDistance = before.distanceToSide(arc.center);
    const double oldLength = before.vec.getVectorLength();
    setLoc(end, to);
    if (oldLength < cir_arc_detail::kSmallestChord)
        return;
    const pvector& after = getPvector();
    const double scale = after.vec.getVectorLength() / oldLength;
    arc.center = after.getMidPt() + after.vec.unitVectRight() * (sideDistance * scale);
    setupFromOwnChord(arc.direction);
}

void cirArc::moveTo(const location& start, const location& end)
{
    if (isArcDirection()) {
        const bool startDecides = getLoc(STARTV).DistToLoc(start) > getLoc(ENDV).DistToLoc(end);
        CircularArc resized = arc;
        resized.radius = arc.center.DistToLoc(startDecides ? start : end);
        setArc(resized);
        extendToLocC(ENDV, end, true);
        extendToLocC(STARTV, start, true);
        return;
    }
    const double radius = arc.radius;
    const double sweep = angleAlongC(ENDV, getLoc(STARTV), arc);
    const double sagitta = radius - radius * std::cos(sweep / 2.0);
    const pvector chord(start, end);
    const double length = chord.vec.getVectorLength();
    const double newRadius = sagitta > 0.0 ? (sagitta + length * length / (4.0 * sagitta)) / 2.0 : 0.0;
    // The centre stays on the side of the chord away from the bulge.
    const vector normal = arc.direction == 1 ? chord.vec.unitVectLeft() : chord.vec.unitVectRight();
    setup(chord, chord.getMidPt() + normal * (newRadius - sagitta), arc.direction);
}

void cirArc::extendToLoc(short end, const location& point)
{
    if (arc.radius == 0.0)
        return;
    pvector chord = getPvector();
    const double oldLength = chord.vec.getVectorLength();
    const double along = chord.distAlong(end, point);
    const vector unit = end == ENDV ? -chord.vec.unitVector() : chord.vec.unitVector();
    chord.extendToLoc(end, point);
    const double ratio = oldLength < cir_arc_detail::kTinyChord ? 1.0 : chord.vec.getVectorLength() / oldLength;
    location centre = arc.center + unit * (along / 2.0);
    centre = centre + chord.vec.unitVectRight() * ((ratio - 1.0) * chord.distanceToSide(centre));
    setup(chord, centre, arc.direction);
}

void cirArc::extendToLocC(short end, const location& point, bool allowFlip)
{
    const short index = end != 0 ? 1 : 0;
    short side = arc.direction;
    if (allowFlip && distAlongC(cir_arc_detail::otherSide(index), point) < 0.0)
        side = cir_arc_detail::otherSide(side);
    pvector chord = getPvector();
    chord.setLoc(index, arc.center + cir_arc_detail::radial(arc.center, point) * arc.radius);
    setup(chord, arc.center, side);
}

void cirArc::extendEndC(short end, double distance)
{
    extendToLocC(end, locAlongC(-distance, end), true);
}

void cirArc::extendToLocCPositive(short end, const location& point)
{
    arc.extendToLocCPositive(end, point);
    rebuildChord();
}

bool cirArc::isStraight(short) const
{
    return false;
}

lobject* cirArc::makeStraight(std::unique_ptr<lobject>& holder, short)
{
    Line* straight = makeStraightCopy();
    holder.reset(straight);
    return straight;
}

lobject* cirArc::moveArcEnd(std::unique_ptr<lobject>& holder, EditSurfacePtr, const Surface&, short end,
                            const location& to, ArcEndMode mode)
{
    const short index = end != 0 ? 1 : 0;
    switch (static_cast<int>(mode)) {
    case arc_end_modes::kAlongCircle: {
        pvector chord = getPvector();
        chord.setLoc(index, arc.center + cir_arc_detail::radial(arc.center, to) * arc.radius);
        setup(chord, arc.center, arc.direction);
        return this;
    }
    case arc_end_modes::kFree:
        moveTo(index == STARTV ? to : getLoc(STARTV), index == ENDV ? to : getLoc(ENDV));
        return this;
    case arc_end_modes::kKeepTangent:
        return moveEndKeepingTangent(holder, *this, index, to);
    default:
        return this;
    }
}

pvector cirArc::getMoveEdge(Edit&, long) const
{
    return -getPvector();
}

// ---- Stream

baseIOStream& cirArc::write(baseIOStream& stream)
{
    Line::write(stream);
    arc.write(stream);
    return stream << facetFollowsRadius << facetAngle;
}

void cirArc::readLegacyFlags(baseIOStream& stream, int version, bool& fixStraight)
{
    using namespace cir_arc_detail;
    if (version < kFlagByteVersion) {
        fixStraight = readBit(oldcadBits, 6);
        arc.marker = readBit(oldcadBits, 9) ? 1 : 0;
        return;
    }
    if (version >= kFixStraightByteBelow)
        return;
    std::uint8_t flags = 0;
    stream >> flags;
    fixStraight = (flags & 0x01) != 0;
    if (version < kArcFlagInArcVersion)
        arc.marker = (flags & 0x02) != 0 ? 1 : 0;
}

void cirArc::repairLegacyArc(int version)
{
    using namespace cir_arc_detail;
    if (version < kSideRepairBelow) {
        if (arc.direction != 0 && arc.direction != 1)
            arc.direction = 1;
        const short side = arc.direction;
        if (arc.angles[side] < arc.angles[cir_arc_detail::otherSide(side)])
            std::swap(arc.angles[STARTV], arc.angles[ENDV]);
    }
    if (version < kRadiusRepairBelow && std::fabs(arc.radius) < kSmallestLegacyRadius)
        arc.radius = kSmallestLegacyRadius;
}

void cirArc::straightenNearly()
{
    const pvector& chord = getPvector();
    const double away = cir_arc_detail::kNearlyStraightFactor * chord.vec.getVectorLength();
    const location centre = chord.getMidPt() + chord.vec.unitVectRight() * away;
    arc.setupArc(chord.getLoc(STARTV), chord.getLoc(ENDV), centre, 0);
}

baseIOStream& cirArc::read(baseIOStream& stream)
{
    using namespace cir_arc_detail;
    const int version = stream.getVersion();
    Line::read(stream);
    arc.read(stream);
    if (version < kSkippedPairBelow)
        stream.skip(2);
    bool fixStraight = false;
    readLegacyFlags(stream, version, fixStraight);
    repairLegacyArc(version);
    if (fixStraight)
        straightenNearly();
    if (version >= kFacetFieldsVersion)
        stream >> facetFollowsRadius >> facetAngle;
    return stream;
}

// ---- Turning an end into an arc that keeps the direction at the other end

lobject* moveEndKeepingTangent(std::unique_ptr<lobject>& holder, const Line& object, short movedEnd,
                               const location& to)
{
    const short fixedEnd = movedEnd != 0 ? STARTV : ENDV;
    const location fixed = object.getLoc(fixedEnd);
    const vector direction = object.vgetVect(fixedEnd).unitVector();
    const pvector chord = movedEnd == STARTV ? pvector(to, fixed) : pvector(fixed, to);
    const pvector tangentLine(fixed, direction);
    const pvector radiusLine(fixed, direction.unitVectLeft());
    const pvector bisector(chord.getMidPt(), chord.vec.unitVectLeft());
    std::int16_t parallel = 0;
    const location centre = radiusLine.cross(bisector, parallel, cir_arc_detail::kTangentCrossTolerance);
    Line* result = nullptr;
    if (parallel != 0) {
        result = new Line(object);
        result->setPvector(pvector(fixed, direction * tangentLine.distanceAlong(to)));
        if (movedEnd == STARTV)
            result->reverse();
    } else {
        auto* curved = new cirArc;
        static_cast<Line&>(*curved) = object;
        short side = tangentLine.distanceToSide(centre) > 0.0 ? 0 : 1;
        if (movedEnd == STARTV)
            side = cir_arc_detail::otherSide(side);
        curved->setup(chord, centre, side);
        result = curved;
    }
    if (holder.get() != result)
        holder.reset(result);
    return result;
}
