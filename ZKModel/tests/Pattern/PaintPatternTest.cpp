#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "ZKCommon/DrawingContext/SystemColors.h"
#include "ZKCommon/Pattern/MaterialPatternSizes.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/Pattern/PaintPattern.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace paint_pattern_test {

namespace support = wind_context_test_support;

constexpr std::uint32_t kRed = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;

std::vector<Location3> unitCorners()
{
    return {Location3(0, 0, 0), Location3(0, 10, 0), Location3(0, 10, -10), Location3(0, 0, -10)};
}

// Internal errors are shown while it lives.
class InternalErrorsShown
{
public:
    InternalErrorsShown() : mSaved(error::getMessagingSettings()) { initialize(true); }
    ~InternalErrorsShown() { initialize(mSaved.displayInternalErrors); }
    InternalErrorsShown(const InternalErrorsShown&) = delete;
    InternalErrorsShown& operator=(const InternalErrorsShown&) = delete;

private:
    void initialize(bool display) const
    {
        error::initializeMessagingSystem(mSaved.makeEventPair, mSaved.getParentWindow, mSaved.errorFolder, "Domiq",
                                         10, 4, 0, 45, display);
    }

    const error::MessagingSettings mSaved;
};

// ---- Pattern objects

TEST(PaintPatternTest, NumbersBelowTwoAreReportedAndLeaveThePatternAlone)
{
    for (const short number : {short{1}, short{0}, short{-4}}) {
        const InternalErrorsShown internalErrors;
        const messaging_test_support::RecordingScene scene;
        std::optional<pattern> out;
        out.emplace();
        out->setFlipY(true);
        getPattern(out, nullptr, 4, unitCorners(), number, 1, 1, 0, {});
        ASSERT_TRUE(out.has_value());
        EXPECT_TRUE(out->getFlipY());
        const auto shown = scene.shown();
        ASSERT_EQ(shown.size(), 1u) << number;
        EXPECT_NE(shown[0].mMessage.find("314009321"), std::string::npos) << number;
    }
}

struct FileEntryCase
{
    short number;
    bool withDefinition;
    bool yieldsPattern;
};

TEST(PaintPatternTest, FilePatternsComeFromThePlanTableWithoutOrthogonalAdjustment)
{
    const std::vector<FileEntryCase> cases = {
        {20, true, true},   // the first entry
        {20, false, false}, // a named entry without a definition
        {22, true, false},  // beyond the table
    };
    for (const FileEntryCase& c : cases) {
        support::PatternDocument document;
        document.table.resize(2);
        document.table[0].setName(patternName("Lines", "lines.pat"));
        if (c.withDefinition) {
            auto definition = std::make_unique<pattern>();
            definition->setupDefaultPattern(2, 1.0, 1.0, 0);
            document.table[0].setPattern(std::move(definition));
        }
        std::optional<pattern> out;
        getPattern(out, &document.getDocument(), 4, unitCorners(), c.number, 1, 1, 0, {});
        ASSERT_EQ(out.has_value(), c.yieldsPattern) << c.number;
        if (out) {
            EXPECT_FALSE(out->getAxisSnap());
            EXPECT_EQ(out->getVertexCount(), 4);
            EXPECT_GT(out->getPatternData().count, 0);
        }
    }
}

TEST(PaintPatternTest, UnitPatternDataDependsOnTheMaterialAlone)
{
    matDesc brick;
    brick.setPatternKind(MaterialPatternSizes::brick);
    brick.setPatternSizes(64, 32, 0);
    brick.setPatternGap(8);
    const std::unique_ptr<patternData> lines = getPatternData(nullptr, brick);
    ASSERT_NE(lines, nullptr);
    EXPECT_GT(lines->count, 0);

    matDesc custom;
    custom.setPatternKind(matDesc::firstCustomPatternKind);
    EXPECT_EQ(getPatternData(nullptr, custom), nullptr);
}

// ---- Swatches

class SwatchTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: bitmaps need a virtual X server";
        support::registerWindowPreferences();
        surface = std::make_unique<support::WhiteBitmap>(60, 60);
        context = std::make_unique<windContext>(view, surface->dc);
    }

    HDC device() const { return context->getLegacyDC(); }

    // Pixel pairs of the colour one step apart along a rising ("/") and a falling ("\\") diagonal.
    std::pair<int, int> diagonalPairs(const RECT& area, std::uint32_t colour) const
    {
        const std::vector<std::uint32_t> colours = support::coloursOf(device(), area);
        const int width = area.right - area.left;
        const auto has = [&](int x, int y) { return colours[static_cast<std::size_t>(y * width + x)] == colour; };
        int rising = 0;
        int falling = 0;
        for (int y = 1; y + 1 < area.bottom - area.top; ++y)
            for (int x = 0; x + 1 < width; ++x) {
                if (!has(x, y))
                    continue;
                rising += has(x + 1, y - 1) ? 1 : 0;
                falling += has(x + 1, y + 1) ? 1 : 0;
            }
        return {rising, falling};
    }

    std::unique_ptr<support::WhiteBitmap> surface;
    support::TestView view;
    std::unique_ptr<windContext> context;
    support::PatternDocument document;
};

TEST_F(SwatchTest, ASolidSwatchIsTheColourThroughout)
{
    paintPattern2D(*context, tRect<long>{5, 5, 45, 45}, document.getDocument(), 1, RGBColor(255, 0, 0), 1.0, 0.0);
    EXPECT_EQ(support::countColour(device(), RECT{6, 6, 44, 44}, kRed), 38 * 38);
    EXPECT_EQ(support::pixelAt(device(), 50, 50), kWhite);
}

TEST_F(SwatchTest, ATinyScaleLeavesOnlyTheWhiteFill)
{
    paintPattern2D(*context, tRect<long>{5, 5, 45, 45}, document.getDocument(), 2, RGBColor(255, 0, 0),
                   paint_pattern::kSmallestScale, 0.0);
    EXPECT_EQ(support::countColour(device(), RECT{6, 6, 44, 44}, kWhite), 38 * 38);
}

TEST_F(SwatchTest, PatternsFourAndFiveShowEachOthersHatch)
{
    const RECT area{8, 8, 42, 42};
    paintPattern2D(*context, tRect<long>{5, 5, 45, 45}, document.getDocument(), 4, RGBColor(255, 0, 0), 4.0, 0.0);
    const auto [risingOf4, fallingOf4] = diagonalPairs(area, kRed);
    EXPECT_GT(risingOf4, 20);
    EXPECT_EQ(fallingOf4, 0);
    paintPattern2D(*context, tRect<long>{5, 5, 45, 45}, document.getDocument(), 5, RGBColor(255, 0, 0), 4.0, 0.0);
    const auto [risingOf5, fallingOf5] = diagonalPairs(area, kRed);
    EXPECT_EQ(risingOf5, 0);
    EXPECT_GT(fallingOf5, 20);
    EXPECT_EQ(support::countColour(device(), RECT{46, 0, 60, 60}, kRed), 0);
}

TEST_F(SwatchTest, WithoutAMaterialTheSwatchSaysSoInABlackFrame)
{
    paintMaterialPattern(*context, tRect<long>{2, 2, 58, 30}, nullptr);
    const std::uint32_t face = gdi::getSysColor(15);
    EXPECT_EQ(support::pixelAt(device(), 2, 2), kBlack);
    EXPECT_EQ(support::pixelAt(device(), 57, 29), kBlack);
    EXPECT_EQ(support::pixelAt(device(), 4, 4), face);
    const int interior = 54 * 26;
    EXPECT_LT(support::countColour(device(), RECT{3, 3, 57, 29}, face), interior); // the text
    EXPECT_EQ(support::pixelAt(device(), 30, 40), kWhite);
}

TEST_F(SwatchTest, AMaterialSwatchShowsItsColourWithItsPatternInsideTheRectangle)
{
    matDesc brick;
    brick.setMatColor(RGBColor(0, 255, 0));
    brick.setPatternKind(MaterialPatternSizes::brick);
    brick.setPatternSizes(64, 32, 0);
    brick.setPatternGap(8);
    brick.setPatternColor(RGBColor(255, 0, 0));
    paintMaterialPattern(*context, tRect<long>{5, 5, 45, 45}, &brick);
    EXPECT_GT(support::countColour(device(), RECT{6, 6, 44, 44}, kGreen), 200);
    EXPECT_GT(support::countColour(device(), RECT{6, 6, 44, 44}, kRed), 20);
    EXPECT_EQ(support::countColour(device(), RECT{46, 0, 60, 60}, kRed), 0);
    EXPECT_FALSE(view.isPaintingSwatch());
}

} // namespace paint_pattern_test
