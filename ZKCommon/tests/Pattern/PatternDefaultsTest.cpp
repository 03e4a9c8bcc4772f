#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/PreferencesTestSupport.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Pattern/MaterialPatternSizes.h"
#include "ZKCommon/Pattern/pattern.h"

namespace {

constexpr double builtInPi = std::numbers::pi;

double degreesOf(double radians) { return radians * 180.0 / builtInPi; }

std::vector<double> familyAngles(const pattern& hatch)
{
    std::vector<double> degrees;
    for (double angle : hatch.getPatternData().angles)
        degrees.push_back(std::round(degreesOf(angle) * 1e9) / 1e9);
    return degrees;
}

} // namespace

TEST(BuiltInPatternTest, HatchKindsTurnTheirLinesAndStayBelowHalfATurn)
{
    struct Case { short kind; int angle; std::vector<double> degrees; };
    const Case cases[] = {
        {2, 0, {0}}, {3, 120, {30}}, {3, 30, {120}}, {4, 60, {15}}, {5, 0, {45}}, {7, 150, {15, 105}},
        {6, 30, {30, 120}}, {13, 0, {0, 60, 120}}, {19, 0, {60, 0, 120, 0, 60, 120}},
    };
    for (const Case& c : cases) {
        pattern hatch;
        hatch.setupDefaultPattern(c.kind, 1.0, 2.0, c.angle);
        EXPECT_EQ(familyAngles(hatch), c.degrees) << "kind " << c.kind << " angle " << c.angle;
    }
}

TEST(BuiltInPatternTest, NegativeAngleIsTurnedBackAndTheOriginMovesByTheGap)
{
    pattern hatch;
    hatch.setupDefaultPattern(2, 3.0, 0.0, -30);
    const patternData& data = hatch.getPatternData();
    ASSERT_EQ(data.count, 1);
    EXPECT_NEAR(degreesOf(data.angles[0]), 150.0, 1e-9);
    EXPECT_NEAR(data.originsX[0], 3.0 * std::cos(data.angles[0]), 1e-12);
    EXPECT_NEAR(data.originsY[0], 3.0 * std::sin(data.angles[0]), 1e-12);
    EXPECT_DOUBLE_EQ(data.spacings[0], 3.0);
    EXPECT_DOUBLE_EQ(data.periods[0], 6.0);
    EXPECT_EQ(data.lineKinds[0], patternData::continuous);
}

TEST(BuiltInPatternTest, BrickHasCoursesAndStaggeredHeadJoints)
{
    pattern hatch;
    hatch.setupDefaultPattern(15, 4.0, 2.5, 0);
    const patternData& data = hatch.getPatternData();
    ASSERT_EQ(data.count, 2);
    EXPECT_EQ(data.lineKinds[0], patternData::continuous);
    EXPECT_DOUBLE_EQ(data.spacings[0], 2.5);
    EXPECT_DOUBLE_EQ(data.dashes[0], 8.0);
    EXPECT_EQ(data.lineKinds[1], patternData::dashed);
    EXPECT_NEAR(degreesOf(data.angles[1]), 90.0, 1e-9);
    EXPECT_DOUBLE_EQ(data.dashes[1], 2.5);
    EXPECT_DOUBLE_EQ(data.gaps[1], 2.5);
    EXPECT_DOUBLE_EQ(data.spacings[1], 4.0);
    EXPECT_DOUBLE_EQ(data.shifts[1], 2.5);
    EXPECT_DOUBLE_EQ(data.periods[1], 5.0);
}

TEST(BuiltInPatternTest, ConcreteIgnoresTheAngleAndCarriesDots)
{
    pattern flat;
    pattern turned;
    flat.setupDefaultPattern(8, 1.0, 1.0, 0);
    turned.setupDefaultPattern(8, 1.0, 1.0, 45);
    EXPECT_EQ(flat.getPatternData(), turned.getPatternData());
    const patternData& data = flat.getPatternData();
    ASSERT_EQ(data.count, 13);
    EXPECT_DOUBLE_EQ(data.angles[0], 0.8726646259971648);
    EXPECT_EQ(data.lineKinds[9], patternData::dotted);
    EXPECT_EQ(data.dotLists[9].count, 3);
    EXPECT_DOUBLE_EQ(data.dotLists[9].fractions[1], 0.49319213313161875);
    EXPECT_EQ(data.dotLists[8].count, 0);
    // -32.5 degrees lies at 147.5 after normalisation.
    EXPECT_NEAR(degreesOf(data.angles[11]), 147.5, 1e-9);
}

TEST(BuiltInPatternTest, UnknownKindReportsAndKeepsTheFamilies)
{
    preferences_test_support::ReportScene reports;
    pattern hatch;
    hatch.setupDefaultPattern(6, 1.0, 2.0, 0);
    const patternData before = hatch.getPatternData();
    hatch.setupDefaultPattern(1, 5.0, 5.0, 10);
    EXPECT_EQ(hatch.getPatternData(), before);
    EXPECT_EQ(reports.internalErrors(314009123), 1);
    EXPECT_TRUE(hatch.getAxisSnap());
    hatch.setupDefaultPattern(20, 5.0, 5.0, 10);
    EXPECT_FALSE(hatch.getAxisSnap());
    EXPECT_EQ(hatch.getPatternData(), before);
    EXPECT_EQ(reports.internalErrors(314009123), 2);
}

TEST(BuiltInPatternTest, AxisSnapIsClearedByTheIrregularKindsOnly)
{
    struct Case { short kind; bool snap; };
    for (const Case& c : {Case{6, true}, Case{7, true}, Case{8, false}, Case{16, false}, Case{18, false}}) {
        pattern hatch;
        hatch.setupDefaultPattern(c.kind, 1.0, 1.0, 0);
        EXPECT_EQ(hatch.getAxisSnap(), c.snap) << c.kind;
    }
    pattern shingles;
    shingles.setupDefaultPattern(16, 1.0, 1.0, 0);
    EXPECT_EQ(shingles.getPatternData().count, 48);
}

TEST(BuiltInPatternTest, MaterialsChooseTheirGenerator)
{
    const double sixteenth = sm_frac;
    struct Case { std::int16_t type; std::uint8_t grouping; short angle; std::int16_t result; int families; };
    const Case cases[] = {
        {MaterialPatternSizes::brick, 1, 0, 1, 2},        {MaterialPatternSizes::strip, 0, 0, 0, 0},
        {MaterialPatternSizes::strip, 2, 0, 1, 1},        {MaterialPatternSizes::tile, 1, 0, 1, 2},
        {MaterialPatternSizes::shakes, 1, 0, 1, 48},      {MaterialPatternSizes::octagon, 1, 0, 1, 6},
        {MaterialPatternSizes::hexagon, 1, 0, 1, 6},      {MaterialPatternSizes::parquet, 1, 0, 1, 14},
        {MaterialPatternSizes::textured, 1, 0, 1, 4},     {MaterialPatternSizes::earth, 1, 0, 1, 6},
        {MaterialPatternSizes::stars, 1, 0, 1, 3},        {MaterialPatternSizes::concrete, 1, 0, 0, 0},
        {MaterialPatternSizes::framing, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        pattern hatch;
        const MaterialPatternSizes material{c.type, 16, 32, 8, c.grouping};
        EXPECT_EQ(hatch.setupDefaultPattern(material, 1.0, c.angle), c.result) << c.type;
        EXPECT_EQ(hatch.getPatternData().count, c.families) << c.type;
    }
    pattern strip;
    strip.setupDefaultPattern(MaterialPatternSizes{MaterialPatternSizes::strip, 16, 32, 8, 2}, 1.0, 0);
    EXPECT_DOUBLE_EQ(strip.getPatternData().spacings[0], 24 * sixteenth / 2);
}

TEST(BuiltInPatternTest, HerringboneMaterialLiesWithinAQuarterTurn)
{
    struct Case { short angle; double degrees; };
    for (const Case& c : {Case{135, 45}, Case{90, 0}, Case{45, 45}, Case{200, 20}, Case{-30, 60}}) {
        pattern hatch;
        ASSERT_EQ(hatch.setupDefaultPattern(MaterialPatternSizes{MaterialPatternSizes::herringbone, 16, 32, 8, 1}, 1.0,
                                            c.angle),
                  1);
        EXPECT_NEAR(degreesOf(hatch.getPatternData().angles[0]), c.degrees, 1e-9) << c.angle;
    }
}

TEST(BuiltInPatternTest, TinyMaterialSizesGiveNoPattern)
{
    pattern hatch;
    hatch.setupDefaultPattern(2, 1.0, 1.0, 0);
    const patternData before = hatch.getPatternData();
    EXPECT_EQ(hatch.setupDefaultPattern(MaterialPatternSizes{MaterialPatternSizes::brick, 0, 0, 0, 1}, 1.0, 0), 0);
    EXPECT_EQ(hatch.setupDefaultPattern(MaterialPatternSizes{MaterialPatternSizes::tile, 0, 0, 0, 1}, 1.0, 0), 0);
    EXPECT_EQ(hatch.getPatternData(), before);
    // A tile with only one size still gets its grid.
    EXPECT_EQ(hatch.setupDefaultPattern(MaterialPatternSizes{MaterialPatternSizes::tile, 0, 16, 0, 1}, 1.0, 0), 1);
}
