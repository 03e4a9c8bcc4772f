#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Ray.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/Geometry/twoThreeTrans.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"

namespace bounding_box_test {

constexpr double kPi = std::numbers::pi;
constexpr double kLargest = std::numeric_limits<double>::max();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

BoundingBox box3(double xmin, double xmax, double ymin, double ymax, double zmin, double zmax,
                 BoundingBox::Type type = BoundingBox::planAndModel)
{
    BoundingBox box(type);
    box.include(Location3(xmin, ymin, zmin));
    box.include(Location3(xmax, ymax, zmax));
    return box;
}

BoundingBox box2(double xmin, double xmax, double ymin, double ymax)
{
    BoundingBox box;
    box.include(location(xmin, ymin));
    box.include(location(xmax, ymax));
    return box;
}

void expectPlanExtent(BoundingBox const& box, double xmin, double xmax, double ymin, double ymax)
{
    EXPECT_NEAR(box.getXmin(), xmin, 1e-12);
    EXPECT_NEAR(box.getXmax(), xmax, 1e-12);
    EXPECT_NEAR(box.getYmin(), ymin, 1e-12);
    EXPECT_NEAR(box.getYmax(), ymax, 1e-12);
}

TEST(BoundingBoxTest, NewBoxIsEmptyUntilTheBoundsItsTypeNeedsAreIncluded)
{
    const BoundingBox fresh;
    EXPECT_FALSE(fresh.isGood());
    EXPECT_EQ(fresh.getXmin(), kLargest);
    EXPECT_EQ(fresh.getZmax(), -kLargest);
    EXPECT_EQ(fresh.getType(), BoundingBox::planAndModel);
    EXPECT_TRUE(fresh.getSloppy());
    EXPECT_FALSE(fresh.getParametric2D());
    EXPECT_EQ(fresh.getXSize(), -kInfinity);

    BoundingBox plan;
    plan.include(location(1, 2));
    EXPECT_TRUE(plan.isGood());
    EXPECT_EQ(plan.getZmin(), kLargest); // a plan point leaves z alone

    BoundingBox model(BoundingBox::modelOnly);
    model.include(location(1, 2));
    EXPECT_FALSE(model.isGood());
    model.include(Location3(1, 2, 3));
    EXPECT_TRUE(model.isGood());
    EXPECT_TRUE(model.is3D());
    EXPECT_FALSE(model.is2D());
    EXPECT_EQ(model.getCenter(), Location3(1, 2, 3));
    EXPECT_TRUE(model.isFinite());
    model.setYmin(-kInfinity);
    EXPECT_FALSE(model.isFinite());
}

TEST(BoundingBoxTest, SegmentBoxesLieAtHeightZero)
{
    BoundingBox box;
    pvector(location(3, 1), location(-1, 4)).getBoundingBox(box);
    expectPlanExtent(box, -1, 3, 1, 4);
    EXPECT_EQ(box.getZmin(), 0.0);
    EXPECT_EQ(box.getZmax(), 0.0);
}

TEST(BoundingBoxTest, GrowthByBoxesRectanglesAndMargins)
{
    BoundingBox box = box3(0, 1, 0, 1, 0, 1);
    box.include(BoundingBox()); // an empty box changes nothing
    EXPECT_EQ(box, box3(0, 1, 0, 1, 0, 1));
    box.include(box3(-1, 0.5, 2, 3, 0.5, 0.7));
    EXPECT_EQ(box, box3(-1, 1, 0, 3, 0, 1));

    BoundingBox around;
    around.includeRectAround(location(1, 1), -2);
    expectPlanExtent(around, -1, 3, -1, 3);

    box.grow(0.5);
    EXPECT_EQ(box, box3(-1.5, 1.5, -0.5, 3.5, -0.5, 1.5));
    box.move3(Vector3(1, 2, 3));
    EXPECT_EQ(box.getMin(), Location3(-0.5, 1.5, 2.5));
    EXPECT_EQ(box.getMax(), Location3(2.5, 5.5, 4.5));

    // Equality ignores the flags, not the type.
    BoundingBox sloppy = box;
    sloppy.setSloppy(false);
    sloppy.setParametric2D(true);
    EXPECT_EQ(sloppy, box);
    BoundingBox model(BoundingBox::modelOnly);
    model.include(box);
    EXPECT_NE(model, box);
}

TEST(BoundingBoxTest, TouchingBoxesIntersect)
{
    const BoundingBox unit = box3(0, 1, 0, 1, 0, 1);
    EXPECT_TRUE(unit.intersects2D(box2(1, 2, 0, 1)));
    EXPECT_FALSE(unit.intersects2D(box2(1.0000001, 2, 0, 1)));
    EXPECT_TRUE(unit.intersects(box3(0.5, 2, 0.5, 2, 1, 2)));
    EXPECT_FALSE(unit.intersects(box3(0.5, 2, 0.5, 2, 1.5, 2)));
    EXPECT_TRUE(unit.intersects2D(box3(0.5, 2, 0.5, 2, 1.5, 2)));

    const BoundingBox apart = box2(0, 1, 0, 1).intersection(box2(2, 3, 0, 1));
    EXPECT_EQ(apart.getXmin(), 2.0);
    EXPECT_EQ(apart.getXmax(), 1.0);
    EXPECT_TRUE(apart.isGood()); // only the empty values are recognized
}

TEST(BoundingBoxTest, ArcsIncludeTheAxisPointsTheyPass)
{
    struct Case
    {
        double a1, a2;
        double xmin, xmax, ymin, ymax;
    };
    const double r2 = std::sqrt(0.5);
    const Case cases[] = {
        {0, kPi / 2, 0, 1, 0, 1},
        {-kPi / 4, kPi / 4, r2, 1, -r2, r2},       // through 2 pi, reduced to 0
        {kPi / 4, -kPi / 4, r2, r2, -r2, r2},      // a1 > a2: the end points only
        {kPi / 4, 7 * kPi / 4, -1, r2, -1, 1},
        {3 * kPi, 4 * kPi, -1, 1, -1, 0},          // angles turns away
    };
    for (Case const& c : cases) {
        BoundingBox box;
        box.includeArc(c.a1, c.a2, location(0, 0), 1.0);
        expectPlanExtent(box, c.xmin, c.xmax, c.ymin, c.ymax);
    }
    BoundingBox moved;
    moved.includeArc(0, kPi, location(5, 5), 2.0);
    expectPlanExtent(moved, 3, 7, 5, 7);
}

TEST(BoundingBoxTest, CornersAndPlanRectangle)
{
    const BoundingBox box = box3(0, 1, 2, 3, 4, 5);
    boost::array<Location3, 8> corners;
    box.getCorners(corners);
    EXPECT_EQ(corners[0], Location3(0, 2, 4));
    EXPECT_EQ(corners[1], Location3(1, 2, 4));
    EXPECT_EQ(corners[2], Location3(0, 3, 4));
    EXPECT_EQ(corners[3], Location3(1, 3, 4));
    EXPECT_EQ(corners[7], Location3(1, 3, 5));
    const tRect<double> rect = box.get2DRect();
    EXPECT_EQ(rect.left, 0.0);
    EXPECT_EQ(rect.top, 3.0);
    EXPECT_EQ(rect.right, 1.0);
    EXPECT_EQ(rect.bottom, 2.0);
}

TEST(BoundingBoxTest, RaysAreTestedSlabBySlab)
{
    const BoundingBox unit = box3(0, 1, 0, 1, 0, 1);
    const auto ray = [](Location3 origin, Vector3 direction) { return Ray{0.0001, kLargest, direction, origin}; };
    EXPECT_TRUE(unit.testIntersection(ray(Location3(-1, 0.5, 0.5), Vector3(1, 0, 0))));
    EXPECT_FALSE(unit.testIntersection(ray(Location3(-1, 0.5, 0.5), Vector3(0, 1, 0))));
    EXPECT_FALSE(unit.testIntersection(ray(Location3(-1, 0.5, 0.5), Vector3(-1, 0, 0)))); // behind
    EXPECT_TRUE(unit.testIntersection(ray(Location3(2, 2, 2), Vector3(-1, -1, -1))));
    EXPECT_FALSE(unit.testIntersection(Ray{0.0, 0.5, Vector3(1, 0, 0), Location3(-1, 0.5, 0.5)})); // too short
}

TEST(BoundingBoxTest, TransformedBoxTakesTheMappedCorners)
{
    const BoundingBox box = box3(0, 2, 0, 1, 0, 1, BoundingBox::modelOnly);
    const BoundingBox turned = transform3::rotateAbout(Location3(0, 0, 0), Vector3(0, 0, 1), kPi / 2) * box;
    EXPECT_EQ(turned.getType(), BoundingBox::modelOnly);
    EXPECT_NEAR(turned.getXmin(), -1, 1e-12);
    EXPECT_NEAR(turned.getXmax(), 0, 1e-12);
    EXPECT_NEAR(turned.getYmax(), 2, 1e-12);

    const BoundingBox empty = transform3::rotateAbout(Location3(0, 0, 0), Vector3(0, 0, 1), 1.0) * BoundingBox();
    EXPECT_FALSE(empty.isGood());
}

TEST(BoundingBoxTest, DebugEdgesOutlineTheBox)
{
    const auto flat = box3(0, 1, 0, 2, 3, 3).getDebugEdges();
    ASSERT_EQ(flat.size(), 4u);
    EXPECT_EQ(flat[0], std::make_pair(Location3(0, 0, 3), Location3(1, 0, 3)));
    EXPECT_EQ(flat[1], std::make_pair(Location3(1, 0, 3), Location3(1, 2, 3)));
    EXPECT_EQ(flat[2], std::make_pair(Location3(1, 2, 3), Location3(0, 2, 3)));
    EXPECT_EQ(flat[3], std::make_pair(Location3(0, 2, 3), Location3(0, 0, 3)));

    const auto solid = box3(0, 1, 0, 2, 3, 4).getDebugEdges();
    ASSERT_EQ(solid.size(), 12u);
    EXPECT_EQ(solid[4], std::make_pair(Location3(0, 0, 4), Location3(1, 0, 4)));
    EXPECT_EQ(solid[8], std::make_pair(Location3(0, 0, 3), Location3(0, 0, 4)));
    EXPECT_EQ(solid[11], std::make_pair(Location3(0, 2, 3), Location3(0, 2, 4)));
}

// The device rectangle spanned by the points.
template <class Points>
tRect<double> spanned(Points const& points)
{
    tRect<double> rect{kInfinity, kInfinity, -kInfinity, -kInfinity};
    for (location const& p : points) {
        rect.left = std::min(rect.left, p.pGetx());
        rect.top = std::min(rect.top, p.pGety());
        rect.right = std::max(rect.right, p.pGetx());
        rect.bottom = std::max(rect.bottom, p.pGety());
    }
    return rect;
}

void expectRect(tRect<double> const& rect, tRect<double> const& expected)
{
    EXPECT_DOUBLE_EQ(rect.left, expected.left);
    EXPECT_DOUBLE_EQ(rect.top, expected.top);
    EXPECT_DOUBLE_EQ(rect.right, expected.right);
    EXPECT_DOUBLE_EQ(rect.bottom, expected.bottom);
}

TEST(BoundingBoxTest, PlanRectOnADeviceStandsInForUnboundedSides)
{
    const devTrans plan(200, 100, 20, 10);
    twoThreeTrans view(&plan, &plan, nullptr);
    BoundingBox box = box2(1, 3, 2, 5);
    box.setXmax(kInfinity);
    const double unbounded = sm_in * 10000000.0;
    tRect<double> expected =
        spanned(std::vector<location>{plan.toDev(location(1, 2)), plan.toDev(location(unbounded, 5))});
    expected.right += 1;
    expected.bottom += 1;
    tRect<double> rect{};
    box.setRect(rect, view);
    expectRect(rect, expected);

    view.setForFillScreen(true);
    box.setRect(rect, view);
    EXPECT_DOUBLE_EQ(rect.right, expected.right - 1); // no extra pixel when filling the screen

    const tRect<double> before{7, 8, 9, 10};
    rect = before;
    BoundingBox().setRect(rect, view);
    expectRect(rect, before);
}

TEST(BoundingBoxTest, ModelRectOnA3DViewSpansTheProjectedCorners)
{
    const devTrans3 model(400, 300);
    const twoThreeTrans view(&model, nullptr, &model);
    const BoundingBox box = box3(-10, 10, -20, 20, 0, 30);
    boost::array<Location3, 8> corners;
    box.getCorners(corners);
    std::vector<location> projected;
    for (Location3 const& corner : corners)
        projected.push_back(model.toDev(corner).tolocation());
    tRect<double> expected = spanned(projected);
    expected.right += 1;
    expected.bottom += 1;
    tRect<double> rect{};
    box.setRect(rect, view);
    expectRect(rect, expected);

    const tRect<double> before{1, 2, 3, 4};
    rect = before;
    box2(0, 1, 0, 1).setRect(rect, view); // z is empty: nothing to map
    expectRect(rect, before);
}

} // namespace bounding_box_test
