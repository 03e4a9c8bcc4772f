#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_hole_join_test {

using polyline_test_support::holes;
using polyline_test_support::outline;
using polyline_test_support::square;
using polyline_test_support::starts;

// A 10 x 10 outline with a 2 x 2 hole wound the other way; the outline owns the hole.
struct OutlineWithHole
{
    OutlineWithHole()
        : outer(outline({{0, 0}, {10, 0}, {10, 10}, {0, 10}})), hole(outline({{4, 4}, {4, 6}, {6, 6}, {6, 4}}).release())
    {
        outer->connectPoly(hole, 1);
    }
    std::unique_ptr<polyLine> outer;
    polyLine* hole;
};

struct JoinCase
{
    std::string name;
    bool fromHole;
};

TEST(LineHoleJoin, TheHoleJoinsItsOutlineThroughTwoBridges)
{
    // Outline edge 0 ends at (10, 0); the hole edge after hole edge 3 starts at (4, 4).
    const std::vector<location> expected = {{0, 0},  {10, 0}, {4, 4}, {4, 6},  {6, 6},
                                            {6, 4},  {4, 4},  {10, 0}, {10, 10}, {0, 10}};
    for (const JoinCase& c : std::vector<JoinCase>{{"called on the outline edge", false},
                                                   {"called on the hole edge", true}}) {
        SCOPED_TRACE(c.name);
        OutlineWithHole shape;
        Line* outerEdge = shape.outer->getEdgePtr(0);
        Line* holeEdge = shape.hole->getEdgePtr(3);
        const bool joined = c.fromHole ? holeEdge->splitPolyC(outerEdge) : outerEdge->splitPolyC(holeEdge);
        EXPECT_TRUE(joined);
        EXPECT_EQ(starts(*shape.outer), expected);
        EXPECT_TRUE(holes(*shape.outer).empty());
        EXPECT_NEAR(std::fabs(shape.outer->calcArea()), 96.0, 1e-9);
        EXPECT_TRUE(shape.outer->getEdgePtr(1)->hasFlagA(CADObject::kShowLength));
        EXPECT_TRUE(shape.outer->getEdgePtr(6)->hasFlagA(CADObject::kShowLength));
        for (long index = 0; index < shape.outer->numEdges(); ++index)
            EXPECT_EQ(shape.outer->getEdgePtr(index)->getPolyLinePtr(), shape.outer.get()) << index;
    }
}

TEST(LineHoleJoin, EdgesThatAreNotAnOutlineAndItsHoleChangeNothing)
{
    stream_test_support::ReportRecorder reports;
    OutlineWithHole shape;
    auto other = square(20, 20, 1);
    const std::vector<location> before = starts(*shape.outer);

    EXPECT_FALSE(shape.outer->getEdgePtr(0)->splitPolyC(shape.outer->getEdgePtr(2)));
    EXPECT_FALSE(shape.outer->getEdgePtr(0)->splitPolyC(nullptr));
    EXPECT_FALSE(shape.outer->getEdgePtr(0)->splitPolyC(other->getEdgePtr(0)));
    Line alone(pvector(location(4, 4), location(5, 5)));
    EXPECT_FALSE(alone.splitPolyC(shape.hole->getEdgePtr(0)));

    EXPECT_EQ(starts(*shape.outer), before);
    ASSERT_EQ(holes(*shape.outer).size(), 1u);
    EXPECT_EQ(shape.hole->numEdges(), 4);
    EXPECT_EQ(other->numEdges(), 4);
    const std::vector<std::string> texts = reports.assertionTexts();
    ASSERT_EQ(texts.size(), 2u);
    for (const std::string& text : texts)
        EXPECT_NE(text.find("cline->getPolyLinePtr() != cline2->getPolyLinePtr()"), std::string::npos) << text;
}

} // namespace line_hole_join_test
