#include <gtest/gtest.h>

#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/Geometry/FillSetup.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace fill_object_test {

using drawing_context_test::RecordingDevice;
using drawing_context_test::TestContext;
using drawing_context_test::TestLayerLookup;
using drawing_context_test::colourText;

const RGBColor kBackground(10, 20, 30);

// A context that records paintPattern and keeps its fill line weight.
class FillContext : public TestContext
{
public:
    short fillLineWeight = 1;
    void paintPattern(const std::vector<location>& polygon, short pattern, double spacing, double angle,
                      const RGBColor& colour, double first, double second, short options) override
    {
        std::ostringstream text;
        text << "paintPattern(" << polygon.size() << ',' << pattern << ',' << spacing << ',' << angle << ','
             << colourText(colour) << ',' << first << ',' << second << ',' << options << ")";
        record(text.str());
    }
    short getFillLineWeight() override { return fillLineWeight; }
    void setFillLineWeight(short weight) override
    {
        fillLineWeight = weight;
        record("setFillLineWeight(" + std::to_string(weight) + ")");
    }
};

class FillTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(prefBackgroundColor, "Background Color", std::any(kBackground)));
        context.addLayer(0, RGBColor(0, 0, 255), 1, 0);
        context.device = &device;
    }

    std::string currentPenOrBrush(gdi::ObjectKind kind) const
    {
        HGDIOBJ object = device.getCurrentObject(kind);
        if (kind == gdi::ObjectKind::pen) {
            const LOGPEN& pen = static_cast<gdi::Pen*>(object)->description();
            return std::to_string(pen.lopnWidth.x) + " " + colourText(RGBColor(pen.lopnColor));
        }
        return colourText(RGBColor(static_cast<gdi::Brush*>(object)->description().lbColor));
    }

    static FillObject solidFill(const RGBColor& colour)
    {
        FillObject fill;
        fill.setStyle(1);
        fill.setColor(ColorInfo(colour, false));
        return fill;
    }

    const std::vector<location> square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    TestLayerLookup lookup;
    RecordingDevice device;
    FillContext context;
};

TEST_F(FillTest, DefaultFillDrawsNothingAndCreatesNoObjects)
{
    const FillObject fill;
    EXPECT_EQ(fill.getSpacing(), 32);
    EXPECT_EQ(fill.getWeight(), 1);
    EXPECT_TRUE(fill.getStoredColor().isDefaultColor());
    cadFillPoly(context, square, fill);
    EXPECT_TRUE(context.calls.empty());
    EXPECT_TRUE(device.applied.empty());
}

TEST_F(FillTest, BackgroundFillUsesThePreferenceAndPrintsWhite)
{
    FillObject fill = solidFill(RGBColor(200, 0, 0));
    fill.setTransparentBackground(false);
    EXPECT_EQ(fill.getStyle(), 1);
    EXPECT_EQ(fill.getFillColor(), ColorInfo(kBackground, false));
    EXPECT_EQ(fillSetup2::fillColorFor(context, fill), kBackground);

    context.printing = true;
    cadFillPoly(context, square, fill);
    const std::vector<std::string> expected{"paintPattern(4,1,2,0,255,255,255,0,0,0)", "setFillLineWeight(1)"};
    EXPECT_EQ(context.calls, expected);

    fill.setTransparentBackground(true);
    EXPECT_EQ(fill.getStyle(), 0);
}

TEST_F(FillTest, AssignmentStoresTheResolvedColourCopyKeepsTheStoredOne)
{
    FillObject source = solidFill(RGBColor(200, 0, 0));
    source.setTransparentBackground(false);

    const FillObject copied(source);
    EXPECT_EQ(copied.getStoredColor(), ColorInfo(RGBColor(200, 0, 0), false));

    FillObject assigned;
    assigned = source;
    EXPECT_EQ(assigned.getStoredColor(), ColorInfo(kBackground, false));
    EXPECT_TRUE(assigned.isBackgroundFill());
    EXPECT_EQ(assigned, source);
    assigned.setWeight(3);
    EXPECT_NE(assigned, source);
}

TEST_F(FillTest, ByLayerColourIsTheCurrentLayersLineColour)
{
    FillObject fill;
    fill.setStyle(1);
    EXPECT_EQ(fillSetup2::fillColorFor(context, fill), RGBColor(0, 0, 255));
}

TEST_F(FillTest, StreamLayoutIsExact)
{
    FillObject fill;
    fill.setSpacing(48);
    fill.setAngle(-45);
    fill.setStyle(7);
    fill.setWeight(3);
    fill.setColor(ColorInfo(RGBColor(1, 2, 3), false));
    fill.setFlags(FillObject::kPatternOption | FillObject::kBackgroundFill);

    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    fill.write(out);
    const auto expected = testsupport::ByteBuilder().i16(48).i16(-45).u16(7).u8(0).u8(1).u8(2).u8(3).u8(3).i16(3).bytes();
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);

    std::vector<unsigned char> stored(expected.begin(), expected.end());
    Dyn_BuffIOStream in(stored, currentStreamVersion, baseIOStream::in);
    FillObject read;
    read.read(in);
    EXPECT_EQ(read.getSpacing(), 48);
    EXPECT_EQ(read.getFlags(), 3);
    EXPECT_EQ(read.getWeight(), 3);
    EXPECT_EQ(read.getStoredColor(), ColorInfo(RGBColor(1, 2, 3), false));
}

TEST_F(FillTest, OldStreamsKeepOnlyThePatternOptionAndWeightOne)
{
    // The trailing byte is the start of whatever follows the fill: it must stay unread.
    auto bytes = testsupport::ByteBuilder().i16(16).i16(90).u16(2).u8(1).u8(4).u8(5).u8(6).u8(3).u8(0x7F).bytes();
    std::vector<unsigned char> stored(bytes.begin(), bytes.end());
    Dyn_BuffIOStream in(stored, FillObject::kLastVersionWithoutWeight, baseIOStream::in);
    FillObject fill;
    fill.setWeight(9);
    fill.read(in);
    EXPECT_EQ(fill.getFlags(), FillObject::kPatternOption);
    EXPECT_EQ(fill.getWeight(), 1);
    EXPECT_EQ(fill.getStyle(), 2);
    EXPECT_TRUE(fill.getStoredColor().isDefaultColor());
    std::uint8_t next = 0;
    in >> next;
    EXPECT_EQ(next, 0x7F);
}

TEST_F(FillTest, BlackOptionSetsUpBlackButPaintsTheColour)
{
    const location points[] = {{0, 0}, {2, 0}, {2, 2}};
    context.lineWeightScale = 2.0;
    cadFillPoly(context, points, 3, 5, RGBColor(200, 0, 0), 1.5, 30, 4, 3);
    const std::vector<std::string> expected{"setFillLineWeight(3)", "paintPattern(3,5,1.5,30,200,0,0,0,0,4)",
                                            "setFillLineWeight(1)"};
    EXPECT_EQ(context.calls, expected);
    ASSERT_GE(device.applied.size(), 2u);
    EXPECT_EQ(device.applied[0], "pen 0 6 0,0,0");
}

TEST_F(FillTest, PatternFillSpacingIsInSixteenths)
{
    FillObject fill = solidFill(RGBColor(1, 2, 3));
    fill.setStyle(4);
    fill.setSpacing(32);
    fill.setFlags(FillObject::kPatternOption);
    cadFillPoly(context, square.data(), static_cast<int>(square.size()), fill);
    ASSERT_EQ(context.calls.size(), 3u);
    std::ostringstream expected;
    expected << "paintPattern(4,4," << 32 * sm_frac << ",0,1,2,3,0,0,1)";
    EXPECT_EQ(context.calls[1], expected.str());
}

TEST_F(FillTest, GreyPrintTurnsRedIntoGrey76)
{
    context.colorOutput = false;
    context.grayscaleOutput = true;
    const HGDIOBJ before = device.getCurrentObject(gdi::ObjectKind::brush);
    {
        const fillSetup2 setUp(context, solidFill(RGBColor(255, 0, 0)));
        EXPECT_EQ(setUp.getColor(), RGBColor(76, 76, 76));
        EXPECT_EQ(currentPenOrBrush(gdi::ObjectKind::brush), "76,76,76");
    }
    EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::brush), before);
}

TEST_F(FillTest, BlackAndWhiteOutputRoundsSolidFillsAndBlackensPatterns)
{
    context.colorOutput = false;
    EXPECT_EQ(fillSetup2(context, RGBColor(250, 250, 200), 1, 1).getColor(), RGBColor(255, 255, 255));
    EXPECT_EQ(fillSetup2(context, RGBColor(250, 250, 200), 3, 1).getColor(), RGBColor(0, 0, 0));
}

TEST_F(FillTest, SavedStateOutputRestoresTheWholeDeviceState)
{
    context.saveDCOutput = true;
    context.useLineWeights = false;
    const HGDIOBJ before = device.getCurrentObject(gdi::ObjectKind::pen);
    {
        const fillSetup2 setUp(context, RGBColor(1, 2, 3), 3, 7);
        EXPECT_EQ(currentPenOrBrush(gdi::ObjectKind::pen), "1 1,2,3");
    }
    EXPECT_EQ(device.getCurrentObject(gdi::ObjectKind::pen), before);
    EXPECT_FALSE(device.restoreDC(-1)); // the saved state was used up
}

TEST(GridSnapDistance, KeepsTheValue)
{
    const double previous = getGSnapDist();
    setGSnapDist(12.5);
    EXPECT_EQ(getGSnapDist(), 12.5);
    setGSnapDist(previous);
}

} // namespace fill_object_test
