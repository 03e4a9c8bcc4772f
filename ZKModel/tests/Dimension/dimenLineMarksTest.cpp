// Searching the marks of a line for a mark on a wall.
#include <gtest/gtest.h>

#include "ZKModel/Dimension/dimenLine.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"

namespace dimen_line_marks_test {

using dimension_test_support::markAt;

// A wall across the line at x = 50 that counts the crossings it is asked to accept.
class CountingWall : public dimension_test_support::MarkedWall
{
public:
    CountingWall() : MarkedWall(location(50, -10), location(50, 10)) {}

    bool acceptsCrossing(const location&) const override
    {
        ++asked;
        return accepts;
    }

    mutable int asked = 0;
    bool accepts = false;
};

TEST(dimenLineMarksTest, TheWallSearchScansFromTheFirstIndexTowardsTheLastWithoutVisitingIt)
{
    dimenLine line(pvector(location(0, 0), location(100, 0)));
    CountingWall wall;
    dimension_test_support::MarkedObject cabinet;
    for (int i = 0; i < 6; ++i)
        line.dMark.push_back(markAt(10.0 * i, 0.0, &wall));

    EXPECT_EQ(line.findMarkOnWall(5, 1, wall), 2) << "no crossing accepted: the last mark found";
    EXPECT_EQ(wall.asked, 4) << "marks 5, 4, 3 and 2";

    wall.accepts = true;
    EXPECT_EQ(line.findMarkOnWall(1, 4, wall), 1);

    for (dimenMark& mark : line.dMark)
        mark.setMarkedObject(&cabinet);
    EXPECT_EQ(line.findMarkOnWall(0, 5, wall), 5) << "no mark on the wall";
}

} // namespace dimen_line_marks_test
