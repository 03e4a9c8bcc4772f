#include "ZKModel/CAD/cirArc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "ZKModel/Polyline/polyLine.h"

namespace cir_arc_concave_test {

constexpr double kPi = std::numbers::pi;
constexpr double kNear = 1e-9;

double radians(double degrees)
{
    return degrees * kPi / 180.0;
}

void expectNear(const location& actual, const location& expected, const std::string& label)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), kNear) << label;
    EXPECT_NEAR(actual.pGety(), expected.pGety(), kNear) << label;
}

// What replaceConcaveArc handed out; the caller owns the edges.
struct Replacement
{
    bool failed = true;
    bool merged[2] = {true, true};
    std::unique_ptr<Line> edges[2];
    std::unique_ptr<Line> cap;
};

Replacement replace(const cirArc& arc)
{
    Replacement result;
    Line* edges[2] = {reinterpret_cast<Line*>(1), reinterpret_cast<Line*>(1)};
    Line* cap = reinterpret_cast<Line*>(1);
    result.failed = arc.replaceConcaveArc(edges, result.merged, &cap);
    result.edges[0].reset(edges[0]);
    result.edges[1].reset(edges[1]);
    result.cap.reset(cap);
    return result;
}

// A counterclockwise unit arc about the origin from 0 degrees through the sweep.
cirArc unitArc(double sweepDegrees)
{
    return cirArc(location(0, 0), 1.0, 0.0, radians(sweepDegrees), false);
}

TEST(cirArcReplaceConcave, ArcUpTo120DegreesBecomesTwoEdgesMeetingAtTheTangentsCrossing)
{
    cirArc arc = unitArc(120.0);
    arc.setRawLineType(7);
    Replacement result = replace(arc);
    ASSERT_FALSE(result.failed);
    EXPECT_EQ(result.cap, nullptr);
    EXPECT_FALSE(result.merged[0]);
    EXPECT_FALSE(result.merged[1]);
    ASSERT_NE(result.edges[0], nullptr);
    ASSERT_NE(result.edges[1], nullptr);
    // The tangents at 0 and 120 degrees meet on the 60-degree ray, at 1 / cos(60) from the centre.
    const location corner(1.0, std::sqrt(3.0));
    expectNear(result.edges[0]->getLoc(STARTV), location(1, 0), "first edge starts at the arc's start");
    expectNear(result.edges[0]->getLoc(ENDV), corner, "first edge ends at the corner");
    expectNear(result.edges[1]->getLoc(STARTV), corner, "second edge starts at the corner");
    expectNear(result.edges[1]->getLoc(ENDV), arc.getLoc(ENDV), "second edge ends at the arc's end");
    for (const auto& edge : result.edges) {
        EXPECT_EQ(edge->which(), Line::kLineType);
        EXPECT_TRUE(edge->hasFlagA(CADObject::kArcReplacedEdge));
        EXPECT_EQ(edge->getRawLineType(), 7) << "the edges are copies of the arc's line part";
        EXPECT_EQ(edge->getPolyLinePtr(), nullptr);
    }
}

TEST(cirArcReplaceConcave, ArcOver120DegreesGetsACapTangentToItsMiddlePushedOut)
{
    const cirArc arc = unitArc(121.0);
    Replacement result = replace(arc);
    ASSERT_FALSE(result.failed);
    ASSERT_NE(result.cap, nullptr);
    EXPECT_TRUE(result.cap->hasFlagA(CADObject::kArcReplacedEdge));
    // The cap is the tangent at 60.5 degrees moved out to 1.01 radii; it joins the two edges.
    const vector middle(radians(60.5));
    EXPECT_NEAR(std::fabs(result.cap->getPvector().distanceToSide(location(0, 0))), 1.01, kNear);
    EXPECT_NEAR(std::fabs(result.cap->getPvector().vec.unitVector().coswith(middle)), 0.0, kNear);
    expectNear(result.cap->getLoc(STARTV), result.edges[0]->getLoc(ENDV), "cap starts where the first edge ends");
    expectNear(result.cap->getLoc(ENDV), result.edges[1]->getLoc(STARTV), "cap ends where the last edge starts");
    expectNear(result.edges[0]->getLoc(STARTV), arc.getLoc(STARTV), "first edge from the arc's start");
    expectNear(result.edges[1]->getLoc(ENDV), arc.getLoc(ENDV), "last edge to the arc's end");
    // The start edge runs up the tangent at the arc's start.
    EXPECT_NEAR(result.edges[0]->getLoc(ENDV).pGetx(), 1.0, kNear);
}

TEST(cirArcReplaceConcave, TangentsThatDoNotCrossLeaveTheArc)
{
    // Half a degree: the end tangents are parallel within the crossing tolerance.
    Replacement result = replace(unitArc(0.5));
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.edges[0], nullptr);
    EXPECT_EQ(result.edges[1], nullptr);
    EXPECT_EQ(result.cap, nullptr);
    EXPECT_FALSE(result.merged[0]);
    EXPECT_FALSE(result.merged[1]);
}

// An open outline: a straight edge into the arc, the arc, and a straight edge out of it.
class ConcaveArcNeighbours : public ::testing::Test
{
protected:
    void build(bool beforeFromArc, const vector& beforeDirection, bool afterFromArc)
    {
        auto* arc = new cirArc(location(0, 0), 1.0, 0.0, radians(90.0), false);
        auto* before = new Line(pvector(location(1, 0) - beforeDirection * 2.0, location(1, 0)));
        before->setFlagA(CADObject::kArcReplacedEdge, beforeFromArc);
        auto* after = new Line(pvector(location(0, 1), location(-2, 1)));
        after->setFlagA(CADObject::kArcReplacedEdge, afterFromArc);
        outline = std::make_unique<polyLine>();
        outline->pAdd(before);
        outline->pAdd(arc);
        outline->pAdd(after);
        theArc = arc;
    }

    std::unique_ptr<polyLine> outline;
    cirArc* theArc = nullptr;
};

TEST_F(ConcaveArcNeighbours, NeighboursMadeFromArcsAlongTheTangentsLendTheirDirections)
{
    struct Case
    {
        std::string name;
        bool beforeFromArc;
        vector beforeDirection;
        bool afterFromArc;
        bool mergedBefore;
        bool mergedAfter;
    };
    const std::vector<Case> cases = {
        {"both along their tangents", true, vector(0.0, 1.0), true, true, true},
        {"not made from arcs", false, vector(0.0, 1.0), false, false, false},
        {"slightly turned before", true, vector(radians(92.0)), true, true, true},
        {"turned too far before", true, vector(radians(97.0)), true, false, true},
        {"running against the tangent", true, vector(0.0, -1.0), false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(c.beforeFromArc, c.beforeDirection, c.afterFromArc);
        Replacement result = replace(*theArc);
        ASSERT_FALSE(result.failed);
        EXPECT_EQ(result.merged[0], c.mergedBefore);
        EXPECT_EQ(result.merged[1], c.mergedAfter);
    }
}

TEST_F(ConcaveArcNeighbours, ALentDirectionMovesTheCorner)
{
    build(true, vector(radians(92.0)), false);
    Replacement result = replace(*theArc);
    ASSERT_FALSE(result.failed);
    ASSERT_TRUE(result.merged[0]);
    // The first edge follows the neighbour's direction, not the arc's tangent.
    const vector along = result.edges[0]->getPvector().vec.unitVector();
    EXPECT_NEAR(along.angleRad(), radians(92.0), kNear);
    expectNear(result.edges[1]->getLoc(ENDV), location(0, 1), "the last edge still ends at the arc's end");
    EXPECT_NEAR(result.edges[1]->getLoc(STARTV).pGety(), 1.0, kNear);
}

} // namespace cir_arc_concave_test
