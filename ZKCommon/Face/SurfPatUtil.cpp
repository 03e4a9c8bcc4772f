#include "ZKCommon/Face/SurfPatUtil.h"

#include <algorithm>
#include <cmath>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/transform3.h"

namespace surface_pattern_detail {

// How near a normal component must be to 1 (or the plan part to 0) for a face to be square to an axis.
constexpr double kSquareToAxis = 2.220446049250313e-15;

enum Axis : std::int16_t {
    AxisX = 0,
    AxisY = 1,
    AxisZ = 2,
};

double clampToUnit(double value)
{
    return std::clamp(value, -1.0, 1.0);
}

bool isUnitComponent(double component)
{
    return std::fabs(std::fabs(component) - 1.0) < kSquareToAxis;
}

// Turns the face's plane upright (its normal horizontal), then turns it about the vertical to face along y.
transform3 makeUprightTransform(Vector3 const& n)
{
    const Vector3 up(0.0, 0.0, n.getDZ() < 0.0 ? -1.0 : 1.0);
    const Vector3 tiltAxis = up.crossProd(n);
    const transform3 upright =
        transform3::rotateAbout(Location3(), tiltAxis, std::acos(clampToUnit(tiltAxis.getLength())));
    const Vector3 side(0.0, n.getDY() < 0.0 ? -1.0 : 1.0, 0.0);
    const Vector3 planDirection = Vector3(n.getDX(), n.getDY(), 0.0).unitVector();
    const Vector3 turnAxis = planDirection.crossProd(side);
    const transform3 turn =
        transform3::rotateAbout(Location3(), turnAxis, std::asin(clampToUnit(turnAxis.getLength())));
    return turn * upright;
}

} // namespace surface_pattern_detail

void initSurfaceBox(Face& face, std::int16_t& axis1, std::int16_t& axis2, transform3* t, std::int16_t& useTransform)
{
    using namespace surface_pattern_detail;
    const Vector3 n = Vector3(face.getNormal()).unitVector();
    bool mirrored = false;
    if (isUnitComponent(n.getDX())) {
        axis1 = AxisY;
        axis2 = AxisZ;
        mirrored = n.getDX() < 0.0;
    } else if (isUnitComponent(n.getDY())) {
        axis1 = AxisX;
        axis2 = AxisZ;
        mirrored = n.getDY() > 0.0;
    } else if (isUnitComponent(n.getDZ()) && std::fabs(n.getDY()) + std::fabs(n.getDX()) < kSquareToAxis) {
        axis1 = AxisX;
        axis2 = AxisY;
        mirrored = n.getDZ() < 0.0;
    } else {
        if (t != nullptr)
            *t = makeUprightTransform(n);
        useTransform = 1;
        axis1 = AxisX;
        axis2 = AxisZ;
        mirrored = n.getDY() >= 0.0;
    }
    face.setPatternMirrored(mirrored);
}
