// MouseInfo: the record of one mouse event, from a window message's packed values and from a wxWidgets
// event.

#include <gtest/gtest.h>

#include <wx/event.h>

#include "ZKCommon/DrawingContext/MouseInfo.h"
#include "tests/support/WxTestApp.h"

TEST(MouseInfoTest, DefaultRecordIsAllZero)
{
    const MouseInfo info;
    EXPECT_EQ(info.getLocation().x, 0);
    EXPECT_EQ(info.getLocation().y, 0);
    EXPECT_EQ(info.getKeyFlags(), 0u);
    EXPECT_FALSE(info.getControlDown() || info.getLeftButtonDown() || info.getMiddleButtonDown() ||
                 info.getRightButtonDown() || info.getShiftDown());
    EXPECT_EQ(info.getButton(), MouseButtonNone);
}

TEST(MouseInfoTest, PackedPositionHoldsTwoSignedSixteenBitValues)
{
    SKIP_WITHOUT_DISPLAY();
    struct Case
    {
        long packed;
        long x, y;
    };
    const Case cases[] = {
        {0xFFFF0010L, 16, -1},
        {0x7FFF8000L, -32768, 32767},
        {0x1234000200030004L, 4, 3}, // bits above the low 32 are not part of the position
    };
    for (const Case& c : cases) {
        const MouseInfo info(0, c.packed, MouseButtonLeft);
        EXPECT_EQ(info.getLocation().x, c.x) << std::hex << c.packed;
        EXPECT_EQ(info.getLocation().y, c.y) << std::hex << c.packed;
    }
}

TEST(MouseInfoTest, KeyFlagsGiveTheKeyAndButtonStates)
{
    SKIP_WITHOUT_DISPLAY();
    const MouseInfo leftWithControl(MouseInfo::kLeftButtonFlag | MouseInfo::kControlFlag, 0, MouseButtonLeft);
    EXPECT_TRUE(leftWithControl.getLeftButtonDown());
    EXPECT_TRUE(leftWithControl.getControlDown());
    EXPECT_FALSE(leftWithControl.getRightButtonDown() || leftWithControl.getMiddleButtonDown() ||
                 leftWithControl.getShiftDown());

    const MouseInfo others(MouseInfo::kRightButtonFlag | MouseInfo::kMiddleButtonFlag | MouseInfo::kShiftFlag, 0,
                           MouseButtonMiddle);
    EXPECT_TRUE(others.getRightButtonDown() && others.getMiddleButtonDown() && others.getShiftDown());
    EXPECT_FALSE(others.getLeftButtonDown() || others.getControlDown());
    EXPECT_EQ(others.getButton(), MouseButtonMiddle);
    EXPECT_EQ(others.getKeyFlags(), 0x16u);
}

TEST(MouseInfoTest, WxEventGivesPositionAndStatesWithoutKeyFlags)
{
    SKIP_WITHOUT_DISPLAY();
    wxMouseEvent event(wxEVT_RIGHT_DOWN);
    event.m_x = 40;
    event.m_y = -3;
    event.m_rightDown = true;
    event.m_shiftDown = true;

    const MouseInfo info(event, MouseButtonRight);
    EXPECT_EQ(info.getLocation().x, 40);
    EXPECT_EQ(info.getLocation().y, -3);
    EXPECT_TRUE(info.getRightButtonDown());
    EXPECT_TRUE(info.getShiftDown());
    EXPECT_FALSE(info.getLeftButtonDown() || info.getControlDown());
    EXPECT_EQ(info.getKeyFlags(), 0u);
    EXPECT_EQ(info.getButton(), MouseButtonRight);
}
