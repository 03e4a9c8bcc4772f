#include "ZKCommon/Geometry/CircularArc.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/AngleTurns.h"
#include "ZKCommon/Geometry/GeometryStreamIO.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace circular_arc_detail {

constexpr const char* kSourcePath = "ZKCommon\\Geometry\\CircularArc";
constexpr double kPi = std::numbers::pi;
constexpr double kTwoPi = angle_turns::kTwoPi;

// Chords and construction distances must exceed this.
constexpr double kShortestConstruction = 0.001;
// Bisectors crossing at a |sine| below this count as parallel.
constexpr double kParallelTolerance = 0.01;

// Facet thresholds of getArcLoc: 0.01, 0.1 and 1 degree.
constexpr double kHundredthDegree = 0.00017453292519943296;
constexpr double kTenthDegree = 0.0017453292519943296;
constexpr double kOneDegree = 0.017453292519943295;

// Centres closer than this are concentric for arcIntersect.
constexpr double kConcentricDistance = 0.001;
// Slack by which the chord's line may miss circle 2 and still count as meeting.
constexpr double kMeetingSlack = 0.01;

int endIndex(int which) { return which != 0 ? ENDV : STARTV; }

// The perpendicular bisector of the segment from a to b.
pvector perpendicularBisector(location const& a, location const& b)
{
    const pvector segment(a, b);
    return pvector(segment.getMidPt(), segment.vec.unitVectRight());
}

// The clockwise facets of the arc from a0 down to a1.
int16_t clockwiseArcLoc(double a0, double a1, double step, double& first)
{
    if (a0 < 0.0)
        a0 += kTwoPi;
    if (a1 < 0.0)
        a1 += kTwoPi;
    double sweep = a1 - a0;
    if (sweep > 0.0)
        sweep -= kTwoPi;
    if (std::fabs(sweep) < kHundredthDegree) {
        first = 0.0;
        return 0;
    }
    const double belowGrid = a0 - std::trunc(a0 / step) * step;
    first = -belowGrid;
    if (belowGrid < kTenthDegree) {
        // The grid angle is too close to the start: the first facet runs to the one after it.
        first = -(belowGrid + step);
        if (-sweep < belowGrid + step) {
            first = sweep;
            return 1;
        }
    }
    if (first - sweep < kTenthDegree) {
        first = sweep;
        return 1;
    }
    // The first step, whole steps, and a last step of between 1 degree and step + 1 degree.
    const double count = std::trunc((std::fabs(sweep - first) - kOneDegree) / step + 2.0);
    return static_cast<int16_t>(std::clamp(count, 2.0, static_cast<double>(std::numeric_limits<int16_t>::max())));
}

// The angle brought into [-pi, pi] by one turn at most.
double withinHalfTurn(double angle)
{
    if (angle > kPi)
        return angle - kTwoPi;
    if (angle < -kPi)
        return angle + kTwoPi;
    return angle;
}

} // namespace circular_arc_detail

bool CircularArc::operator==(CircularArc const& other) const
{
    return center == other.center && radius == other.radius && angles == other.angles &&
           direction == other.direction && marker == other.marker;
}

void CircularArc::setAngles(double startAngle, double endAngle)
{
    angles = {startAngle, endAngle};
    keepInvariant();
}

double CircularArc::calcArcLength() const { return sweep() * radius; }

location CircularArc::getArcEndPoint(int16_t which) const
{
    return pointAtAngle(angles[circular_arc_detail::endIndex(which)]);
}

location CircularArc::locAlongC(double s, int16_t which) const
{
    const int i = circular_arc_detail::endIndex(which);
    const double turn = radius == 0.0 ? 0.0 : s / radius;
    return pointAtAngle(i == leadIndex() ? angles[i] - turn : angles[i] + turn);
}

double CircularArc::distanceAlong(location const& p) const
{
    const double middleLessHalfTurn = (angles[STARTV] + angles[ENDV]) / 2.0 - circular_arc_detail::kPi;
    const double angle = angle_turns::intoClosedTurn(angleOf(p), middleLessHalfTurn);
    const double along = radius * (angle - angles[STARTV]);
    return isCounterclockwise() ? along : -along;
}

double CircularArc::distAlongCPositive(int16_t which, location const& p) const
{
    const int i = circular_arc_detail::endIndex(which);
    double angle = angleOf(p);
    if (angle < angles[trailIndex()])
        angle += circular_arc_detail::kTwoPi;
    const double turn = i == leadIndex() ? angles[i] - angle : angle - angles[i];
    return radius * angle_turns::intoHalfOpenTurn(turn);
}

double CircularArc::distanceToSide(location const& p) const
{
    const double fromCenter = center.DistToLoc(p);
    return isCounterclockwise() ? fromCenter - radius : radius - fromCenter;
}

void CircularArc::extendToLocCPositive(int16_t which, location const& p)
{
    angles[circular_arc_detail::endIndex(which)] = angleOf(p);
    angles[leadIndex()] =
        angle_turns::turnsOffWhileAbove(angles[leadIndex()], angles[trailIndex()] + angle_turns::kTwoPi, true);
    keepInvariant();
}

void CircularArc::reverse()
{
    direction = isCounterclockwise() ? 0 : 1;
    std::swap(angles[STARTV], angles[ENDV]);
}

void CircularArc::concentric(double offset)
{
    if (offset == 0.0)
        return;
    double newRadius = isCounterclockwise() ? radius - offset : radius + offset;
    if (newRadius < 0.0) {
        setAngles(angles[ENDV], angles[STARTV]);
        newRadius = -newRadius;
    }
    radius = newRadius;
}

void CircularArc::setupArc(location const& start, location const& end, location const& centerPoint, int16_t dir)
{
    center = centerPoint;
    direction = dir;
    radius = center.DistToLoc(start);
    angles = {angleOf(start), angleOf(end)};
    keepInvariant();
}

int16_t CircularArc::arcSetup(pvector const& chord, location const& through)
{
    using namespace circular_arc_detail;
    const location& start = chord.start;
    if (!(chord.vec.getVectorLength() > kShortestConstruction) || !(start.DistToLoc(through) > kShortestConstruction))
        return 0;
    const location end = chord.getLoc(ENDV);
    int16_t parallel = 0;
    const location centerPoint =
        perpendicularBisector(start, end).cross(perpendicularBisector(start, through), parallel, kParallelTolerance);
    if (parallel != 0)
        return 0;
    setupArc(start, end, centerPoint, chord.distanceToSide(through) >= 0.0 ? 1 : 0);
    return 1;
}

bool CircularArc::arcSetup(location const& through)
{
    return arcSetup(pvector(getArcEndPoint(STARTV), getArcEndPoint(ENDV)), through) != 0;
}

int16_t CircularArc::cirExtendToLoc(int which, pvector const& tangent, location const& p)
{
    using namespace circular_arc_detail;
    const location& touching = tangent.start;
    const pvector chord = which != 0 ? pvector(touching, p) : pvector(p, touching);
    const pvector normal(touching, tangent.vec.unitVectRight());
    int16_t parallel = 0;
    const location centerPoint =
        perpendicularBisector(chord.start, chord.getLoc(ENDV)).cross(normal, parallel, kParallelTolerance);
    if (parallel != 0)
        return 0;
    int16_t dir = tangent.distanceToSide(centerPoint) <= 0.0 ? 1 : 0;
    if (which == 0)
        dir = dir != 0 ? 0 : 1;
    setupArc(chord.start, chord.getLoc(ENDV), centerPoint, dir);
    return 1;
}

baseIOStream& CircularArc::read(baseIOStream& stream)
{
    center.read(stream);
    geometry_io::readDouble(stream, radius);
    geometry_io::readDouble(stream, angles[STARTV]);
    geometry_io::readDouble(stream, angles[ENDV]);
    stream >> direction;
    if (stream.getVersion() >= firstVersionWithMarker)
        stream >> marker;
    return stream;
}

baseIOStream& CircularArc::write(baseIOStream& stream) const
{
    center.write(stream);
    geometry_io::writeDouble(stream, radius);
    geometry_io::writeDouble(stream, angles[STARTV]);
    geometry_io::writeDouble(stream, angles[ENDV]);
    return stream << direction << marker;
}

void CircularArc::keepInvariant()
{
    if (angles[leadIndex()] < angles[trailIndex()])
        angles[leadIndex()] += angle_turns::kTwoPi;
}

location CircularArc::pointAtAngle(double angle) const
{
    return location(center.pGetx() + radius * std::cos(angle), center.pGety() + radius * std::sin(angle));
}

double CircularArc::angleOf(location const& p) const
{
    return std::atan2(p.pGety() - center.pGety(), p.pGetx() - center.pGetx());
}

int16_t getArcLoc(double a0, double a1, double step, int16_t ccw, double& first)
{
    using namespace circular_arc_detail;
    if (!(step > 0.0 && std::isfinite(step))) {
        error::assertionFailed(kSourcePath, __LINE__, "step > 0.0");
        first = a1 - a0;
        return 1;
    }
    if (ccw == 0)
        return clockwiseArcLoc(a0, a1, step, first);
    double reverseFirst = 0.0;
    const int16_t count = clockwiseArcLoc(a1, a0, step, reverseFirst);
    if (count == 0) {
        first = 0.0;
    } else if (count == 1) {
        first = -reverseFirst;
    } else {
        // The reverse of the clockwise path's last step.
        first = withinHalfTurn(reverseFirst + a1 - (count - 2) * step - a0);
    }
    return count;
}

pvector arcIntersect(location const& c1, double r1, location const& c2, double r2, int16_t& flag)
{
    using namespace circular_arc_detail;
    const pvector between(c2, c1);
    const double distance = between.vec.getVectorLength();
    if (distance < kConcentricDistance) {
        flag = 2;
        return between;
    }
    const vector toward = between.vec.unitVector();
    // From c2 towards c1, the distance to the line of the common chord.
    const double chordLine = (distance * distance - (r1 * r1 - r2 * r2)) / (2.0 * distance);
    if (std::fabs(chordLine) <= r2 + kMeetingSlack) {
        flag = 0;
        return pvector(c2 + toward * chordLine, toward.unitVectLeft()).circleInt(c1, r1);
    }
    flag = 1;
    const vector right = toward.unitVectRight();
    return pvector(c2 + toward * ((r2 + chordLine) / 2.0), vector(right.vGetx(), right.vGety(), 0.0));
}
