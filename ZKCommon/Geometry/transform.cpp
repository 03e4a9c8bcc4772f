#include "ZKCommon/Geometry/transform.h"

#include "ZKCommon/GeneralUtils/Raisers.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/IO/baseIOStream.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace transform_detail {

// Vectors shorter than this keep their length under a transform; only their direction is mapped.
constexpr double kTinyVectorLength = 1e-7;
// Below this, the rotation part of getRotRadians counts as no rotation.
constexpr double kNoRotation = 1e-10;
constexpr double kFullTurn = 2.0 * std::numbers::pi;
// Angles farther than this from the range, or this large, are brought near it at once rather than turn by
// turn (a turn added to a very large angle would not change it).
constexpr double kTurnByTurnReach = 1024.0 * kFullTurn;
constexpr double kLargestTurnByTurnAngle = 1e12;

// Bytes that streams before version 300 hold between the matrix and the scales.
constexpr unsigned kPre300Padding = 12;
constexpr int kVersionWithoutPadding = 300;

double readScale(baseIOStream& stream)
{
    double scale = 0.0;
    stream >> scale;
    if (std::isnan(scale))
        throw baseIOStream::badFormat;
    return scale;
}

} // namespace transform_detail

transform::transform(int16_t kind, double a, double b) : transform()
{
    if (kind != 0)
        settrans(kind, a, b);
}

void transform::identity()
{
    *this = transform();
}

void transform::settrans(int16_t kind, double a, double b)
{
    switch (kind) {
    case Translation:
        m[0][2] += a;
        m[1][2] += b;
        break;
    case Scale:
        if (b == 0.0)
            b = a;
        for (int column = 0; column < 3; ++column) {
            m[0][column] *= a;
            m[1][column] *= b;
        }
        xScale *= a;
        yScale *= b;
        break;
    case Rotation:
        for (int column = 0; column < 3; ++column) {
            const double top = m[0][column];
            const double bottom = m[1][column];
            m[0][column] = a * top - b * bottom;
            m[1][column] = b * top + a * bottom;
        }
        break;
    default:
        break;
    }
}

void transform::setinverse(transform const& t)
{
    const double a = t.m[0][0];
    const double b = t.m[0][1];
    const double c = t.m[1][0];
    const double d = t.m[1][1];
    // inverse = [[d, -b], [-c, a]] / (a d - b c), worked out so as to divide by the larger element of the
    // second column: exact for quarter turns and plain scales.
    double i00, i01, i10, i11;
    if (std::fabs(b) < std::fabs(d)) {
        i00 = 1.0 / (a - b * c / d);
        i11 = 1.0 / (d - c * b / a);
        i01 = -b * i00 / d;
        i10 = -c * i00 / d;
    } else {
        i01 = 1.0 / (c - a * d / b);
        i10 = 1.0 / (b - d * a / c);
        i00 = -d * i01 / b;
        i11 = -a * i01 / b;
    }
    const double dx = t.m[0][2];
    const double dy = t.m[1][2];
    const double inverseXScale = 1.0 / t.xScale;
    const double inverseYScale = 1.0 / t.yScale;

    m[0][0] = i00;
    m[0][1] = i01;
    m[0][2] = -(dx * i00 + dy * i01);
    m[1][0] = i10;
    m[1][1] = i11;
    m[1][2] = -(dx * i10 + dy * i11);
    m[2][0] = 0.0;
    m[2][1] = 0.0;
    m[2][2] = 1.0;
    xScale = inverseXScale;
    yScale = inverseYScale;
}

transform transform::inverse() const
{
    transform result;
    result.setinverse(*this);
    return result;
}

transform& transform::operator*=(transform const& t)
{
    *this = *this * t;
    return *this;
}

bool transform::operator==(transform const& other) const
{
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            if (m[row][column] != other.m[row][column])
                return false;
    return xScale == other.xScale && yScale == other.yScale;
}

double transform::getRotRadians() const
{
    if (xScale == 0.0)
        StdRaiser<std::runtime_error>::Throw("xscale != 0", "ZKCommon\\Geometry\\transform", 179);
    const double cosine = m[0][0] / xScale;
    const double minusSine = m[0][1] / xScale;
    if (std::fabs(minusSine) < transform_detail::kNoRotation && cosine > 0.0)
        return 0.0;
    return -std::atan2(minusSine, cosine);
}

double transform::getRotDegrees() const
{
    return getRotRadians() * 180.0 / std::numbers::pi;
}

baseIOStream& transform::read(baseIOStream& stream)
{
    for (auto& row : m)
        for (double& value : row)
            stream >> value;
    if (stream.getVersion() < transform_detail::kVersionWithoutPadding)
        stream.skip(transform_detail::kPre300Padding);
    xScale = transform_detail::readScale(stream);
    yScale = transform_detail::readScale(stream);
    return stream;
}

baseIOStream& transform::write(baseIOStream& stream) const
{
    for (auto const& row : m)
        for (double value : row)
            stream << value;
    return stream << xScale << yScale;
}

transform operator*(transform const& a, transform const& b)
{
    transform result;
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            result[row][column] = a[row][0] * b[0][column] + a[row][1] * b[1][column];
        result[row][2] += a[row][2];
    }
    result.setXScale(a.getXScale() * b.getXScale());
    result.setYScale(a.getYScale() * b.getYScale());
    return result;
}

transform operator*(transform const& t, double factor)
{
    transform result(t);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column)
            result[row][column] *= factor;
    result[2][0] = 0.0;
    result[2][1] = 0.0;
    result[2][2] = 1.0;
    result.setXScale(t.getXScale() * factor);
    result.setYScale(t.getYScale() * factor);
    return result;
}

location operator*(transform const& t, location const& point)
{
    const double x = point.pGetx();
    const double y = point.pGety();
    return location(t[0][0] * x + t[0][1] * y + t[0][2], t[1][0] * x + t[1][1] * y + t[1][2]);
}

Location3 operator*(transform const& t, Location3 const& point)
{
    const location mapped = t * location(point.getX(), point.getY());
    return Location3(mapped.pGetx(), mapped.pGety(), point.getZ());
}

vector operator*(transform const& t, vector const& v)
{
    const double ux = v.vGetx();
    const double uy = v.vGety();
    const double mappedX = t[0][0] * ux + t[0][1] * uy;
    const double mappedY = t[1][0] * ux + t[1][1] * uy;
    const double length = v.vectorGetLength();
    if (length >= transform_detail::kTinyVectorLength)
        return vector(mappedX * length, mappedY * length);
    const vector direction(mappedX, mappedY);
    return vector(direction.vGetx(), direction.vGety(), length);
}

pvector operator*(transform const& t, pvector const& segment)
{
    return pvector(t * segment.start, t * segment.vec);
}

transform makeRotationTransform(location const& center, double cosA, double sinA)
{
    transform rotation;
    rotation.settrans(transform::Translation, -center.pGetx(), -center.pGety());
    rotation.settrans(transform::Rotation, cosA, sinA);
    rotation.settrans(transform::Translation, center.pGetx(), center.pGety());
    return rotation;
}

void pvToPv(transform& t, pvector const& from, pvector const& to)
{
    t = makeRotationTransform(from.start, from.vec.coswith(to.vec), from.vec.sinewith(to.vec));
    t[0][2] += to.start.pGetx() - from.start.pGetx();
    t[1][2] += to.start.pGety() - from.start.pGety();
}

bool isAngleInRange(double lo, double hi, double a)
{
    using transform_detail::kFullTurn;
    // Non-finite input would turn the loops below into endless ones.
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(a))
        return false;
    if (a - hi > transform_detail::kTurnByTurnReach || lo - a > transform_detail::kTurnByTurnReach ||
        std::fabs(a) > transform_detail::kLargestTurnByTurnAngle) {
        double turn = std::fmod(a - lo, kFullTurn);
        if (turn < 0.0)
            turn += kFullTurn;
        return lo + turn <= hi;
    }
    while (a > hi)
        a -= kFullTurn;
    while (a < lo)
        a += kFullTurn;
    return a <= hi;
}

bool isFiniteNumber(double x)
{
    return std::isfinite(x);
}

void location::rotate(transform& t)
{
    *this = t * *this;
}

void pvector::rotate(transform& t)
{
    *this = t * *this;
}

void Location3::rotate(transform& t)
{
    *this = t * *this;
}
