#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/Text/FontCreation.h"
#include "ZKCommon/Text/FontMeasurement.h"
#include "ZKCommon/Text/fontObjHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace font_helper_test {

// A font with known tables. Codes without an entry cannot be measured.
struct StubFontData
{
    FontTextMetrics metrics;
    std::map<std::uint8_t, CharABCWidths> abc;
    std::map<std::uint8_t, std::int32_t> widths;
    std::map<std::uint8_t, GlyphBox> glyphs;
};

class StubFont : public MeasuredFont
{
public:
    explicit StubFont(const StubFontData& data) : mData(data) {}
    FontTextMetrics textMetrics() const override { return mData.metrics; }
    std::optional<CharABCWidths> abcWidths(std::uint8_t code) const override { return find(mData.abc, code); }
    std::optional<std::int32_t> charWidth(std::uint8_t code) const override { return find(mData.widths, code); }
    std::optional<GlyphBox> glyphBox(std::uint8_t code) const override { return find(mData.glyphs, code); }

private:
    template <class T>
    static std::optional<T> find(const std::map<std::uint8_t, T>& table, std::uint8_t code)
    {
        const auto found = table.find(code);
        return found == table.end() ? std::nullopt : std::optional<T>(found->second);
    }

    StubFontData mData;
};

// Answers the 1000-pixel reference font and the font of the tables with their own data, and keeps the
// requests.
class StubMeasurer : public FontMeasurer
{
public:
    std::unique_ptr<MeasuredFont> createFont(const LOGFONTA& description) const override
    {
        requests.push_back(description);
        return std::make_unique<StubFont>(description.lfHeight == -1000 ? reference : tables);
    }

    StubFontData reference;
    StubFontData tables;
    mutable std::vector<LOGFONTA> requests;
};

GlyphBox glyph(std::int32_t top, std::uint32_t height)
{
    GlyphBox box;
    box.gmptGlyphOrigin.y = top;
    box.gmBlackBoxY = height;
    return box;
}

FontTextMetrics metrics(std::int32_t height, std::int32_t ascent, std::int32_t leading, std::int32_t average)
{
    FontTextMetrics m;
    m.tmHeight = height;
    m.tmAscent = ascent;
    m.tmDescent = height - ascent;
    m.tmInternalLeading = leading;
    m.tmAveCharWidth = average;
    return m;
}

// A capital A 700 pixels high on the reference font; on the table font: A = (1, 60, 2), B = (3, 50, 4),
// 'x' has only a plain width, code 200 nothing at all.
class FontHelperTest : public ::testing::Test
{
protected:
    FontHelperTest()
    {
        measurer.reference.metrics = metrics(1200, 900, 200, 500);
        measurer.reference.glyphs[65] = glyph(700, 700);
        measurer.tables.metrics = metrics(170, 130, 30, 55);
        measurer.tables.abc[65] = CharABCWidths{1, 60, 2};
        measurer.tables.abc[66] = CharABCWidths{3, 50, 4};
        measurer.tables.abc[67] = CharABCWidths{-2, 40, -1};
        measurer.tables.widths['x'] = 45;
        measurer.tables.glyphs[65] = glyph(100, 100);
        measurer.tables.glyphs['g'] = glyph(70, 100);
    }

    StubMeasurer measurer;
};

TEST_F(FontHelperTest, MeasuresAtTheReferenceHeightThenAtTheScaledTableHeight)
{
    const fontObj font("Face", true, true, true, true, static_cast<char>(0xA1));
    const fontObjHelper helper(font, measurer);
    ASSERT_EQ(measurer.requests.size(), 2u);
    const LOGFONTA& first = measurer.requests[0];
    EXPECT_EQ(first.lfHeight, -1000);
    EXPECT_EQ(first.lfWeight, 700);
    EXPECT_EQ(first.lfItalic, 1);
    EXPECT_EQ(first.lfUnderline, 0);
    EXPECT_EQ(first.lfStrikeOut, 1);
    EXPECT_EQ(first.lfCharSet, 0xA1);
    EXPECT_EQ(first.lfOutPrecision, 4);
    EXPECT_EQ(first.lfQuality, 3);
    EXPECT_EQ(fonts::getFaceName(first), "Face");
    EXPECT_EQ(measurer.requests[1].lfHeight, -143); // 100 x 1000 / 700, rounded

    EXPECT_DOUBLE_EQ(helper.getScaleFac(), 1000.0 / 700.0);
    EXPECT_DOUBLE_EQ(helper.getTopToBaseline(2.0), 0.9 * 2.0 * 1000.0 / 700.0);
    EXPECT_DOUBLE_EQ(helper.getTopToBottom(2.0), 1.2 * 2.0 * 1000.0 / 700.0);
    EXPECT_DOUBLE_EQ(helper.getAvgWidth(), 0.55);
    EXPECT_EQ(fontObjHelper(fontObj("Face", false, false, false, false, 1), measurer).getScaleFac(),
              1000.0 / 700.0);
    EXPECT_EQ(measurer.requests[2].lfWeight, 400);
}

TEST_F(FontHelperTest, ScaleFactorFallsBackWhenTheCapitalCannotBeMeasured)
{
    fontObj v9("Face", false, false, false, false, 1);
    v9.setV9Compatible(true);
    EXPECT_DOUBLE_EQ(fontObjHelper(v9, measurer).getScaleFac(), 1200.0 / 900.0);

    measurer.reference.glyphs.clear();
    EXPECT_DOUBLE_EQ(fontObjHelper(fontObj(), measurer).getScaleFac(), 1000.0 / 700.0); // 900 - 200
    measurer.reference.metrics = metrics(0, 0, 0, 0);
    EXPECT_DOUBLE_EQ(fontObjHelper(fontObj(), measurer).getScaleFac(), 1.0);
    EXPECT_DOUBLE_EQ(fontObjHelper(v9, measurer).getScaleFac(), 1.0);
}

TEST_F(FontHelperTest, TablesHoldOneEntryPerCodeForASizeOfOne)
{
    const fontObjHelper helper(fontObj(), measurer);
    EXPECT_DOUBLE_EQ(helper.getWidthA('A'), 0.01);
    EXPECT_DOUBLE_EQ(helper.getWidthB('A'), 0.60);
    EXPECT_DOUBLE_EQ(helper.getWidthC('A'), 0.02);
    EXPECT_DOUBLE_EQ(helper.getCharWid('A'), 0.63);
    EXPECT_DOUBLE_EQ(helper.getWidthA(67u), -0.02);
    // Only a plain width: A and C are 0.
    EXPECT_DOUBLE_EQ(helper.getWidthA('x'), 0.0);
    EXPECT_DOUBLE_EQ(helper.getWidthB('x'), 0.45);
    // Nothing measurable: the average width keeps the later codes in their places.
    EXPECT_DOUBLE_EQ(helper.getWidthB(static_cast<char>(200)), 0.55);
    EXPECT_DOUBLE_EQ(helper.getCharWid(255u), 0.55);
    // Beyond the tables.
    EXPECT_DOUBLE_EQ(helper.getWidthA(256u), 0.0);
    EXPECT_DOUBLE_EQ(helper.getWidthB(256u), 0.55);
    EXPECT_DOUBLE_EQ(helper.getCharWid(256u), 0.55);

    EXPECT_DOUBLE_EQ(helper.getAscent('A', 2.0), 2.0);
    EXPECT_DOUBLE_EQ(helper.getDescent('g', 2.0), -0.6);
    // Without glyph metrics, the cell's ascent and descent (below the baseline).
    EXPECT_DOUBLE_EQ(helper.getAscent('z', 1.0), 1.3);
    EXPECT_DOUBLE_EQ(helper.getDescent('z', 1.0), -0.4);
    const double defaultAscent = (1.0 + 0.7 + 254 * 1.3) / 256;
    EXPECT_NEAR(helper.getAscent(256u, 1.0), defaultAscent, 1e-12);
    EXPECT_NEAR(helper.getDescent(1000u, 1.0), (0.0 - 0.3 - 254 * 0.4) / 256, 1e-12);
}

TEST_F(FontHelperTest, StringMeasuresLeaveOutTheOuterSpaces)
{
    const fontObjHelper helper(fontObj(), measurer);
    EXPECT_DOUBLE_EQ(helper.getStringWidth("", 2.0), 0.0);
    EXPECT_DOUBLE_EQ(helper.getStringWidth("A", 2.0), 2.0 * (0.60 + 0.02));
    EXPECT_DOUBLE_EQ(helper.getStringWidth("AB", 2.0), 2.0 * (0.60 + 0.02 + 0.03 + 0.50));
    EXPECT_DOUBLE_EQ(helper.getStringWidth("ACB", -2.0), 2.0 * (0.60 + 0.02 + 0.37 + 0.03 + 0.50));

    EXPECT_DOUBLE_EQ(helper.getAscent(std::string(), 3.0), 0.0);
    EXPECT_DOUBLE_EQ(helper.getDescent(std::string(), 3.0), 0.0);
    EXPECT_DOUBLE_EQ(helper.getAscent(std::string("Ag"), 1.0), 1.0);
    EXPECT_DOUBLE_EQ(helper.getDescent(std::string("Ag"), 1.0), -0.3);
}

TEST_F(FontHelperTest, DefaultHelperHasEmptyTables)
{
    fontObjHelper helper;
    EXPECT_EQ(helper.getScaleFac(), 1.0);
    helper.setAvgWidth(0.5);
    EXPECT_EQ(helper.getStringWidth("AB", 1.0), 0.5 + 0.5);
    EXPECT_EQ(helper.getTopToBaseline(4.0), 0.0);
    const fontObjHelper copy = helper;
    EXPECT_EQ(copy.getAvgWidth(), 0.5);
}

TEST_F(FontHelperTest, TextEdgesFollowTheBaselineAndTheAlignments)
{
    const fontObjHelper helper(fontObj(), measurer);
    const double width = helper.getStringWidth("AB", 1.0);
    const double above = helper.getTopToBaseline(1.0);
    const double below = helper.getTopToBottom(1.0) - above;
    const pvector base(location(10, 20), vector(1.0, 0.0, 5.0));

    struct Case
    {
        text::HorizontalAlignment horizontal;
        text::VerticalAlignment vertical;
        double startX, baselineY;
    };
    const std::vector<Case> cases{
        {text::HorizontalAlignment::left, text::VerticalAlignment::baseline, 10, 20},
        {text::HorizontalAlignment::center, text::VerticalAlignment::top, 10 - width / 2, 19},
        {text::HorizontalAlignment::right, text::VerticalAlignment::center, 10 - width, 19.5},
    };
    for (const Case& c : cases) {
        const std::array<pvector, 2> edges = helper.getStringEdges("AB", base, 1.0, c.horizontal, c.vertical);
        EXPECT_NEAR(edges[0].start.pGetx(), c.startX, 1e-12);
        EXPECT_NEAR(edges[0].start.pGety(), c.baselineY + above, 1e-12);
        EXPECT_NEAR(edges[1].start.pGety(), c.baselineY - below, 1e-12);
        EXPECT_NEAR(edges[1].eGetx(), c.startX + width, 1e-12);
    }
    BoundingBox box;
    box.include(location(0, 0));
    helper.getBoundingBoxForString("AB", base, 1.0, text::HorizontalAlignment::left, text::VerticalAlignment::top,
                                   box);
    const std::array<pvector, 2> topAligned =
        helper.getStringEdges("AB", base, 1.0, text::HorizontalAlignment::left, text::VerticalAlignment::top);
    BoundingBox expected;
    expected.include(location(0, 0));
    for (const pvector& edge : topAligned)
        expected.include(edge);
    EXPECT_EQ(box, expected); // the box grows by both edges and keeps what it held
    EXPECT_DOUBLE_EQ(box.getXmax(), topAligned[0].eGetx());

    // Along a vertical baseline going up, the text's top lies to the left (negative x).
    const std::array<pvector, 2> up = helper.getStringEdges("AB", pvector(location(0, 0), vector(0.0, 1.0, 1.0)),
                                                            1.0, text::HorizontalAlignment::left,
                                                            text::VerticalAlignment::baseline);
    EXPECT_NEAR(up[0].start.pGetx(), -above, 1e-12);
    EXPECT_NEAR(up[0].eGety(), width, 1e-12);
}

// Registers an int preference in the program's engine while it lives.
class MinimumSizePreference
{
public:
    MinimumSizePreference(prefs id, int value) : mId(id)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
            std::make_shared<SinglePref>(id, "Minimum Display Size", value));
    }
    ~MinimumSizePreference() { PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().setValue<int>(mId, 0); }

private:
    prefs mId;
};

TEST(FontScreenSizeTest, SmallTextIsRaisedToThePreferredMinimum)
{
    const devTrans twoPerUnit(200, 200, 100, 100);
    ASSERT_DOUBLE_EQ(twoPerUnit.devOvrLog(), 2.0);
    {
        MinimumSizePreference none(prefMinimumDisplaySizeForLabels, 0);
        EXPECT_EQ(fontObjHelper::getAdjustedScreenFontSize(twoPerUnit, 3.0, prefMinimumDisplaySizeForLabels), 3.0);
    }
    MinimumSizePreference eight(prefMinimumDisplaySizeForDimensions, 8);
    EXPECT_EQ(fontObjHelper::getAdjustedScreenFontSize(twoPerUnit, 3.0, prefMinimumDisplaySizeForDimensions), 4.0);
    EXPECT_EQ(fontObjHelper::getAdjustedScreenFontSize(twoPerUnit, 5.0, prefMinimumDisplaySizeForDimensions), 5.0);
    devTrans flat;
    flat.setScale(0.0, 0.0); // a view without scale has no minimum
    EXPECT_EQ(fontObjHelper::getAdjustedScreenFontSize(flat, 3.0, prefMinimumDisplaySizeForDimensions), 3.0);
}

} // namespace font_helper_test
