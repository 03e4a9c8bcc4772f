#include "ZKCommon/Text/FontCreation.h"
#include "ZKCommon/Text/FontMeasurement.h"
#include "ZKCommon/Text/fontObjHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace font_screen_test {

// The test machines have the DejaVu fonts; "Arial" is measured with the face the font system substitutes.

TEST(FontScreenTest, FontsThatDifferOnlyInCharacterSetShareOneHelper)
{
    const fontObj western("DejaVu Sans", false, false, false, false, 0);
    const fontObj greek("DejaVu Sans", false, false, false, false, static_cast<char>(161));
    const fontObjHelper& helper = fontObjHelper::getFontHelper(western);
    EXPECT_EQ(&fontObjHelper::getFontHelper(greek), &helper);
    EXPECT_NE(&fontObjHelper::getFontHelper(fontObj("DejaVu Sans", true, false, false, false, 0)), &helper);
}

TEST(FontScreenTest, ACapitalLetterOfSizeOneIsOneUnitHigh)
{
    for (const char* face : {"DejaVu Sans", "DejaVu Serif", "Arial"}) {
        const fontObjHelper& helper = fontObjHelper::getFontHelper(fontObj(face, false, false, false, false, 1));
        EXPECT_NEAR(helper.getAscent('A', 1.0), 1.0, 0.02) << face;
        EXPECT_NEAR(helper.getAscent('H', 10.0), 10.0, 0.2) << face;
        EXPECT_LT(helper.getDescent('g', 1.0), -0.2) << face;
        EXPECT_GT(helper.getTopToBaseline(1.0), 1.0) << face;
        EXPECT_GT(helper.getTopToBottom(1.0), helper.getTopToBaseline(1.0)) << face;
        const double width = helper.getStringWidth("Hello", 1.0);
        EXPECT_GT(width, 2.0) << face;
        EXPECT_LT(width, 5.0) << face;
        EXPECT_GT(helper.getCharWid('W'), helper.getCharWid('i')) << face;
    }
}

TEST(FontScreenTest, MonospacedFaceHasEqualAdvancesAndAnEuroSign)
{
    const fontObjHelper& helper = fontObjHelper::getFontHelper(fontObj("DejaVu Sans Mono", false, false, false,
                                                                       false, 1));
    EXPECT_NEAR(helper.getCharWid('i'), helper.getCharWid('W'), 1e-9);
    EXPECT_NEAR(helper.getCharWid(static_cast<char>(0x80)), helper.getCharWid('W'), 1e-9); // the euro sign
    EXPECT_EQ(unicodeOfCode(0x80), U'\u20AC');
    EXPECT_EQ(unicodeOfCode(0x9F), U'\u0178');
    EXPECT_EQ(unicodeOfCode('A'), U'A');
    EXPECT_EQ(unicodeOfCode(0xE9), U'\u00E9');
}

TEST(FontScreenTest, InstalledStylesOfAFace)
{
    const std::vector<LOGFONTA> styles = fontObjHelper::getFontDataForFacename("dejavu sans");
    ASSERT_FALSE(styles.empty());
    for (const LOGFONTA& style : styles)
        EXPECT_EQ(fonts::getFaceName(style), "DejaVu Sans");
    EXPECT_TRUE(std::any_of(styles.begin(), styles.end(), [](const LOGFONTA& s) { return s.lfWeight == 700; }));
    EXPECT_TRUE(std::any_of(styles.begin(), styles.end(), [](const LOGFONTA& s) { return s.lfItalic != 0; }));
    EXPECT_TRUE(fontObjHelper::getFontDataForFacename("No Such Face Anywhere").empty());
    EXPECT_TRUE(fontObjHelper::getFontDataForFacename("").empty());
}

TEST(FontScreenTest, MeasuredFontAnswersForEveryCode)
{
    const std::unique_ptr<MeasuredFont> font =
        getScreenFontMeasurer().createFont(fonts::makeLogFont("DejaVu Sans", -100));
    ASSERT_NE(font, nullptr);
    const FontTextMetrics metrics = font->textMetrics();
    EXPECT_EQ(metrics.tmHeight, metrics.tmAscent + metrics.tmDescent);
    EXPECT_EQ(metrics.tmInternalLeading, metrics.tmHeight - 100);
    EXPECT_GT(metrics.tmAveCharWidth, 0);
    for (int code = 0; code < 256; ++code) {
        const std::optional<CharABCWidths> widths = font->abcWidths(static_cast<std::uint8_t>(code));
        ASSERT_TRUE(widths.has_value()) << code;
        EXPECT_EQ(widths->abcA + static_cast<std::int32_t>(widths->abcB) + widths->abcC,
                  font->charWidth(static_cast<std::uint8_t>(code)).value_or(-1))
            << code;
    }
    const std::unique_ptr<MeasuredFont> cell =
        getScreenFontMeasurer().createFont(fonts::makeLogFont("DejaVu Sans", 100));
    EXPECT_NEAR(cell->textMetrics().tmHeight, 100, 1); // a positive height is the cell's
}

} // namespace font_screen_test
