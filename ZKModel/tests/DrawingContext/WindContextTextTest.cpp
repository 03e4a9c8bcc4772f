#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Text/RichTextRenderer.h"
#include "ZKCommon/Text/fontclass.h"
#include "ZKModel/DrawingContext/WindContext.h"
#include "ZKModel/tests/support/WindContextTestSupport.h"
#include "tests/support/WxTestApp.h"

namespace wind_context_text_test {

namespace support = wind_context_test_support;

constexpr std::uint32_t kWhite = 0xFFFFFF;

class WindContextTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!testsupport::ensureWxApp())
            GTEST_SKIP() << "no X display: text needs a virtual X server";
        support::registerWindowPreferences();
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(std::make_shared<SinglePref>(
            prefMinimumDisplaySizeForLabels, "Minimum Display Size for Labels", std::any(0)));
        // Plan y grows upward, as in a plan view.
        view.transform.setScale(1.0, -1.0);
        surface = std::make_unique<support::WhiteBitmap>(200, 80);
        context = std::make_unique<windContext>(view, surface->dc);
    }

    HDC device() const { return context->getLegacyDC(); }

    // The columns of the picture that hold a pixel other than white: first and last, -1 when none.
    std::pair<int, int> inkedColumns() const
    {
        const std::vector<std::uint32_t> colours = support::coloursOf(device(), RECT{0, 0, 200, 80});
        int first = -1;
        int last = -1;
        for (std::size_t index = 0; index < colours.size(); ++index) {
            if (colours[index] == kWhite)
                continue;
            const int x = static_cast<int>(index % 200);
            first = first < 0 ? x : std::min(first, x);
            last = std::max(last, x);
        }
        return {first, last};
    }

    // The rows that hold a pixel other than white.
    std::vector<int> inkedRows() const
    {
        const std::vector<std::uint32_t> colours = support::coloursOf(device(), RECT{0, 0, 200, 80});
        std::vector<int> rows;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 200; ++x)
                if (colours[static_cast<std::size_t>(y * 200 + x)] != kWhite) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    }

    // Writes the text with a 12-unit fontclass with its top-left corner at (10, 20) on the device, justified to the width.
    void writeJustified(const std::string& text, double width)
    {
        const vector along(1.0, 0.0);
        const fontclass setUp(*context, fontObj(), gdi::R2_COPYPEN, &along, 12.0, 1.0, fontclass::freeDirection);
        context->drawText(location(10, -20), text, 12.0, width, false, text::HorizontalAlignment::justified, boost::none);
    }

    std::unique_ptr<support::WhiteBitmap> surface;
    support::TestView view;
    std::unique_ptr<windContext> context;
};

TEST_F(WindContextTextTest, WithoutAFontClassNothingIsWritten)
{
    context->drawText(location(10, -20), "Hello", 12.0, 0.0, false, text::HorizontalAlignment::left, boost::none);
    EXPECT_EQ(inkedColumns().first, -1);
}

TEST_F(WindContextTextTest, JustifiedTextReachesTheWidthUnlessItEndsALine)
{
    struct Case
    {
        std::string text;
        bool reachesWidth;
    };
    const std::vector<Case> cases = {
        {"ABCD", true},    // no blanks: spread between the letters
        {"AB CD", true},   // spread over the blank
        {"ABCD\r", false}, // a line end is never justified
    };
    for (const Case& c : cases) {
        surface = std::make_unique<support::WhiteBitmap>(200, 80);
        context = std::make_unique<windContext>(view, surface->dc);
        writeJustified(c.text, 150.0);
        const auto [first, last] = inkedColumns();
        ASSERT_GE(first, 0) << c.text;
        EXPECT_NEAR(first, 10, 3) << c.text;
        if (c.reachesWidth) // the last letter's cell ends at the width; its ink a little before
            EXPECT_NEAR(last, 155, 6) << c.text;
        else
            EXPECT_LT(last, 100) << c.text;
    }
}

TEST_F(WindContextTextTest, XorTextWrittenTwiceLeavesThePictureAsItWas)
{
    const vector along(1.0, 0.0);
    {
        const fontclass setUp(*context, fontObj(), gdi::R2_COPYPEN, &along, 12.0, 1.0, fontclass::freeDirection);
        context->setROP2C(gdi::R2_NOTXORPEN);
        context->drawText(location(10, -20), "Moving", 12.0, 0.0, false, text::HorizontalAlignment::left, boost::none);
        EXPECT_GE(inkedColumns().first, 0);
        context->drawText(location(10, -20), "Moving", 12.0, 0.0, false, text::HorizontalAlignment::left, boost::none);
    }
    EXPECT_EQ(inkedColumns().first, -1);
}

TEST_F(WindContextTextTest, ACaptionSplitAtTheSignTakesTwoLinesAboveTheBottom)
{
    struct Case
    {
        std::string text;
        bool twoLines;
    };
    const std::vector<Case> cases = {
        {"Chair@Oak", true},
        {"Chair", false},
        {"A long name of twenty@x", false}, // the sign lies beyond the first 20 characters
    };
    for (const Case& c : cases) {
        surface = std::make_unique<support::WhiteBitmap>(200, 80);
        context = std::make_unique<windContext>(view, surface->dc);
        RECT rect{0, 0, 200, 76};
        context->drawTextForBrowserWindow(c.text, rect);
        const std::vector<int> rows = inkedRows();
        ASSERT_FALSE(rows.empty()) << c.text;
        EXPECT_GE(rows.front(), rect.bottom) << c.text;
        bool gap = false;
        for (std::size_t index = 1; index < rows.size(); ++index)
            gap = gap || rows[index] > rows[index - 1] + 1;
        EXPECT_LT(rect.bottom, 76);
        EXPECT_EQ(gap, c.twoLines) << c.text;
    }
}

// A renderer whose text box is laid out already: it draws its runs and notes what it was given.
class LaidOutRenderer : public RichTextRenderer
{
public:
    void render(TextBox& box, const std::shared_ptr<wxDC>& dc, const devTrans& transform) override
    {
        renderedBox = &box;
        scale = transform.devOvrLog();
        drawRuns(*dc, transform, runs);
    }

    std::vector<RichTextRun> runs;
    const TextBox* renderedBox = nullptr;
    double scale = 0;
};

RichTextRun runOf(const std::string& text, const location& at, double height)
{
    RichTextRun run{text, at, {}};
    run.format.setTextHeight(height);
    run.format.setBold(true);
    run.format.setTextColor(wxColour(255, 0, 0));
    return run;
}

TEST_F(WindContextTextTest, ATextBoxIsDrawnByItsRendererOnTheDeviceAtTheViewsScale)
{
    view.transform.setScale(2.0, 2.0); // on top of the fixture's (1, -1): two pixels a unit, y up
    context = std::make_unique<windContext>(view, surface->dc);
    LaidOutRenderer renderer;
    // The box's contents are the renderer's business: this one never looks into it.
    alignas(std::max_align_t) unsigned char boxStorage[16] = {};
    TextBox& box = *reinterpret_cast<TextBox*>(boxStorage);

    renderer.runs = {runOf("", location(5, -5), 10.0), runOf("HH", location(5, -5), 0.0)};
    context->drawTextBox(box, renderer);
    EXPECT_EQ(renderer.renderedBox, &box);
    EXPECT_DOUBLE_EQ(renderer.scale, 2.0);
    EXPECT_EQ(inkedColumns(), std::make_pair(-1, -1)) << "no text, or no height: nothing drawn";

    // Top-left corner (5, -5) in the plan is (10, 10) on the device; 10 plan units are 20 pixels.
    renderer.runs = {runOf("HH", location(5, -5), 10.0)};
    context->drawTextBox(box, renderer);
    const auto [first, last] = inkedColumns();
    const std::vector<int> rows = inkedRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(first, 10);
    EXPECT_LT(first, 16);
    EXPECT_GT(last - first, 20);
    EXPECT_GE(rows.front(), 10);
    EXPECT_GT(rows.back() - rows.front(), 10);
    EXPECT_LT(rows.back(), 32);
}

} // namespace wind_context_text_test
