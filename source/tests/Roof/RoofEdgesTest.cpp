// The edges of roof planes: their records and fields, tags and matching, degenerate edges and the edges the
// automatic builder hands over.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Utility/roomLine.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "source/Roof/Roof.h"
#include "source/Roof/RoofEd.h"
#include "source/Roof/curveRoofEdge.h"
#include "source/tests/support/RoofTestSupport.h"

namespace roof_edges_test {

using roof_test_support::edgeAlong;
using roof_test_support::outline;

std::vector<std::int16_t> tags(const polyLine& outlineOf)
{
    std::vector<std::int16_t> found;
    for (const Line* edge : outlineOf.occupiedEdges())
        found.push_back(edge->getEdgeTag());
    return found;
}

// The 100 by 50 rectangle with a zero-length edge in the middle of its bottom side.
void rectangleWithZeroEdge(Roof& plane)
{
    outline(plane, {location(0, 0), location(0, 50), location(100, 50), location(100, 0), location(50, 0),
                    location(50, 0)});
}

TEST(RoofEdgesTest, AZeroLengthEdgeBetweenCollinearEdgesGoesUnlessMarked)
{
    struct Case
    {
        bool marked;
        bool changed;
        long edges;
    };
    const Case cases[] = {{false, true, 4}, {true, false, 6}};
    for (const Case& c : cases) {
        Roof plane;
        rectangleWithZeroEdge(plane);
        plane.getEdgePtr(4)->setLineMark(Line::kZeroLengthBreak, c.marked);
        EXPECT_EQ(c.changed, plane.removeZeroLengthEdges()) << c.marked;
        EXPECT_EQ(c.edges, plane.numEdges()) << c.marked;
        for (const Line* edge : plane.occupiedEdges())
            EXPECT_NE(nullptr, edge->getUtilPtr());
    }
    Roof plane;
    rectangleWithZeroEdge(plane);
    plane.cleanupOutline();
    EXPECT_EQ(4, plane.numEdges());
    EXPECT_TRUE(plane.mPendingRebuild);
}

// The whole outline is checked first: an arc next to a zero-length edge leaves every edge in place.
TEST(RoofEdgesTest, AZeroLengthEdgeNextToAnArcChangesNothing)
{
    stream_test_support::ReportRecorder reports;
    Roof plane;
    rectangleWithZeroEdge(plane);
    // the left side becomes an arc, with a zero-length edge after it
    Line* left = plane.getEdgePtr(0);
    auto* arc = new cirArc();
    arc->setUtilPtr(new roofEd());
    arc->setup(left->getPvector(), location(10.0, 25.0), 0);
    plane.pRemComp(left);
    delete left;
    plane.pAddNo(arc, 0);
    plane.pAddNo(edgeAlong(location(0, 50), location(0, 50)), 1);
    const long edges = plane.numEdges();
    EXPECT_THROW(plane.removeZeroLengthEdges(), std::runtime_error);
    EXPECT_EQ(edges, plane.numEdges());
}

// An open outline whose first edge has no length: the edge after it would have no neighbour to join.
TEST(RoofEdgesTest, AZeroLengthEdgeWithoutANeighbourChangesNothing)
{
    Roof plane;
    rectangleWithZeroEdge(plane);
    plane.closePoly(false);
    plane.pAddNo(edgeAlong(location(0, 0), location(0, 0)), 0);
    const long edges = plane.numEdges();
    EXPECT_ANY_THROW(plane.removeZeroLengthEdges());
    EXPECT_EQ(edges, plane.numEdges());
}

TEST(RoofEdgesTest, TagsMatchEdgesThatOverlapEnough)
{
    Roof plane;
    outline(plane, {location(0, 0), location(0, 100), location(100, 100), location(100, 0)});
    plane.numberEdges();
    EXPECT_EQ((std::vector<std::int16_t>{0, 1, 2, 3}), tags(plane));

    struct Case
    {
        double overlap; // share of the other edge's length lying on plane edge 0
        std::int16_t tag;
    };
    for (const Case& c : {Case{0.85, -1}, Case{0.95, 0}, Case{1.0, 0}}) {
        Roof other;
        const double length = 40.0;
        const double start = 100.0 - c.overlap * length;
        outline(other, {location(0, start), location(0, start + length), location(-10, start + length)});
        plane.matchEdgesTo(other);
        EXPECT_EQ(c.tag, other.getEdgePtr(0)->getEdgeTag()) << c.overlap;
        EXPECT_EQ(-1, other.getEdgePtr(1)->getEdgeTag());
    }
}

TEST(RoofEdgesTest, AMatchedEdgeMayHaveTurnedALittle)
{
    Roof plane;
    outline(plane, {location(0, 0), location(0, 100), location(100, 100), location(100, 0)});
    struct Case
    {
        double degrees;
        double overlap;
        std::int16_t tag;
        int matched;
    };
    const Case cases[] = {{30.0, 0.25, 1, 1}, {50.0, 0.25, 1, -1}, {30.0, 0.15, 1, -1},
                          {0.0, 1.0, 7, -1},  {0.0, 1.0, -1, -1}};
    for (const Case& c : cases) {
        // edge 1 runs from (0,100) to (100,100); the other edge starts on it and turns away
        const double length = 40.0;
        const double turn = c.degrees * std::numbers::pi / 180.0;
        const double x0 = 100.0 - c.overlap * length;
        Line other(pvector(location(x0, 100.0), vector(std::cos(turn), -std::sin(turn), length)));
        other.setEdgeTag(c.tag);
        EXPECT_EQ(c.matched, plane.getMatchedEdgeNumber(other)) << c.degrees << " " << c.overlap;
    }
}

TEST(RoofEdgesTest, ACurveCopyAnswersForTheEdgesTaggedWithTheirNumber)
{
    Roof plane;
    outline(plane, {location(0, 0), location(0, 100), location(100, 100), location(100, 0)});
    EXPECT_EQ(plane.getEdgePtr(1), plane.getEdge(1));
    auto copy = std::make_shared<Roof>();
    outline(*copy, {location(0, 0), location(0, 50), location(0, 100), location(100, 100), location(100, 0)});
    const std::vector<std::int16_t> copyTags{0, 1, 1, 2, 3};
    for (long i = 0; i < copy->numEdges(); ++i)
        copy->getEdgePtr(i)->setEdgeTag(copyTags[static_cast<std::size_t>(i)]);
    plane.setCurveCopy(1, copy);
    EXPECT_TRUE(copy->mIsCurveCopy);
    EXPECT_EQ(copy->getEdgePtr(1), plane.getEdge(1, false));
    EXPECT_EQ(copy->getEdgePtr(2), plane.getEdge(1, true));
    EXPECT_EQ(copy->getEdgePtr(4), plane.getEdge(3, true));

    stream_test_support::ReportRecorder reports;
    EXPECT_EQ(nullptr, plane.getEdge(4));
    EXPECT_EQ(nullptr, plane.getEdge(-1));
    EXPECT_EQ(2U, reports.assertionTexts().size());
}

TEST(RoofEdgesTest, EdgeFieldsGoThroughTheRecords)
{
    Roof plane;
    outline(plane, {location(0, 0), location(0, 100), location(100, 100), location(100, 0)});
    plane.setFasciaEdge(2, true);
    plane.setEaveFascia(2, true);
    EXPECT_TRUE(plane.getFasciaEdge(2) && plane.getEaveFascia(2));
    roofEd* record = plane.setAgainstWall(2);
    ASSERT_EQ(plane.getEdgePtr(2)->getRoofEd(), record);
    EXPECT_TRUE(plane.getAgainstWall(2));
    EXPECT_FALSE(plane.getFasciaEdge(2) || plane.getEaveFascia(2));
    plane.setEaveTurn(1, true, true);
    EXPECT_TRUE(plane.getEaveTurn(1, true));
    EXPECT_FALSE(plane.getEaveTurn(1, false));
    plane.setEndSkew(0, 1, 3.5);
    EXPECT_EQ(3.5, plane.getEndSkew(0, 1));
    plane.setAdjacentNumber(3, 17);
    EXPECT_EQ(17, plane.getAdjacentNumber(3));
    plane.setOutlineExtension(3, 1.25);
    EXPECT_EQ(1.25, plane.getOutlineExtension(3));
    EXPECT_EQ(pvector(location(0, 100), location(100, 100)), plane.getEdgeLine(1));

    // An edge without a record: reported, and nothing is touched.
    stream_test_support::ReportRecorder reports;
    plane.getEdgePtr(0)->deleteUtilPtr();
    EXPECT_EQ(nullptr, plane.setFasciaEdge(0, true));
    EXPECT_FALSE(plane.getFasciaEdge(0));
    EXPECT_EQ(-1, plane.getAdjacentNumber(0));
    EXPECT_EQ(nullptr, plane.getCurvedEdge(0, 1));
    EXPECT_EQ(nullptr, plane.getRoofEd(9));
    EXPECT_EQ(4U, reports.assertionTexts().size()) << "the curved-edge query asks nothing of a missing record";
    plane.addRoofEds();
    EXPECT_NE(nullptr, plane.getRoofEd(0));
    EXPECT_EQ(plane.getEdgePtr(0), plane.getRoofEd(0)->getLinePtr());
}

TEST(RoofEdgesTest, EdgesTakenOverGetARoofEdgeRecord)
{
    Roof plane;
    auto* roomEdge = new Line(pvector(location(0, 0), location(10, 0)));
    roomEdge->getRoomLine();
    plane.pAdd(roomEdge);
    plane.makeLineConsistent(roomEdge);
    EXPECT_EQ(kRoofEdge, roomEdge->getUtilityType());
    roofEd* const record = roomEdge->getRoofEd();
    plane.ensureRoofEd(roomEdge);
    EXPECT_EQ(record, roomEdge->getRoofEd()) << "a roof edge record is kept";

    polyLine plain;
    plain.createFrom({location(0, 0), location(0, 10), location(10, 10)}, false, true);
    Roof copied;
    copied.copyLines(plain);
    ASSERT_EQ(3, copied.numEdges());
    for (const Line* edge : copied.occupiedEdges()) {
        ASSERT_NE(nullptr, RoofEdgeRecordInterface::of(*edge));
        EXPECT_EQ(edge, edge->getUtilPtr()->getLinePtr());
    }
}

TEST(RoofEdgesTest, CurvedEdgesOfTheEdges)
{
    Roof plane;
    outline(plane, {location(0, 0), location(0, 100), location(100, 100), location(100, 0)});
    EXPECT_FALSE(plane.hasCurvedEdges());
    auto curve = std::make_shared<curveRoofEdge>();
    curve->setEndPoint(0, location(0.0, 70.0));
    curve->setEndPoint(1, location(0.0, 95.0));
    plane.getRoofEd(0)->setCurvedEdge(curve, 1);
    EXPECT_TRUE(plane.hasCurvedEdges());
    EXPECT_EQ(curve, plane.getCurvedEdge(0, 1));
    EXPECT_EQ(nullptr, plane.getCurvedEdge(0, 4));
    EXPECT_EQ(nullptr, plane.getCurvedEdge(7, 1));
    // edge 1 starts where edge 0's curve was trimmed
    EXPECT_FALSE(plane.isEdgeShorterThan(1, 100.0));
    EXPECT_TRUE(plane.isEdgeShorterThan(1, 100.2));
    EXPECT_TRUE(plane.isEdgeShorterThan(0, 100.01));
    plane.resetCurvedEdge(0, 1);
    EXPECT_FALSE(plane.hasCurvedEdges());
}

TEST(RoofEdgesTest, ShortCrossEdges)
{
    Roof plane;
    plane.getBaselineLine().setPvector(pvector(location(0, 0), location(100, 0)));
    struct Case
    {
        pvector segment;
        int answer;
    };
    const Case cases[] = {{pvector(location(0, 0), vector(0.0, 1.0, 0.005 * sm_in)), 1},
                          {pvector(location(0, 0), vector(1.0, 0.0, 0.005 * sm_in)), 0},
                          {pvector(location(0, 0), vector(0.0, 1.0, 0.02 * sm_in)), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(c.answer, plane.isShortCrossEdge(Line(c.segment)));
}

TEST(RoofEdgesTest, AZeroLengthEdgeCanBeInsertedAtACorner)
{
    Roof plane;
    outline(plane, {location(0, 0), location(0, 100), location(100, 100), location(100, 0)});
    plane.setAdjacentNumber(2, 42);
    Line& edge = *plane.getEdgePtr(1);
    plane.insertZeroLengthEdgeAt(edge, 1);
    ASSERT_EQ(5, plane.numEdges());
    const Line& inserted = *plane.getEdgePtr(2);
    EXPECT_EQ(0.0, inserted.chordLength());
    EXPECT_EQ(location(100, 100), inserted.getLoc(0));
    EXPECT_TRUE(inserted.getKeepShort());
    EXPECT_NE(0, inserted.getLineMarks2() & Line::kEdgeMark1);
    EXPECT_EQ(42, plane.getAdjacentNumber(2)) << "a copy of the neighbour, with its record";
}

TEST(RoofEdgesTest, TheBuilderSetsAnEdgeFromItsRecord)
{
    Roof plane;
    outline(plane, {location(0, 0), location(0, 100), location(100, 100), location(100, 0)});
    plane.getRoofEd(2)->setUtilityValue(9);
    RoofBuilderEdge record;
    record.segment = PVector3(Location3(100.0, 100.0, 12.0), Location3(100.0, 10.0, 3.0));
    record.adjacentNumber = 6;
    record.fasciaEdge = 1;
    record.joined = 1;
    record.outlineExtension = 384;
    record.endSkews[0] = 127.0;
    record.endSkews[1] = 3.5;
    plane.setEdgeFrom3D(2, record);
    const roofEd& data = *plane.getRoofEd(2);
    EXPECT_EQ(pvector(location(100, 100), location(100, 10)), plane.getEdgeLine(2));
    EXPECT_EQ(6, data.mAdjacentNumber);
    EXPECT_EQ(0, data.getUtilityValue());
    EXPECT_EQ(1, data.mFasciaEdge);
    EXPECT_EQ(1, data.mJoined);
    EXPECT_EQ(1.5, data.mOutlineExtension);
    EXPECT_EQ(roofEd::kNotSet, data.mEndSkews[0]);
    EXPECT_EQ(3.5, data.mEndSkews[1]);

    stream_test_support::ReportRecorder reports;
    plane.setEdgeFrom3D(8, record);
    EXPECT_EQ(std::vector<std::string>{"cline != NULL"}.size(), reports.assertionTexts().size());
}

} // namespace roof_edges_test

namespace roof_edges_test {

// Sound planes come back as they went in, as roof planes.
TEST(RoofEdgesTest, FixingOverlapsKeepsSoundPlanes)
{
    Roof::PlaneList planes;
    for (double x : {0.0, 200.0}) {
        auto plane = std::make_shared<Roof>();
        outline(*plane, {location(x, 0), location(x, 100), location(x + 100, 100), location(x + 100, 0)});
        planes.push_back(plane);
    }
    const Roof::PlaneList before = planes;
    Roof::fixPolylineOverlaps(planes);
    EXPECT_EQ(before, planes);
}

} // namespace roof_edges_test
