#include "ZKCommon/Geometry/vector3f.h"

#include <cmath>
#include <utility>

#include "ZKCommon/Geometry/GeometryStreamIO.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/transform.h"

namespace vector3f_detail {

// A vertical part up to this counts as none in the plan-vector constructor.
constexpr double kNegligibleVerticalPart = 1e-6;
// A plan part up to this counts as none in the plan-vector constructor.
constexpr double kNegligiblePlanLength = 1e-5;
// In makePlanVect: a third component below this, or a squared plan part up to it, counts as none.
constexpr double kNegligiblePlanPart = 1e-5;
// 100 times the single-precision epsilon: components below it count as zero in onAxis.
constexpr double kOnAxisTolerance = 1.1920928955078125e-05;

// A vector3f of that value: length 1, not normalized.
vector3f fromValue(Vector3 const& value)
{
    return vector3f(value.getDX(), value.getDY(), value.getDZ());
}

template <class Stored>
void readFour(baseIOStream& stream, double& a, double& b, double& c, double& d)
{
    Stored values[4] = {};
    for (Stored& value : values)
        stream >> value;
    a = values[0];
    b = values[1];
    c = values[2];
    d = values[3];
}

} // namespace vector3f_detail

vector3f::vector3f(vector const& planVector, double verticalPart)
{
    using namespace vector3f_detail;
    const double planLength = planVector.getVectorLength();
    if (std::fabs(verticalPart) <= kNegligibleVerticalPart) {
        *this = vector3f(planVector.vGetx(), planVector.vGety(), 0.0, planLength);
    } else if (planLength > kNegligiblePlanLength) {
        *this = vector3f(planVector.vGetx(), planVector.vGety(), verticalPart / planLength);
        length = planLength;
    } else if (verticalPart > 0.0) {
        *this = vector3f(0.0, 0.0, 1.0, verticalPart);
    } else {
        *this = vector3f(0.0, 0.0, -1.0, -verticalPart);
    }
}

void vector3f::normalize()
{
    if (length == 0.0)
        return;
    const double squared = dx * dx + dy * dy + dz * dz;
    if (squared > 0.0) {
        const double magnitude = std::sqrt(squared);
        dx /= magnitude;
        dy /= magnitude;
        dz /= magnitude;
        length *= magnitude;
        normalized = true;
    } else {
        length = 0.0;
    }
}

double vector3f::getVectorLength()
{
    normalizeIfNeeded();
    return length;
}

double vector3f::getVectorLength() const
{
    vector3f copy = *this;
    return copy.getVectorLength();
}

vector3f vector3f::unitVector()
{
    normalizeIfNeeded();
    return vector3f(dx, dy, dz, 1.0);
}

vector3f vector3f::unitVector() const
{
    vector3f copy = *this;
    return copy.unitVector();
}

vector3f vector3f::unitVector(short reverse)
{
    const vector3f unit = unitVector();
    return reverse != 0 ? -unit : unit;
}

vector3f vector3f::unitVector(short reverse) const
{
    vector3f copy = *this;
    return copy.unitVector(reverse);
}

double vector3f::getVComponent(unsigned index) const
{
    return index == 0 ? dx : index == 1 ? dy : dz;
}

double vector3f::getComp(short index)
{
    normalizeIfNeeded();
    return getVComponent(static_cast<unsigned>(index));
}

double vector3f::dot(vector3f const& other) const
{
    return dotCos(other) * length * other.length;
}

double vector3f::dotCos(vector3f& other)
{
    normalizeIfNeeded();
    other.normalizeIfNeeded();
    return std::as_const(*this).dotCos(std::as_const(other));
}

double vector3f::dotCos(vector3f const& other) const
{
    return dx * other.dx + dy * other.dy + dz * other.dz;
}

double vector3f::dotCosConst(vector3f const& other) const
{
    vector3f a = *this;
    vector3f b = other;
    return a.dotCos(b);
}

double vector3f::diffAlong(Location3 const& a, Location3 const& b)
{
    normalizeIfNeeded();
    return (b.getX() - a.getX()) * dx + (b.getY() - a.getY()) * dy + (b.getZ() - a.getZ()) * dz;
}

double vector3f::diffAlongConst(Location3 const& a, Location3 const& b) const
{
    vector3f copy = *this;
    return copy.diffAlong(a, b);
}

vector3f vector3f::lineToLoc(Location3 const& a, Location3 const& b)
{
    const double along = diffAlong(b, a);
    return vector3f(a.getX() - b.getX() - dx * along, a.getY() - b.getY() - dy * along,
                    a.getZ() - b.getZ() - dz * along);
}

double vector3f::roughDiff(vector3f const& other) const
{
    return std::fabs(dx - other.dx) + std::fabs(dy - other.dy) + std::fabs(dz - other.dz);
}

short vector3f::onAxis()
{
    using vector3f_detail::kOnAxisTolerance;
    normalizeIfNeeded();
    const bool noX = std::fabs(dx) < kOnAxisTolerance;
    const bool noY = std::fabs(dy) < kOnAxisTolerance;
    const bool noZ = std::fabs(dz) < kOnAxisTolerance;
    if (noX && noY)
        return 2;
    if (noY && noZ)
        return 0;
    if (noZ && noX)
        return 1;
    return -1;
}

bool vector3f::operator==(vector3f const& other) const
{
    return dx == other.dx && dy == other.dy && dz == other.dz && length == other.length;
}

vector vector3f::makePlanVect() const
{
    using vector3f_detail::kNegligiblePlanPart;
    if (std::fabs(dz) < kNegligiblePlanPart && normalized)
        return vector(dx, dy, length);
    const double squared = dx * dx + dy * dy;
    if (squared > kNegligiblePlanPart) {
        const double planLength = std::sqrt(squared);
        return vector(dx / planLength, dy / planLength, planLength * length);
    }
    return vector(0.0, 1.0, 0.0);
}

void vector3f::setLength(double len)
{
    normalizeIfNeeded();
    length = len;
}

vector3f& vector3f::operator*=(double factor)
{
    if (factor > 0.0) {
        length *= factor;
    } else {
        dx = -dx;
        dy = -dy;
        dz = -dz;
        length = -(factor * length);
    }
    return *this;
}

vector3f vector3f::operator-() const
{
    vector3f reversed(-dx, -dy, -dz, length);
    reversed.normalize();
    return reversed;
}

void vector3f::negate()
{
    dx = -dx;
    dy = -dy;
    dz = -dz;
    length = -length;
}

vector3f vector3f::crossProd(vector3f const& other) const
{
    const Vector3 product = cross(Vector3(dx, dy, dz), Vector3(other.dx, other.dy, other.dz));
    const double magnitude = product.getLength();
    if (magnitude > 0.0) {
        const Vector3 direction = product / magnitude;
        return vector3f(direction.getDX(), direction.getDY(), direction.getDZ(), magnitude * (length * other.length));
    }
    return vector3f(product.getDX(), product.getDY(), product.getDZ(), 0.0);
}

vector3f vector3f::perpTo(vector3f const& other) const
{
    const vector3f direction = other.unitVector();
    return *this - direction * (dotCos(direction) * length);
}

vector3f vector3f::rotVect(vector3f const& axis, double angle) const
{
    return vector3f_detail::fromValue(Vector3(*this).rotVect(Vector3(axis), angle));
}

void vector3f::rotate(transform& t)
{
    *this = t * *this;
}

void vector3f::reflect(pvector const& line)
{
    vector planPart = makePlanVect();
    planPart.reflect(line.vec);
    *this = vector3f(planPart, dz * length);
    normalize();
}

baseIOStream& vector3f::read(baseIOStream& stream)
{
    if (stream.getVersion() >= firstVersionWithDoubles) {
        vector3f_detail::readFour<double>(stream, dx, dy, dz, length);
    } else {
        geometry_io::skipPre300Header(stream);
        vector3f_detail::readFour<float>(stream, dx, dy, dz, length);
    }
    std::uint8_t flag = 0;
    stream >> flag;
    normalized = flag != 0;
    return stream;
}

baseIOStream& vector3f::write(baseIOStream& stream) const
{
    geometry_io::writeTriple(stream, dx, dy, dz);
    geometry_io::writeDouble(stream, length);
    return stream << static_cast<std::uint8_t>(normalized ? 1 : 0);
}

vector3f operator*(vector3f v, double factor)
{
    return v *= factor;
}

vector3f operator+(vector3f const& a, vector3f const& b)
{
    return vector3f_detail::fromValue(Vector3(a) + Vector3(b));
}

vector3f operator-(vector3f const& a, vector3f const& b)
{
    return vector3f_detail::fromValue(Vector3(a) - Vector3(b));
}

Location3 operator+(Location3 point, vector3f const& offset)
{
    return point += offset;
}

Location3 operator-(Location3 point, vector3f const& offset)
{
    return point -= offset;
}

vector3f operator*(transform const& t, vector3f const& v)
{
    vector3f unit = v;
    if (!unit.getNormalized())
        unit.normalize();
    const double x = unit.getDX();
    const double y = unit.getDY();
    return vector3f(t[0][0] * x + t[0][1] * y, t[1][0] * x + t[1][1] * y, unit.getDZ(), unit.getStoredLength());
}

// ---------------------------------------------------------------------------------------------------------
// The direction-and-length form in the members of the space values

Vector3::Vector3(vector3f const& v)
    : dx(v.getDX() * v.getStoredLength()), dy(v.getDY() * v.getStoredLength()), dz(v.getDZ() * v.getStoredLength())
{
}

vector3f Vector3::tovector3f() const
{
    vector3f result(dx, dy, dz);
    result.normalize();
    return result;
}

Location3& Location3::operator+=(vector3f const& offset)
{
    return *this += Vector3(offset);
}

Location3& Location3::operator-=(vector3f const& offset)
{
    return *this -= Vector3(offset);
}
