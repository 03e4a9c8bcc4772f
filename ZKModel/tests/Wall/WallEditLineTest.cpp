// The edit line of a wall: moving its start keeps the start offset on the same place of the wall; copies
// own their lines.

#include <gtest/gtest.h>

#include <numbers>

#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Wall/WallEditLine.h"

namespace wall_edit_line_test {

WallEditLine hundredUnitLine(double startOffset)
{
    return WallEditLine(std::make_unique<Line>(pvector(location(0.0, 0.0), location(100.0, 0.0))), startOffset);
}

TEST(WallEditLineTest, MovingTheStartFollowsWithTheOffset)
{
    struct Case
    {
        const char* name;
        short end;
        location to;
        double expectedOffset;
        double expectedLength;
    } const cases[] = {
        {"start out by 10", 0, location(-10.0, 0.0), 40.0, 110.0},
        {"start in by 10", 0, location(10.0, 0.0), 60.0, 90.0},
        {"end out by 10", 1, location(110.0, 0.0), 50.0, 110.0},
    };
    for (auto const& c : cases) {
        WallEditLine edit = hundredUnitLine(50.0);
        edit.moveLineEnd(c.end, c.to);
        EXPECT_DOUBLE_EQ(c.expectedOffset, edit.getStartOffset()) << c.name;
        EXPECT_DOUBLE_EQ(c.expectedLength, edit.getLine().getLineLength()) << c.name;
    }
}

TEST(WallEditLineTest, CopiesOwnTheirLines)
{
    WallEditLine original = hundredUnitLine(5.0);
    WallEditLine copy(original);
    copy.moveLineEnd(1, location(30.0, 0.0));
    EXPECT_DOUBLE_EQ(100.0, original.getLine().getLineLength());
    EXPECT_NE(&original.getLine(), &copy.getLine());

    WallEditLine assigned;
    assigned = original;
    EXPECT_DOUBLE_EQ(5.0, assigned.getStartOffset());
    EXPECT_DOUBLE_EQ(100.0, assigned.getLine().getLineLength());
    EXPECT_NE(&original.getLine(), &assigned.getLine());

    WallEditLine& self = assigned;
    assigned = self;
    EXPECT_DOUBLE_EQ(100.0, assigned.getLine().getLineLength()) << "self-assignment keeps a valid line";

    EXPECT_DOUBLE_EQ(0.0, WallEditLine().getStartOffset());
    EXPECT_THROW(WallEditLine(nullptr, 0.0), std::exception);
}

TEST(WallEditLineTest, CurvedLineBecomesStraightAndStaysACopy)
{
    WallEditLine edit(std::make_unique<cirArc>(location(0.0, 0.0), 10.0, 0.0, std::numbers::pi, false), 2.0);
    ASSERT_EQ(Line::kArcType, edit.getLine().which());
    edit.makeStraight(0);
    EXPECT_EQ(Line::kLineType, edit.getLine().which());
    EXPECT_DOUBLE_EQ(2.0, edit.getStartOffset());
}

} // namespace wall_edit_line_test
