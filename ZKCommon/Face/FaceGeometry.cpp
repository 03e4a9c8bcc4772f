// Face: model-space queries and transforms of the vertex loop.

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKCommon/Geometry/transform3.h"

namespace face_geometry_detail {

constexpr const char* kSourcePath = "ZKCommon\\Face\\Face";
constexpr int kNoSecondCrossingLine = 767;
// 1000 times the double machine epsilon.
constexpr double kTolerance = 2.220446049250313e-13;
constexpr double kCollinearTolerance = 1000.0 * kTolerance;
constexpr double kMovedVertexTolerance = 1e8 * kTolerance;
constexpr double kNormalComponentFactor = 1e9;
constexpr double kMostEdgeRatio = 10.0;
constexpr double kSmallestPlanDistance = 0.001;
constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;

Vector3 unitOf(vector3f const& v)
{
    return Vector3(v.getDX(), v.getDY(), v.getDZ()).unitVector();
}

double coordinate(Location3 const& p, int axis)
{
    return axis == 0 ? p.getX() : axis == 1 ? p.getY() : p.getZ();
}

// The plan axes (m, q) onto which a face of this unit normal projects without collapsing.
void projectionAxes(Vector3 const& n, int& m, int& q)
{
    const double ax = std::fabs(n.getDX());
    const double ay = std::fabs(n.getDY());
    const double az = std::fabs(n.getDZ());
    if (ay < ax) {
        m = az < ax ? 2 : 0;
        q = 1;
    } else {
        m = 0;
        q = az < ay ? 2 : 1;
    }
}

bool isStrictlyBetween(double value, double a, double b)
{
    return (a < value && value < b) || (b < value && value < a);
}

bool isBetween(double value, double a, double b)
{
    return (a <= value && value <= b) || (b <= value && value <= a);
}

// Counts the crossings of the projected loop with the line m = s below and above r. True when there is
// exactly one of each, or when r lies on an edge running along the line.
bool isInsideProjectedLoop(std::vector<Location3> const& loop, int m, int q, double s, double r)
{
    int below = 0;
    int above = 0;
    const std::size_t count = loop.size();
    for (std::size_t k = 0; k < count; ++k) {
        const double mk = coordinate(loop[k], m);
        const double qk = coordinate(loop[k], q);
        const double mn = coordinate(loop[(k + 1) % count], m);
        const double qn = coordinate(loop[(k + 1) % count], q);
        if (std::fabs(mk - s) < kTolerance && std::fabs(mn - s) < kTolerance)
            return isStrictlyBetween(r, qk, qn);
        if (!isBetween(s, mk, mn))
            continue;
        const double crossing = qk + (qn - qk) * (mk - s) / (mk - mn);
        int& counter = crossing < r ? below : above;
        if (++counter == 2)
            return false;
    }
    return below == 1 && above == 1;
}

Location3 planeCrossing(Location3 const& a, Location3 const& b, double da, double db)
{
    return a + (b - a) * (da / (da - db));
}

} // namespace face_geometry_detail

// ---------------------------------------------------------------------------------------------------------
// Queries

double Face::signedDistance(Location3 const& p) const
{
    if (vertices.empty())
        return 0.0;
    return dot(p - vertices.front(), face_geometry_detail::unitOf(normal));
}

bool Face::isBehind(Location3 const& p) const
{
    return signedDistance(p) < 0.0;
}

bool Face::isParallel(pvector3f const& line) const
{
    using namespace face_geometry_detail;
    return std::fabs(dot(unitOf(normal), unitOf(line.getvector()))) < kTolerance;
}

bool Face::areNormalsSignificantlyDifferent(Face const& other) const
{
    using face_geometry_detail::kNormalComponentFactor;
    return !(isNearlyEqual(normal.getDX(), other.normal.getDX(), kNormalComponentFactor) &&
             isNearlyEqual(normal.getDY(), other.normal.getDY(), kNormalComponentFactor) &&
             isNearlyEqual(normal.getDZ(), other.normal.getDZ(), kNormalComponentFactor));
}

double Face::perimeter() const
{
    double total = 0.0;
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i)
        total += (vertices[(i + 1) % count] - vertices[i]).getLength();
    return total;
}

double Face::checkTwist() const
{
    if (vertices.size() < 4)
        return 0.0;
    const Vector3 n = face_geometry_detail::unitOf(normal);
    const double first = dot(vertices[0].toVector3(), n);
    double highest = 0.0;
    double lowest = 0.0;
    for (std::size_t i = 1; i < vertices.size(); ++i) {
        const double offset = dot(vertices[i].toVector3(), n) - first;
        highest = std::max(highest, offset);
        lowest = std::min(lowest, offset);
    }
    return highest - lowest;
}

bool Face::isFaceSignificant() const
{
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t j = i + 1; j < count; ++j)
            for (std::size_t k = j + 1; k < count; ++k)
                if (!areCollinear(vertices[i], vertices[j], vertices[k], face_geometry_detail::kCollinearTolerance))
                    return true;
    return false;
}

bool Face::isFaceWellConditionedForSplitting() const
{
    double shortest = std::numeric_limits<double>::max();
    double longest = 0.0;
    const std::size_t count = vertices.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double length = (vertices[(i + 1) % count] - vertices[i]).getLength();
        if (length <= 0.0)
            continue;
        shortest = std::min(shortest, length);
        longest = std::max(longest, length);
    }
    return longest == 0.0 || longest / shortest <= face_geometry_detail::kMostEdgeRatio;
}

bool Face::isSplitSignificantlyDifferent(Face const& other) const
{
    const std::size_t count = vertices.size();
    if (count != other.vertices.size())
        return true;
    if (count == 0)
        return false;
    std::size_t start = 0;
    for (std::size_t i = 1; i < count; ++i)
        if (vertices[i].distSquare(other.vertices[0]) < vertices[start].distSquare(other.vertices[0]))
            start = i;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 difference = vertices[(start + i) % count] - other.vertices[i];
        const double largest =
            std::max({std::fabs(difference.getDX()), std::fabs(difference.getDY()), std::fabs(difference.getDZ())});
        if (largest > face_geometry_detail::kMovedVertexTolerance)
            return true;
    }
    return false;
}

vector3f Face::makePlanVect() const
{
    for (std::size_t i = 0; i < vertices.size(); ++i)
        for (std::size_t j = i + 1; j < vertices.size(); ++j) {
            const double dx = vertices[j].getX() - vertices[i].getX();
            const double dy = vertices[j].getY() - vertices[i].getY();
            if (std::hypot(dx, dy) > face_geometry_detail::kSmallestPlanDistance)
                return vector3f(dx, dy, 0.0);
        }
    return vector3f(0.0, 0.0, 0.0);
}

bool Face::rayIntersect(pvector3f const& ray, double* distance, Location3* hit) const
{
    using namespace face_geometry_detail;
    if (vertices.empty())
        return false;
    const Vector3 n = unitOf(normal);
    const Vector3 direction = unitOf(ray.getvector());
    const double cosine = dot(direction, n);
    if (std::fabs(cosine) < kTolerance)
        return false;
    const double along = dot(vertices.front() - ray.getlocation(), n) / cosine;
    if (along < 0.0)
        return false;
    const Location3 point = ray.getlocation() + direction * along;
    int m = 0;
    int q = 0;
    projectionAxes(n, m, q);
    if (!isInsideProjectedLoop(vertices, m, q, coordinate(point, m), coordinate(point, q)))
        return false;
    if (distance != nullptr)
        *distance = along;
    if (hit != nullptr)
        *hit = point;
    return true;
}

bool Face::planeIntersect(pvector3f const& plane, Location3* first, Location3* second) const
{
    using namespace face_geometry_detail;
    const Vector3 planeNormal = unitOf(plane.getvector());
    if (std::fabs(dot(planeNormal, unitOf(normal))) > 1.0 - kTolerance)
        return false;
    const std::size_t count = vertices.size();
    std::vector<int> sides(count);
    std::vector<double> distances(count);
    std::vector<std::size_t> onPlane;
    for (std::size_t i = 0; i < count; ++i) {
        const Vector3 offset = vertices[i] - plane.getlocation();
        distances[i] = dot(offset, planeNormal);
        const double cosine = dot(offset.unitVector(), planeNormal);
        sides[i] = cosine > kTolerance ? 1 : cosine < -kTolerance ? -1 : 0;
        if (sides[i] == 0)
            onPlane.push_back(i);
    }
    const bool allPositive = std::all_of(sides.begin(), sides.end(), [](int s) { return s > 0; });
    const bool allNegative = std::all_of(sides.begin(), sides.end(), [](int s) { return s < 0; });
    if (count == 0 || allPositive || allNegative)
        return false;
    if (onPlane.size() >= 2) {
        if (first != nullptr)
            *first = vertices[onPlane[0]];
        if (second != nullptr)
            *second = vertices[onPlane[1]];
        return true;
    }
    std::vector<Location3> crossings;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t j = (i + 1) % count;
        if (sides[i] * sides[j] < 0)
            crossings.push_back(planeCrossing(vertices[i], vertices[j], distances[i], distances[j]));
    }
    if (onPlane.size() == 1) {
        if (first != nullptr)
            *first = vertices[onPlane[0]];
        if (second != nullptr)
            *second = crossings.empty() ? vertices[onPlane[0]] : crossings.front();
        return true;
    }
    if (crossings.size() < 2) {
        error::assertionFailed(kSourcePath, kNoSecondCrossingLine, "false");
        return false;
    }
    if (first != nullptr)
        *first = crossings[0];
    if (second != nullptr)
        *second = crossings[1];
    return true;
}

// ---------------------------------------------------------------------------------------------------------
// Transforms

void Face::move3(vector3f const& offset)
{
    for (Location3& vertex : vertices)
        vertex += offset;
}

void Face::moveUp(double distance)
{
    vector3f offset = normal;
    offset.normalize();
    offset.setLength(distance);
    move3(offset);
}

void Face::transformVertices(transform3 const& t)
{
    for (Location3& vertex : vertices)
        vertex = t * vertex;
    logExtSurface();
}

void Face::rotateSurf(pvector3f const& axis, double degrees)
{
    transformVertices(transform3::rotateAbout(axis.getlocation(), Vector3(axis.getvector()),
                                              degrees * face_geometry_detail::kDegreesToRadians));
}

Face* Face::rotateSurface(pvector const& viewDirection, short mode)
{
    double sumX = 0.0;
    double sumY = 0.0;
    for (Location3 const& vertex : vertices) {
        sumX += vertex.getX();
        sumY += vertex.getY();
    }
    const double count = vertices.empty() ? 1.0 : static_cast<double>(vertices.size());
    const Location3 centre(sumX / count, sumY / count, 0.0);
    const double degrees = angleX::diffAngleDeg(normal.makePlanVect(), viewDirection.vec);
    const transform3 turn = transform3::rotateAbout(centre, Vector3(0.0, 0.0, 1.0),
                                                    degrees * face_geometry_detail::kDegreesToRadians);
    Face* rotated = this;
    if (mode != 2) {
        rotated = new Face(*this);
        rotated->clearDeviceData();
    }
    rotated->transformVertices(turn);
    rotated->markRotated();
    return rotated;
}

Face* Face::rotateSurface(short mode, devTrans3 const& view)
{
    const Location3 eye = view.getEyePointLog();
    const pvector direction(location(eye.getX(), eye.getY()), view.getViewPlaneNormalLog().makePlanVect());
    return rotateSurface(direction, mode);
}

void Face::clearDeviceData()
{
    surfaceId = -1;
    deviceStamp = 0;
    cutEdge = 255;
    deviceNormal = Vector3();
    deviceMin = Location3();
    deviceMax = Location3();
    adjacencyMaterialInformation.reset();
    textureValid = false;
    std::fill(deviceVertices.begin(), deviceVertices.end(), Location3());
    std::fill(adjacentSurfaces.begin(), adjacentSurfaces.end(), -1);
}

void Face::markRotated()
{
    patternCalculated = false;
    hasTextureCoordinates = false;
    textureCoordinatesKept = false;
}

void Face::concentricResize3D(double distance)
{
    const std::size_t count = vertices.size();
    if (count < 3)
        return;
    std::vector<Location3> moved(vertices);
    for (std::size_t i = 0; i < count; ++i) {
        const Location3& vertex = vertices[i];
        const Vector3 a = (vertex - vertices[(i + count - 1) % count]).unitVector();
        const Vector3 b = (vertex - vertices[(i + 1) % count]).unitVector();
        const double theta = std::acos(std::clamp(dot(a, b), -1.0, 1.0));
        moved[i] = vertex + (a + b).unitVector() * (2.0 * distance * std::cos(theta / 2.0));
    }
    vertices = std::move(moved);
}
