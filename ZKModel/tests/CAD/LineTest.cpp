#include "ZKModel/CAD/Line.h"

#include "ZKModel/Arrow/arrowInfo.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/tests/support/CadObjectTestSupport.h"

#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

namespace line_test {

using cad_object_test_support::Bytes;
using cad_object_test_support::CommonFields;
using cad_object_test_support::legacyHead;
using cad_object_test_support::modelObjectHead;
using cad_object_test_support::modernFields;
using cad_object_test_support::written;
using container_test_support::Reader;
using testsupport::ByteBuilder;

Bytes segmentBytes(const pvector& segment)
{
    return written([&](baseIOStream& stream) { segment.write(stream); });
}

// A line record of a version between 1286 and 1412: the segment inside the common fields, no third flag
// byte before 1364, the two skipped bytes before 1228, byte Q from 1286.
Bytes oldLineRecord(int version, const pvector& segment, const CommonFields& fields, std::int16_t spacing,
                    std::int16_t depth, std::uint8_t byteP, std::uint8_t byteQ, const Bytes& arrowRecord = {})
{
    Bytes common = modernFields(fields, version);
    if (version < 1364)
        common.pop_back();
    ByteBuilder bytes;
    bytes.raw(segmentBytes(segment));
    if (version >= 1229)
        bytes.raw(legacyHead(version));
    bytes.raw(common).raw(arrowRecord);
    if (version < 1228)
        bytes.u16(0);
    bytes.i16(spacing).i16(depth).u8(byteP);
    if (version >= 1286)
        bytes.u8(byteQ);
    return bytes.bytes();
}

TEST(Line, DefaultLine)
{
    const Line line;
    EXPECT_EQ(line.getLoc(0), location(0, 0));
    EXPECT_EQ(line.getPvector().vec.vGetx(), 1.0);
    EXPECT_EQ(line.getPvector().vec.getVectorLength(), 0.0);
    EXPECT_EQ(line.getNextStartLoc(), location(0, 0));
    EXPECT_EQ(line.which(), 31);
    short end = 5;
    EXPECT_EQ(line.next(1), nullptr);
    EXPECT_EQ(line.nextLine(1, end), nullptr);
    EXPECT_EQ(line.isLinkedTo(0, end), nullptr);
    EXPECT_EQ(line.nextSequence(1), -1);
}

TEST(LineStream, EveryMarkSurvivesARoundTrip)
{
    Line line(pvector(location(1, 2), location(5, 2)));
    line.setJoistSpacing(16);
    line.setJoistDepth(10);
    line.setLineMarks(0xFF);
    line.setLineMarks2(0x07);
    const Bytes bytes = written([&](baseIOStream& stream) { line.write(stream); });

    CommonFields fields;
    fields.layer = line.getLayer().getValue();
    fields.page = line.getLayoutPage();
    const Bytes expected = ByteBuilder()
                               .raw(modelObjectHead(line))
                               .raw(modernFields(fields))
                               .raw(segmentBytes(line.getPvector()))
                               .i16(16)
                               .i16(10)
                               .u8(0xFF) // marks 0-1, 3-7 and arrowBothEnds
                               .u8(0x07) // edge marks and zeroLengthBreak
                               .bytes();
    EXPECT_EQ(bytes, expected);

    Reader reader(bytes);
    Line back;
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(back.getLineMarks(), 0xFF);
    EXPECT_EQ(back.getLineMarks2(), 0x07);
    EXPECT_TRUE(back == line);
}

TEST(LineStream, MarkBytesPackTheirBits)
{
    struct Case
    {
        std::uint8_t marks;
        std::uint8_t marks2;
        std::uint8_t byteP;
        std::uint8_t byteQ;
    };
    const Case cases[] = {
        {Line::kInvisible, 0, 0x01, 0},  {Line::kKeepShort, 0, 0x02, 0}, {Line::kZeroLengthBreak, 0, 0, 0x04},
        {Line::kCeilingJoist, 0, 0x04, 0}, {Line::kNoCombine, 0, 0x08, 0}, {0x20, 0, 0x10, 0},
        {0x40, 0, 0x20, 0},              {0x80, 0, 0x40, 0},              {0, Line::kArrowBothEnds, 0x80, 0},
        {0, Line::kEdgeMark1, 0, 0x01},  {0, Line::kEdgeMark2, 0, 0x02},
    };
    for (const Case& item : cases) {
        Line line;
        line.setLineMarks(item.marks);
        line.setLineMarks2(item.marks2);
        const Bytes bytes = written([&](baseIOStream& stream) { line.write(stream); });
        EXPECT_EQ(bytes[bytes.size() - 2], item.byteP) << int(item.marks) << "/" << int(item.marks2);
        EXPECT_EQ(bytes[bytes.size() - 1], item.byteQ) << int(item.marks) << "/" << int(item.marks2);
    }
}

TEST(LineStream, OlderVersionsOfTheMarks)
{
    const pvector segment(location(0, 0), location(3, 4));
    CommonFields plain;
    CommonFields arrow;
    arrow.packed1 = 0x21;  // arrow flag
    arrow.packed2 = 0x38;  // show length, show angle, always show angle
    const arrowInfo defaults;
    const Bytes arrowRecord1057 =
        ByteBuilder()
            .i16(11)
            .i16(80)
            .raw(written([&](baseIOStream& stream) { defaults.getFillColor().write(stream); }, 1057))
            .u16(0xFFFF)
            .bytes();

    // 1330: byte Q's zeroLengthBreak bit is not read yet.
    {
        Reader reader(oldLineRecord(1330, segment, plain, 1, 1, 0x00, 0x07), 1330);
        Line line;
        line.read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_FALSE(line.hasLineMark(Line::kZeroLengthBreak));
        EXPECT_EQ(line.getLineMarks2(), Line::kEdgeMark1 | Line::kEdgeMark2);
        EXPECT_EQ(line.getPvector().vec.getVectorLength(), 5.0);
    }
    // 1057: an arrow takes arrowBothEnds from show-length and loses both show flags; byte P bit 7 is ignored.
    {
        Reader reader(oldLineRecord(1057, segment, arrow, 1, 1, 0x00, 0, arrowRecord1057), 1057);
        Line line;
        line.read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_TRUE(line.getArrowBothEnds());
        EXPECT_FALSE(line.getShowLength());
        EXPECT_FALSE(line.getShowAngle());
        ASSERT_TRUE(line.hasArrowData());
        EXPECT_EQ(line.getArrowData().getArrowSize(), 80);
    }
    // 1057 without the arrow flag: arrowBothEnds stays clear and the show flags stay.
    {
        CommonFields shown = plain;
        shown.packed2 = 0x18;
        Reader reader(oldLineRecord(1057, segment, shown, 1, 1, 0x80, 0), 1057);
        Line line;
        line.read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_FALSE(line.getArrowBothEnds());
        EXPECT_TRUE(line.getShowLength());
        EXPECT_TRUE(line.getShowAngle());
    }
}

TEST(LineStream, LegacyValuesAreRepaired)
{
    struct Case
    {
        int version;
        double length;
        std::uint8_t packed1;
        std::int16_t depth;
        double expectedLength;
        std::int16_t expectedSpacing;
        std::int16_t expectedDepth;
    };
    const Case cases[] = {
        {1536, 3e9, 0x20, 8, 32766, 12, 8},
        {1537, 3e9, 0x20, 8, 3e9, 12, 8},
        {1536, 10, 0x24, 0, 10, 32766, 32766}, // a joist direction line without depth takes the defaults
        {1536, 10, 0x24, 8, 10, 12, 8},
    };
    for (const Case& item : cases) {
        CommonFields fields;
        fields.packed1 = item.packed1;
        const pvector segment(location(0, 0), vector(1.0, 0.0, item.length));
        ByteBuilder data;
        data.raw(legacyHead(item.version)).raw(modernFields(fields, item.version)).raw(segmentBytes(segment));
        data.i16(12).i16(item.depth).u8(0).u8(0);
        Reader reader(data.bytes(), item.version);
        Line line;
        line.read(reader.stream);
        EXPECT_TRUE(reader.atEnd());
        EXPECT_EQ(line.getPvector().vec.getVectorLength(), item.expectedLength) << item.version;
        EXPECT_EQ(line.getJoistSpacing(), item.expectedSpacing) << item.version;
        EXPECT_EQ(line.getJoistDepth(), item.expectedDepth) << item.version;
    }
}

TEST(Line, AssignmentAndComparisonOfMarks)
{
    Line source;
    source.setLineMarks(Line::kZeroLengthBreak);
    Line target;
    target.setLineMarks(0xC0);
    target = source;
    EXPECT_EQ(target.getLineMarks(), Line::kZeroLengthBreak | Line::kKeepShort | 0xC0);

    Line a;
    Line b;
    b.setLineMarks(Line::kZeroLengthBreak);
    EXPECT_TRUE(a == b);
    b.setLineMarks(Line::kKeepShort);
    EXPECT_FALSE(a == b);
}

TEST(Line, JoistTextOffset)
{
    struct Case
    {
        location end;
        double expected;
    };
    const Case cases[] = {{location(10, 0), -1.5}, {location(-10, 0), 1.5}, {location(0, 10), 1.5},
                          {location(0, -10), 1.5}};
    for (const Case& item : cases) {
        const Line line(pvector(location(0, 0), item.end));
        EXPECT_EQ(line.getJoistTextOffset(), item.expected) << item.end.pGetx() << "," << item.end.pGety();
    }
}

TEST(Line, NameAndDefaultLayerFollowTheKind)
{
    struct Case
    {
        std::uint8_t flags;
        short name;
        std::int32_t layer;
    };
    const Case cases[] = {
        {CADObject::kJoistDirectionLine | CADObject::kBearingLine, 6240, 6},
        {CADObject::kBearingLine, 6241, 6},
        {CADObject::kGableRoofLine, 6242, 8},
        {CADObject::kArrow, 6243, 0},
        {0, 6031, 0},
    };
    for (const Case& item : cases) {
        Line line;
        line.setFlagA(item.flags, true);
        EXPECT_EQ(line.getObjectNameIndex(), item.name) << int(item.flags);
        EXPECT_EQ(line.getDefaultLayerIndex(), LayerID(item.layer)) << int(item.flags);
    }
}

TEST(Line, SetLocKeepsTheOtherEnd)
{
    Line line(pvector(location(0, 0), location(4, 0)));
    line.setLoc(1, location(4, 3));
    EXPECT_EQ(line.getLoc(0), location(0, 0));
    EXPECT_NEAR(line.getLoc(1).pGety(), 3, 1e-12);
    line.setLoc(0, location(4, 0));
    EXPECT_NEAR(line.getPvector().vec.getVectorLength(), 3, 1e-12);
}

class LineLinks : public ::testing::Test
{
protected:
    // Three edges of a triangle, owned by the polyline.
    void SetUp() override
    {
        const location corners[] = {location(0, 0), location(4, 0), location(4, 3)};
        for (int i = 0; i < 3; ++i) {
            edges[i] = new Line(pvector(corners[i], corners[(i + 1) % 3]));
            outline.pAdd(edges[i]);
        }
    }

    polyLine outline;
    Line* edges[3] = {};
};

TEST_F(LineLinks, OpenAndClosedOutlines)
{
    short end = -1;
    outline.closePoly(false);
    EXPECT_EQ(edges[2]->next(1), nullptr);
    EXPECT_EQ(edges[2]->nextSequence(1), 0) << "indices wrap whether or not the outline is closed";
    EXPECT_EQ(edges[0]->next(0), nullptr);
    EXPECT_EQ(edges[0]->nextSequence(0), 2);
    EXPECT_EQ(edges[0]->isLinkedTo(1, end), edges[1]);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(edges[2]->getNextStartLoc(), edges[2]->getLoc(1));

    outline.closePoly(true);
    EXPECT_EQ(edges[2]->isLinkedTo(1, end), edges[0]);
    EXPECT_EQ(end, 0);
    EXPECT_EQ(edges[0]->nextLine(0, end), edges[2]);
    EXPECT_EQ(end, 1);
    EXPECT_EQ(edges[2]->getNextStartLoc(), edges[0]->getLoc(0));
}

TEST(LineQueries, PointsOnTheLine)
{
    const Line line(pvector(location(0, 0), location(10, 0)));
    struct Case
    {
        location point;
        bool on;
    };
    const Case cases[] = {{{5, 0.005}, true}, {{5, 0.02}, false}, {{10.005, 0}, true}, {{10.02, 0}, false},
                          {{-0.005, 0}, true}, {{-0.02, 0}, false}};
    for (const Case& c : cases)
        EXPECT_EQ(line.isOnLine(c.point, 0.01), c.on) << c.point.pGetx() << "," << c.point.pGety();
}

TEST(LineQueries, ClosestEndTakesTheEndOnATie)
{
    const Line line(pvector(location(0, 0), location(10, 0)));
    short end = -1;
    EXPECT_EQ(line.getClosestEnd(location(2, 3), end), location(0, 0));
    EXPECT_EQ(end, 0);
    EXPECT_EQ(line.getClosestEnd(location(5, 3), end), location(10, 0));
    EXPECT_EQ(end, 1);
}

TEST(LineQueries, ParallelAndSameAngle)
{
    const Line east(pvector(location(0, 0), location(10, 0)));
    const Line west(pvector(location(5, 5), location(0, 5)));
    const Line north(pvector(location(0, 0), location(0, 10)));
    const cirArc arc(location(0, 0), 1.0, 0.0, 1.0, true);
    EXPECT_TRUE(east.parallelToC(west, 0.0001));
    EXPECT_FALSE(east.sameAngleAsC(west, 0.0001));
    EXPECT_TRUE(east.sameAngleAsC(east, 0.0001));
    EXPECT_FALSE(east.parallelToC(north, 0.0001));
    EXPECT_FALSE(east.parallelToC(arc, 0.0001)) << "a curved edge is never parallel to a straight one";
}

} // namespace line_test
