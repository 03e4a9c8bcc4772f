// How a plan's dimension numbers are shown: the display record a plan fills from its current dimension
// defaults, the precisions and scale factors it derives, and the DWG dimension-style values made from it.

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"
#include "ZKModel/Dimension/AcadDimAdapter.h"
#include "ZKModel/Dimension/DimDisplayInfo.h"
#include "ZKModel/Dimension/DimensionDefaults.h"
#include "ZKModel/Plan/basePlan.h"
#include "ZKModel/tests/support/DimensionDefaultsTestSupport.h"

#include <gtest/gtest.h>

namespace dim_display_info_test {

numberFormatter fractionalFormat(std::int32_t denominator)
{
    numberFormatter format;
    format.setUseFractions(true);
    format.setForceFractions(true);
    format.setDenominator(denominator);
    return format;
}

numberFormatter decimalFormat(std::int32_t precision, const std::string& unit)
{
    numberFormatter format;
    format.setUseFractions(false);
    format.setUseSecondaryUnit(false);
    format.setPrecision(precision);
    format.setPrimaryUnit(unit);
    return format;
}

TEST(DimDisplayInfoTest, ADefaultRecordHasNoSecondaryUnits)
{
    const DimDisplayInfo info;
    const AcadDimAdapter adapter(info);
    EXPECT_FALSE(adapter.getDIMALT());
    EXPECT_EQ(adapter.getDIMALTU(), 2);
    EXPECT_EQ(adapter.getDIMALTD(), 0);
    EXPECT_EQ(adapter.getDIMALTF(), 1.0);
    EXPECT_TRUE(info.isSecondaryUnitFractional());
    EXPECT_EQ(adapter.getDIMAPOST(), "");
    EXPECT_EQ(adapter.getDIMGAP(), 0.5);
    EXPECT_EQ(adapter.getDIMASZ(), 5.0);
    EXPECT_FALSE(adapter.getDIMFXLON());
    EXPECT_EQ(adapter.getDIMTAD(), 0);
    EXPECT_EQ(adapter.getDIMTXT(), 6.0);
}

TEST(DimDisplayInfoTest, PrecisionCountsBinaryPlacesOfFractionsAndIsCappedAtEight)
{
    struct Case
    {
        numberFormatter format;
        int precision;
    };
    const Case cases[] = {
        {fractionalFormat(16), 4}, {fractionalFormat(12), 4},    {fractionalFormat(1), 0},
        {fractionalFormat(0), 0},  {fractionalFormat(128), 7},   {fractionalFormat(1000), 8},
        {decimalFormat(3, "mm"), 3}, {decimalFormat(12, "mm"), 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.format.getDenominator() << " " << c.format.getPrecision());
        DimDisplayInfo info;
        info.setPrimaryNumberFormat(c.format);
        info.setSecondaryNumberFormat(c.format);
        EXPECT_EQ(info.getPrimaryPrecision(), c.precision);
        EXPECT_EQ(AcadDimAdapter(info).getDIMDEC(), c.precision);
        EXPECT_EQ(info.getSecondaryPrecision(), c.precision);
    }
}

TEST(DimDisplayInfoTest, UnitStyleAndZeroSuppressionFollowTheFormat)
{
    struct Case
    {
        bool fractional;
        bool feetAndInches;
        bool leading;
        bool trailing;
        std::int16_t style;
        std::uint8_t zeros;
    };
    const Case cases[] = {
        {true, true, true, true, 4, 1},    {true, true, true, false, 4, 2},   {true, true, false, true, 4, 3},
        {true, true, false, false, 4, 0},  {true, false, true, true, 5, 0},   {false, true, false, true, 3, 4},
        {false, false, true, false, 2, 8}, {false, false, false, false, 2, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.style << " " << int(c.zeros));
        numberFormatter format = c.fractional ? fractionalFormat(16) : decimalFormat(2, "'");
        format.setPrimaryUnit("'");
        format.setUseSecondaryUnit(c.feetAndInches);
        format.setIncludeLeadingZeros(c.leading);
        format.setIncludeTrailingZeros(c.trailing);
        DimDisplayInfo info;
        info.setPrimaryNumberFormat(format);
        info.setSecondaryNumberFormat(format);
        const AcadDimAdapter adapter(info);
        EXPECT_EQ(adapter.getDIMLUNIT(), c.style);
        EXPECT_EQ(adapter.getDIMALTU(), c.style);
        EXPECT_EQ(adapter.getDIMZIN(), c.zeros);
        EXPECT_EQ(adapter.getDIMALTZ(), c.zeros);
    }
}

TEST(DimDisplayInfoTest, FeetAndInchesShowNoSingleUnitSuffix)
{
    numberFormatter feetAndInches = DimensionDefaults::imperialNumberFormat();
    ASSERT_TRUE(feetAndInches.getIncludeUnits());
    DimDisplayInfo info;
    info.setPrimaryNumberFormat(feetAndInches);
    EXPECT_EQ(info.getPrimaryDisplayedUnits(), "");
    EXPECT_EQ(AcadDimAdapter(info).getDIMPOST(), "");
    EXPECT_EQ(AcadDimAdapter(info).getDIMLUNIT(), 4);

    numberFormatter millimetres = decimalFormat(0, "mm");
    millimetres.setIncludeUnits(true);
    info.setSecondaryNumberFormat(millimetres);
    EXPECT_EQ(AcadDimAdapter(info).getDIMAPOST(), "mm");
    millimetres.setIncludeUnits(false);
    info.setSecondaryNumberFormat(millimetres); // setting again replaces the held format
    EXPECT_EQ(AcadDimAdapter(info).getDIMAPOST(), "");
    info.resetSecondaryNumberFormat();
    info.resetSecondaryNumberFormat(); // resetting an absent format does nothing
    EXPECT_FALSE(info.getHasSecondaryUnits());
}

class DimDisplayScaleTest : public number_text_test_support::NumberTextTest
{
};

TEST_F(DimDisplayScaleTest, ScaleFactorsConvertIntoTheDisplayedUnits)
{
    DimDisplayInfo info;
    info.setPrimaryNumberFormat(DimensionDefaults::imperialNumberFormat());
    EXPECT_DOUBLE_EQ(info.getPrimaryScaleFactor(), 1.0) << "feet and inches count as inches";
    info.setPrimaryNumberFormat(decimalFormat(2, "'"));
    EXPECT_DOUBLE_EQ(info.getPrimaryScaleFactor(), 1.0 / 12.0);
    info.setSecondaryNumberFormat(decimalFormat(0, "\""));
    EXPECT_DOUBLE_EQ(info.getSecondaryScaleFactor(), 12.0);
    info.setPrimaryNumberFormat(DimensionDefaults::imperialNumberFormat());
    info.setSecondaryNumberFormat(decimalFormat(0, "mm"));
    EXPECT_DOUBLE_EQ(info.getSecondaryScaleFactor(), 25.4);
}

TEST(DimDisplayInfoTest, MetricArrowSizesAreNotCountedInSteps)
{
    DimDisplayInfo info;
    info.setIsMetric(true);
    info.fractionUnit = 0.1;
    info.arrowSize = 125;
    EXPECT_EQ(AcadDimAdapter(info).getDIMASZ(), 125.0);
}

// ---- A plan fills the record from its document's current defaults

class PlanDimDisplayInfoTest : public ::testing::Test
{
protected:
    PlanDimDisplayInfoTest()
    {
        DimensionDefaultValues& d = document.defaults;
        d.firstNumberFormat = decimalFormat(2, "cm");
        d.secondNumberFormat = decimalFormat(1, "m");
        d.hasSecondFormat = true;
        d.textAbove = true;
        d.useTilde = true;
        d.usePlusMinus = false;
        d.extensionGap = 1.0;
        d.extensionOverhang = 2.0;
        d.fixedExtensionLength = 3.0;
        d.proximityDistance = 4.0;
        d.lineOffset = 5.0;
        d.stretchExtensions = false;
        d.fixProximity = true;
        d.numberHeight = 7.0;
        d.arrowSize = 96;
    }

    dimension_defaults_test_support::PlanInformationDocument document;
    model_test_support::TestPlan plan{document};
};

TEST_F(PlanDimDisplayInfoTest, TheRecordTakesTheCurrentDefaultsInThePlansUnitSystem)
{
    struct Case
    {
        bool metric;
        double nominalInch;
        double fractionUnit;
    };
    for (const Case& c : {Case{false, 1.0, 0.0625}, Case{true, 2.5, 0.1}}) {
        SCOPED_TRACE(c.metric);
        document.options.set(basePlan::kMetricOption, c.metric);
        const DimDisplayInfo info = plan.getDimDisplayInfo();
        EXPECT_EQ(info.isMetric(), c.metric);
        EXPECT_EQ(info.nominalInch, c.nominalInch);
        EXPECT_EQ(info.fractionUnit, c.fractionUnit);
        EXPECT_EQ(info.primaryFormat.getPrimaryUnit(), "cm");
        ASSERT_TRUE(info.getHasSecondaryUnits());
        EXPECT_EQ(info.secondaryFormat->getPrimaryUnit(), "m");
        EXPECT_TRUE(info.textAbove);
        EXPECT_TRUE(info.useTilde);
        EXPECT_FALSE(info.usePlusMinus);
        EXPECT_EQ(info.extensionGap, 1.0);
        EXPECT_EQ(info.extensionOverhang, 2.0);
        EXPECT_EQ(info.fixedExtensionLength, 3.0);
        EXPECT_EQ(info.proximityDistance, 4.0);
        EXPECT_EQ(info.lineOffset, 5.0);
        EXPECT_FALSE(info.stretchExtensions);
        EXPECT_TRUE(info.fixProximity);
        EXPECT_EQ(info.numberHeight, 7.0);
        EXPECT_EQ(info.arrowSize, 96);
    }
}

TEST_F(PlanDimDisplayInfoTest, NoSecondFormatLeavesTheSecondaryFormatAbsent)
{
    document.defaults.hasSecondFormat = false;
    EXPECT_FALSE(plan.getDimDisplayInfo().getHasSecondaryUnits());
}

TEST_F(PlanDimDisplayInfoTest, WithoutPlanInformationOrDefaultsTheNullPointerErrorIsRaised)
{
    document.withDefaults = false;
    EXPECT_THROW(plan.getDimDisplayInfo(), ArtException);
    document.withInformation = false;
    EXPECT_THROW(plan.getDimDisplayInfo(), ArtException);
}

} // namespace dim_display_info_test
