#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/IDManager/RelativeReference.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Dimension/Dimension.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

using testsupport::ByteBuilder;

namespace dimension_mixin_test {

// A holder whose defaults are arrow type 3, size 80 and a fill of (10, 20, 30).
class DefaultsHolder : public Dimension
{
public:
    using Dimension::Dimension;

    std::uint8_t getArrowTypeDefault(basePlan*) const override { return 3; }
    const ColorInfo& getArrowFillColorDefault(basePlan*) const override { return defaultFill; }
    std::int16_t getArrowSizeDefault(basePlan*) const override { return 80; }

    bool hasArrowDefaults() const override { return true; }

    ColorInfo defaultFill{RGBColor(10, 20, 30), false};
};

std::vector<std::uint8_t> currentFormatterBytes(const numberFormatter& format)
{
    std::vector<unsigned char> data;
    Dyn_BuffIOStream out(data, currentStreamVersion, baseIOStream::out);
    format.write(out);
    return {data.begin(), data.end()};
}

// A default formatter as a file of `version` holds it: the hyphenation flag from 1535, the
// greatest-common-divisor flag from 1479.
void appendFormatter(ByteBuilder& bytes, int version)
{
    const numberFormatter format;
    if (version >= 1535) {
        bytes.raw(currentFormatterBytes(format));
        return;
    }
    bytes.i32(format.getPrecision()).i32(format.getDenominator()).str("").str("");
    for (int flag = 0; flag < 8; ++flag)
        bytes.u8(0);
    bytes.str("").u8(0).u8(0);
    if (version >= 1479)
        bytes.u8(0);
}

class DimensionMixinTest : public ::testing::Test
{
protected:
    model_test_support::TestDocument document;
    model_test_support::TestPlan plan{document};
};


TEST_F(DimensionMixinTest, MarkerValuesStandForTheHoldersDefaultsOnlyWithAPlan)
{
    DefaultsHolder dim;
    dim.setArrowSize(&plan, 80);
    EXPECT_TRUE(dim.isArrowSizeDefault());
    EXPECT_EQ(dim.getArrowSize(&plan), 80);
    EXPECT_EQ(dim.getArrowSize(nullptr), Dimension::kDefaultArrowSize);

    dim.setArrowType(nullptr, 3);
    EXPECT_EQ(dim.getArrowType(nullptr), 3) << "without a plan the default type is stored as itself";
    dim.setArrowType(&plan, 3);
    EXPECT_EQ(dim.getArrowType(nullptr), Dimension::kDefaultArrowType);
    EXPECT_EQ(dim.getArrowType(&plan), 3);

    dim.setArrowFillColor(&plan, ColorInfo(RGBColor(10, 20, 30), false));
    EXPECT_TRUE(dim.getArrowFillColor(nullptr).isDefaultColor());
    dim.setArrowFillColor(&plan, ColorInfo(RGBColor(1, 2, 3), true));
    EXPECT_FALSE(dim.getArrowFillColor(nullptr).isDefaultColor());
    EXPECT_EQ(dim.getArrowFillColor(&plan).getColorRGB(), RGBColor(1, 2, 3));
}

TEST_F(DimensionMixinTest, ConstructorsAndNumberHeight)
{
    const DefaultsHolder plain;
    EXPECT_EQ(plain.getRawDimLayerIndex(), LayerID(-1));
    EXPECT_TRUE(plain.getArrowFillColor(nullptr).isDefaultColor());
    EXPECT_TRUE(plain.getFirstFormatFromDefaults());
    EXPECT_DOUBLE_EQ(plain.getNumberHeight(), 6.0 * sm_exact);

    const DefaultsHolder own(7, 40, false);
    EXPECT_EQ(own.getArrowType(&plan), 7);
    EXPECT_EQ(own.getArrowSize(&plan), 40);
    EXPECT_FALSE(own.getArrowFillColor(nullptr).isDefaultColor());
    EXPECT_EQ(own.getArrowFillColor(nullptr).getColorRGB(), RGBColor(0, 0, 0));
    EXPECT_FALSE(own.getFirstFormatFromDefaults());
    EXPECT_FALSE(own.getSecondFormatFromDefaults());
    EXPECT_FALSE(own.getTextSwitchesFromDefaults());
}

TEST_F(DimensionMixinTest, EqualityIncludesWhetherANumberHeightIsPresent)
{
    DefaultsHolder first;
    DefaultsHolder second;
    EXPECT_TRUE(first == second);
    second.setOwnNumberHeight(6.0 * sm_exact);
    EXPECT_FALSE(first == second) << "a present height equal to the fallback still differs from none";
    first = second;
    EXPECT_TRUE(first == second);
    first = DefaultsHolder();
    EXPECT_FALSE(first.getOwnNumberHeight().has_value()) << "assigning from a dimension without a height";
    second.setOwnNumberHeight(std::nullopt);
    second.setUseTilde(true);
    EXPECT_FALSE(first == second);
}

TEST_F(DimensionMixinTest, WritesTheWholeRecord)
{
    DefaultsHolder dim(9, 120, true);
    dim.setRawDimLayerIndex(LayerID(12));
    numberFormatter first;
    first.setPrecision(2);
    dim.setFirstNumberFormat(first);
    dim.setHasSecondFormat(true);
    dim.setTextLocation(Dimension::kTextAbove);
    dim.setUseTilde(true);
    dim.setSecondFormatFromDefaults(false);
    dim.setOwnNumberHeight(4.5);

    std::vector<unsigned char> data;
    Dyn_BuffIOStream out(data, currentStreamVersion, baseIOStream::out);
    dim.write(out);

    ByteBuilder expected;
    expected.i32(12).u8(9).i16(120).u8(0).u8(0).u8(0).u8(0);
    expected.raw(currentFormatterBytes(first)).raw(currentFormatterBytes(numberFormatter()));
    expected.u8(1).i32(1).u8(0).u8(1).u8(1).u8(0).u8(1).u8(1).f64(4.5);
    EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.end()), expected.bytes());

    Dyn_BuffIOStream in(data, currentStreamVersion, baseIOStream::in);
    DefaultsHolder back;
    back.read(in);
    EXPECT_EQ(in.getPosition(), data.size());
    EXPECT_TRUE(back == dim);
}

TEST_F(DimensionMixinTest, ReadsEachVersionsItems)
{
    struct Case
    {
        int version;
        bool layer;
        bool numberSettings;
        bool droppedBytes;
        bool textSwitches;
        bool heightPresence;
    };
    const Case cases[] = {
        {1431, false, false, false, false, false}, {1458, true, false, false, false, false},
        {1473, true, true, false, false, false},   {1480, true, true, true, true, false},
        {1492, true, true, false, true, false},    {1681, true, true, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ByteBuilder bytes;
        if (c.layer)
            bytes.i32(5);
        bytes.u8(2).i16(64).u8(0).u8(7).u8(8).u8(9);
        if (c.numberSettings) {
            appendFormatter(bytes, c.version);
            appendFormatter(bytes, c.version);
            bytes.u8(1).i32(1).u8(1).u8(1).u8(0).u8(0);
        }
        if (c.droppedBytes)
            bytes.i32(-77).u8(0xEE).u8(0xEE);
        if (c.textSwitches)
            bytes.u8(0);
        if (c.heightPresence)
            bytes.u8(1).f64(2.5);
        std::vector<unsigned char> data(bytes.bytes().begin(), bytes.bytes().end());
        Dyn_BuffIOStream in(data, c.version, baseIOStream::in);
        DefaultsHolder dim;
        dim.read(in);
        EXPECT_EQ(in.getPosition(), data.size());
        EXPECT_EQ(dim.getRawDimLayerIndex(), LayerID(c.layer ? 5 : -1));
        EXPECT_EQ(dim.getArrowType(nullptr), 2);
        EXPECT_EQ(dim.getArrowSize(nullptr), 64);
        EXPECT_EQ(dim.getArrowFillColor(nullptr).getColorRGB(), RGBColor(7, 8, 9));
        EXPECT_EQ(dim.getHasSecondFormat(nullptr), c.numberSettings);
        EXPECT_EQ(dim.getUseTilde(nullptr), c.numberSettings);
        EXPECT_EQ(dim.getFirstFormatFromDefaults(), !c.numberSettings);
        EXPECT_EQ(dim.getTextSwitchesFromDefaults(), !c.textSwitches);
        EXPECT_EQ(dim.getOwnNumberHeight(), c.heightPresence ? std::optional<double>(2.5) : std::nullopt);
    }
}

TEST_F(DimensionMixinTest, OldOrEmptyRecordsKeepWhatIsThere)
{
    DefaultsHolder dim(4, 50, false);
    dim.setOwnNumberHeight(3.0);
    std::vector<unsigned char> nothing;
    Dyn_BuffIOStream old(nothing, 1430, baseIOStream::in);
    dim.read(old);
    EXPECT_EQ(dim.getArrowSize(nullptr), 50) << "a file of 1430 or older holds no dimension record";

    DefaultsHolder written(4, 50, false);
    std::vector<unsigned char> data;
    Dyn_BuffIOStream out(data, currentStreamVersion, baseIOStream::out);
    written.write(out);
    Dyn_BuffIOStream in(data, currentStreamVersion, baseIOStream::in);
    dim.read(in);
    EXPECT_EQ(dim.getOwnNumberHeight(), std::optional<double>(3.0)) << "a zero presence byte keeps the height";
}

} // namespace dimension_mixin_test
