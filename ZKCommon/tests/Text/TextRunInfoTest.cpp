#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ZKCommon/Text/TextRunInfo.h"

namespace {

TEST(TextRunInfo, NewRunIsUnsetAndGivesTheDefaultFont)
{
    const TextRunInfo run;
    EXPECT_FALSE(run.getBold());
    EXPECT_FALSE(run.getTextColor());
    EXPECT_FALSE(run.getFontFace());
    EXPECT_FALSE(run.getBulletNumberingStart());
    const LOGFONTA font = run.logfont();
    EXPECT_EQ(font.lfWeight, 0);
    EXPECT_EQ(font.lfCharSet, 1);
    EXPECT_EQ(font.lfPitchAndFamily, 0);
    EXPECT_EQ(font.lfHeight, 0);
    EXPECT_EQ(font.lfFaceName[0], '\0');
}

TEST(TextRunInfo, LogfontTakesTheSetAttributes)
{
    TextRunInfo run;
    run.setBold(false);
    EXPECT_EQ(run.logfont().lfWeight, 400);
    run.setBold(true);
    run.setItalic(true);
    run.setCharset(0);
    run.setTextHeight(-12.5);
    run.setTextFace(std::string(40, 'x'));
    const LOGFONTA font = run.logfont();
    EXPECT_EQ(font.lfWeight, 700);
    EXPECT_EQ(font.lfItalic, 1);
    EXPECT_EQ(font.lfCharSet, 0);
    EXPECT_EQ(font.lfHeight, -13);
    EXPECT_EQ(std::string(font.lfFaceName), std::string(31, 'x'));
}

TEST(TextRunInfo, LineSpaceOffsetSetsSpacingByOffset)
{
    TextRunInfo run;
    run.setLineSpaceOffset(12.0);
    EXPECT_EQ(run.getLineSpacing(), 5L);
    EXPECT_EQ(run.getLineSpaceOffset(), 12.0);
}

struct MergeCase
{
    const char* name;
    std::function<void(TextRunInfo&)> first;
    std::function<void(TextRunInfo&)> second;
    std::function<void(const TextRunInfo&)> expectUnion;
    std::function<void(const TextRunInfo&)> expectComposite;
};

TEST(TextRunInfo, UnionAndCompositeTable)
{
    const auto none = [](TextRunInfo&) {};
    const MergeCase cases[] = {
        {"bold against not bold", [](TextRunInfo& r) { r.setBold(true); }, [](TextRunInfo& r) { r.setBold(false); },
         [](const TextRunInfo& r) { EXPECT_FALSE(r.getBold()); },
         [](const TextRunInfo& r) { EXPECT_EQ(r.getBold(), false); }},
        {"bold against unset", [](TextRunInfo& r) { r.setBold(true); }, none,
         [](const TextRunInfo& r) { EXPECT_FALSE(r.getBold()); },
         [](const TextRunInfo& r) { EXPECT_EQ(r.getBold(), true); }},
        {"italic unset in both", none, none, [](const TextRunInfo& r) { EXPECT_FALSE(r.getItalic()); },
         [](const TextRunInfo& r) { EXPECT_FALSE(r.getItalic()); }},
        {"same face", [](TextRunInfo& r) { r.setTextFace("Arial"); }, [](TextRunInfo& r) { r.setTextFace("Arial"); },
         [](const TextRunInfo& r) { EXPECT_EQ(r.getFontFace(), std::string("Arial")); },
         [](const TextRunInfo& r) { EXPECT_EQ(r.getFontFace(), std::string("Arial")); }},
        {"colours differ", [](TextRunInfo& r) { r.setTextColor(wxColour(255, 0, 0)); },
         [](TextRunInfo& r) { r.setTextColor(wxColour(0, 0, 255)); },
         [](const TextRunInfo& r) { EXPECT_FALSE(r.getTextColor()); },
         [](const TextRunInfo& r) { EXPECT_EQ(r.getTextColor(), wxColour(0, 0, 255)); }},
        {"height only in second", none, [](TextRunInfo& r) { r.setTextHeight(3.0); },
         [](const TextRunInfo& r) { EXPECT_FALSE(r.getTextHeight()); },
         [](const TextRunInfo& r) { EXPECT_EQ(r.getTextHeight(), 3.0); }},
        {"numbering start is not merged", [](TextRunInfo& r) { r.setBulletNumberingStart(3); },
         [](TextRunInfo& r) { r.setBulletNumberingStart(7); },
         [](const TextRunInfo& r) { EXPECT_EQ(r.getBulletNumberingStart(), 3); },
         [](const TextRunInfo& r) { EXPECT_EQ(r.getBulletNumberingStart(), 3); }},
    };
    for (const MergeCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        TextRunInfo first, second;
        c.first(first);
        c.second(second);
        TextRunInfo unioned = first;
        c.expectUnion(unioned.union_op(second));
        TextRunInfo composed = first;
        c.expectComposite(composed.composite_op(second));
    }
}

TEST(TextRunInfo, OrderingPutsUnsetFirstAndIgnoresNumberingStart)
{
    TextRunInfo unset, notBold, bold;
    notBold.setBold(false);
    bold.setBold(true);
    EXPECT_TRUE(unset < notBold);
    EXPECT_FALSE(notBold < unset);
    EXPECT_TRUE(notBold < bold);
    EXPECT_FALSE(bold < bold);

    TextRunInfo numberedThree, numberedSeven;
    numberedThree.setBulletNumberingStart(3);
    numberedSeven.setBulletNumberingStart(7);
    EXPECT_FALSE(numberedThree < numberedSeven);
    EXPECT_FALSE(numberedSeven < numberedThree);
    EXPECT_FALSE(numberedThree != numberedSeven);
    EXPECT_TRUE(unset != bold);
}

TEST(TextRunInfo, TranslateFontsReplacesOnlyTheAvoidedFaces)
{
    EXPECT_EQ(TextRunInfo::translateFonts("system"), "Arial");
    EXPECT_EQ(TextRunInfo::translateFonts("CORDIA NEW"), "Arial");
    EXPECT_EQ(TextRunInfo::translateFonts(""), "Arial");
    EXPECT_EQ(TextRunInfo::translateFonts("Times New Roman"), "Times New Roman");
    EXPECT_EQ(TextRunInfo::translateFonts("Systems"), "Systems");
}

TEST(TextRunInfo, ChangeTextFaceOfAMissingFaceChangesNothing)
{
    TextRunInfo run;
    run.setTextFace("Kept");
    run.setCharset(7);
    run.changeTextFace("No Such Face 8a1f");
    EXPECT_EQ(run.getFontFace(), std::string("Kept"));
    EXPECT_EQ(run.getCharset(), 7);
    EXPECT_FALSE(run.getPitchAndFamily());
}

} // namespace
