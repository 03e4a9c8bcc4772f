#include "ZKCommon/Geometry/transform3.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <numbers>
#include <sstream>
#include <utility>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/Geometry/isNearlyEqual.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/IO/baseIOStream.h"

namespace transform3_detail {

// Where the reports of this file come from.
constexpr const char* kSourcePath = "ZKCommon\\Geometry\\Transform3";
constexpr int kSingularMatrixLine = 561;
constexpr long kSingularMatrixId = 314006100;

// Pivots and entries up to this (2^-52) count as zero in the elimination.
constexpr double kNegligibleEntry = std::numeric_limits<double>::epsilon();
// The factor of isNearlyEqual in operator==.
constexpr double kEqualityFactor = 100.0;

// Stream versions at which the layout changed.
constexpr int kVersionWithPaddingAfterHeader = 300;
constexpr int kVersionWithDoubles = 900;
constexpr int kVersionWithoutTrailingBytes = 1262;
constexpr unsigned kPre300Padding = 16;
constexpr unsigned kTrailingBytes = 2;

using Matrix = double[4][4];

void setIdentity(Matrix& matrix)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            matrix[row][column] = row == column ? 1.0 : 0.0;
}

void copyMatrix(Matrix& to, double const from[4][4])
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            to[row][column] = from[row][column];
}

void swapRows(Matrix& matrix, int a, int b)
{
    for (int column = 0; column < 4; ++column)
        std::swap(matrix[a][column], matrix[b][column]);
}

void divideRow(Matrix& matrix, int row, double divisor)
{
    for (int column = 0; column < 4; ++column)
        matrix[row][column] /= divisor;
}

// row target -= factor x row source.
void subtractRow(Matrix& matrix, int target, int source, double factor)
{
    for (int column = 0; column < 4; ++column)
        matrix[target][column] -= factor * matrix[source][column];
}

// The first row from `column` down with the largest magnitude in that column.
int pivotRow(Matrix const& matrix, int column)
{
    int best = column;
    for (int row = column + 1; row < 4; ++row)
        if (std::fabs(matrix[row][column]) > std::fabs(matrix[best][column]))
            best = row;
    return best;
}

// Reduces a to the identity and applies the same row operations to b (which starts as the identity); false
// when a is singular.
bool gaussJordan(Matrix& a, Matrix& b)
{
    for (int k = 0; k < 4; ++k) {
        const int pivot = pivotRow(a, k);
        if (pivot != k) {
            swapRows(a, k, pivot);
            swapRows(b, k, pivot);
        }
        const double divisor = a[k][k];
        if (std::fabs(divisor) <= kNegligibleEntry)
            return false;
        divideRow(b, k, divisor);
        divideRow(a, k, divisor);
        for (int i = 0; i < 4; ++i) {
            if (i == k || std::fabs(a[i][k]) < kNegligibleEntry)
                continue;
            const double factor = a[i][k];
            subtractRow(b, i, k, factor);
            subtractRow(a, i, k, factor);
        }
    }
    return true;
}

template <class Stored>
double readValue(baseIOStream& stream)
{
    Stored value{};
    stream >> value;
    return static_cast<double>(value);
}

// One row of four values in one read, as the older layouts were read.
template <class Stored>
void readRow(baseIOStream& stream, double row[4])
{
    Stored values[4] = {};
    stream.readBytes(values, sizeof values);
    for (int column = 0; column < 4; ++column)
        row[column] = static_cast<double>(values[column]);
}

template <class Stored>
double readScale(baseIOStream& stream)
{
    const double scale = readValue<Stored>(stream);
    if (std::isnan(scale))
        throw baseIOStream::badFormat;
    return scale;
}

template <class Stored>
void readScales(baseIOStream& stream, double& x, double& y, double& z)
{
    x = readScale<Stored>(stream);
    y = readScale<Stored>(stream);
    z = readScale<Stored>(stream);
}

} // namespace transform3_detail

transform3::transform3()
{
    transform3_detail::setIdentity(m);
}

transform3::~transform3() = default;

transform3::transform3(transform const& planeTransform) : transform3()
{
    constexpr int kSpaceIndex[3] = {0, 1, 3};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            m[kSpaceIndex[row]][kSpaceIndex[column]] = planeTransform[row][column];
    xScale = planeTransform.getXScale();
    yScale = planeTransform.getYScale();
}

transform3::transform3(std::array<double, 16> const& values)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            m[row][column] = values[4 * column + row];
}

transform3::transform3(std::array<float, 16> const& values)
{
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            m[row][column] = values[4 * column + row];
}

std::int16_t transform3::which() const
{
    return typeCode;
}

baseIOStream& transform3::read(baseIOStream& stream)
{
    using namespace transform3_detail;
    const int version = stream.getVersion();
    if (version >= kVersionWithoutTrailingBytes) {
        for (auto& row : m)
            for (double& value : row)
                stream >> value;
        readScales<double>(stream, xScale, yScale, zScale);
        return stream;
    }
    if (version >= kVersionWithDoubles) {
        for (auto& row : m)
            readRow<double>(stream, row);
        readScales<double>(stream, xScale, yScale, zScale);
    } else {
        for (auto& row : m)
            readRow<float>(stream, row);
        if (version < kVersionWithPaddingAfterHeader)
            stream.skip(kPre300Padding);
        readScales<float>(stream, xScale, yScale, zScale);
    }
    stream.skip(kTrailingBytes);
    return stream;
}

baseIOStream& transform3::write(baseIOStream& stream)
{
    for (auto const& row : m)
        for (double value : row)
            stream << value;
    return stream << xScale << yScale << zScale;
}

transform transform3::totransform() const
{
    constexpr int kSpaceIndex[3] = {0, 1, 3};
    transform plane;
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            plane[row][column] = m[kSpaceIndex[row]][kSpaceIndex[column]];
    plane.setXScale(xScale);
    plane.setYScale(yScale);
    return plane;
}

void transform3::identity()
{
    *this = transform3();
}

void transform3::setMatrix(double const values[4][4])
{
    transform3_detail::copyMatrix(m, values);
}

bool transform3::operator==(transform3 const& other) const
{
    using transform3_detail::kEqualityFactor;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            if (!isNearlyEqual(m[row][column], other.m[row][column], kEqualityFactor))
                return false;
    return isNearlyEqual(xScale, other.xScale, kEqualityFactor) &&
           isNearlyEqual(yScale, other.yScale, kEqualityFactor) &&
           isNearlyEqual(zScale, other.zScale, kEqualityFactor);
}

void transform3::getTranslation(Vector3& translation) const
{
    translation = Vector3(m[0][3], m[1][3], m[2][3]);
}

Vector3 transform3::extractScale() const
{
    return Vector3(Vector3(m[0][0], m[0][1], m[0][2]).getLength(), Vector3(m[1][0], m[1][1], m[1][2]).getLength(),
                   Vector3(m[2][0], m[2][1], m[2][2]).getLength());
}

void transform3::scaleXYZ(double x, double y, double z)
{
    const double factors[3] = {x, y, z};
    for (int row = 0; row < 3; ++row)
        for (double& value : m[row])
            value *= factors[row];
    xScale *= x;
    yScale *= y;
    zScale *= z;
}

void transform3::scaleXYZ(Vector3 const& factors)
{
    scaleXYZ(factors.getDX(), factors.getDY(), factors.getDZ());
}

void transform3::transpose()
{
    for (int row = 0; row < 4; ++row)
        for (int column = row + 1; column < 4; ++column)
            std::swap(m[row][column], m[column][row]);
}

void transform3::invert()
{
    using namespace transform3_detail;
    Matrix reduced;
    copyMatrix(reduced, m);
    Matrix inverse;
    setIdentity(inverse);
    if (!gaussJordan(reduced, inverse)) {
        error::MessagingSystem::control().internalErrorDisplay(kSourcePath, kSingularMatrixLine, kSingularMatrixId);
        return;
    }
    setMatrix(inverse);
    xScale = 1.0 / xScale;
    yScale = 1.0 / yScale;
    zScale = 1.0 / zScale;
}

void transform3::rescale(Location3 const& center, double s)
{
    transform3 scaled = *this * makeTranslation(-center.toVector3());
    scaled.scaleXYZ(s, s, s);
    *this = makeTranslation(center.toVector3()) * scaled;
}

void transform3::rotateTransformRad(Axis axis, double angle)
{
    switch (axis) {
    case XAxis:
        *this = makeRotationAboutAxisX(angle) * *this;
        break;
    case YAxis:
        *this = makeRotationAboutAxisY(angle) * *this;
        break;
    case ZAxis:
        *this = makeRotationAboutAxisZ(angle) * *this;
        break;
    }
}

void transform3::rotateTransformDeg(Axis axis, double degrees)
{
    rotateTransformRad(axis, degrees * std::numbers::pi / 180.0);
}

location transform3::project2D(Location3 const& p) const
{
    const double w = m[3][0] * p.getX() + m[3][1] * p.getY() + m[3][2] * p.getZ() + m[3][3];
    if (w == 0.0)
        return location(0.0, 0.0);
    const double inverseW = 1.0 / w;
    return location((m[0][0] * p.getX() + m[0][1] * p.getY() + m[0][2] * p.getZ() + m[0][3]) * inverseW,
                    (m[1][0] * p.getX() + m[1][1] * p.getY() + m[1][2] * p.getZ() + m[1][3]) * inverseW);
}

void transform3::multiplyNoNorm(Location3 const& p, double out[4]) const
{
    for (int row = 0; row < 4; ++row)
        out[row] += m[row][0] * p.getX() + m[row][1] * p.getY() + m[row][2] * p.getZ() + m[row][3];
}

void transform3::dumpMatrix(std::string const& title) const
{
    std::ostringstream text;
    text << title << '\n';
    for (auto const& row : m) {
        for (int column = 0; column < 4; ++column)
            text << (column == 0 ? "" : " ") << std::setw(10) << row[column];
        text << '\n';
    }
    writeDebugOutput(text.str());
}

transform3 operator*(transform3 const& a, transform3 const& b)
{
    transform3 product;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += a.m[row][k] * b.m[k][column];
            product.m[row][column] = sum;
        }
    product.xScale = a.xScale * b.xScale;
    product.yScale = a.yScale * b.yScale;
    product.zScale = a.zScale * b.zScale;
    return product;
}

Location3 operator*(transform3 const& t, Location3 const& p)
{
    double mapped[4] = {0.0, 0.0, 0.0, 0.0};
    t.multiplyNoNorm(p, mapped);
    if (mapped[3] == 0.0)
        return Location3();
    const double inverseW = 1.0 / mapped[3];
    return Location3(mapped[0] * inverseW, mapped[1] * inverseW, mapped[2] * inverseW);
}

Vector3 operator*(transform3 const& t, Vector3 const& v)
{
    Vector3 mapped;
    for (int row = 0; row < 3; ++row)
        mapped[row] = t(row, 0) * v.getDX() + t(row, 1) * v.getDY() + t(row, 2) * v.getDZ();
    return mapped;
}

PVector3 operator*(transform3 const& t, PVector3 const& segment)
{
    return PVector3(t * segment.getLocation3(), t * segment.getVector3());
}

transform3 getInverse(transform3 const& t)
{
    transform3 inverse = t;
    inverse.invert();
    return inverse;
}

transform3 getTranspose(transform3 const& t)
{
    transform3 transposed = t;
    transposed.transpose();
    return transposed;
}

// ---------------------------------------------------------------------------------------------------------
// The space transform in the members of the space values

void Location3::rotate3(transform3 const& t)
{
    *this = t * *this;
}

void Vector3::rotate3(transform3 const& t)
{
    *this = t * *this;
}

void PVector3::rotate3(transform3 const& t)
{
    *this = t * *this;
}
