#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "ZKCommon/DrawingContext/Draw3D.h"
#include "ZKCommon/DrawingContext/Draw3DContext.h"
#include "ZKCommon/DrawingContext/HighlightDrawing.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Box3D.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"

namespace drawing_context_test {

// Records the projected segments, polygons and circles; projects through `view` when it is set.
class ProjectingContext : public TestContext
{
public:
    struct Segment
    {
        location from, to;
    };
    std::vector<Segment> segments;
    std::vector<std::vector<location>> polygons;
    std::vector<double> circleRadii;
    const genTrans* view = nullptr;

    void drawLine2D(const location& from, const location& to) override { segments.push_back({from, to}); }
    void polygon(const std::vector<location>& points) override { polygons.push_back(points); }
    void drawCircle(const location&, double radius, short, RGBColor, short, short, short, unsigned short) override
    {
        circleRadii.push_back(radius);
    }
    bool getUseViewTransform() override { return view != nullptr; }
    const genTrans& getViewConv() const override { return view ? *view : TestContext::getViewConv(); }
};

class Draw3DTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerDrawingPreferences();
        context.addLayer(0, RGBColor(), 1, 0);
        context.device = &device;
    }

    // A perspective view looking along +x from the origin whose front plane lies 10 units ahead.
    static devTrans3 perspectiveAlongX()
    {
        devTrans3 view;
        view.setPerspective(true);
        view.setEyeToCenterLog(PVector3(Location3(0, 0, 0), Vector3(1, 0, 0)));
        view.setClippingDistances(10.0, 1000.0);
        return view;
    }

    RecordingDevice device;
    ProjectingContext context;
    Draw3D draw{context};
};

TEST_F(Draw3DTest, WithoutAViewConversionZIsDropped)
{
    draw.drawLine3D(Location3(1, 2, 3), Location3(4, 5, 6));
    ASSERT_EQ(context.segments.size(), 1u);
    EXPECT_DOUBLE_EQ(context.segments[0].from.pGetx(), 1.0);
    EXPECT_DOUBLE_EQ(context.segments[0].from.pGety(), 2.0);
    EXPECT_DOUBLE_EQ(context.segments[0].to.pGety(), 5.0);
}

TEST_F(Draw3DTest, FrontPlaneClippingInAPerspectiveView)
{
    const devTrans3 view = perspectiveAlongX();
    context.view = &view;
    draw.drawLine3D(Location3(2, 0, 0), Location3(5, 1, 0));
    EXPECT_TRUE(context.segments.empty());

    const devTrans3 plain = [] {
        devTrans3 copy = perspectiveAlongX();
        copy.setPerspective(false);
        return copy;
    }();
    // Drawn from the plane: the clipped end lies where the segment crosses x = 10.
    Location3 start(5, 0, 0), end(20, 3, 0);
    ASSERT_FALSE(view.clipToFrontClippingPlane(start, end));
    EXPECT_DOUBLE_EQ(start.getX(), 10.0);
    draw.drawLine3D(Location3(5, 0, 0), Location3(20, 3, 0));
    ASSERT_EQ(context.segments.size(), 1u);
    const Location3 expectedStart = context.getView2DConv().toLog(view.toDev(start));
    EXPECT_NEAR(context.segments[0].from.pGetx(), expectedStart.getX(), 1e-9);
    EXPECT_NEAR(context.segments[0].from.pGety(), expectedStart.getY(), 1e-9);

    EXPECT_FALSE(draw.isViewAlongVector(Vector3(1, 0, 0)));
    context.view = &plain;
    EXPECT_EQ(draw.isViewAlongVector(Vector3(1, 0, 0)),
              std::fabs(plain.toDev(Vector3(1, 0, 0)).unitVector().getDZ()) > 0.99);
}

TEST_F(Draw3DTest, CircleAndArcSegmentCounts)
{
    struct ArcCase
    {
        double sweepDegrees;
        std::size_t segments;
    };
    draw.drawCircle(Location3(0, 0, 0), Vector3(1, 0, 0), Vector3(0, 1, 0), 5.0);
    EXPECT_EQ(context.segments.size(), 36u);
    EXPECT_DOUBLE_EQ(context.segments.back().to.pGetx(), 5.0);

    for (const ArcCase& c : {ArcCase{100.0, 35}, ArcCase{2.0, 1}, ArcCase{0.0, 1}})
    {
        SCOPED_TRACE(c.sweepDegrees);
        context.segments.clear();
        const double angle = c.sweepDegrees * M_PI / 180.0;
        const Location3 start(2, 0, 0);
        const Location3 end(2 * std::cos(angle), 2 * std::sin(angle), 0);
        draw.drawArc3D(Location3(0, 0, 0), Vector3(0, 0, 1), 2.0, start, end);
        ASSERT_EQ(context.segments.size(), c.segments);
        EXPECT_EQ(context.segments.front().from.pGetx(), 2.0);
        EXPECT_EQ(context.segments.back().to.pGetx(), end.getX());
    }
}

TEST_F(Draw3DTest, PolygonKeepsItsVerticesAndFillsWithTheHighlightPen)
{
    const std::vector<Location3> square{{0, 0, 1}, {4, 0, 1}, {4, 4, 1}, {0, 4, 1}};
    draw.drawXORHighlightFill(square, RGBColor(1, 2, 3), RGBColor(4, 5, 6));
    ASSERT_EQ(context.polygons.size(), 1u);
    // Each visible edge adds its start and the last pending end; the closing edge adds its start again.
    const std::vector<location>& outline = context.polygons[0];
    ASSERT_EQ(outline.size(), 5u);
    EXPECT_EQ(outline[2].pGetx(), 4.0);
    EXPECT_EQ(outline[3].pGety(), 4.0);
    EXPECT_EQ(outline[4].pGetx(), 0.0);
}

TEST_F(Draw3DTest, HighlightHelpers)
{
    const RGBColor inverted = highlight::computeHighlightColor(RGBColor(255, 0, 128));
    EXPECT_EQ(inverted, RGBColor(0, 255, 127));

    const auto savedFoot = sm_foot;
    sm_foot = 12;
    highlight::pvShowCircle(context, pvector(location(0, 0), location(10, 0)));
    sm_foot = savedFoot;
    ASSERT_EQ(context.circleRadii.size(), 1u);
    EXPECT_DOUBLE_EQ(context.circleRadii[0], 12.0);
}

TEST_F(Draw3DTest, BoxesDrawTheirEdgesThroughTheContext)
{
    BoundingBox flat;
    flat.include(Location3(0, 0, 0));
    flat.include(Location3(2, 3, 0));
    flat.debugDraw(context);
    EXPECT_EQ(context.segments.size(), 4u);

    context.segments.clear();
    BoundingBox solid = flat;
    solid.include(Location3(2, 3, 5));
    solid.debugDraw(context);
    EXPECT_EQ(context.segments.size(), 12u);
}

TEST(GatherPatterns3DContext, KeepsAttributesAndRefusesADocument)
{
    GatherPatterns3DContext gather;
    gather.setLineWeight(7);
    gather.setLineColor(RGBColor(9, 8, 7));
    EXPECT_EQ(gather.getLineWeight(), 7);
    EXPECT_EQ(gather.getLineColor(), RGBColor(9, 8, 7));
    EXPECT_TRUE(gather.hasDeviceContext());
    try
    {
        gather.getDocument();
        FAIL() << "no exception";
    }
    catch (const std::exception& error)
    {
        EXPECT_STREQ(error.what(), "Improper usage of GatherPatterns3DContext");
    }
    EXPECT_THROW(gather.getDrawingContext(), std::exception);
}

} // namespace drawing_context_test
