// The callout base: figure geometry, editing rules, old texts, dimension extension lines and the stored form.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Text/CalloutBase.h"
#include "ZKModel/tests/support/CalloutTestSupport.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "tests/support/ByteBuilder.h"

namespace callout_base_test {

using Bytes = std::vector<std::uint8_t>;
using testsupport::ByteBuilder;

// A callout without a figure of its own.
class TestCallout : public CalloutBase
{
public:
    TestCallout() : CalloutBase(nullptr) {}
    lobject* makeCopy() const override { return new TestCallout(*this); }
    std::int16_t which() const override { return 27; }
    using CalloutBase::getTextWidth;
};

void expectVector(const vector& actual, double dx, double dy)
{
    EXPECT_NEAR(actual.getDX(), dx, 1e-9);
    EXPECT_NEAR(actual.getDY(), dy, 1e-9);
}

TEST(CalloutBase, RadiusAndLineLengthRules)
{
    TestCallout callout;
    callout.setRadius(-5);
    expectVector(callout.getObjectPVector().vec, -5, 0);

    callout.setRadius(10);
    callout.setFixedDiameter(24);
    EXPECT_DOUBLE_EQ(callout.trueRadius(), 10) << "a fixed diameter counts only when used";
    callout.setUseFixedDiameter(true);
    EXPECT_DOUBLE_EQ(callout.trueRadius(), 12);
    callout.setFixedDiameter(1200 * sm_in);
    EXPECT_DOUBLE_EQ(callout.trueRadius(), 10) << "100 feet or more is ignored";
    callout.setUseFixedDiameter(false);

    callout.setLineLen(12);
    EXPECT_DOUBLE_EQ(callout.getLineLen(), 15);
    callout.setLineLen(20);
    EXPECT_DOUBLE_EQ(callout.getLineLen(), 20);

    // At angle 0 the stored cross-section vector is the one shown.
    TestCallout level;
    level.setCrossSectionVector(vector(0.0, -3.0));
    level.setLineLen(0);
    expectVector(level.getCrossSectionVector(), 0, -1.1920928955078125e-6);
    level.setCrossSectionVector(vector(0.0, 0.0));
    level.setLineLen(0);
    expectVector(level.getCrossSectionVector(), 1.1920928955078125e-6, 0);
}

TEST(CalloutBase, CrossSectionLineTurnsWithTheCallout)
{
    TestCallout callout;
    callout.setRadius(10);
    callout.setCrossSectionVector(vector(100.0, 0.0));
    transform quarterTurn(transform::Rotation, 0.0, 1.0);
    callout.rotate(quarterTurn);
    expectVector(callout.getCrossSectionVector(), 0, 100);
    pvector line;
    callout.makeCrossSectionLine(line);
    EXPECT_EQ(line.start, location(0, 0));
    expectVector(line.vec, 0, 100);
}

TEST(CalloutBase, CentresAndEndMoves)
{
    TestCallout callout;
    callout.setRadius(10);
    callout.setCrossSectionVector(vector(100.0, 0.0));
    const Surface plan;

    callout.moveEnd(plan, 0, location(5, 5));
    expectVector(callout.getCrossSectionVector(), 100, 0);
    callout.moveEnd(plan, 1, location(7, 7));
    EXPECT_EQ(callout.getCenter(), location(0, 0)) << "end 1 of a single callout";
    EXPECT_EQ(callout.getCalloutCenters(), std::vector<location>{location(0, 0)});

    callout.setCalloutFlags(CalloutBase::kDoubleCallout);
    EXPECT_EQ(callout.getCalloutCenters(), (std::vector<location>{location(0, 0), location(100, 0)}));
    callout.moveEnd(plan, 1, location(20, 30));
    const std::vector<location> centres = callout.getCalloutCenters();
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_EQ(centres[0], location(20, 30));
    EXPECT_NEAR(centres[1].pGetx(), 100, 1e-9);
    EXPECT_NEAR(centres[1].pGety(), 0, 1e-9);

    callout.moveEnd(plan, 0, location(20, 80));
    expectVector(callout.getCrossSectionVector(), 0, 50);
}

TEST(CalloutBase, ResizeScalesFigureTextLineAndDiameter)
{
    TestCallout callout;
    callout.setRadius(10);
    callout.setCharSize(3);
    callout.setFixedDiameter(24);
    callout.setLineLen(20);
    callout.vresize(location(0, 0), 2, 2);
    EXPECT_DOUBLE_EQ(callout.getObjectPVector().vec.getVectorLength(), 20);
    EXPECT_DOUBLE_EQ(callout.getCharSize(), 6);
    // The line length is taken after the figure grew: max(1.5 x 20, 20) x 2.
    EXPECT_DOUBLE_EQ(callout.getLineLen(), 60);
    EXPECT_DOUBLE_EQ(callout.getFixedDiameter(), 48);

    callout.concentric(10); // radius 20 grows to 30
    EXPECT_DOUBLE_EQ(callout.getObjectPVector().vec.getVectorLength(), 30);
}

struct OldTextCase
{
    int version;
    std::string above;
    std::string below;
};

TEST(CalloutBase, OldTextsSplitAtTheFirstSlashBefore224)
{
    const OldTextCase cases[] = {{200, "A1", "S2"}, {223, "A1", "S2"}, {230, "A1/S2/X", "kept"}};
    for (const OldTextCase& c : cases) {
        TestCallout callout;
        callout.setTextBelowLine("kept");
        callout.translateOldText("A1/S2/X", c.version);
        EXPECT_EQ(callout.getTextAboveLine(), c.above) << c.version;
        EXPECT_EQ(callout.getTextBelowLine(), c.below) << c.version;
    }
}

TEST(CalloutBase, StylesOfOldCodes)
{
    const std::pair<int, CalloutStyle> cases[] = {{1, LegacyCircleWithLine}, {13, HexagonCallout}, {16, CircleCallout},
                                                  {23, DiamondMarker},       {24, CircleCallout}, {-1, CircleCallout}};
    for (const auto& [code, expected] : cases)
        EXPECT_EQ(toCalloutStyle(code), expected) << code;
    EXPECT_EQ(calloutPolygonSides(SquareCallout), 4);
    EXPECT_EQ(calloutPolygonSides(LegacyHexagonWithLine), 6);
    EXPECT_EQ(calloutPolygonSides(CircleCallout), 0);
}

TEST(CalloutBase, SubstitutedTextHasNoWidthOnACallout)
{
    TestCallout callout;
    callout.setTextAboveLine("#");
    EXPECT_DOUBLE_EQ(callout.getTextWidth(CalloutBase::AboveLineWidth), 0.0);
    callout.setTextBelowLine("A1");
    EXPECT_GT(callout.getTextWidth(CalloutBase::WidestLineWidth), 0.0);
}

TEST(CalloutBase, EquivalenceLooksAtTextsAndStyleOnly)
{
    TestCallout a;
    a.setTextAboveLine("1");
    TestCallout b(a);
    b.move2D(vector(50.0, 0.0));
    EXPECT_TRUE(a.equivalent(b));
    EXPECT_FALSE(a == b);
    b.setStyle(SquareCallout);
    EXPECT_FALSE(a.equivalent(b));
}

// ---- Stored form

Bytes bytesOf(const std::function<void(baseIOStream&)>& writeTo)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    writeTo(stream);
    return Bytes(bytes.begin(), bytes.end());
}

TEST(CalloutBaseStream, CurrentLayout)
{
    TestCallout callout;
    callout.setRadius(6);
    callout.setTextAboveLine("A");
    callout.setTextBelowLine("");
    callout.setFixedDiameter(24);
    callout.setUseFixedDiameter(true);
    callout.setHasCrossSectionLine(true);
    callout.setStyle(OctagonCallout);
    callout.setTransparent(true);
    callout.setCalloutFlags(0x80000001);
    callout.setCrossSectionLineStyle(3);

    const Bytes expected = ByteBuilder()
                               .raw(bytesOf([&](baseIOStream& s) { callout.rootTextObject::write(s); }))
                               .raw(bytesOf([&](baseIOStream& s) { callout.CADObject::write(s); }))
                               .f64(0).f64(0).f64(1).f64(0).f64(6)
                               .str("A")
                               .str("")
                               .f64(24)
                               .u8(1)
                               .u8(1)
                               .i32(15)
                               .u8(1)
                               .u8(0x01).u8(0).u8(0).u8(0x80)
                               .f64(1).f64(0).f64(1)
                               .i16(3)
                               .i16(-1)
                               .bytes();
    const Bytes written = bytesOf([&](baseIOStream& s) { callout.write(s); });
    EXPECT_EQ(written, expected);

    std::vector<unsigned char> data(written.begin(), written.end());
    Dyn_BuffIOStream stream(data, currentStreamVersion, baseIOStream::in);
    TestCallout read;
    read.read(stream);
    EXPECT_EQ(stream.getPosition(), stream.size());
    EXPECT_TRUE(read == callout);
    EXPECT_EQ(read.getCalloutFlags(), 0x80000001u);
    EXPECT_EQ(read.getCrossSectionLineStyle(), 3);
    EXPECT_EQ(read.getCrossSectionLineWeight(), 0xFFFF);
}

// The flag bytes of a record are true for any byte but 0, and are written back as 1.
TEST(CalloutBaseStream, FlagBytesOtherThanOneReadAsTrue)
{
    TestCallout callout;
    callout.setTextAboveLine("A");
    callout.setTextBelowLine("");
    callout.setUseFixedDiameter(true);
    callout.setHasCrossSectionLine(true);
    const Bytes written = bytesOf([&](baseIOStream& s) { callout.write(s); });
    // After the two parts, the segment (40 bytes), the texts "A" and "" and the diameter.
    const std::size_t flags = bytesOf([&](baseIOStream& s) { callout.rootTextObject::write(s); }).size() +
                              bytesOf([&](baseIOStream& s) { callout.CADObject::write(s); }).size() + 40 + 6 +
                              5 + 8;
    ASSERT_EQ(written.at(flags), 1);
    ASSERT_EQ(written.at(flags + 1), 1);
    for (const std::uint8_t stored : {2, 0x80, 0xFF}) {
        SCOPED_TRACE(int(stored));
        std::vector<unsigned char> data(written.begin(), written.end());
        data[flags] = stored;
        data[flags + 1] = stored;
        Dyn_BuffIOStream stream(data, currentStreamVersion, baseIOStream::in);
        TestCallout read;
        read.read(stream);
        EXPECT_EQ(bytesOf([&](baseIOStream& s) { read.write(s); }), written);
    }
}

using callout_test_support::oldTextAttributes;

TEST(CalloutBaseStream, Version1210KeepsTheSegmentFirstAndTheLineAttributesInside)
{
    ByteBuilder bytes;
    bytes.f64(3).f64(4).f64(1).f64(0).f64(7).raw(oldTextAttributes(1210));
    bytes.str("A").str("B").i32(64).u8(0).u8(1);
    bytes.f64(-8).i16(30); // radius, then line length
    bytes.u8(13);          // style byte
    bytes.i32(5).u8(0).u8(10).u8(20).u8(30).i16(2); // layer, colour, page
    bytes.u8(0x03);        // transparent (bit 0)
    const Bytes stored = bytes.bytes();
    std::vector<unsigned char> data(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(data, 1210, baseIOStream::in);
    TestCallout callout;
    callout.read(stream);

    EXPECT_EQ(stream.getPosition(), stream.size());
    EXPECT_EQ(callout.getCenter(), location(3, 4));
    expectVector(callout.getObjectPVector().vec, -8, 0);
    EXPECT_DOUBLE_EQ(callout.getCharSize(), 5);
    EXPECT_TRUE(callout.getLevelInView());
    EXPECT_EQ(callout.getTextAboveLine(), "A");
    EXPECT_EQ(callout.getTextBelowLine(), "B");
    EXPECT_DOUBLE_EQ(callout.getFixedDiameter(), 64 * sm_frac);
    EXPECT_TRUE(callout.hasCrossSectionLine());
    EXPECT_DOUBLE_EQ(callout.getLineLen(), 30);
    EXPECT_EQ(callout.getStyle(), HexagonCallout);
    EXPECT_EQ(callout.getLayoutPage(), 2);
    EXPECT_TRUE(callout.isTransparent());
}

struct CadPartCase
{
    int version;
    std::uint8_t styleByte;
    CalloutStyle style;
    std::int32_t sixteenths;
    double diameter;
};

TEST(CalloutBaseStream, VersionsWithTheCadPartBefore1611ReadTheSizeInSixteenthsAndAStyleByte)
{
    const CadPartCase cases[] = {{1500, 16, CircleCallout, 64, 4.0}, {1610, 13, HexagonCallout, -1, 16.0}};
    for (const CadPartCase& c : cases) {
        SCOPED_TRACE(c.version);
        ByteBuilder bytes;
        bytes.raw(oldTextAttributes(c.version));
        bytes.raw(legacy_cad_record::legacyRecordBytes({c.version, 0, 1, 0, 0, 0, 0}));
        bytes.f64(1).f64(1).f64(0).f64(1).f64(9);
        bytes.str("12").str("").i32(c.sixteenths).u8(0).u8(0);
        bytes.f64(40); // line length
        bytes.u8(c.styleByte).u8(0);
        const Bytes stored = bytes.bytes();
        std::vector<unsigned char> data(stored.begin(), stored.end());
        Dyn_BuffIOStream stream(data, c.version, baseIOStream::in);
        TestCallout callout;
        callout.read(stream);
        EXPECT_EQ(stream.getPosition(), stream.size());
        EXPECT_EQ(callout.getCenter(), location(1, 1));
        EXPECT_EQ(callout.getStyle(), c.style);
        EXPECT_DOUBLE_EQ(callout.getFixedDiameter(), c.diameter) << "a negative size keeps the default";
        EXPECT_DOUBLE_EQ(callout.getLineLen(), 40);
    }
}

TEST(CalloutBaseStream, TruncatedOldRecordsThrowTheStreamError)
{
    const Bytes stored = ByteBuilder().f64(0).f64(0).f64(1).f64(0).f64(1).f64(5).bytes();
    std::vector<unsigned char> data(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(data, 1100, baseIOStream::in);
    TestCallout callout;
    EXPECT_THROW(callout.read(stream), baseIOStream::exception);
}

} // namespace callout_base_test
