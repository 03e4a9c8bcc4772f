#include "ZKCommon/Pattern/pattern.h"

#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/PatternRecordBytes.h"
#include "ZKCommon/tests/support/PlotLineTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKCommon/FileUtils/PathUtils.h"
#include "ZKCommon/IO/pictIO.h"
#include "tests/support/ByteBuilder.h"

using plot_line_test::asBytes;
using pattern_record_bytes::identityTransform3;
using pattern_record_bytes::oldPatternBody;
using pattern_record_bytes::record;
using testsupport::ByteBuilder;

namespace {

constexpr double pi = std::numbers::pi;

// One dashed family: angle pi/4, period 3, dash 2, gap 1, spacing 0.5, origin (1, 2), shift 0.25.
pattern onePattern()
{
    pattern result;
    patternData& data = result.getPatternData();
    data.resize(1);
    data.angles[0] = pi / 4;
    data.periods[0] = 3;
    data.dashes[0] = 2;
    data.gaps[0] = 1;
    data.spacings[0] = 0.5;
    data.lineKinds[0] = patternData::dashed;
    data.originsX[0] = 1;
    data.originsY[0] = 2;
    data.shifts[0] = 0.25;
    data.dotLists[0].count = 1;
    data.dotLists[0].fractions[0] = 0.5;
    result.setAxes(1, 2);
    result.setBox(-1, -2, 3, 4);
    return result;
}

ByteBuilder& dotList(ByteBuilder& bytes)
{
    bytes.i16(1).f64(0.5);
    for (int i = 1; i < 10; ++i)
        bytes.f64(0);
    return bytes;
}

} // namespace

TEST(PatternTest, StreamFormIsFlagsBoxTransformsThenCountedArrays)
{
    pattern source = onePattern();
    ByteBuilder expected;
    expected.u8(1).i16(0).i16(-1).u8(0).i16(1).u8(0).i16(1).i16(2).f64(-1).f64(-2).f64(3).f64(4);
    identityTransform3(expected);
    identityTransform3(expected);
    expected.i16(0).i16(0);
    expected.i32(1).f64(pi / 4).i32(1).f64(3).i32(1).f64(2).i32(1).f64(1).i32(1).f64(0.5);
    expected.i32(1).i16(1);
    expected.i32(1).f64(1).i32(1).f64(2).i32(1).f64(0.25);
    expected.i32(1);
    dotList(expected);
    EXPECT_EQ(stream_test_support::objectBytes(source), asBytes(expected.bytes()));

    pattern back;
    stream_test_support::readObjectBytes(back, stream_test_support::objectBytes(source));
    EXPECT_EQ(back.getPatternData(), source.getPatternData());
    EXPECT_EQ(back.getBox(), source.getBox());
    EXPECT_EQ(back.getAxisU(), 1);
    EXPECT_TRUE(back.getVertices().empty());
}

TEST(PatternTest, OlderVersionsReadWideFlagsFloatBoxesAndUncountedArrays)
{
    const auto older = [](int version) {
        ByteBuilder bytes;
        bytes.i16(1).i16(0);
        if (version < 1232)
            bytes.i32(77);
        bytes.i16(-1).i16(1).i16(1).u8(0).i16(1).i16(2).f32(-1).f32(-2).f32(3).f32(4);
        if (version < 1278)
            bytes.i32(0);
        identityTransform3(bytes, version);
        identityTransform3(bytes, version);
        bytes.i16(0).i16(0);
        for (float value : {0.5f, 3.0f, 2.0f, 1.0f, 0.5f})
            bytes.f32(value);
        bytes.i16(1);
        for (float value : {1.0f, 2.0f, 0.25f})
            bytes.f32(value);
        bytes.i16(0);
        for (int i = 0; i < 10; ++i)
            bytes.f32(0);
        return bytes.bytes();
    };
    for (int version : {1300, 1200}) {
        pattern read;
        stream_test_support::readObjectBytes(read, asBytes(older(version)), version);
        const patternData& data = read.getPatternData();
        ASSERT_EQ(data.count, 1) << version;
        EXPECT_TRUE(read.getFlipY()) << version;
        EXPECT_EQ(data.periods[0], 3);
        EXPECT_EQ(data.shifts[0], 0.25);
        EXPECT_EQ(read.getBox()[3], 4);
    }
}

TEST(PatternTest, FamilyCountsOutsideTheLimitOrDisagreeingArraysAreBadRecords)
{
    pattern source = onePattern();
    auto bytes = stream_test_support::objectBytes(source);
    // The element count of the angles follows the 2 + 2 + 2 + 1 + 2 + 1 + 4 + 32 + 2 * 152 + 4 header bytes.
    const std::size_t anglesCount = 1 + 2 + 2 + 1 + 2 + 1 + 4 + 32 + 2 * 152 + 4;
    bytes[anglesCount] = 2;
    pattern read;
    EXPECT_THROW(stream_test_support::readObjectBytes(read, bytes), baseIOStream::exception);

    auto negative = stream_test_support::objectBytes(source);
    negative[6] = 0xFF;
    negative[7] = 0xFF; // count -1
    EXPECT_THROW(stream_test_support::readObjectBytes(read, negative), baseIOStream::exception);
}

TEST(PatternTest, SetupForDrawKeepsTheFamiliesOnly)
{
    pattern drawn = onePattern();
    drawn.initPattern(3, {Location3(0, 0, 0), Location3(0, 1, 0), Location3(0, 1, 1)}, {});
    drawn.setFlipY(true);
    drawn.setupForDraw();
    EXPECT_EQ(drawn.getPatternData().count, 1);
    EXPECT_EQ(drawn.getVertexCount(), 0);
    EXPECT_TRUE(drawn.getVertices().empty());
    EXPECT_FALSE(drawn.getFlipY());
    EXPECT_EQ(drawn.getBox()[2], 0);
}

TEST(PatternTest, SetFactorScalesTurnsAndNormalisesFamilies)
{
    struct Family
    {
        double angle, dash, gap, spacing, shift;
    };
    struct Case
    {
        const char* name;
        Family family;
        double scale, degrees;
        Family expected;
        double originX, originY;
    };
    const double twenty = 20 * pi / 180;
    const Case cases[] = {
        {"widened to 2 units", {0, 1, 1, 0.5, 0}, 1, 0, {0, 4, 4, 2, 0}, 0, 0},
        {"200 degrees", {200 * pi / 180, 1, 1, 4, 0}, 1, 0, {twenty, 1, 1, 4, 0}, std::cos(twenty), std::sin(twenty)},
        {"135 degrees", {135 * pi / 180, 0.5, 0.5, 4, 0.25}, 1, 0, {135 * pi / 180, 0.5, 0.5, 4, 0.75}, 0, 0},
        {"turned", {0, 1, 1, 4, 0}, 1, 90, {pi / 2, 1, 1, 4, 0}, 0, 0},
    };
    for (const Case& c : cases) {
        pattern subject;
        patternData& data = subject.getPatternData();
        data.resize(1);
        data.angles[0] = c.family.angle;
        data.dashes[0] = c.family.dash;
        data.gaps[0] = c.family.gap;
        data.periods[0] = c.family.dash + c.family.gap;
        data.spacings[0] = c.family.spacing;
        data.shifts[0] = c.family.shift;
        subject.setFactor(c.scale, c.degrees);
        EXPECT_NEAR(data.angles[0], c.expected.angle, 1e-12) << c.name;
        EXPECT_NEAR(data.dashes[0], c.expected.dash, 1e-12) << c.name;
        EXPECT_NEAR(data.spacings[0], c.expected.spacing, 1e-12) << c.name;
        EXPECT_NEAR(data.shifts[0], c.expected.shift, 1e-12) << c.name;
        EXPECT_NEAR(data.originsX[0], c.originX, 1e-12) << c.name;
        EXPECT_NEAR(data.originsY[0], c.originY, 1e-12) << c.name;
    }
}

TEST(PatternNameTest, StreamFormsAndTheDefaultFileOfOldStreams)
{
    const patternName name("Brick", "/pats/my.pat");
    EXPECT_EQ(stream_test_support::objectBytes(const_cast<patternName&>(name)),
              asBytes(ByteBuilder().str("Brick").str("/pats/my.pat").bytes()));

    patternName old;
    stream_test_support::readObjectBytes(old, asBytes(ByteBuilder().str("ANSI31").bytes()), 320);
    EXPECT_EQ(old.getPatternDescription(), "ANSI31");
    EXPECT_EQ(std::string(old.getFileName()), std::string(PathUtils::getObject().getPatternPath()) + "TRELMDOX.PAT");

    patternName oldest;
    stream_test_support::readObjectBytes(oldest, asBytes(ByteBuilder().raw({'A', 'B', 0, 'f', '.', 'p', 'a', 't', 0}).bytes()), 250);
    EXPECT_EQ(oldest.getPatternDescription(), "AB");
    EXPECT_EQ(std::string(oldest.getFileName()), "f.pat");
}

TEST(PatternNameTest, NullOnlyWhenDescriptionAndFileAreEmpty)
{
    EXPECT_TRUE(patternName().isNULL());
    EXPECT_FALSE(patternName("", "x.pat").isNULL());
    EXPECT_FALSE(patternName("x", "").isNULL());
    patternName cleared("x", "y.pat");
    cleared.clear();
    EXPECT_TRUE(cleared.isNULL());
    EXPECT_EQ(patternName("a", "b.pat"), patternName("a", "b.pat"));
    EXPECT_NE(patternName("a", "b.pat"), patternName("a", "c.pat"));
}

class PatternRecordTest : public ::testing::Test
{
protected:
    void openWith(const std::vector<std::uint8_t>& bytes, int version)
    {
        const auto path = stream_test_support::scratchPath("pattern-records.dat");
        stream_test_support::writeFileBytes(path, bytes);
        ASSERT_GE(io.open(fileString(path.string()), 0, 0), 0);
        io.setVersion(version);
    }
    stream_test_support::ReportRecorder reports;
    pictIO io;
};

TEST_F(PatternRecordTest, OldFilesCarryTheFamiliesInRecordsOfTheirOwn)
{
    // Two families: eight float arrays, then two 88-byte dot lists, then the line kinds.
    ByteBuilder families;
    for (float value : {0.0f, 1.5f}) families.f32(value);             // angles
    for (float value : {2.0f, 3.0f}) families.f32(value);             // periods
    for (float value : {1.0f, 2.0f}) families.f32(value);             // dashes
    for (float value : {1.0f, 1.0f}) families.f32(value);             // gaps
    for (float value : {0.5f, 0.25f}) families.f32(value);            // spacings
    for (float value : {7.0f, 8.0f}) families.f32(value);             // originsX
    for (float value : {9.0f, 10.0f}) families.f32(value);            // originsY
    for (float value : {0.0f, 0.5f}) families.f32(value);             // shifts
    for (int list = 0; list < 2; ++list) {
        families.i16(static_cast<std::int16_t>(list + 1)).raw(std::vector<std::uint8_t>(6, 0xEE));
        for (int i = 0; i < 10; ++i)
            families.f64(i == 0 ? 0.25 * (list + 1) : 0.0);
    }
    families.i16(1).i16(2);
    const std::vector<std::uint8_t> all = families.bytes();
    const std::vector<std::uint8_t> firstPart(all.begin(), all.begin() + 100);
    const std::vector<std::uint8_t> secondPart(all.begin() + 100, all.end());

    ByteBuilder file;
    file.raw(record(223, ByteBuilder().raw({'H', 'A', 'T', 'C', 'H', 0, 'a', '.', 'p', 'a', 't', 0}).bytes()));
    file.raw(record(221, oldPatternBody(2)));
    file.raw(record(222, firstPart)).raw(record(222, secondPart)).raw(record(100, {1, 2}));
    openWith(file.bytes(), 250);

    patternName name;
    const std::unique_ptr<pattern> read = pattern::readPattern(io, name);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(name.getPatternDescription(), "HATCH");
    const patternData& data = read->getPatternData();
    ASSERT_EQ(data.count, 2);
    EXPECT_EQ(data.angles[1], 1.5);
    EXPECT_EQ(data.spacings[1], 0.25);
    EXPECT_EQ(data.originsY[0], 9);
    EXPECT_EQ(data.shifts[1], 0.5);
    EXPECT_EQ(data.dotLists[1].count, 2);
    EXPECT_EQ(data.dotLists[1].fractions[0], 0.5);
    EXPECT_EQ(data.lineKinds[1], 2);
    EXPECT_EQ(read->getVertexCount(), 4);

    short length = 0;
    const objectHeader* next = io.readnext(length, false);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->type, 100);
}

TEST_F(PatternRecordTest, FamilyRecordsBeyondTheBufferAreCutOff)
{
    ByteBuilder file;
    file.raw(record(221, oldPatternBody(1)));
    file.raw(record(222, std::vector<std::uint8_t>(100, 0))).raw(record(222, std::vector<std::uint8_t>(100, 0)));
    openWith(file.bytes(), 250);
    patternName name("x", "y");
    const std::unique_ptr<pattern> read = pattern::readPattern(io, name);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(name.isNULL());
    EXPECT_EQ(read->getPatternData().count, 1);
}

TEST_F(PatternRecordTest, AnotherRecordWhereAPatternIsRequiredIsReported)
{
    openWith(record(100, {1, 2}), 1500);
    patternName name("x", "y");
    EXPECT_EQ(pattern::readPattern(io, name), nullptr);
    EXPECT_TRUE(name.isNULL());
    short length = 0;
    const objectHeader* again = io.readnext(length, false);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->type, 100);
}
