// Measures of a polyline and its stream record.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/EditTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace polyline_measures_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using polyline_test_support::holes;
using polyline_test_support::outline;
using polyline_test_support::square;

constexpr double kPi = 3.14159265358979323846;

// A half circle of radius 1 on the chord from (1, 0) to (-1, 0), standing in for an arc edge.
class HalfCircleEdge : public Line
{
public:
    HalfCircleEdge(bool counterClockwise)
        : Line(pvector(location(1, 0), location(-1, 0))), mCounterClockwise(counterClockwise)
    {
    }
    bool isCurved() const override { return true; }
    bool runsCounterClockwise() const override { return mCounterClockwise; }
    double getRadius(short) const override { return 1.0; }
    double getLineLength() const override { return kPi; }

private:
    bool mCounterClockwise;
};

TEST(polyLineMeasuresTest, signedAreaFollowsTheDirection)
{
    auto clockwise = outline({{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    auto counter = outline({{1, 0}, {1, 1}, {0, 1}, {0, 0}});
    EXPECT_DOUBLE_EQ(clockwise->getArea(), 1.0);
    EXPECT_DOUBLE_EQ(counter->getArea(), -1.0);
    counter->makeClockWise();
    EXPECT_DOUBLE_EQ(counter->getArea(), 1.0);
    counter->makeClockWise();
    EXPECT_DOUBLE_EQ(counter->getArea(), 1.0);
}

TEST(polyLineMeasuresTest, anArcEdgeAddsOrRemovesItsSegment)
{
    for (bool counterClockwise : {false, true}) {
        polyLine p;
        p.pAdd(new Line(pvector(location(-1, 0), location(1, 0))));
        p.pAdd(new HalfCircleEdge(counterClockwise));
        p.closePoly(true);
        EXPECT_NEAR(std::fabs(p.calcArea()), kPi / 2.0, 1e-12);
        EXPECT_EQ(p.calcArea() > 0.0, !counterClockwise);
    }
}

// The sign of an arc's segment follows the arc's sense of travel, not the flag byte it carries.
TEST(polyLineMeasuresTest, aRealArcEdgeSignsItsSegmentByItsSense)
{
    for (bool flagByte : {false, true}) {
        SCOPED_TRACE(flagByte);
        polyLine halfDisc; // over the top from (1, 0) to (-1, 0), then back along the diameter: counterclockwise
        auto* arc = new cirArc(location(0, 0), 1.0, 0.0, kPi, false);
        arc->setArcDirection(flagByte);
        halfDisc.pAdd(arc);
        halfDisc.pAdd(new Line(pvector(location(-1, 0), location(1, 0))));
        halfDisc.closePoly(true);
        EXPECT_NEAR(halfDisc.calcArea(), -kPi / 2.0, 1e-9);
        halfDisc.reverseObject();
        EXPECT_NEAR(halfDisc.calcArea(), kPi / 2.0, 1e-9);
    }
}

// Over the top from (1, 0) to (-1, 0) on the unit circle, then back along the diameter.
std::unique_ptr<polyLine> halfDisc()
{
    auto p = std::make_unique<polyLine>();
    p->pAdd(new cirArc(location(0, 0), 1.0, 0.0, kPi, false));
    p->pAdd(new Line(pvector(location(-1, 0), location(1, 0))));
    p->closePoly(true);
    return p;
}

TEST(polyLineMeasuresTest, anArcEdgeIsNotStraightAndAnswersItsOwnChord)
{
    const auto p = halfDisc();
    struct Case
    {
        long index;
        bool straight;
    };
    for (const Case c : {Case{0, false}, Case{1, true}, Case{-3, false}, Case{7, true}}) {
        SCOPED_TRACE(c.index);
        EXPECT_EQ(p->isItemStraight(c.index), c.straight);
    }
    EXPECT_FALSE(p->isStraight(0));
    EXPECT_TRUE(p->isStraight(1));

    edit_test_support::FakeEdit edit;
    const pvector arcChord = p->getItemArcChord(edit, 0);
    EXPECT_LT(arcChord.getLoc(0).DistToLoc(location(1, 0)), 1e-12);
    EXPECT_LT(arcChord.getLoc(1).DistToLoc(location(-1, 0)), 1e-12);
    EXPECT_EQ(p->getItemArcChord(edit, 1), pvector(location(-1, 0), location(1, 0)));
    const polyLine empty;
    EXPECT_TRUE(empty.isItemStraight(0));
    EXPECT_EQ(empty.getItemArcChord(edit, 0), empty.getObjectPVector());
}

// An arc edge reaches out with the extreme points of its circle that lie on its sweep.
TEST(polyLineMeasuresTest, theLimitsAlongAndAcrossAnAxisIncludeTheArcsBulge)
{
    struct Case
    {
        const char* name;
        pvector axis;
        double minAlong, maxAlong, minSide, maxSide;
    };
    const Case cases[] = {
        {"along x", pvector(location(0, 0), location(1, 0)), -1.0, 1.0, -1.0, 0.0},
        {"along y from below", pvector(location(0, -2), location(0, 0)), 2.0, 3.0, -1.0, 1.0},
    };
    const auto p = halfDisc();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        double minAlong = 0.0, maxAlong = 0.0, minSide = 0.0, maxSide = 0.0;
        p->getPolyLimits(c.axis, minAlong, maxAlong, minSide, maxSide);
        EXPECT_NEAR(minAlong, c.minAlong, 1e-12);
        EXPECT_NEAR(maxAlong, c.maxAlong, 1e-12);
        EXPECT_NEAR(minSide, c.minSide, 1e-12);
        EXPECT_NEAR(maxSide, c.maxSide, 1e-12);
    }
    const polyLine empty;
    double minAlong = 0.0, maxAlong = 0.0, minSide = 0.0, maxSide = 0.0;
    empty.getPolyLimits(cases[0].axis, minAlong, maxAlong, minSide, maxSide);
    EXPECT_EQ(minAlong, std::numeric_limits<double>::max());
    EXPECT_EQ(maxSide, -std::numeric_limits<double>::max());
}

TEST(polyLineMeasuresTest, totalAreaSubtractsTheHoles)
{
    auto container = square(0, 0, 10);
    polyLine* hole = outline({{1, 1}, {5, 1}, {5, 6}, {1, 6}}).release();
    container->connectPoly(hole, 1);
    EXPECT_DOUBLE_EQ(hole->getArea(), -20.0);
    EXPECT_DOUBLE_EQ(container->getTotalArea(), 80.0);
}

TEST(polyLineMeasuresTest, pointsAlongAndNearTheOutline)
{
    auto open = outline({{0, 0}, {0, 2}, {3, 2}}, false);
    EXPECT_DOUBLE_EQ(open->perimeter(), 5.0);
    Line* edge = nullptr;
    EXPECT_EQ(open->polyAlong(6.0, &edge), location(4, 2)) << "beyond the end, on the last edge's extension";
    EXPECT_EQ(edge, open->getEdgePtr(1));

    double along = 0.0;
    Line* nearest = nullptr;
    EXPECT_EQ(open->getClosestLocation(location(0, -1), along, nearest, true), location(0, -1));
    EXPECT_DOUBLE_EQ(along, -1.0);
    EXPECT_EQ(open->getClosestLocation(location(0, -1), along, nearest, false), location(0, 0));

    EXPECT_EQ(open->getSide(-1), open->getEdgePtr(1)->getPvector());
    EXPECT_EQ(open->getSide(2), open->getEdgePtr(0)->getPvector());

    std::vector<pvector> under;
    open->getEdgesUnderLoc(location(0, 7), under);
    EXPECT_EQ(under.size(), 1u) << "the line through an edge counts, not only the segment";
}

TEST(polyLineMeasuresTest, boundsAndFrame)
{
    auto p = outline({{1, 2}, {1, 6}, {4, 6}, {4, 2}});
    BoundingBox box;
    p->getBoundingBox(nullptr, box);
    EXPECT_EQ(box.getXmin(), 1.0);
    EXPECT_EQ(box.getYmax(), 6.0);
    EXPECT_DOUBLE_EQ(p->getFrameWidth(), 3.0);
    EXPECT_EQ(p->getObjectPVector(), pvector(location(2.5, 2), vector(0.0, 1.0, 4.0)));
}

// ---- Stream record

// An edge inside the record: its type code, no marker and no length, then its own fields.
testsupport::ByteBuilder& edgeRecord(testsupport::ByteBuilder& bytes, Line& edge)
{
    const Bytes body = written([&](baseIOStream& s) { edge.write(s); });
    return bytes.i16(Line::kLineType).raw(body);
}

TEST(polyLineMeasuresTest, recordLayoutAfterTheCommonFields)
{
    polyline_test_support::PolylineFactory factory;
    auto p = outline({{0, 0}, {0, 1}, {1, 1}});
    p->getArea();
    const Bytes head = written([&](baseIOStream& s) {
        p->CADObject::write(s);
        p->LibraryObject::write(s);
    });
    testsupport::ByteBuilder expected;
    expected.raw(head);
    const pvector& axis = p->getObjectPVector();
    expected.f64(axis.start.pGetx()).f64(axis.start.pGety()).f64(axis.vec.vGetx()).f64(axis.vec.vGety());
    expected.f64(axis.vec.getVectorLength()).f64(p->getFrameWidth());
    FillObject fill = p->getFill();
    expected.raw(written([&](baseIOStream& s) { fill.write(s); }));
    expected.f32(-1.0f).f32(-1.0f).i32(0).f64(0.5).u8(0x09).i32(3);
    for (Line* edge : p->getLines())
        edgeRecord(expected, *edge);
    expected.u8(0).u8(0);
    EXPECT_EQ(written([&](baseIOStream& s) { p->write(s); }), expected.bytes());
}

TEST(polyLineMeasuresTest, holesAreNestedAndReadBackInOrder)
{
    polyline_test_support::PolylineFactory factory;
    auto container = square(0, 0, 10);
    std::vector<polyLine*> made;
    for (int k = 0; k < 3; ++k) {
        made.push_back(outline({{1.0 + 2 * k, 1}, {2.0 + 2 * k, 1}, {2.0 + 2 * k, 2}}).release());
        container->connectPoly(made.back(), 1);
    }
    const Bytes bytes = written([&](baseIOStream& s) { container->write(s); });
    Reader reader(bytes);
    polyLine back;
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    const auto chain = holes(back);
    ASSERT_EQ(chain.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(*chain[k], *made[k]) << k;
        EXPECT_EQ(chain[k]->getContainer(), &back);
    }
    EXPECT_EQ(back, *container);
}

TEST(polyLineMeasuresTest, aStoredAreaFarFromTheOutlineIsReplaced)
{
    polyline_test_support::PolylineFactory factory;
    constexpr double eps = std::numeric_limits<double>::epsilon();
    struct Case
    {
        double stored;
        double expected;
    };
    const Case cases[] = {{1.0, 1.0}, {1.0 + 1e-6, 1.0}, {1.0 + 2.0 * eps, 1.0 + 2.0 * eps}};
    for (const Case& c : cases) {
        auto p = square(0, 0, 1);
        p->getArea();
        Bytes bytes = written([&](baseIOStream& s) { p->write(s); });
        testsupport::ByteBuilder edges;
        for (Line* edge : p->getLines())
            edgeRecord(edges, *edge);
        // The record ends: area, state byte, edge count, edges, hole flag, contained flag.
        const std::size_t areaAt = bytes.size() - 2 - edges.bytes().size() - 4 - 1 - 8;
        const Bytes stored = testsupport::ByteBuilder().f64(c.stored).bytes();
        std::copy(stored.begin(), stored.end(), bytes.begin() + static_cast<std::ptrdiff_t>(areaAt));
        polyLine back;
        Reader reader(bytes);
        back.read(reader.stream);
        back.postReadObject();
        EXPECT_EQ(back.getArea(), c.expected) << c.stored;
    }
}

TEST(polyLineMeasuresTest, aNegativeEdgeCountIsBadData)
{
    polyline_test_support::PolylineFactory factory;
    polyLine p;
    Bytes bytes = written([&](baseIOStream& s) { p.write(s); });
    // Edge count, hole flag and contained flag end the record.
    const std::size_t countAt = bytes.size() - 2 - 4;
    bytes[countAt + 3] = 0xFF;
    Reader reader(bytes);
    polyLine back;
    EXPECT_THROW(back.read(reader.stream), baseIOStream::exception);
}

} // namespace
