// The plane of a roof plane: its 3-D form from the baseline, height, pitch and tilt, and the heights, normals
// and slopes of its four surfaces.

#include <cfloat>
#include <cmath>
#include <numbers>

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/CircularArc.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Shape/Surface.h"
#include "source/Roof/Roof.h"

namespace roof_geometry {

constexpr double kShortestBaseline = 1.1920929e-7;
constexpr int kZeroBaselineLine = 930;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}

double degrees(double radians)
{
    return radians * 180.0 / std::numbers::pi;
}

Vector3 planPart(const Vector3& v)
{
    return Vector3(v.getDX(), v.getDY(), 0.0);
}

} // namespace roof_geometry

// The tilt as a rotation about the baseline's right-hand direction, against the pivot end.
double Roof::tiltRadians() const
{
    const double tilt = roof_geometry::radians(mBaselineTiltDegrees);
    return mBaselineRefEnd == 1 ? -tilt : tilt;
}

pvector Roof::getBaseline() const
{
    const pvector& stored = mBaseline.getPvector();
    if (mBaselineTiltDegrees == 0.0)
        return stored;
    const Vector3 level = roof_geometry::planPart(mNormal).crossProd(Vector3(0.0, 0.0, 1.0)).unitVector();
    const double length = stored.vec.getVectorLength();
    if (mBaselineRefEnd != 1)
        return pvector(stored.start, vector(level.getDX(), level.getDY(), length));
    pvector fromEnd(stored.getLoc(1), vector(-level.getDX(), -level.getDY(), length));
    fromEnd.reverse();
    return fromEnd;
}

PVector3 Roof::getBaseline3D() const
{
    const PVector3 level(mBaseline.getPvector(), mBaselineHeight);
    if (mBaselineTiltDegrees == 0.0)
        return level;
    const double tilt = tiltRadians();
    const pvector& stored = mBaseline.getPvector();
    Vector3 along = level.getVector3().rotVect(Vector3(stored.vec.unitVectRight(), 0.0), tilt);
    along.setLength(stored.vec.getVectorLength() / std::cos(tilt));
    if (mBaselineRefEnd != 1)
        return PVector3(level.getLocation3(), along);
    return PVector3(level.getLoc(1), -along).reverseEndPoints();
}

pvector Roof::getPivotBaseline() const
{
    const pvector& stored = mBaseline.getPvector();
    return pvector(stored.getLoc(mBaselineRefEnd), stored.vec);
}

double Roof::getPitchDegrees() const
{
    if (mBaselineTiltDegrees == 0.0)
        return mPitchDegrees;
    const Vector3 n = mNormal.unitVector();
    return std::fabs(roof_geometry::degrees(std::atan2(roof_geometry::planPart(n).getLength(), n.getDZ())));
}

double Roof::getPitchDegreesAt(const location&, int) const
{
    return getPitchDegrees();
}

Vector3 Roof::computePlaneNormal() const
{
    const pvector& stored = mBaseline.getPvector();
    Vector3 along(stored.vec, 0.0);
    const Vector3 right(stored.vec.unitVectRight(), 0.0);
    if (mBaselineTiltDegrees != 0.0)
        along = along.rotVect(right, tiltRadians());
    const Vector3 upSlope = right.rotVect(along, -roof_geometry::radians(mPitchDegrees));
    return upSlope.crossProd(along).unitVector();
}

void Roof::checkBaseline()
{
    const pvector& stored = mBaseline.getPvector();
    if (stored.vec.getVectorLength() < roof_geometry::kShortestBaseline) {
        const vector direction = stored.vec.unitVector();
        mBaseline.setPvector(pvector(stored.start, vector(direction.vGetx(), direction.vGety(), sm_foot)));
        updatePlane();
        error::MessagingSystem::control().notifySafely("Roof", roof_geometry::kZeroBaselineLine, error::warningTrait,
                                                       kZeroLengthBaselineMessage, std::string());
    }
    if (mNormal == Vector3(0.0, 0.0, 0.0))
        mNormal = Vector3(0.0, 0.0, 1.0);
}

void Roof::updatePlane()
{
    const Location3 pivot(getBaseline().getLoc(mBaselineRefEnd), mBaselineHeight);
    mNormal = computePlaneNormal();
    mPlaneOffset = mNormal.diffAlong(Location3(0.0, 0.0, 0.0), pivot);
    invalidateSurfaces();
}

void Roof::updateHolePlanes()
{
    for (Roof* hole : getHolePlanes())
        hole->copyPlaneFrom(*this);
}

void Roof::copyPlaneFrom(const Roof& other)
{
    mBaseline.setPvector(other.mBaseline.getPvector());
    mBaselineHeight = other.mBaselineHeight;
    mBaselineTiltDegrees = other.mBaselineTiltDegrees;
    mBaselineRefEnd = other.mBaselineRefEnd;
    mPitchDegrees = other.getPitchDegrees();
    updatePlane();
}

// ---- Surfaces

double Roof::getSurfaceOffset(int kind, bool countLayers, double ceilingThickness) const
{
    const Roof& plane = getOuterPlane();
    switch (kind) {
    case TOP_SURFACE:
        return plane.getTopLayerOffset();
    case CEILING_SURFACE:
        if (!countLayers)
            return -plane.mRafterDepth;
        return plane.mCeilingFromRooms ? -plane.mRafterDepth - ceilingThickness : plane.getBottomLayerOffset();
    case SOFFIT_SURFACE:
        return countLayers ? -plane.mSubFasciaDepth - plane.getSoffitThickness() : -plane.mSubFasciaDepth;
    default:
        return 0.0;
    }
}

double Roof::getPlaneConstant(int kind) const
{
    return mPlaneOffset + getSurfaceOffset(kind, false, 0.0);
}

double Roof::planeHeightAt(const location& at, int kind) const
{
    const double pitch = roof_geometry::radians(getPitchDegrees());
    const double height = getBaseline().distanceToSide(at) * std::tan(pitch) + mBaselineHeight;
    return height + getSurfaceOffset(kind, false, 0.0) / std::cos(pitch);
}

double Roof::heightAt(const location& at, int kind, int) const
{
    return planeHeightAt(at, kind);
}

double Roof::surfaceHeightAt(const location& at, int kind) const
{
    return getSurface(kind)->fromParametric(at).getZ();
}

std::shared_ptr<Surface> Roof::makeSurface(double offset) const
{
    const Roof& outer = getOuterPlane();
    if (&outer != this)
        return outer.makeSurface(offset);
    const PVector3 baseline = getBaseline3D();
    const double vertical = offset / std::cos(roof_geometry::radians(getPitchDegrees()));
    const Location3 origin = baseline.getLocation3() + Vector3(0.0, 0.0, vertical);
    Vector3 normal = mNormal.unitVector();
    if (normal.getDZ() <= DBL_MIN)
        normal = Vector3(0.0, 0.0, 1.0);
    Vector3 x = baseline.getVector3().crossProd(normal);
    if (x.getLength() <= DBL_MIN)
        x = Vector3(1.0, 0.0, 0.0);
    x = x.unitVector();
    auto surface = std::make_shared<Surface>(Surface::makePlane(origin, normal, x));
    setRoofSurfaceMapping(*surface);
    return surface;
}

// ---- Normals and slopes

Vector3 Roof::getNormalAt(const location&, int, bool squareToBaseline) const
{
    const Vector3 normal = mNormal.unitVector();
    if (!squareToBaseline)
        return normal;
    return normal.perpTo(Vector3(mBaseline.getPvector().vec, 0.0)).unitVector();
}

double Roof::getNormalDZ(const location& at, int kind, bool squareToBaseline) const
{
    return getNormalAt(at, kind, squareToBaseline).getDZ();
}

// Positive when the plane rises to the right of the baseline.
double Roof::getSignedPitchSine(const location& at, int kind, bool squareToBaseline) const
{
    const Vector3 plan = roof_geometry::planPart(getNormalAt(at, kind, squareToBaseline));
    return fallsToTheRight(plan) ? -plan.getLength() : plan.getLength();
}

double Roof::getSignedSlope(const location& at, int kind, bool squareToBaseline) const
{
    const Vector3 normal = getNormalAt(at, kind, squareToBaseline);
    if (normal.getDZ() <= 0.0)
        return 0.0;
    const Vector3 plan = roof_geometry::planPart(normal);
    const double slope = plan.getLength() / normal.getDZ();
    return fallsToTheRight(plan) ? -slope : slope;
}

bool Roof::fallsToTheRight(const Vector3& planNormal) const
{
    return dot(planNormal, Vector3(mBaseline.getPvector().vec.unitVectRight(), 0.0)) > 0.0;
}

double Roof::getSlopeAlong(const pvector& along, short end, int kind) const
{
    const Vector3 normal = getNormalAt(along.getLoc(end), kind, false);
    const Vector3 plan = roof_geometry::planPart(normal);
    if (normal.getDZ() <= 0.0 || plan.getLength() == 0.0)
        return 0.0;
    const vector downhill(-plan.getDX(), -plan.getDY());
    return plan.getLength() / normal.getDZ() * along.vec.coswith(downhill);
}

double Roof::getSlopeCosineAlong(const pvector& along, short end, int kind) const
{
    const double slope = getSlopeAlong(along, end, kind);
    return 1.0 / std::sqrt(slope * slope + 1.0);
}

Vector3 Roof::getRisingVectorAlong(const pvector& along, short end, int kind) const
{
    return Vector3(along.vec, along.vec.getVectorLength() * getSlopeAlong(along, end, kind));
}

double Roof::getFacetAngle() const
{
    return CircularArc::DefaultFacetAngle;
}
