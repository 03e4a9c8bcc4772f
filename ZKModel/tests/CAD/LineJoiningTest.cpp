#include <gtest/gtest.h>

#include <memory>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace line_joining_test {

using polyline_test_support::outline;
using polyline_test_support::starts;

TEST(LineJoining, ConnectingStartToStartReversesTheSecondWhichBecomesEdgeZero)
{
    auto* first = new Line(pvector(location(0, 0), location(1, 0)));
    auto* second = new Line(pvector(location(0, 0), location(0, 1)));
    short otherEnd = 0;
    std::unique_ptr<CADObject> joined(first->connect(second, otherEnd, nullptr));
    auto* chain = dynamic_cast<polyLine*>(joined.get());
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->numEdges(), 2);
    EXPECT_EQ(chain->getEdgePtr(0), second);
    EXPECT_EQ(chain->getEdgePtr(1), first);
    EXPECT_EQ(otherEnd, 1);
    EXPECT_EQ(second->getLoc(STARTV), location(0, 1));
    EXPECT_EQ(second->getLoc(ENDV), location(0, 0));
}

TEST(LineJoining, ConnectingTheFreeEndsOfOnePolylineClosesIt)
{
    auto chain = outline({{0, 0}, {0, 1}, {1, 1}, {0, 0}}, false);
    ASSERT_FALSE(chain->isClosed());
    short otherEnd = 0;
    EXPECT_EQ(chain->getEdgePtr(2)->connect(chain->getEdgePtr(0), otherEnd, nullptr), chain.get());
    EXPECT_TRUE(chain->isClosed());
}

TEST(LineJoining, ConnectingALinkedEndDoesNothing)
{
    auto chain = outline({{0, 0}, {0, 1}, {1, 1}}, false);
    Line alone(pvector(location(0, 1), location(5, 5)));
    short otherEnd = 1;
    EXPECT_EQ(alone.connect(chain->getEdgePtr(0), otherEnd, nullptr), chain->getEdgePtr(0));
    EXPECT_EQ(chain->numEdges(), 2);
}

TEST(LineJoining, DisconnectingTheMiddleJointOfFourEdgesSplitsOffTheLastTwo)
{
    auto chain = outline({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, false);
    Line* third = chain->getEdgePtr(2);
    std::unique_ptr<polyLine> rest(chain->getEdgePtr(1)->disconnect(1, nullptr));
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(chain->numEdges(), 2);
    ASSERT_EQ(rest->numEdges(), 2);
    EXPECT_EQ(rest->getEdgePtr(0), third);
}

TEST(LineJoining, DisconnectingTheFirstJointLeavesAStandAloneLine)
{
    auto chain = outline({{0, 0}, {1, 0}, {2, 0}, {3, 0}}, false);
    std::unique_ptr<Line> first(chain->getEdgePtr(0));
    EXPECT_EQ(first->disconnect(1, nullptr), nullptr);
    EXPECT_EQ(first->getPolyLinePtr(), nullptr);
    EXPECT_EQ(chain->numEdges(), 2);
}

TEST(LineJoining, DisconnectingATwoEdgePolylineDissolvesIt)
{
    auto* chain = outline({{0, 0}, {1, 0}, {2, 0}}, false).release();
    std::unique_ptr<Line> first(chain->getEdgePtr(0));
    std::unique_ptr<Line> second(chain->getEdgePtr(1));
    std::vector<polyLine*> deleted;
    EXPECT_EQ(first->disconnect(1, &deleted), nullptr);
    EXPECT_EQ(first->getPolyLinePtr(), nullptr);
    EXPECT_EQ(second->getPolyLinePtr(), nullptr);
    EXPECT_EQ(deleted.size(), 1u);
}

TEST(LineJoining, DisconnectingAClosedPolylineOpensItAtTheJoint)
{
    auto square = polyline_test_support::square(0, 0, 2);
    Line* after = square->getEdgePtr(2);
    EXPECT_EQ(square->getEdgePtr(1)->disconnect(1, nullptr), nullptr);
    EXPECT_FALSE(square->isClosed());
    EXPECT_EQ(square->getEdgePtr(0), after);
    EXPECT_EQ(starts(*square), (std::vector<location>{{2, 2}, {2, 0}, {0, 0}, {0, 2}}));
}

TEST(LineJoining, SnapPointsByFilter)
{
    const Line line(pvector(location(0, 0), location(4, 0)));
    struct Case
    {
        int filter;
        location point;
        std::optional<location> expected;
    };
    const Case cases[] = {
        {0, {0.1, 0.1}, location(0, 0)},
        {0, {3.9, 0}, location(4, 0)},
        {0, {2, 0}, std::nullopt},
        {1, {2.1, 0.1}, location(2, 0)},
        {17, {1.5, 0.2}, location(1.5, 0)},
        {17, {4.2, 0}, location(4, 0)},
        {17, {1.5, 0.6}, std::nullopt},
        {5, {0, 0}, std::nullopt},
    };
    for (const Case& test : cases)
        EXPECT_EQ(line.getSnapToPoint2D(test.filter, test.point, 0.5), test.expected) << test.filter;
}

} // namespace line_joining_test
