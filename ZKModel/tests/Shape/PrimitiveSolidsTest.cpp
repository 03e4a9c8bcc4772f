#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Views/TrelmView.h"
#include "ZKModel/Shape/Cone.h"
#include "ZKModel/Shape/Cylinder.h"
#include "ZKModel/Shape/Sphere.h"
#include "ZKModel/tests/support/DrawingContextCommonTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace primitive_solids_test {

using testsupport::ByteBuilder;

constexpr int kCircleLines = 36;

template <typename Solid>
std::vector<std::uint8_t> written(Solid const& solid)
{
    std::vector<std::uint8_t> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    solid.write(out);
    return bytes;
}

template <typename Solid>
Solid readFrom(std::vector<std::uint8_t> bytes)
{
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    Solid solid;
    solid.read(in);
    return solid;
}

template <typename Solid>
Solid makeCircularSolid(Location3 const& base, Vector3 const& axis, Vector3 const& xDirection, double radius,
                        double height)
{
    Solid solid;
    solid.setBase(base);
    solid.setAxis(axis);
    solid.setXDirection(xDirection);
    solid.setRadius(radius);
    solid.setHeight(height);
    return solid;
}

void expectNear(Location3 const& actual, Location3 const& expected)
{
    EXPECT_NEAR(actual.getX(), expected.getX(), 1e-12);
    EXPECT_NEAR(actual.getY(), expected.getY(), 1e-12);
    EXPECT_NEAR(actual.getZ(), expected.getZ(), 1e-12);
}

void expectNear(Vector3 const& actual, Vector3 const& expected)
{
    expectNear(actual.toLocation3(), expected.toLocation3());
}

// A 3-D view whose camera looks from the eye along the given vector.
class CameraView : public TrelmView
{
public:
    explicit CameraView(PVector3 const& eyeToCenter) { camera.setEyeToCenterLog(eyeToCenter); }

    const genTrans& getViewConv() const override { return camera; }
    const devTrans& getView2DConv() const override { return plan; }
    const layerGroup& getLayerGroup() const override { throw std::logic_error("no layers here"); }
    layerGroup& getLayerGroup() override { throw std::logic_error("no layers here"); }

    devTrans3 camera;
    devTrans plan;
};

// Draws in plan: 3-D points lose their z, and the view looks along the z axis. A view set on the context only
// supplies the eye for the outlines of cones and cylinders.
class RecordingContext : public dc_common_test_support::QuietContext
{
public:
    explicit RecordingContext(TrelmViewBase* view = nullptr)
    {
        setUseViewTransform(false);
        setViewPtr(view);
    }

    void drawLine(const location& from, const location& to) override { lines.emplace_back(from, to); }
    bool hasDevice() override { return false; }

    std::vector<std::pair<location, location>> lines;
};

void expectLine(std::pair<location, location> const& line, location const& from, location const& to)
{
    EXPECT_NEAR(line.first.pGetx(), from.pGetx(), 1e-9);
    EXPECT_NEAR(line.first.pGety(), from.pGety(), 1e-9);
    EXPECT_NEAR(line.second.pGetx(), to.pGetx(), 1e-9);
    EXPECT_NEAR(line.second.pGety(), to.pGety(), 1e-9);
}

CameraView viewFromAbove()
{
    return CameraView(PVector3(Location3(0, 0, 100), Vector3(0, 0, -100)));
}

template <typename Solid>
class CircularSolidTest : public ::testing::Test
{
};

using CircularSolids = ::testing::Types<Cone, Cylinder>;
TYPED_TEST_SUITE(CircularSolidTest, CircularSolids);

TYPED_TEST(CircularSolidTest, DefaultsStandOnTheOriginAlongZ)
{
    const TypeParam solid;
    EXPECT_EQ(solid.getBase(), Location3(0, 0, 0));
    EXPECT_EQ(solid.getAxis(), Vector3(0, 0, 1));
    EXPECT_EQ(solid.getXDirection(), Vector3(1, 0, 0));
    EXPECT_EQ(solid.getYDirection(), Vector3(0, 1, 0));
    EXPECT_EQ(solid.getRadius(), 1.0);
    EXPECT_EQ(solid.getHeight(), 1.0);
}

TYPED_TEST(CircularSolidTest, StreamsElevenDoublesInMemberOrder)
{
    const auto solid = makeCircularSolid<TypeParam>(Location3(1.5, -2, 3), Vector3(0, 0.6, 0.8), Vector3(1, 0, 0),
                                                    2.25, 7.5);
    ByteBuilder expected;
    expected.f64(1.5).f64(-2).f64(3).f64(0).f64(0.6).f64(0.8).f64(1).f64(0).f64(0).f64(2.25).f64(7.5);

    const std::vector<std::uint8_t> bytes = written(solid);
    EXPECT_EQ(bytes.size(), 88u);
    EXPECT_EQ(bytes, expected.bytes());

    const TypeParam back = readFrom<TypeParam>(expected.bytes());
    EXPECT_EQ(back.getBase(), solid.getBase());
    EXPECT_EQ(back.getAxis(), solid.getAxis());
    EXPECT_EQ(back.getXDirection(), solid.getXDirection());
    EXPECT_EQ(back.getRadius(), 2.25);
    EXPECT_EQ(back.getHeight(), 7.5);
}

TYPED_TEST(CircularSolidTest, CalculateAnglesGivesAzimuthAndElevationOfTheAxis)
{
    struct Case
    {
        Vector3 axis;
        double azimuth;
        double elevation;
    };
    const std::vector<Case> cases = {
        {Vector3(0, 0, 1), 0.0, M_PI / 2.0},
        {Vector3(1, 0, 0), 0.0, 0.0},
        {Vector3(0, -1, 0), -M_PI / 2.0, 0.0},
        {Vector3(0, 0, -1), 0.0, -M_PI / 2.0},
        {Vector3(-std::sqrt(0.5), 0, std::sqrt(0.5)), M_PI, M_PI / 4.0},
    };
    for (Case const& c : cases)
    {
        TypeParam solid;
        solid.setAxis(c.axis);
        double azimuth = 99.0;
        double elevation = 99.0;
        solid.calculateAngles(azimuth, elevation);
        EXPECT_NEAR(azimuth, c.azimuth, 1e-12) << c.axis.getDX() << ' ' << c.axis.getDY() << ' ' << c.axis.getDZ();
        EXPECT_NEAR(elevation, c.elevation, 1e-12) << c.axis.getDX() << ' ' << c.axis.getDY() << ' ' << c.axis.getDZ();
    }
}

TYPED_TEST(CircularSolidTest, ResizeScalesRadiusByXAndHeightByZOnly)
{
    auto solid = makeCircularSolid<TypeParam>(Location3(2, 2, 2), Vector3(0, 0, 1), Vector3(1, 0, 0), 1.5, 3.0);
    solid.resize3(Location3(1, 1, 1), Vector3(2, 3, 4));
    EXPECT_EQ(solid.getBase(), Location3(3, 4, 5));
    EXPECT_EQ(solid.getRadius(), 3.0);
    EXPECT_EQ(solid.getHeight(), 12.0);
    EXPECT_EQ(solid.getAxis(), Vector3(0, 0, 1));
    EXPECT_EQ(solid.getXDirection(), Vector3(1, 0, 0));
}

TYPED_TEST(CircularSolidTest, MoveRotateAndReflectCarryBaseAndDirections)
{
    TypeParam solid = makeCircularSolid<TypeParam>(Location3(1, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), 1, 2);
    solid.move3(Vector3(0, 0, 5));
    EXPECT_EQ(solid.getBase(), Location3(1, 0, 5));
    EXPECT_EQ(solid.getAxis(), Vector3(1, 0, 0));

    solid.rotate3(transform3::makeRotationAboutAxisZ(M_PI / 2.0));
    expectNear(solid.getBase(), Location3(0, 1, 5));
    expectNear(solid.getAxis(), Vector3(0, 1, 0));
    expectNear(solid.getXDirection(), Vector3(-1, 0, 0));

    // The mirror plane y = 3.
    solid.reflect3(PVector3(Location3(0, 3, 0), Vector3(0, 1, 0)));
    expectNear(solid.getBase(), Location3(0, 5, 5));
    expectNear(solid.getAxis(), Vector3(0, -1, 0));
    expectNear(solid.getXDirection(), Vector3(-1, 0, 0));
    EXPECT_EQ(solid.getRadius(), 1.0);
    EXPECT_EQ(solid.getHeight(), 2.0);
}

TEST(PrimitiveSolidsTest, ConeAndCylinderWidenTheBoxByTheirCornerPoints)
{
    const Location3 far(10, 10, 10);
    BoundingBox coneBox(BoundingBox::modelOnly);
    coneBox.include(far);
    makeCircularSolid<Cone>(Location3(0, 0, 1), Vector3(0, 0, 1), Vector3(1, 0, 0), 2, 3).getBoundingBox(coneBox);
    EXPECT_EQ(coneBox.getMin(), Location3(-2, -2, 1));
    EXPECT_EQ(coneBox.getMax(), far);

    // A cone lying along x: the base square and the apex.
    BoundingBox lying(BoundingBox::modelOnly);
    makeCircularSolid<Cone>(Location3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), 1, 5).getBoundingBox(lying);
    EXPECT_EQ(lying.getMin(), Location3(0, -1, -1));
    EXPECT_EQ(lying.getMax(), Location3(5, 1, 1));

    BoundingBox cylinderBox(BoundingBox::modelOnly);
    makeCircularSolid<Cylinder>(Location3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), 1, 5)
        .getBoundingBox(cylinderBox);
    EXPECT_EQ(cylinderBox.getMin(), Location3(0, -1, -1));
    EXPECT_EQ(cylinderBox.getMax(), Location3(5, 1, 1));
}

TEST(PrimitiveSolidsTest, SphereBoxReplacesTheBoundsAndKeepsTheBoxSettings)
{
    BoundingBox box(BoundingBox::modelOnly, false, true);
    box.include(Location3(-100, 50, 7));
    box.include(Location3(100, 60, 8));
    Sphere sphere;
    sphere.setCenter(Location3(1, 2, 3));
    sphere.setRadius(0.5);
    sphere.getBoundingBox(box);
    EXPECT_EQ(box.getMin(), Location3(0.5, 1.5, 2.5));
    EXPECT_EQ(box.getMax(), Location3(1.5, 2.5, 3.5));
    EXPECT_EQ(box.getType(), BoundingBox::modelOnly);
    EXPECT_FALSE(box.getSloppy());
    EXPECT_TRUE(box.getParametric2D());
}

TEST(PrimitiveSolidsTest, SphereStreamsCentreAndRadiusAndTransforms)
{
    Sphere sphere;
    EXPECT_EQ(sphere.getCenter(), Location3(0, 0, 0));
    EXPECT_EQ(sphere.getRadius(), 1.0);

    sphere.setCenter(Location3(1, -2, 3.5));
    sphere.setRadius(4.25);
    ByteBuilder expected;
    expected.f64(1).f64(-2).f64(3.5).f64(4.25);
    EXPECT_EQ(written(sphere).size(), 32u);
    EXPECT_EQ(written(sphere), expected.bytes());
    const Sphere back = readFrom<Sphere>(expected.bytes());
    EXPECT_EQ(back.getCenter(), sphere.getCenter());
    EXPECT_EQ(back.getRadius(), 4.25);

    sphere.resize3(Location3(1, 0, 0), Vector3(2, 3, 4));
    EXPECT_EQ(sphere.getCenter(), Location3(1, -6, 14));
    EXPECT_EQ(sphere.getRadius(), 8.5);
    sphere.move3(Vector3(-1, 6, -14));
    EXPECT_EQ(sphere.getCenter(), Location3(0, 0, 0));
    sphere.setCenter(Location3(1, 0, 0));
    sphere.rotate3(transform3::makeRotationAboutAxisZ(M_PI));
    expectNear(sphere.getCenter(), Location3(-1, 0, 0));
    sphere.reflect3(PVector3(Location3(0, 0, 0), Vector3(1, 0, 0)));
    expectNear(sphere.getCenter(), Location3(1, 0, 0));
    EXPECT_EQ(sphere.getRadius(), 8.5);
}

// A cone or cylinder lying along x with radius 1 and length 5; its second base direction is z, so in plan the
// outlines seen from above run at y = +1 and y = -1.
template <typename Solid>
Solid lyingAlongX(double radius = 1.0, double height = 5.0)
{
    return makeCircularSolid<Solid>(Location3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), radius, height);
}

template <typename Solid>
std::size_t linesDrawn(Solid const& solid, TrelmViewBase* view)
{
    RecordingContext dc(view);
    solid.draw(dc);
    return dc.lines.size();
}

TEST(PrimitiveSolidsTest, LinesDrawnDependOnRadiusHeightViewDirectionAndView)
{
    CameraView above = viewFromAbove();
    const Cone upright = makeCircularSolid<Cone>(Location3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0), 1, 5);
    const Cylinder uprightCylinder =
        makeCircularSolid<Cylinder>(Location3(0, 0, 0), Vector3(0, 0, 1), Vector3(1, 0, 0), 1, 5);
    struct Case
    {
        std::string name;
        std::size_t drawn;
        std::size_t expected;
    };
    const std::vector<Case> cases = {
        {"cone without radius", linesDrawn(lyingAlongX<Cone>(0.0), &above), 0},
        {"cone seen along its axis", linesDrawn(upright, &above), kCircleLines},
        {"flat cone", linesDrawn(lyingAlongX<Cone>(1.0, 0.0), &above), kCircleLines},
        {"cone without a view", linesDrawn(lyingAlongX<Cone>(), nullptr), kCircleLines},
        {"cone from the side", linesDrawn(lyingAlongX<Cone>(), &above), kCircleLines + 2},
        {"cylinder without radius", linesDrawn(lyingAlongX<Cylinder>(0.0), &above), 0},
        {"cylinder seen along its axis", linesDrawn(uprightCylinder, &above), kCircleLines},
        {"flat cylinder", linesDrawn(lyingAlongX<Cylinder>(1.0, 0.0), &above), kCircleLines},
        {"cylinder without a view", linesDrawn(lyingAlongX<Cylinder>(), nullptr), 2 * kCircleLines},
        {"cylinder from the side", linesDrawn(lyingAlongX<Cylinder>(), &above), 2 * kCircleLines + 2},
    };
    for (Case const& c : cases)
        EXPECT_EQ(c.drawn, c.expected) << c.name;
}

TEST(PrimitiveSolidsTest, OutlinesLeaveTheBaseCircleAcrossTheLineOfSight)
{
    CameraView above = viewFromAbove();
    RecordingContext coneContext(&above);
    lyingAlongX<Cone>().draw(coneContext);
    ASSERT_EQ(coneContext.lines.size(), kCircleLines + 2u);
    expectLine(coneContext.lines[kCircleLines], location(0, 1), location(5, 0));
    expectLine(coneContext.lines[kCircleLines + 1], location(0, -1), location(5, 0));

    RecordingContext cylinderContext(&above);
    lyingAlongX<Cylinder>().draw(cylinderContext);
    ASSERT_EQ(cylinderContext.lines.size(), 2 * kCircleLines + 2u);
    // The top circle is the base circle moved along the axis.
    expectLine(cylinderContext.lines[kCircleLines], location(5, 1), location(5, std::cos(M_PI / 18.0)));
    expectLine(cylinderContext.lines[2 * kCircleLines], location(0, 1), location(5, 1));
    expectLine(cylinderContext.lines[2 * kCircleLines + 1], location(0, -1), location(5, -1));
}

TEST(PrimitiveSolidsTest, SphereDrawsTheEquatorAndFourMeridiansInAnyView)
{
    Sphere sphere;
    sphere.setRadius(0.0);
    RecordingContext empty;
    sphere.draw(empty);
    EXPECT_TRUE(empty.lines.empty());

    sphere.setCenter(Location3(1, 1, 1));
    sphere.setRadius(2.0);
    RecordingContext dc;
    sphere.draw(dc);
    ASSERT_EQ(dc.lines.size(), 5u * kCircleLines);
    // Each circle starts at centre + radius * its first direction; the meridians' second direction is z,
    // which the plan drawing drops.
    const double d = 2.0 * std::cos(M_PI / 4.0);
    const std::vector<location> starts = {location(3, 1), location(3, 1), location(1 + d, 1 + d), location(1, 3),
                                          location(1 - d, 1 + d)};
    for (std::size_t circle = 0; circle < starts.size(); ++circle)
    {
        EXPECT_NEAR(dc.lines[circle * kCircleLines].first.pGetx(), starts[circle].pGetx(), 1e-12) << circle;
        EXPECT_NEAR(dc.lines[circle * kCircleLines].first.pGety(), starts[circle].pGety(), 1e-12) << circle;
    }
    // The equator's second point turns towards +y.
    EXPECT_GT(dc.lines[0].second.pGety(), 1.0);
}

} // namespace primitive_solids_test
