#include "ZKCommon/Face/textureTransform.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/SurfPatUtil.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/Numeric/ClampValue.h"

namespace texture_transform_detail {

constexpr const char* kSourcePath = "ZKCommon\\Face\\TextureTransform";
constexpr double kSmallestAngle = 0.001;
constexpr double kAlongAxis = 0.01;
constexpr double kSmallestRange = 0.001;
constexpr double kDegreesToRadians = 3.14159265358979323846 / 180.0;
constexpr int kNullFaceLine = 40;
constexpr int kLimitsFaceLine = 129;
constexpr int kVertexUFaceLine = 176;
constexpr int kVertexURangeLine = 180;
constexpr int kVertexVFaceLine = 190;
constexpr int kVertexVRangeLine = 194;
constexpr int kPointURangeLine = 205;
constexpr int kPointVRangeLine = 215;

bool isAlongAxis(double component)
{
    return std::fabs(std::fabs(component) - 1.0) < kAlongAxis;
}

transform3 translation(double x, double y, double z)
{
    return transform3::makeTranslation(Vector3(x, y, z));
}

// The rotation by degrees about the axis through the origin, applied after `first`.
transform3 thenRotate(transform3 const& first, Vector3 const& axis, double degrees)
{
    if (!(std::fabs(degrees) > kSmallestAngle))
        return first;
    return transform3::rotateAbout(Location3(), axis, degrees * kDegreesToRadians) * first;
}

// Tips a sloped face upright, then turns it to face along y.
transform3 uprightTransform(Vector3 const& n)
{
    const Vector3 up(0.0, 0.0, n.getDZ() < 0.0 ? -1.0 : 1.0);
    const Vector3 tiltAxis = up.crossProd(n);
    const transform3 tilt =
        transform3::rotateAbout(Location3(), tiltAxis, std::acos(clampValue(tiltAxis.getLength(), -1.0, 1.0)));
    const Vector3 side(0.0, n.getDY() < 0.0 ? -1.0 : 1.0, 0.0);
    const Vector3 plan = Vector3(n.getDX(), n.getDY(), 0.0).unitVector();
    const Vector3 turnAxis = plan.crossProd(side);
    const transform3 turn =
        transform3::rotateAbout(Location3(), turnAxis, std::asin(clampValue(turnAxis.getLength(), -1.0, 1.0)));
    return turn * tilt;
}

} // namespace texture_transform_detail

textureTransform::textureTransform() : transform(std::make_unique<transform3>())
{
}

textureTransform::~textureTransform() = default;

void textureTransform::setup_transform(Face* face, double degrees, double offsetU, double offsetV)
{
    using namespace texture_transform_detail;
    surf = face;
    angle = degrees;
    useTransform = 0;
    flipU = false;
    flipV = false;
    if (face == nullptr) {
        error::assertionFailed(kSourcePath, kNullFaceLine, "psurf != NULL");
        return;
    }
    const Vector3 n = Vector3(face->getNormal()).unitVector();
    if (isAlongAxis(n.getDX())) {
        uAxis = 1;
        vAxis = 2;
        flipU = n.getDX() < 0.0;
        *transform = thenRotate(translation(0.0, -offsetU, -offsetV), Vector3(flipU ? 1.0 : -1.0, 0.0, 0.0), degrees);
    } else if (isAlongAxis(n.getDY())) {
        uAxis = 0;
        vAxis = 2;
        flipU = n.getDY() > 0.0;
        *transform = thenRotate(translation(-offsetU, 0.0, -offsetV), Vector3(0.0, flipU ? -1.0 : 1.0, 0.0), degrees);
    } else if (isAlongAxis(n.getDZ())) {
        uAxis = 0;
        vAxis = 1;
        flipV = n.getDZ() < 0.0;
        *transform = thenRotate(translation(-offsetU, -offsetV, 0.0), Vector3(0.0, 0.0, flipV ? 1.0 : -1.0), degrees);
    } else {
        flipU = n.getDY() >= 0.0;
        *transform = thenRotate(translation(-offsetU, 0.0, -offsetV) * uprightTransform(n),
                                Vector3(0.0, flipU ? -1.0 : 1.0, 0.0), degrees);
        uAxis = 0;
        vAxis = 2;
    }
    useTransform = 1;
}

void textureTransform::setup_limits(double sizeU, double sizeV)
{
    if (!hasFace(texture_transform_detail::kLimitsFaceLine))
        return;
    if (sizeU >= 1.0 && sizeV >= 1.0) {
        umax = sizeU;
        vmax = sizeV;
        return;
    }
    const double largest = std::numeric_limits<double>::max();
    double lowU = largest;
    double highU = -largest;
    double lowV = largest;
    double highV = -largest;
    for (unsigned i = 0; i < surf->getVertexCount(); ++i) {
        const tPoint<double> uv = get_uv(static_cast<int>(i));
        lowU = std::min(lowU, uv.x);
        highU = std::max(highU, uv.x);
        lowV = std::min(lowV, uv.y);
        highV = std::max(highV, uv.y);
    }
    const auto chooseLimits = [](double size, double low, double high, double& min, double& max) {
        if (size >= 1.0) {
            max = size;
        } else if (high - low > texture_transform_detail::kSmallestRange) {
            min = low;
            max = high;
        }
    };
    chooseLimits(sizeU, lowU, highU, umin, umax);
    chooseLimits(sizeV, lowV, highV, vmin, vmax);
}

tPoint<double> textureTransform::get_uv(int vertex) const
{
    return tPoint<double>{get_tu(vertex), get_tv(vertex)};
}

tPoint<double> textureTransform::get_uv(double x, double y, double z) const
{
    return tPoint<double>{get_tu(x, y, z), get_tv(x, y, z)};
}

bool textureTransform::hasFace(int line) const
{
    if (surf != nullptr)
        return true;
    error::assertionFailed(texture_transform_detail::kSourcePath, line, "surf != NULL");
    return false;
}

// (coordinate - low) / (high - low) after the flip; 0 when the range is too small to divide by.
double textureTransform::mapped(double coordinate, bool flip, double low, double high, int rangeLine,
                                const char* rangeText) const
{
    if (!(high - low > texture_transform_detail::kSmallestRange)) {
        error::assertionFailed(texture_transform_detail::kSourcePath, rangeLine, rangeText);
        return 0.0;
    }
    return ((flip ? -coordinate : coordinate) - low) / (high - low);
}

double textureTransform::get_tu(int vertex) const
{
    using namespace texture_transform_detail;
    if (!hasFace(kVertexUFaceLine))
        return 0.0;
    return mapped(getLoc3Coord(surf, *transform, useTransform, vertex, uAxis), flipU, umin, umax, kVertexURangeLine,
                  "umax - umin > 0.001");
}

double textureTransform::get_tv(int vertex) const
{
    using namespace texture_transform_detail;
    if (!hasFace(kVertexVFaceLine))
        return 0.0;
    return mapped(getLoc3Coord(surf, *transform, useTransform, vertex, vAxis), flipV, vmin, vmax, kVertexVRangeLine,
                  "vmax - vmin > 0.001");
}

double textureTransform::get_tu(double x, double y, double z) const
{
    return mapped(getLoc3Coordxyz(x, y, z, *transform, useTransform, uAxis), flipU, umin, umax,
                  texture_transform_detail::kPointURangeLine, "umax - umin > 0.001");
}

double textureTransform::get_tv(double x, double y, double z) const
{
    return mapped(getLoc3Coordxyz(x, y, z, *transform, useTransform, vAxis), flipV, vmin, vmax,
                  texture_transform_detail::kPointVRangeLine, "vmax - vmin > 0.001");
}
