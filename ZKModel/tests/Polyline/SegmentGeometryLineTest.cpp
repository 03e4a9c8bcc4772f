#include "ZKModel/Polyline/SegmentGeometry.h"

#include <gtest/gtest.h>

#include <memory>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/DoublyConnectedEdgeListAssert.h"

namespace segment_geometry_line_test {

TEST(SegmentGeometryLineTest, StraightSegmentBecomesALineOwnedByTheGeometry)
{
    SegmentGeometry straight({1, 2}, {4, 6});
    Line* line = straight.getLine();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->which(), Line::kLineType);
    EXPECT_EQ(line->getLoc(0), location(1, 2));
    EXPECT_EQ(line->getLoc(1), location(4, 6));
    EXPECT_EQ(straight.getLine(), line);
    // A copy starts without the cached line.
    SegmentGeometry copy = straight;
    EXPECT_NE(copy.getLine(), line);
}

TEST(SegmentGeometryLineTest, ArcsKeepTheirCentreAndTurningDirection)
{
    struct Case
    {
        const char* name;
        double curvature;
        short side;
    };
    const Case cases[] = {{"counter-clockwise", 0.5, 1}, {"clockwise", -0.5, 0}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto geometry = SegmentGeometry::makeArc({2, 0}, {0, 2}, {0, 0}, c.curvature);
        auto* arc = dynamic_cast<cirArc*>(geometry.getLine());
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(arc->getSide(), c.side);
        EXPECT_EQ(arc->getCenter(), location(0, 0));
        EXPECT_NEAR(arc->getLoc(0).pGetx(), 2.0, 1e-12);
        EXPECT_NEAR(arc->getLoc(1).pGety(), 2.0, 1e-12);
    }
}

TEST(SegmentGeometryLineTest, CreatedLinesCopyTheirTemplatesSettings)
{
    Line templateLine(pvector(location(0, 0), location(1, 0)));
    templateLine.setLineMarks(Line::kKeepShort);
    SegmentGeometry straight({5, 5}, {6, 7});
    std::unique_ptr<Line> made(straight.createLine(&templateLine));
    EXPECT_EQ(made->getLoc(0), location(5, 5));
    EXPECT_EQ(made->getLoc(1), location(6, 7));
    EXPECT_EQ(made->getLineMarks(), Line::kKeepShort);

    auto geometry = SegmentGeometry::makeArc({2, 0}, {0, 2}, {0, 0}, 0.5);
    try
    {
        std::unique_ptr<Line> fromStraight(geometry.createLine(&templateLine));
        FAIL() << "a straight template for an arc must be reported";
    }
    catch (const DCELException& failure)
    {
        EXPECT_EQ(failure.getText(), "DCELHalfEdge::createLine() - expected attribute Line to be an arc.");
    }
    std::unique_ptr<Line> arc(geometry.createLine(nullptr));
    ASSERT_NE(dynamic_cast<cirArc*>(arc.get()), nullptr);
    EXPECT_EQ(static_cast<cirArc*>(arc.get())->getSide(), 1);
}

} // namespace segment_geometry_line_test
