#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Numeric/LegacyAngleText.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace legacy_angle_text_test {

using AngleTextTest = number_text_test_support::NumberTextTest;
using MoneyTextTest = number_text_test_support::NumberTextTest;
using namespace LegacyFormatting;

// Keeps the process-wide angle entry style for the length of a test.
class AngleEntryStyle
{
public:
    explicit AngleEntryStyle(AngleNumberStyle style) : mSaved(AngleEntryType) { AngleEntryType = style; }
    ~AngleEntryStyle() { AngleEntryType = mSaved; }

private:
    AngleNumberStyle mSaved;
};

const std::string deg = "\xC2\xB0";

TEST_F(AngleTextTest, CscAngleWritesEveryStyle)
{
    struct Case
    {
        double degrees;
        AngleNumberStyle style;
        std::int32_t offset;
        std::string text;
    };
    const Case cases[] = {
        {45.5, DegreesMinutesSeconds, 0, "45" + deg + " 30'"},
        {45.504, DegreesMinutesSeconds, 0, "45" + deg + " 30' 14\""},
        {45.0, DegreesMinutesSeconds, 0, "45" + deg},
        {45.0 + 4.0 / 3600, DegreesMinutesSeconds, 0, "45" + deg + " 0' 4\""},
        {29.99999, DegreesMinutesSeconds, 0, "30" + deg},          // 60 seconds carry into minutes and degrees
        {-12.25, DegreesMinutesSeconds, 0, "-12" + deg + " 15'"},
        {-1e-13, DegreesMinutesSeconds, 0, "0" + deg},              // rounding noise has no sign
        {-1e-7, DegreesMinutesSeconds, 0, "-0" + deg},
        {45.50833, DegreesMinutes, 0, "45" + deg + " 31'"},
        {45.004, DegreesMinutes, 0, "45" + deg},                    // 14 seconds round away
        {59.995, DegreesMinutes, 0, "60" + deg},                    // 59' 42" rounds up into the degrees
        {45.5, DecimalDegrees, 0, "45.5" + deg},
        {-45.0, DecimalDegrees, 0, "-45.0" + deg},
        {1.0 / 3, DecimalDegrees, 3600, "0.333333" + deg},          // no offset outside bearings and azimuths
        {30.0, Bearing, 0, "N30" + deg + "W"},
        {-30.0, Bearing, 0, "N30" + deg + "E"},
        {120.0, Bearing, 0, "S60" + deg + "W"},
        {-120.0, Bearing, 0, "S60" + deg + "E"},
        {390.0, Bearing, 0, "N30" + deg + "W"},
        {30.0, Bearing, 3600 * 10, "N20" + deg + "W"},
        {45.5, Bearing, 0, "N45" + deg + " 30'W"},
        {30.0, Azimuth, 0, "330" + deg},
        {-30.0, Azimuth, 3600 * 10, "40" + deg},
        {45.5, static_cast<AngleNumberStyle>(9), 0, "45.5" + deg},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cscAngle(c.degrees, c.style, c.offset), c.text) << c.degrees << " style " << int(c.style);
}

TEST_F(AngleTextTest, CscAngleWritesRoofPitches)
{
    EXPECT_EQ(cscAngle(26.56505, RoofPitch, 0), "6 in 12");
    EXPECT_EQ(cscAngle(30.0, RoofPitch, 0), "6 15/16 in 12");
    EXPECT_EQ(cscAngle(90.3, RoofPitch, 0), "(vert)");
    EXPECT_EQ(cscAngle(-269.6, RoofPitch, 0), "(vert)");
    EXPECT_EQ(cscAngle(89.4, RoofPitch, 3600), "1145 7/8 in 12"); // steep but not vertical; offset unused
    useMetric();
    EXPECT_EQ(cscAngle(26.56505, RoofPitch, 0), "500.00 in 1000");
}

TEST_F(AngleTextTest, CscAngleIntoABufferIsBounded)
{
    char buffer[6] = "xxxxx";
    cscAngle(buffer, 45.5, DegreesMinutesSeconds, 0); // "45° 30'" is 8 bytes
    EXPECT_EQ(std::string(buffer), "45" + deg + " ");
    char wide[32];
    cscAngle(wide, 30.0, Bearing, 0);
    EXPECT_EQ(std::string(wide), "N30" + deg + "W");
    cscAngle(wide, 0, 1.0, DecimalDegrees, 0); // a zero size writes nothing
    EXPECT_EQ(std::string(wide), "N30" + deg + "W");
}

TEST_F(AngleTextTest, IcnAngleReadsTypedAngles)
{
    struct Case
    {
        std::string text;
        std::int32_t offset;
        double degrees;
        std::int16_t error;
    };
    const Case cases[] = {
        {"N30W", 0, 30.0, 0},
        {"S60E", 0, 240.0, 0},
        {"n30e", 0, 330.0, 0},
        {"s60w", 0, 120.0, 0},
        {"N30" + deg + "W", 0, 30.0, 0},
        {"S 60 15 E", 0, 240.25, 0},
        {"N30W", 3600 * 10, 40.0, 0},
        {"N30", 0, 0.0, 0},                         // a bearing needs its final E or W
        {"45 30 15", 0, 45.0 + 30.0 / 60 + 15.0 / 3600, 0},
        {"45d30'15\"", 0, 45.0 + 30.0 / 60 + 15.0 / 3600, 0},
        {"45" + deg + " 30'", 3600, 45.5, 0},       // no offset outside bearings and azimuths
        {"45\xB0" "30", 0, 45.5, 0},                // a one-byte degree sign
        {"45.5", 0, 45.5, 0},
        {"45(d)", 0, 45.0, 0},
        {"-30", 0, 330.0, 0},
        {"400", 0, 40.0, 0},
        {"45 61", 0, 0.0, 1},
        {"45 30 60", 0, 0.0, 1},
        {"45x", 0, 0.0, 1},
        {"6 in 12", 0, 26.56505117707799, 0},
        {"-6 in 12", 0, -26.56505117707799, 0},    // pitches are not brought into range
        {"6 in 0", 0, 80.53767779197439, 0},       // a run of 0 counts as 1
        {"   ", 0, 0.0, 0},
    };
    for (const Case& c : cases) {
        std::int16_t error = 7;
        EXPECT_NEAR(icnAngle(c.text, error, c.offset), c.degrees, 1e-9) << c.text;
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST_F(AngleTextTest, IcnAngleReadsTheUserDecimalSeparator)
{
    useSeparators(",", ".");
    std::int16_t error = 0;
    EXPECT_DOUBLE_EQ(icnAngle("12,5", error, 0), 12.5);
    EXPECT_EQ(error, 0);
}

TEST_F(AngleTextTest, IcnAngleReadsAzimuthsInTheAzimuthEntryStyle)
{
    AngleEntryStyle azimuths(Azimuth);
    std::int16_t error = 0;
    EXPECT_DOUBLE_EQ(icnAngle("330", error, 0), 30.0);
    EXPECT_DOUBLE_EQ(icnAngle("40", error, 3600 * 10), 330.0);
    EXPECT_DOUBLE_EQ(icnAngle("N30W", error, 0), 30.0); // bearings stay bearings
}

TEST_F(AngleTextTest, IcnAngleOfNothing)
{
    std::int16_t error = 5;
    EXPECT_EQ(icnAngle(std::string(), error, 0), 0.0);
    EXPECT_EQ(error, 5); // an empty string leaves the flag alone

    messaging_test_support::RecordingScene scene;
    error::LocalBehavioralChange quiet(error::BehaviorIgnore);
    EXPECT_EQ(icnAngle(static_cast<const char*>(nullptr), error, 0), 0.0);
    EXPECT_NE(scene.debugOutput().find("buffer != NULL"), std::string::npos);
    EXPECT_NE(scene.debugOutput().find("LegacyFormatting"), std::string::npos);
}

TEST_F(AngleTextTest, WrittenAnglesReadBack)
{
    const AngleNumberStyle styles[] = {DegreesMinutesSeconds, DegreesMinutes, DecimalDegrees, Bearing};
    const double angles[] = {0.0, 12.5, 45.25, 90.0, 135.75, 200.5, 359.5};
    for (const std::int32_t offset : {0, 3600 * 15}) {
        for (const AngleNumberStyle style : styles) {
            for (const double angle : angles) {
                const std::string text = cscAngle(angle, style, offset);
                std::int16_t error = 0;
                EXPECT_NEAR(icnAngle(text, error, style == Bearing ? offset : 0), angle, 1e-6) << text;
            }
        }
    }
    AngleEntryStyle azimuths(Azimuth);
    for (const double angle : angles) {
        const std::string text = cscAngle(angle, Azimuth, 3600 * 15);
        std::int16_t error = 0;
        EXPECT_NEAR(icnAngle(text, error, 3600 * 15), angle, 1e-6) << text;
    }
}

TEST_F(MoneyTextTest, CscDollarWritesAmounts)
{
    struct Case
    {
        double value;
        bool withSymbol;
        bool withSeparators;
        const char* text;
    };
    const Case cases[] = {
        {1234567.5, true, true, "$1,234,567.50"},
        {-12.3, true, true, "-$12.30"},
        {999.5, true, true, "$999.50"},
        {1000.0, true, true, "$1,000.00"},
        {123456.0, true, true, "$123,456.00"},
        {1234567.5, false, true, "1,234,567.50"},
        {1234567.5, true, false, "$1234567.50"},
        {-1234.0, false, false, "-1234.00"},
        {0.0, true, true, "$0.00"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cscDollar(c.value, c.withSymbol, c.withSeparators), c.text) << c.value;
}

TEST_F(MoneyTextTest, IcnDollarReadsAmounts)
{
    EXPECT_DOUBLE_EQ(icnDollar("-$1,234.50"), -1234.5);
    EXPECT_DOUBLE_EQ(icnDollar("$1,234,567.50"), 1234567.5);
    EXPECT_DOUBLE_EQ(icnDollar("12"), 12.0);
    EXPECT_EQ(icnDollar(""), 0.0);
}

TEST_F(MoneyTextTest, MultiByteSymbolsAndSeparatorsStayWhole)
{
    setInternationalData(LocaleTexts{"\xE2\x82\xAC", ".", "\xC2\xA0", "0"}); // euro sign, no-break space
    const std::string text = cscDollar(-1234567.5, true, true);
    EXPECT_EQ(text, "-\xE2\x82\xAC" "1\xC2\xA0" "234\xC2\xA0" "567.50");
    EXPECT_DOUBLE_EQ(icnDollar(text), -1234567.5);
}

} // namespace legacy_angle_text_test
