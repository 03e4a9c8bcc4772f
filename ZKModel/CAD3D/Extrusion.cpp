#include "ZKModel/CAD3D/Extrusion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD3D/ExtrusionGeometry.h"

namespace extrusion_detail {

constexpr char const* kSourcePath = "ZKModel/CAD3D/Extrusion";
constexpr long kCountMismatchId = 314010011;
constexpr long kZeroScaleId = 314010030;
constexpr double kSmallestScaleDot = 1e-7;
constexpr double kSmallestTurn = 0.01;
constexpr std::int32_t kSmallestBuffer = 8;
constexpr std::int32_t kSmallestBoxedProfile = 11;
constexpr double kTrimDepthFactor = 1.3;
constexpr double kStripLength = 10.0;

using extrusion_geometry::perpendicularUnit;
using extrusion_geometry::rotateAbout;

// Where the line through `start` along `direction` meets the plane; the start itself for a parallel line.
Location3 meetPlane(Location3 const& start, Vector3 const& direction, Location3 const& planePoint,
                    Vector3 const& normal)
{
    double const along = dot(normal, direction);
    if (std::fabs(along) < std::numeric_limits<double>::epsilon())
        return start;
    return start + direction * (dot(normal, planePoint - start) / along);
}

// How far p lies along the line from `start` in the direction.
double parameterAlong(Location3 const& p, Location3 const& start, Vector3 const& direction)
{
    return dot(p - start, direction);
}

// The built-in profile as x, y pairs, open (the closing point is added by the caller).
std::vector<double> trimPoints(Extrusion::TrimType trim, double w, double s)
{
    auto flat = [&] {
        double const c = std::max(w - s, kTrimDepthFactor * s);
        double const t = std::min(w, s);
        return std::vector<double>{0, 0, c, 0, c, -t, 0, -t};
    };
    switch (trim)
    {
    case Extrusion::FlatTrim:
        return flat();
    case Extrusion::DeepRectangleTrim:
        return {0, 0, s, 0, s, -w, 0, -w};
    case Extrusion::HighRectangleTrim:
        return {0, w, s, w, s, 0, 0, 0};
    case Extrusion::StripTrim:
        return {0, 0, kStripLength, 0};
    case Extrusion::LTrim:
    {
        if (w <= s)
            return flat();
        double const d = std::max(w - s, kTrimDepthFactor * s);
        return {0, 0, d, 0, d, -s, s, -s, s, -w, 0, -w};
    }
    case Extrusion::NoTrim:
        break;
    }
    return {};
}

constexpr double kLevelLimit = 0.01;
constexpr double kUprightLimit = 0.99;
constexpr double kOnBaseLine = 0.001;

// Lengthens an upright line at its upper end (rise > 0) or its lower end (rise < 0) until it has climbed or
// dropped by |rise|.
void stretchVertically(pvector3f& line, double rise)
{
    Vector3 const direction = Vector3(line.getvector()).unitVector();
    bool const startIsUpper = direction.getDZ() < 0.0;
    short const end = (rise > 0.0) == startIsUpper ? 0 : 1;
    line.extendEnd(end, std::fabs(rise) / std::fabs(direction.getDZ()));
}

} // namespace extrusion_detail

Extrusion::Extrusion() : outVectors(2), upVectors(2, vector3f(0.0, 0.0, 1.0)) {}

// ---------------------------------------------------------------------------------------------- profiles

void Extrusion::setProfile(double* values, std::int32_t openCount, std::int32_t closedCount, bool reversed)
{
    profile = values;
    lnum = openCount;
    lnum2 = closedCount;
    finishProfile(reversed);
}

void Extrusion::finishProfile(bool reversed)
{
    profileBox.clear();
    if (lnum2 < extrusion_detail::kSmallestBoxedProfile || profile == nullptr)
        return;
    double minX = profile[0], maxX = profile[0], minY = profile[1], maxY = profile[1];
    for (std::int32_t i = 0; i + 1 < lnum2; i += 2)
    {
        minX = std::min(minX, profile[i]);
        maxX = std::max(maxX, profile[i]);
        minY = std::min(minY, profile[i + 1]);
        maxY = std::max(maxY, profile[i + 1]);
    }
    profileBox = {minX, maxY, maxX, maxY, maxX, minY, minX, minY, minX, maxY};
    if (reversed)
    {
        std::swap(profileBox[2], profileBox[6]);
        std::swap(profileBox[3], profileBox[7]);
    }
}

bool Extrusion::makeTrimProfile(double height, double* buffer, std::int16_t bufferSize, TrimType trim)
{
    if (bufferSize < extrusion_detail::kSmallestBuffer || buffer == nullptr)
        return false;
    std::vector<double> points = extrusion_detail::trimPoints(trim, height, sm_in);
    if (points.empty())
        return false;
    bool const closed = trim != StripTrim;
    auto open = static_cast<std::int32_t>(points.size());
    if (closed && closeTrim != 0)
    {
        points.push_back(points[0]);
        points.push_back(points[1]);
        open += 2;
    }
    if (closed)
    {
        points.push_back(points[0]);
        points.push_back(points[1]);
    }
    // A buffer too small for the whole outline would cut the profile short: leave it empty instead.
    if (static_cast<std::int32_t>(points.size()) > bufferSize)
    {
        setProfile(nullptr, 0, 0, false);
        return false;
    }
    std::copy(points.begin(), points.end(), buffer);
    setProfile(buffer, open, static_cast<std::int32_t>(points.size()), false);
    return true;
}

// ---------------------------------------------------------------------------------------------- building

double Extrusion::profileY(std::int32_t point, std::int32_t pathPoint) const
{
    double const y = profile[2 * point + 1];
    if (heightOffsets == nullptr)
        return y;
    return std::max(y + heightOffsets[pathPoint], minimumHeight);
}

Vector3 Extrusion::segmentVector(std::int32_t segment) const { return l3[segment + 1] - l3[segment]; }

pvector3f const& Extrusion::getProfileLine(std::int32_t segment, std::int32_t point) const
{
    if (segment < 0 || segment >= getBuiltSegmentCount() || point < 0 || point >= profilePointCount())
        throw std::out_of_range("Extrusion::getProfileLine: no such profile line");
    return segments[static_cast<std::size_t>(segment)][point];
}

void Extrusion::makeLineStorage()
{
    std::int32_t const segmentCount = pointCount - 1;
    lineStore.assign(static_cast<std::size_t>(segmentCount) * static_cast<std::size_t>(profilePointCount()),
                     pvector3f());
    segments.clear();
    for (std::int32_t i = 0; i < segmentCount; ++i)
        segments.push_back(lineStore.data() + static_cast<std::size_t>(i) * profilePointCount());
}

void Extrusion::discardLines()
{
    segments.clear();
    lineStore.clear();
}

void Extrusion::setLine(std::int32_t segment, std::int32_t point, Location3 const& from, Location3 const& to)
{
    segments[static_cast<std::size_t>(segment)][point] = pvector3f(from, to);
}

void Extrusion::build()
{
    discardLines();
    if (pointCount < 2 || profile == nullptr || lnum2 <= 0)
        return;
    if (l3 == nullptr)
    {
        error::assertionFailed(extrusion_detail::kSourcePath, __LINE__, "l3 != NULL");
        return;
    }
    if (lnum2 < lnum)
    {
        error::MessagingSystem::control().internalErrorDisplay(extrusion_detail::kSourcePath, __LINE__,
                                                                extrusion_detail::kCountMismatchId);
        return;
    }
    makeLineStorage();
    builtMitred = !explicitFrames && usesMitredBuild();
    if (explicitFrames)
        buildExplicit();
    else if (builtMitred)
        buildMitred();
    else
        buildTransported();
}

bool Extrusion::usesMitredBuild() const
{
    auto const perPoint = static_cast<std::size_t>(pointCount);
    return forceMitre != 0 || (pointCount >= 3 && (upVectors.size() == perPoint || outVectors.size() == perPoint));
}

// ---- explicit build

void Extrusion::buildExplicit()
{
    auto const segmentCount = static_cast<std::size_t>(pointCount - 1);
    if (segmentXAxes.size() < segmentCount || segmentYAxes.size() < segmentCount ||
        cutPlanes.size() < static_cast<std::size_t>(pointCount))
    {
        discardLines();
        return;
    }
    for (std::int32_t i = 0; i + 1 < pointCount; ++i)
    {
        Vector3 const direction = segmentVector(i);
        for (std::int32_t k = 0; k < profilePointCount(); ++k)
        {
            Vector3 const offset = segmentXAxes[i] * profileX(k) + segmentYAxes[i] * profile[2 * k + 1];
            Location3 const from = l3[i] + offset;
            PVector3 const& startCut = cutPlanes[static_cast<std::size_t>(i)];
            PVector3 const& endCut = cutPlanes[static_cast<std::size_t>(i) + 1];
            Location3 const start = extrusion_detail::meetPlane(from, direction, startCut.getLocation3(),
                                                                startCut.getVector3());
            Location3 const end = extrusion_detail::meetPlane(from, direction, endCut.getLocation3(),
                                                              endCut.getVector3());
            pvector3f line(start, end);
            if (i == 0)
                applyStartPlanes(line);
            if (i + 2 == pointCount)
                applyEndPlanes(line);
            segments[static_cast<std::size_t>(i)][k] = line;
        }
    }
}

// The start moves to the first start plane's cut, then on to each further cut that lies further along.
void Extrusion::applyStartPlanes(pvector3f& line) const
{
    Location3 start = line.getLoc(0);
    Location3 const end = line.getLoc(1);
    Vector3 const direction = end - start;
    Location3 const origin = start;
    bool first = true;
    for (PVector3 const& plane : endPlanes[0])
    {
        Location3 const cut =
            extrusion_detail::meetPlane(origin, direction, plane.getLocation3(), plane.getVector3());
        if (first || extrusion_detail::parameterAlong(cut, origin, direction) >
                         extrusion_detail::parameterAlong(start, origin, direction))
            start = cut;
        first = false;
    }
    line = pvector3f(start, end);
}

// The end moves to the first end plane's cut, then on to each further cut that lies further back.
void Extrusion::applyEndPlanes(pvector3f& line) const
{
    Location3 const start = line.getLoc(0);
    Location3 end = line.getLoc(1);
    Vector3 const direction = end - start;
    bool first = true;
    for (PVector3 const& plane : endPlanes[1])
    {
        Location3 const cut =
            extrusion_detail::meetPlane(start, direction, plane.getLocation3(), plane.getVector3());
        if (first || extrusion_detail::parameterAlong(cut, start, direction) <
                         extrusion_detail::parameterAlong(end, start, direction))
            end = cut;
        first = false;
    }
    line = pvector3f(start, end);
}

// ---- frames

// A list that is not given per point may hold zero vectors: the missing axis is completed from the other one
// and the segment (out along segment x up, up along out x segment).
Extrusion::Frame Extrusion::completedFrame(vector3f const& out, vector3f const& up, Vector3 const& segment)
{
    Frame frame{Vector3(out), Vector3(up)};
    if (frame.out.getLength() == 0.0)
        frame.out = cross(segment, frame.up);
    if (frame.up.getLength() == 0.0)
        frame.up = cross(frame.out, segment);
    return frame;
}

// ---- mitred build

// Scales out and up so that their components across the segment have unit length; false when either is
// (nearly) along the segment.
bool Extrusion::scaleAgainstSegment(Frame& frame, Vector3 const& segment)
{
    double const upDot = dot(frame.up.unitVector(), cross(frame.out, segment).unitVector());
    double const outDot = dot(frame.out.unitVector(), cross(segment, frame.up).unitVector());
    if (std::fabs(upDot) < extrusion_detail::kSmallestScaleDot ||
        std::fabs(outDot) < extrusion_detail::kSmallestScaleDot)
        return false;
    frame.up = frame.up.unitVector() * (1.0 / upDot);
    frame.out = frame.out.unitVector() * (1.0 / outDot);
    return true;
}

bool Extrusion::firstMitreFrame(Frame& frame) const
{
    Vector3 const segment = segmentVector(0);
    frame = completedFrame(outVectors.front(), upVectors.front(), segment);
    return scaleAgainstSegment(frame, segment);
}

Extrusion::Frame Extrusion::innerMitreFrame(std::int32_t pathPoint) const
{
    bool const upSpecified = upVectors.size() == static_cast<std::size_t>(pointCount);
    Vector3 const bisector = segmentVector(pathPoint - 1).unitVector() + segmentVector(pathPoint).unitVector();
    Frame frame;
    if (upSpecified)
    {
        frame.out = cross(bisector, Vector3(upVectors[static_cast<std::size_t>(pathPoint)]));
        frame.up = cross(frame.out, bisector);
    }
    else
    {
        frame.up = cross(Vector3(outVectors[static_cast<std::size_t>(pathPoint)]), bisector);
        frame.out = cross(bisector, frame.up);
    }
    if (!scaleAgainstSegment(frame, segmentVector(pathPoint)))
        error::MessagingSystem::control().internalErrorDisplay(extrusion_detail::kSourcePath, __LINE__,
                                                                extrusion_detail::kZeroScaleId);
    return frame;
}

Extrusion::Frame Extrusion::lastMitreFrame() const
{
    Vector3 const segment = segmentVector(pointCount - 2);
    Frame frame = completedFrame(outVectors.back(), upVectors.back(), segment);
    if (!scaleAgainstSegment(frame, segment))
        error::MessagingSystem::control().internalErrorDisplay(extrusion_detail::kSourcePath, __LINE__,
                                                                extrusion_detail::kZeroScaleId);
    return frame;
}

void Extrusion::buildMitred()
{
    auto const perPoint = static_cast<std::size_t>(pointCount);
    if (upVectors.size() != perPoint && outVectors.size() != perPoint)
    {
        // Without per-point vectors there is nothing to mitre against: build nothing.
        error::assertionFailed(extrusion_detail::kSourcePath, __LINE__, "upSpecified || outSpecified");
        discardLines();
        return;
    }
    Frame start;
    if (!firstMitreFrame(start))
    {
        discardLines();
        return;
    }
    for (std::int32_t i = 0; i + 1 < pointCount; ++i)
    {
        Frame const end = i + 2 == pointCount ? lastMitreFrame() : innerMitreFrame(i + 1);
        Vector3 const segment = segmentVector(i);
        for (std::int32_t k = 0; k < profilePointCount(); ++k)
        {
            Location3 from = l3[i] + start.out * profileX(k) + start.up * profileY(k, i);
            Location3 to = l3[i + 1] + end.out * profileX(k) + end.up * profileY(k, i + 1);
            if (dot(to - from, segment) < 0.0)
                std::swap(from, to);
            setLine(i, k, from, to);
        }
        start = end;
    }
}

// ---- transported build

void Extrusion::buildTransported()
{
    Vector3 previous = segmentVector(0);
    Frame const first = completedFrame(outVectors.front(), upVectors.front(), previous);
    Vector3 out = extrusion_detail::perpendicularUnit(first.out, previous);
    Vector3 up = extrusion_detail::perpendicularUnit(first.up, previous);
    Location3 const& firstPlanePoint = l3[extendEnds != 0 ? 1 : 0];
    Vector3 const firstNormal = cross(out, up);
    std::vector<Location3> starts;
    for (std::int32_t k = 0; k < profilePointCount(); ++k)
    {
        Location3 const moved = l3[0] + out * profileX(k) + up * profileY(k, 0);
        starts.push_back(extrusion_detail::meetPlane(moved, previous, firstPlanePoint, firstNormal));
    }
    for (std::int32_t i = 0; i + 1 < pointCount; ++i)
    {
        Vector3 const segment = segmentVector(i);
        if (i > 0)
        {
            Vector3 const axis = cross(previous.unitVector(), segment.unitVector());
            double const turn = axis.getLength();
            if (turn > extrusion_detail::kSmallestTurn)
            {
                double angle = std::asin(std::min(turn, 1.0));
                if (dot(previous, segment) < 0.0)
                    angle = std::numbers::pi - angle;
                out = extrusion_detail::rotateAbout(out, axis.unitVector(), angle);
                up = extrusion_detail::rotateAbout(up, axis.unitVector(), angle);
            }
            out = extrusion_detail::perpendicularUnit(out, segment);
            up = extrusion_detail::perpendicularUnit(up, segment);
        }
        bool const last = i + 2 == pointCount;
        Location3 endPoint = l3[i + 1];
        Vector3 endNormal;
        if (last)
        {
            endPoint = l3[extendEnds != 0 ? pointCount - 2 : pointCount - 1];
            Frame const lastFrame = completedFrame(outVectors.back(), upVectors.back(), segment);
            endNormal = cross(lastFrame.out, lastFrame.up);
        }
        else
            endNormal = (segment.unitVector() + segmentVector(i + 1).unitVector()).unitVector();
        for (std::int32_t k = 0; k < profilePointCount(); ++k)
        {
            Location3 const end = extrusion_detail::meetPlane(starts[static_cast<std::size_t>(k)], segment,
                                                              endPoint, endNormal);
            setLine(i, k, starts[static_cast<std::size_t>(k)], end);
            starts[static_cast<std::size_t>(k)] = end;
        }
        previous = segment;
    }
}

// ---------------------------------------------------------------------------------------------- frames of openings

bool Extrusion::isLevel(std::int32_t segment) const
{
    return std::fabs(segmentVector(segment).unitVector().getDZ()) < extrusion_detail::kLevelLimit;
}

bool Extrusion::isUprightAndLonger(std::int32_t segment, double length) const
{
    Vector3 const direction = segmentVector(segment);
    return std::fabs(direction.unitVector().getDZ()) > extrusion_detail::kUprightLimit &&
           direction.getLength() > length;
}

void Extrusion::moveRail(std::int32_t rail, std::int32_t firstJamb, std::int32_t secondJamb, double rise) const
{
    for (std::int32_t k = 0; k < profilePointCount(); ++k)
    {
        if (std::fabs(profile[2 * k + 1]) <= extrusion_detail::kOnBaseLine)
            continue;
        segments[static_cast<std::size_t>(rail)][k].move3(Vector3(0.0, 0.0, rise));
        extrusion_detail::stretchVertically(segments[static_cast<std::size_t>(firstJamb)][k], rise);
        extrusion_detail::stretchVertically(segments[static_cast<std::size_t>(secondJamb)][k], rise);
    }
}

void Extrusion::adjustSashAndDoorFrame(double headRaise, double sillDrop) const
{
    std::int32_t const segmentCount = getBuiltSegmentCount();
    if (segmentCount < 3 || segmentCount != pointCount - 1)
        return;
    std::int32_t const head = segmentCount - 1;
    if (headRaise != 0.0 && isLevel(head) && isUprightAndLonger(0, headRaise) &&
        isUprightAndLonger(head - 1, headRaise))
        moveRail(head, 0, head - 1, headRaise);
    constexpr std::int32_t kFramePointCount = 5;
    if (sillDrop != 0.0 && pointCount == kFramePointCount && isLevel(1) && isUprightAndLonger(0, sillDrop) &&
        isUprightAndLonger(2, sillDrop))
        moveRail(1, 0, 2, -sillDrop);
}
