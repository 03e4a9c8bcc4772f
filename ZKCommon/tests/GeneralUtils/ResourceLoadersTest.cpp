#include "ZKCommon/GeneralUtils/ResourceLoaders.h"

#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/cursor.h>
#include <wx/image.h>
#include <wx/settings.h>

namespace resource_loaders_test {

TEST(ResourceLoaders, CustomCursorsByNameInAnyCase)
{
    SKIP_WITHOUT_DISPLAY();
    for (const char* name : {"CURRZOOM", "currcrosshair", "CurrPan"}) {
        const CursorHandle cursor = loadCustomCursor(name);
        ASSERT_NE(cursor, nullptr) << name;
        EXPECT_TRUE(cursor->IsOk()) << name;
    }
    EXPECT_EQ(loadCustomCursor("NOSUCHCURSOR"), nullptr);
    EXPECT_EQ(loadCustomCursor("../bitmaps/CHECKMARKICON"), nullptr);
}

TEST(ResourceLoaders, StandardCursors)
{
    SKIP_WITHOUT_DISPLAY();
    for (StandardCursor id : {StandardCursor::Cross, StandardCursor::Arrow, StandardCursor::Wait, StandardCursor::Hand}) {
        const CursorHandle cursor = loadStandardCursor(id);
        ASSERT_NE(cursor, nullptr);
        EXPECT_TRUE(cursor->IsOk());
    }
}

TEST(ResourceLoaders, BitmapsAtTheirOwnSize)
{
    SKIP_WITHOUT_DISPLAY();
    const wxBitmap check = loadCommonBitmapResource("CHECKMARKICON", false);
    ASSERT_TRUE(check.IsOk());
    EXPECT_EQ(check.GetWidth(), 16);
    EXPECT_EQ(check.GetHeight(), 16);
    EXPECT_FALSE(loadCommonBitmapResource("NOSUCHBITMAP", false).IsOk());
}

TEST(ResourceLoaders, ButtonGreysTakeTheThemeColours)
{
    SKIP_WITHOUT_DISPLAY();
    const wxImage plain = loadCommonBitmapResource("LINESTYLEARROWUPBUTTON", false).ConvertToImage();
    const wxImage mapped = loadCommonBitmapResource("linestylearrowupbutton", true).ConvertToImage();
    ASSERT_TRUE(plain.IsOk());
    ASSERT_TRUE(mapped.IsOk());
    // (3, 3) lies on the button face, (0, 0) on its light edge, (15, 15) on its shadow.
    EXPECT_EQ(plain.GetRed(3, 3), 192);
    const wxColour face = wxSystemSettings::GetColour(wxSYS_COLOUR_3DFACE);
    const wxColour light = wxSystemSettings::GetColour(wxSYS_COLOUR_3DLIGHT);
    const wxColour shadow = wxSystemSettings::GetColour(wxSYS_COLOUR_3DSHADOW);
    EXPECT_EQ(wxColour(mapped.GetRed(3, 3), mapped.GetGreen(3, 3), mapped.GetBlue(3, 3)), face);
    EXPECT_EQ(wxColour(mapped.GetRed(0, 0), mapped.GetGreen(0, 0), mapped.GetBlue(0, 0)), light);
    EXPECT_EQ(wxColour(mapped.GetRed(15, 15), mapped.GetGreen(15, 15), mapped.GetBlue(15, 15)), shadow);
    // The arrow is not a grey of the set and stays black.
    EXPECT_EQ(mapped.GetRed(7, 8), 0);
}

} // namespace resource_loaders_test
