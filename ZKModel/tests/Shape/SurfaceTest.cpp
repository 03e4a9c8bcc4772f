#include "ZKModel/Shape/ParametricTransform.h"
#include "ZKModel/Shape/Surface.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp_Ax3.hxx>
#include <gp_Trsf2d.hxx>
#include <gtest/gtest.h>

#include "ZKCommon/Geometry/PVector3.h"

namespace {

constexpr double kTolerance = 1e-9;

gp_GTrsf2d scaleAndShift(double scale, double tx, double ty)
{
    gp_GTrsf2d t;
    t.SetValue(1, 1, scale);
    t.SetValue(2, 2, scale);
    t.SetTranslationPart(gp_XY(tx, ty));
    return t;
}

Surface::SurfaceHandle halfCylinder()
{
    Surface::SurfaceHandle cylinder = new Geom_CylindricalSurface(gp_Ax3(), 2.0);
    return new Geom_RectangularTrimmedSurface(cylinder, 0.0, M_PI, -10.0, 10.0);
}

} // namespace

TEST(ParametricTransformTest, MoveKeepsTheParametersOfTheMovedPointAndIgnoresHeight)
{
    ParametricTransform identity;
    identity.move3(Vector3(5.0, 0.0, 7.0));
    gp_Pnt2d const uv = identity.transformParametric(location(5.0, 0.0));
    EXPECT_NEAR(uv.X(), 0.0, kTolerance);
    EXPECT_NEAR(uv.Y(), 0.0, kTolerance);

    // The move applies before the transform: with a scale of 2 the moved point (1, 0) maps like (0, 0).
    ParametricTransform scaled;
    scaled.setTransform(scaleAndShift(2.0, 3.0, 4.0));
    scaled.move3(Vector3(1.0, 0.0, 0.0));
    gp_Pnt2d const moved = scaled.transformParametric(location(1.0, 0.0));
    EXPECT_NEAR(moved.X(), 3.0, kTolerance);
    EXPECT_NEAR(moved.Y(), 4.0, kTolerance);
    location const back = scaled.untransformParametric(moved);
    EXPECT_NEAR(back.pGetx(), 1.0, kTolerance);
    EXPECT_NEAR(back.pGety(), 0.0, kTolerance);
}

TEST(ParametricTransformTest, ScaleFactorAppliesUnlessTheFormIsGeneral)
{
    gp_Trsf2d uniform;
    uniform.SetScale(gp_Pnt2d(0.0, 0.0), 3.0);
    ParametricTransform byScale;
    byScale.setTransform(gp_GTrsf2d(uniform));
    gp_Pnt2d const uv = byScale.transformParametric(location(1.0, 2.0));
    EXPECT_NEAR(uv.X(), 3.0, kTolerance);
    EXPECT_NEAR(uv.Y(), 6.0, kTolerance);
    EXPECT_NEAR(byScale.getUScale(), 3.0, kTolerance);
    EXPECT_NEAR(byScale.getVScale(), 3.0, kTolerance);

    ParametricTransform general;
    general.setTransform(scaleAndShift(2.0, 0.0, 0.0));
    EXPECT_NEAR(general.getUScale(), 2.0, kTolerance);
    // The direction takes the matrix alone and is made a unit again.
    gp_Dir2d const direction = general.transformParametricVector(vector(0.0, 5.0));
    EXPECT_NEAR(direction.X(), 0.0, kTolerance);
    EXPECT_NEAR(direction.Y(), 1.0, kTolerance);
    EXPECT_THROW(general.transformParametricVector(vector(0.0, 0.0)), Standard_ConstructionError);
}

TEST(ParametricTransformTest, EqualityIgnoresFormCodesAndSeparatesMappingClasses)
{
    ParametricTransform identityForm;
    ParametricTransform generalForm;
    generalForm.setTransform(scaleAndShift(1.0, 0.0, 0.0));
    ASSERT_NE(identityForm.getTransform().Form(), generalForm.getTransform().Form());
    EXPECT_TRUE(identityForm == generalForm);
    EXPECT_TRUE(identityForm.isEqual(generalForm));

    ParametricTransform shifted;
    shifted.setTransform(scaleAndShift(1.0, 0.5, 0.0));
    EXPECT_FALSE(identityForm == shifted);

    ParametricMapping base;
    EXPECT_FALSE(identityForm.isEqual(base));
    EXPECT_FALSE(base.isEqual(identityForm));
    EXPECT_TRUE(base.isEqual(ParametricMapping()));
    EXPECT_TRUE(identityForm.makeCopy()->isEqual(identityForm));
}

TEST(SurfaceTest, NullGeometryIsRefusedWithTheSourcePath)
{
    Surface::SurfaceHandle const none;
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (attempt == 0)
                Surface refused(none);
            else
                Surface().setSurface(none);
            FAIL() << "no exception";
        } catch (std::runtime_error const& error) {
            EXPECT_EQ(std::string(error.what()).rfind("Expression !surface.IsNull() failed in ZKModel/Shape/Surface, line: ", 0), 0u)
                << error.what();
        }
    }
}

TEST(SurfaceTest, EqualityFollowsMappingAndFacetAngleNotGeometry)
{
    Surface plane;
    Surface cylinder(halfCylinder());
    EXPECT_TRUE(plane == cylinder);
    cylinder.setFacetAngle(0.2);
    EXPECT_FALSE(plane == cylinder);
    cylinder.setFacetAngle(plane.getFacetAngle());
    cylinder.setParametricMapping(std::make_shared<ParametricTransform>());
    EXPECT_FALSE(plane == cylinder);
}

TEST(SurfaceTest, CopiesOwnTheirGeometryWhileHandlesShareIt)
{
    Surface::SurfaceHandle const shared = new Geom_Plane(gp_Ax3());
    Surface first(shared);
    Surface second(shared);
    EXPECT_EQ(first.getSurface().get(), second.getSurface().get());

    Surface copy(first);
    copy.move3(Vector3(0.0, 0.0, 3.0));
    EXPECT_NEAR(first.fromParametric(location(1.0, 1.0)).getZ(), 0.0, kTolerance);
    EXPECT_NEAR(copy.fromParametric(location(1.0, 1.0)).getZ(), 3.0, kTolerance);
}

TEST(SurfaceTest, PeriodicParametersAreBroughtIntoTheTrimBounds)
{
    Surface const cylinder(halfCylinder());
    struct Case {
        double u;
        double expectedU;
        bool inside;
    };
    Case const cases[] = {{2.0 * M_PI + 0.5, 0.5, true}, {-0.5, -0.5, false}, {M_PI, M_PI, true}};
    for (Case const& c : cases) {
        gp_Pnt2d uv(c.u, 0.0);
        EXPECT_EQ(cylinder.isInUVBounds(uv), c.inside) << c.u;
        EXPECT_NEAR(uv.X(), c.expectedU, kTolerance) << c.u;
    }
}

TEST(SurfaceTest, PickRayHitsDependOnDirectionAndForwardOnly)
{
    Surface const plane;
    struct Case {
        Location3 start;
        Vector3 direction;
        bool forwardOnly;
        bool missed;
    };
    Case const cases[] = {
        {Location3(1.0, 2.0, 5.0), Vector3(0.0, 0.0, -1.0), true, false},  // straight down onto the plane
        {Location3(1.0, 2.0, 5.0), Vector3(1.0, 0.0, 0.0), false, true},   // parallel to the plane
        {Location3(1.0, 2.0, -5.0), Vector3(0.0, 0.0, -1.0), false, false}, // hit behind the start
        {Location3(1.0, 2.0, -5.0), Vector3(0.0, 0.0, -1.0), true, true},
    };
    for (Case const& c : cases) {
        bool missed = !c.missed;
        location const hit = plane.toParametric(PVector3(c.start, c.direction), missed, c.forwardOnly);
        EXPECT_EQ(missed, c.missed);
        EXPECT_NEAR(hit.pGetx(), c.missed ? 0.0 : 1.0, kTolerance);
        EXPECT_NEAR(hit.pGety(), c.missed ? 0.0 : 2.0, kTolerance);
    }
}

TEST(SurfaceTest, PointsOnPlanesAndCylindersRoundTrip)
{
    Surface const plane = Surface::makePlane(Location3(0.0, 0.0, 1.0), Vector3(0.0, 1.0, 0.0), Vector3(1.0, 0.0, 0.0));
    Surface const cylinder(halfCylinder());
    Location3 const onPlane(3.0, 0.0, 4.0);
    Location3 const onCylinder(0.0, 2.0, 1.5);
    for (auto const& [surface, point] : {std::pair{&plane, onPlane}, std::pair{&cylinder, onCylinder}}) {
        Location3 const back = surface->fromParametric(surface->toParametric(point));
        EXPECT_NEAR(back.getX(), point.getX(), kTolerance);
        EXPECT_NEAR(back.getY(), point.getY(), kTolerance);
        EXPECT_NEAR(back.getZ(), point.getZ(), kTolerance);
    }
}

TEST(SurfaceTest, NormalIsUnitAndTangentIsAWeightedSum)
{
    Surface plane;
    Vector3 const normal = plane.calcNormal(location(4.0, 4.0));
    EXPECT_NEAR(normal.getDZ(), 1.0, kTolerance);

    // A diagonal direction weights the unit u and v derivatives equally.
    Vector3 const tangent = plane.calcTangent(location(0.0, 0.0), vector(3.0, 3.0));
    EXPECT_NEAR(tangent.getDX(), std::sqrt(0.5), kTolerance);
    EXPECT_NEAR(tangent.getDY(), std::sqrt(0.5), kTolerance);

    // On a cylinder of radius 2 the u derivative has length 2; the tangent uses its unit vector.
    Surface const cylinder(halfCylinder());
    Vector3 const around = cylinder.calcTangent(location(0.0, 0.0), vector(1.0, 0.0));
    EXPECT_NEAR(std::hypot(around.getDX(), around.getDY(), around.getDZ()), 1.0, kTolerance);
}
