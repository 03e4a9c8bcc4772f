#include "ZKModel/CAD/cirArc.h"

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/SolidAtCanonicalAngles.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/CadObjectTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>
#include <numbers>

namespace cir_arc_test {

using cad_object_test_support::Bytes;
using cad_object_test_support::CommonFields;
using cad_object_test_support::modernFields;
using cad_object_test_support::written;
using container_test_support::Reader;
using testsupport::ByteBuilder;

constexpr double kPi = std::numbers::pi;
constexpr double kNear = 1e-9;

double degrees(double value)
{
    return value * kPi / 180.0;
}

location onCircle(const location& centre, double radius, double angle)
{
    return centre + vector(angle) * radius;
}

void expectNear(const location& actual, const location& expected, const std::string& label)
{
    EXPECT_NEAR(actual.pGetx(), expected.pGetx(), kNear) << label;
    EXPECT_NEAR(actual.pGety(), expected.pGety(), kNear) << label;
}

// A counterclockwise quarter circle about the origin from 0 to 90 degrees.
cirArc quarter(double radius)
{
    return cirArc(location(0, 0), radius, 0.0, kPi / 2.0, false);
}

TEST(cirArc, NewArcHasAFixedFacetAngle)
{
    cirArc arc;
    EXPECT_EQ(arc.which(), 40);
    EXPECT_FALSE(arc.getFacetAngleFollowsRadius());
    EXPECT_EQ(arc.getFacetAngle(), 0.1308996938995747);
    arc.setup(pvector(location(0, 0), location(200, 0)), location(100, 0), 1);
    EXPECT_EQ(arc.getFacetAngle(), 0.1308996938995747);
}

TEST(cirArc, ConstructorKeepsTheChordOnTheArcEnds)
{
    const cirArc ccw = quarter(2.0);
    expectNear(ccw.getLoc(STARTV), location(2, 0), "start");
    expectNear(ccw.getLoc(ENDV), location(0, 2), "end");
    EXPECT_EQ(ccw.getSide(), 1);
    EXPECT_NEAR(ccw.getLineLength(), kPi, kNear);
    // The same angles clockwise sweep the other three quarters.
    const cirArc cw(location(0, 0), 2.0, 0.0, kPi / 2.0, true);
    EXPECT_EQ(cw.getSide(), 0);
    EXPECT_NEAR(cw.getLineLength(), 3.0 * kPi, kNear);
}

TEST(cirArc, SetupFromChordAndCentre)
{
    struct Case
    {
        short side;
        double length;
    };
    const Case cases[] = {{1, 1.5 * kPi}, {0, 4.5 * kPi}}; // counterclockwise a quarter, clockwise the rest
    for (const Case& item : cases) {
        cirArc arc;
        arc.setup(pvector(location(3, 0), location(0, 3)), location(0, 0), item.side);
        EXPECT_EQ(arc.getArcRadius(), 3.0) << item.side;
        EXPECT_EQ(arc.getSide(), item.side);
        EXPECT_NEAR(arc.getLineLength(), item.length, kNear) << item.side;
    }
}

TEST(cirArc, SetupChordFromRadius)
{
    const pvector chord(location(0, 0), location(4, 0));
    struct Case
    {
        double radius;
        short side;
        bool flip;
        location centre;
    };
    const Case cases[] = {
        {2.0, 1, false, location(2, 0)},   // exactly half the chord: a half circle about the midpoint
        {2.5, 1, false, location(2, -1.5)}, // right-hand normal
        {2.5, 0, false, location(2, 1.5)},  // left-hand normal
        {2.5, 0, true, location(2, -1.5)},
        {2.5, 1, true, location(2, 1.5)},
    };
    for (const Case& item : cases) {
        cirArc arc;
        arc.setupChord(chord, item.side, item.radius, item.flip);
        const std::string label = std::to_string(item.radius) + "/" + std::to_string(item.side);
        expectNear(arc.getCenter(), item.centre, label);
        EXPECT_NEAR(arc.getArcRadius(), item.radius, kNear) << label;
        EXPECT_EQ(arc.getPvector(), chord) << label;
    }
    cirArc halfCircle;
    halfCircle.setupChord(chord, 1, 2.0, false);
    EXPECT_NEAR(halfCircle.getLineLength(), 2.0 * kPi, kNear);
}

TEST(cirArc, SetupChordIgnoresARadiusBelowHalfTheChord)
{
    cirArc arc = quarter(1.0);
    const cirArc before = arc;
    arc.setupChord(pvector(location(0, 0), location(4, 0)), 1, 1.999, false);
    EXPECT_TRUE(arc == before);
}

TEST(cirArc, SetupChordFromTangent)
{
    const pvector chord(location(0, 0), location(2, 0));
    struct Case
    {
        double tangent;
        short side;
        short mode;
        bool changes;
    };
    const Case cases[] = {
        {degrees(120), 1, 0, true},  {degrees(120), 0, 0, true}, {degrees(60), 1, 1, true},
        {degrees(60), 1, 0, false},  // mode 0 needs an obtuse tangent
        {degrees(120), 1, 1, false}, // mode 1 an acute one
        {degrees(90), 1, 2, false},  // a tangent across the chord gives no radius
    };
    for (const Case& item : cases) {
        cirArc arc = quarter(1.0);
        const cirArc before = arc;
        arc.setupChordTangent(chord, item.side, item.tangent, item.mode);
        const std::string label = std::to_string(item.tangent) + " mode " + std::to_string(item.mode);
        if (!item.changes) {
            EXPECT_TRUE(arc == before) << label;
            continue;
        }
        EXPECT_NEAR(arc.getArcRadius(), 2.0, kNear) << label;
        expectNear(arc.getCenter(), location(1, -std::sqrt(3.0)), label);
        EXPECT_EQ(arc.getSide(), item.side) << label;
    }
}

TEST(cirArc, ArcThroughThreePoints)
{
    cirArc arc = quarter(5.0);
    const pvector chord(location(-1, 0), location(1, 0));
    EXPECT_EQ(arc.arcSetup(chord, location(0, 1)), 1);
    expectNear(arc.getCenter(), location(0, 0), "centre");
    EXPECT_NEAR(arc.getArcRadius(), 1.0, kNear);
    EXPECT_NEAR(arc.getLineLength(), kPi, kNear);
    EXPECT_TRUE(arc.locInPvect(location(0, 1)));

    const cirArc before = arc;
    EXPECT_EQ(arc.arcSetup(pvector(location(0, 0), location(4, 0)), location(2, 0)), 0);
    EXPECT_TRUE(arc == before);
}

TEST(cirArc, AngleAlongFromEitherEnd)
{
    const CircularArc ccw = quarter(1.0).getArc();
    const CircularArc cw = cirArc(location(0, 0), 1.0, 0.0, kPi / 2.0, true).getArc();
    struct Case
    {
        const CircularArc* arc;
        double pointAngle;
        short end;
        double expected;
    };
    const Case cases[] = {
        {&ccw, 30, 0, 30},   {&ccw, 30, 1, 60},
        {&ccw, 100, 1, -10}, {&ccw, 100, 0, 100}, // past the end: the end is the nearer
        {&ccw, -10, 0, -10}, {&ccw, -10, 1, 100}, // short of the start
        {&ccw, 220, 1, -130}, {&ccw, 230, 0, -130},
        {&cw, 180, 0, 180},  {&cw, 180, 1, 90}, // clockwise from 360 down to 90 degrees
        {&cw, 30, 0, -30},   {&cw, 30, 1, 300},
    };
    for (const Case& item : cases) {
        const location point = onCircle(location(0, 0), 1.0, degrees(item.pointAngle));
        EXPECT_NEAR(angleAlongC(item.end, point, *item.arc), degrees(item.expected), kNear)
            << item.pointAngle << " from end " << item.end << " side " << item.arc->direction;
    }
}

TEST(cirArc, DistAlong2MeasuresFromTheNearerEnd)
{
    const cirArc arc = quarter(2.0);
    struct Case
    {
        double pointAngle;
        short end;
        double expected;
    };
    const Case cases[] = {
        {20, 0, -2.0 * degrees(20)},
        {80, 1, -2.0 * degrees(10)},
        {100, 1, 2.0 * degrees(10)},  // beyond the end
        {-10, 0, 2.0 * degrees(10)},  // before the start
    };
    for (const Case& item : cases) {
        short end = 7;
        const double along = arc.distAlong2(end, onCircle(location(0, 0), 2.0, degrees(item.pointAngle)));
        EXPECT_EQ(end, item.end) << item.pointAngle;
        EXPECT_NEAR(along, item.expected, kNear) << item.pointAngle;
    }
}

TEST(cirArc, LocInPvectAcceptsATinyOverrun)
{
    const cirArc arc = quarter(1.0);
    struct Case
    {
        double angle;
        bool inside;
    };
    const Case cases[] = {
        {kPi / 4.0, true},           {kPi / 2.0 + 0.000009, true}, {-0.000009, true},
        {kPi / 2.0 + 0.000011, false}, {-0.000011, false},
    };
    for (const Case& item : cases)
        EXPECT_EQ(arc.locInPvect(onCircle(location(0, 0), 1.0, item.angle)), item.inside) << item.angle;
}

TEST(cirArc, LocAlongConcentricArcs)
{
    const cirArc ccw = quarter(2.0);
    const cirArc cw(location(0, 0), 2.0, kPi / 2.0, 0.0, true); // clockwise from 90 down to 0 degrees
    const location origin(0, 0);
    struct Case
    {
        const cirArc* arc;
        double along;
        double offset;
        short end;
        short useOffsetRadius;
        location expected;
    };
    const double tinyOffset = -(2.0 - sm_in / 2.0); // leaves a radius below the smallest one measured
    const Case cases[] = {
        {&ccw, 3.0 * degrees(30), 1.0, 0, 1, onCircle(origin, 3.0, degrees(30))},
        {&ccw, 3.0 * degrees(30), 1.0, 0, 0, onCircle(origin, 2.0, degrees(30))},
        {&ccw, 3.0 * degrees(30), 1.0, 1, 1, onCircle(origin, 3.0, degrees(60))},
        {&ccw, 2.0 * degrees(30), tinyOffset, 0, 1, onCircle(origin, 2.0, degrees(30))},
        {&cw, 1.0 * degrees(30), 1.0, 0, 1, onCircle(origin, 1.0, degrees(60))},
        {&cw, 1.0 * degrees(30), 1.0, 1, 1, onCircle(origin, 1.0, degrees(30))},
    };
    for (const Case& item : cases) {
        const location point = item.arc->locAlongCC(item.along, item.offset, item.end, item.useOffsetRadius);
        expectNear(point, item.expected,
                   "along " + std::to_string(item.along) + " offset " + std::to_string(item.offset) + " end " +
                       std::to_string(item.end) + " side " + std::to_string(item.arc->getSide()));
    }
    EXPECT_NEAR(ccw.vGetlengthCC(1.0), 3.0 * kPi / 2.0, kNear);
    EXPECT_NEAR(cw.vGetlengthCC(1.0), kPi / 2.0, kNear);
}

TEST(cirArc, MoveLineEndKeepsTheArcSimilar)
{
    cirArc arc;
    arc.setup(pvector(location(0, 0), location(2, 0)), location(1, -1), 1);
    arc.moveLineEnd(ENDV, location(4, 0));
    expectNear(arc.getCenter(), location(2, -2), "centre");
    EXPECT_NEAR(arc.getArcRadius(), 2.0 * std::sqrt(2.0), kNear);
    expectNear(arc.getLoc(ENDV), location(4, 0), "end");
}

TEST(cirArc, ConcentricHonoursTheKeepPlaceFlag)
{
    for (bool keepPlace : {false, true}) {
        cirArc arc = quarter(2.0);
        arc.setFlagA(CADObject::kKeepPlaceOnOffset, keepPlace);
        arc.concentric(0.5);
        EXPECT_NEAR(arc.getArcRadius(), keepPlace ? 2.0 : 1.5, kNear) << keepPlace;
        EXPECT_NEAR(arc.getLoc(STARTV).DistToLoc(location(0, 0)), arc.getArcRadius(), kNear) << keepPlace;
    }
}

TEST(cirArc, BoundingBoxHoldsTheCurve)
{
    struct Case
    {
        cirArc arc;
        double xmin, xmax, ymin, ymax;
    };
    const Case cases[] = {
        {cirArc(location(0, 0), 2.0, 0.0, kPi, false), -2, 2, 0, 2}, // upper half circle
        {cirArc(location(0, 0), 2.0, 0.0, kPi / 2.0, true), -2, 2, -2, 2}, // three quarters
        {quarter(2.0), 0, 2, 0, 2},
    };
    for (const Case& item : cases) {
        BoundingBox box;
        item.arc.getBoundingBox(nullptr, box);
        const std::string label = "sweep " + std::to_string(item.arc.getLineLength());
        EXPECT_NEAR(box.getXmin(), item.xmin, kNear) << label;
        EXPECT_NEAR(box.getXmax(), item.xmax, kNear) << label;
        EXPECT_NEAR(box.getYmin(), item.ymin, kNear) << label;
        EXPECT_NEAR(box.getYmax(), item.ymax, kNear) << label;
    }
}

// ---- Copies

// A 2 by 2 square whose top edge bulges up as a half circle.
std::unique_ptr<polyLine> squareWithArcTop()
{
    auto outline = polyline_test_support::square(0, 0, 2);
    auto* top = new cirArc;
    top->setup(pvector(location(0, 2), location(2, 2)), location(1, 2), 0);
    std::unique_ptr<Line> chord(outline->getEdgePtr(1));
    outline->swapLine(top, chord.get());
    return outline;
}

TEST(cirArcCopy, CopiesOfAnArcAreArcs)
{
    const cirArc arc = quarter(2.0);
    const std::unique_ptr<Line> viaLine(static_cast<const Line&>(arc).makeCopyLine());
    const auto* copied = dynamic_cast<const cirArc*>(viaLine.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(*copied == arc);

    const std::unique_ptr<Line> straight(arc.makeStraightCopy());
    EXPECT_EQ(straight->which(), Line::kLineType);
    EXPECT_EQ(straight->getPvector(), arc.getPvector());
}

TEST(cirArcCopy, PolylineCopyKeepsTheArcEdge)
{
    const auto original = squareWithArcTop();
    ASSERT_EQ(original->getEdgePtr(1)->which(), Line::kArcType);
    const double area = original->getArea();
    EXPECT_NEAR(std::fabs(area), 4.0 + kPi / 2.0, 1e-6);

    const polyLine copy(*original);
    const auto* edge = dynamic_cast<const cirArc*>(copy.getEdgePtr(1));
    ASSERT_NE(edge, nullptr);
    expectNear(edge->getCenter(), location(1, 2), "copied centre");
    EXPECT_EQ(edge->getArcRadius(), 1.0);
    EXPECT_DOUBLE_EQ(copy.getArea(), area);

    polyLine assigned;
    assigned.copyLines(*original);
    ASSERT_NE(dynamic_cast<const cirArc*>(assigned.getEdgePtr(1)), nullptr);
    EXPECT_DOUBLE_EQ(assigned.getArea(), area);
}

// ---- Stream

Bytes arcFields(const CircularArc& arc, bool withMarker)
{
    ByteBuilder bytes;
    bytes.f64(arc.center.pGetx()).f64(arc.center.pGety()).f64(arc.radius);
    bytes.f64(arc.angles[STARTV]).f64(arc.angles[ENDV]).i16(arc.direction);
    if (withMarker)
        bytes.u8(arc.marker);
    return bytes.bytes();
}

TEST(cirArcStream, CurrentVersionRoundTrip)
{
    cirArc arc(location(1, 2), 3.0, 0.25, 2.0, false);
    arc.setArcDirection(true);
    arc.setFacetAngleFollowsRadius(true);
    arc.setFacetAngle(0.2);
    const Bytes bytes = written([&](baseIOStream& stream) { arc.write(stream); });

    const Bytes expected = ByteBuilder()
                               .raw(written([&](baseIOStream& stream) { arc.Line::write(stream); }))
                               .f64(1).f64(2).f64(3).f64(0.25).f64(2.0)
                               .i16(1)
                               .u8(1) // the arc's flag
                               .u8(1) // facet angle follows the radius
                               .f64(0.2)
                               .bytes();
    EXPECT_EQ(bytes, expected);

    Reader reader(bytes);
    cirArc back;
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(back == arc);
    EXPECT_TRUE(back.isArcDirection());
    EXPECT_TRUE(back.getFacetAngleFollowsRadius());
    EXPECT_EQ(back.getFacetAngle(), SolidAtCanonicalAngles::calcFacetAngle(3.0));
}

// A version-1301 record: the segment first, an unmanaged identifier, the common fields without the third
// flag byte, the joist values and marks, then the arc without its flag, two spare bytes and the flag byte.
Bytes record1301(const pvector& chord, const CircularArc& arc, std::uint8_t flags)
{
    constexpr int version = 1301;
    Bytes common = modernFields(CommonFields(), version);
    common.pop_back();
    return ByteBuilder()
        .raw(written([&](baseIOStream& stream) { chord.write(stream); }, version))
        .u32(0xFFFFFFFF)
        .raw(common)
        .i16(12).i16(8).u8(0).u8(0)
        .raw(arcFields(arc, false))
        .u16(0)
        .u8(flags)
        .bytes();
}

TEST(cirArcStream, Version1301Records)
{
    const pvector chord(location(0, 0), location(2, 0));
    CircularArc stored;
    stored.center = location(1, 0);
    stored.radius = 1.0;
    stored.angles = {kPi, 0.0};
    stored.direction = 0;
    struct Case
    {
        double radius;
        std::uint8_t flags;
        double expectedRadius;
        bool marker;
        bool straightened;
    };
    const Case cases[] = {
        {1.0, 0x00, 1.0, false, false},
        {0.0, 0x00, 0.00001, false, false}, // a zero radius is repaired
        {1.0, 0x02, 1.0, true, false},
        {1.0, 0x01, std::hypot(1.0, 200.0), false, true}, // fix-straight: the centre far right of the chord
    };
    for (const Case& item : cases) {
        CircularArc arc = stored;
        arc.radius = item.radius;
        Reader reader(record1301(chord, arc, item.flags), 1301);
        cirArc back;
        back.read(reader.stream);
        const std::string label = std::to_string(item.radius) + "/" + std::to_string(item.flags);
        EXPECT_TRUE(reader.atEnd()) << label;
        EXPECT_EQ(back.getPvector(), chord) << label;
        EXPECT_NEAR(back.getArcRadius(), item.expectedRadius, 1e-12) << label;
        EXPECT_EQ(back.isArcDirection(), item.marker) << label;
        expectNear(back.getCenter(), item.straightened ? location(1, -200) : location(1, 0), label);
        EXPECT_EQ(back.getFacetAngle(), CircularArc::DefaultFacetAngle) << label;
    }
}

// A version-904 record: the segment first (its vector with two spare bytes), the common fields with the old bits word (bit 9: the arc's flag)
// and their spare bytes, the line's spare bytes, joist values and edge presence byte, then the arc without
// its flag and two spare bytes.
Bytes record904(const pvector& chord, const CircularArc& arc, std::int32_t oldBits)
{
    constexpr int version = 904;
    return ByteBuilder()
        .raw(written([&](baseIOStream& stream) { chord.write(stream); }, version))
        .u16(0)  // the chord vector's spare bytes
        .i32(-1) // sequence
        .i16(-1) // line type
        .u8(1).u8(0).u8(0).u8(0).u8(0) // default colour: flag, red, green, blue, spare
        .i32(oldBits)
        .i16(-1) // width
        .i16(0)  // layer
        .u8(0)        // flags
        .u8(0)        // spare
        .u8(0).i32(0) // utility record
        .u16(0).u8(0) // spare
        .i16(12).i16(8)
        .u8(0) // no edge record
        .raw(arcFields(arc, false))
        .u16(0)
        .bytes();
}

TEST(cirArcStream, Version904RepairsTheSide)
{
    const pvector chord(location(0, 0), location(2, 0));
    struct Case
    {
        std::int16_t side;
        std::array<double, 2> angles;
        std::int32_t oldBits;
        std::int16_t expectedSide;
        std::array<double, 2> expectedAngles;
        bool marker;
    };
    const Case cases[] = {
        {3, {0.5, 2.0}, 0, 1, {0.5, 2.0}, false},
        {3, {2.0, 0.5}, 0, 1, {0.5, 2.0}, false}, // the angle at side 1 is the smaller: swapped
        {0, {0.5, 2.0}, 0, 0, {2.0, 0.5}, false},
        {1, {0.5, 2.0}, 1 << 9, 1, {0.5, 2.0}, true},
    };
    for (const Case& item : cases) {
        CircularArc arc;
        arc.center = location(1, 0);
        arc.radius = 1.0;
        arc.angles = item.angles;
        arc.direction = item.side;
        Reader reader(record904(chord, arc, item.oldBits), 904);
        cirArc back;
        back.read(reader.stream);
        const std::string label = std::to_string(item.side) + "/" + std::to_string(item.angles[0]);
        EXPECT_TRUE(reader.atEnd()) << label;
        EXPECT_EQ(back.getSide(), item.expectedSide) << label;
        EXPECT_EQ(back.getArc().angles, item.expectedAngles) << label;
        EXPECT_EQ(back.isArcDirection(), item.marker) << label;
    }
}

} // namespace cir_arc_test
