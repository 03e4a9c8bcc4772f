// The outline of a box (square, slanted, rounded) and its conversions into polylines, rectangles and
// segments, and the box set from four corners.

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/Geometry/Box2D.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKModel/Box/CadRect.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Polyline/polyLineS2.h"

namespace box_interface_geometry_test {

// The axis from (0, 0) to (20, 0), 10 wide: x 0..20, y -5..5.
CadRect standardBox()
{
    CadRect box;
    box.setAxis(location(0, 0), location(20, 0));
    box.setWidth(10.0);
    return box;
}

void expectNear(const location& actual, const location& expected, const std::string& name)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), 1e-9) << name;
    EXPECT_NEAR(actual.pGety(), expected.pGety(), 1e-9) << name;
}

TEST(BoxInterfaceGeometryTest, TheOutlineIsTheCornersUnlessRoundedAndNotSlanted)
{
    struct Case
    {
        std::string name;
        double radius;
        bool slanted;
        std::vector<location> outline; // empty: the rounded outline
    };
    const std::vector<Case> cases = {
        {"square corners", 0.0, false, {{0, 5}, {20, 5}, {20, -5}, {0, -5}}},
        {"a negative radius rounds nothing", -2.0, false, {{0, 5}, {20, 5}, {20, -5}, {0, -5}}},
        {"slanted by 3: the left side back, the right side forward", 3.0, true, {{-3, 5}, {17, 5}, {23, -5}, {3, -5}}},
        {"rounded", 2.0, false, {}},
    };
    for (const Case& c : cases) {
        CadRect box = standardBox();
        box.setCornerRadius(c.radius);
        box.setBoxFlag(BoxInterface::slantedBox, c.slanted);
        std::vector<location> outline;
        box.calcOutline(outline);
        if (!c.outline.empty()) {
            ASSERT_EQ(outline.size(), c.outline.size()) << c.name;
            for (std::size_t i = 0; i < outline.size(); ++i)
                expectNear(outline[i], c.outline[i], c.name);
            continue;
        }
        ASSERT_GT(outline.size(), 4u) << c.name;
        for (const location& point : outline) {
            EXPECT_LE(std::fabs(point.pGety()), 5.0 + 1e-9) << c.name;
            EXPECT_GE(point.pGetx(), -1e-9) << c.name;
            EXPECT_LE(point.pGetx(), 20.0 + 1e-9) << c.name;
        }
        for (const location& corner : box.getCornerLocs())
            for (const location& point : outline)
                EXPECT_GT(std::hypot(point.pGetx() - corner.pGetx(), point.pGety() - corner.pGety()), 0.5)
                    << c.name << ": the corners are cut off";
    }
}

TEST(BoxInterfaceGeometryTest, ThePolylineHasFourEdgesAndAnArcAtEveryRoundedCorner)
{
    CadRect box = standardBox();
    const std::unique_ptr<polyLineS2> square = box.toPolyLineS2(nullptr);
    ASSERT_EQ(square->numEdges(), 4);
    EXPECT_TRUE(square->isClosed());
    for (long i = 0; i < 4; ++i) {
        expectNear(square->getEdgePtr(i)->getLoc(STARTV), box.getEdge(i).start, "edge " + std::to_string(i));
        EXPECT_FALSE(square->getEdgePtr(i)->isCurved());
    }

    box.setCornerRadius(2.0);
    const std::unique_ptr<polyLineS2> rounded = box.toPolyLineS2(nullptr);
    ASSERT_EQ(rounded->numEdges(), 8);
    for (long i = 0; i < 8; ++i)
        EXPECT_EQ(rounded->getEdgePtr(i)->isCurved(), i % 2 == 0) << "item " << i << ": arc, edge, arc, ...";
    const Line& firstEdge = *rounded->getEdgePtr(1);
    expectNear(firstEdge.getLoc(STARTV), location(2, 5), "edge 0 starts after the rounding");
    expectNear(firstEdge.getLoc(ENDV), location(18, 5), "and ends before the next");
    expectNear(rounded->getEdgePtr(0)->getLoc(STARTV), location(0, 3), "the first arc rounds the corner after edge 3");
}

TEST(BoxInterfaceGeometryTest, TheBoundaryIsTheFourEdgesOrOneWithoutRounding)
{
    CadRect box = standardBox();
    box.setCornerRadius(2.0);
    std::unique_ptr<polyLineS2> holder = std::make_unique<polyLineS2>();
    const polyLineS2* whole = box.getBoundaryPolyline(holder, -1);
    ASSERT_EQ(whole, holder.get());
    EXPECT_EQ(whole->numEdges(), 4);
    EXPECT_TRUE(whole->isClosed());
    const polyLineS2* one = box.getBoundaryPolyline(holder, 2);
    ASSERT_EQ(one->numEdges(), 1);
    EXPECT_FALSE(one->isClosed());
    expectNear(one->getEdgePtr(0)->getLoc(STARTV), location(20, -5), "edge 2 runs back along the right side");
    expectNear(one->getEdgePtr(0)->getLoc(ENDV), location(0, -5), "edge 2 ends at corner 3");
}

TEST(BoxInterfaceGeometryTest, RectanglesAndParallelogramsOfTheBox)
{
    CadRect box;
    box.setAxis(location(10, 10), location(10, 40)); // along y, 30 long
    box.setWidth(8.0);
    const Box2D parallelogram = box.toBox2D();
    expectNear(parallelogram.getOrigin(), location(14, 10), "origin at corner 3");
    EXPECT_NEAR(parallelogram.getXDelta().getDX(), -8.0, 1e-9);
    EXPECT_NEAR(parallelogram.getYDelta().getDY(), 30.0, 1e-9);

    box.setAxis(location(0, 0), location(30, 0)); // the same box turned: the rectangle ignores the turn
    const tRect<double> unturned = box.getRect2DNoRotate();
    EXPECT_DOUBLE_EQ(unturned.left, 11.0);
    EXPECT_DOUBLE_EQ(unturned.right, 19.0);
    EXPECT_DOUBLE_EQ(unturned.top, 15.0);
    EXPECT_DOUBLE_EQ(unturned.bottom, -15.0);

    const tRect<double> device = box.getDeviceRect2D(devTrans(300, 300, 30, 30));
    EXPECT_NEAR(std::fabs(device.right - device.left), 300.0, 1e-6) << "30 wide at 10 pixels a unit";
    EXPECT_NEAR(std::fabs(device.bottom - device.top), 80.0, 1e-6);
}

TEST(BoxInterfaceGeometryTest, FourCornersSetTheBoxAndAnyOtherCountThrows)
{
    CadRect box;
    box.setCornerLocs({{0, 4}, {12, 4}, {12, -4}, {0, -4}});
    expectNear(box.getObjectPVector().start, location(0, 0), "the axis starts between corners 3 and 0");
    EXPECT_NEAR(box.getLength(), 12.0, 1e-9);
    EXPECT_NEAR(box.getWidth(), 8.0, 1e-9);
    for (const std::vector<location>& wrong :
         {std::vector<location>{}, std::vector<location>{{0, 0}, {1, 0}, {1, 1}}, std::vector<location>(5)}) {
        try {
            box.setCornerLocs(wrong);
            ADD_FAILURE() << wrong.size() << " corners were taken";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("cornerLocs.size() == 4"), std::string::npos);
        }
        EXPECT_NEAR(box.getWidth(), 8.0, 1e-9) << "nothing changes";
    }
}

TEST(BoxInterfaceGeometryTest, OverlapsAndCrossingsWithOtherObjects)
{
    CadRect box = standardBox();
    EXPECT_NEAR(box.overlapLength(pvector(location(15, 0), location(30, 0))), 5.0, 1e-9);
    const pvector common = box.overlap(Line(pvector(location(-5, 0), location(8, 0))));
    EXPECT_NEAR(common.vec.getVectorLength(), 8.0, 1e-9);
    std::vector<location> crossings;
    box.genCrossSupport(Line(pvector(location(5, -10), location(5, 10))), crossings);
    ASSERT_EQ(crossings.size(), 2u);
    expectNear(crossings[0], location(5, 5), "side 0 first");
    expectNear(crossings[1], location(5, -5), "then side 1");
}

} // namespace box_interface_geometry_test
