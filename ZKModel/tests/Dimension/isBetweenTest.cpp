// The widened range test of dimension marks.
#include <gtest/gtest.h>

#include "ZKModel/Dimension/isBetween.h"

namespace is_between_test {

TEST(isBetweenTest, EachBoundIsWidenedByHalfTheSpanAtMostTheTolerance)
{
    struct Case
    {
        double value, a, b, tol;
        bool between;
    };
    const Case cases[] = {
        {5, 10, 0, 1, true},     // either order
        {10.6, 0, 10, 1, true},  // widened by the tolerance
        {10.6, 0, 1, 1, false},  // widened by half the span only
        {-1.0, 0, 10, 1, true},
        {-1.01, 0, 10, 1, false},
        {3, 3, 3, 1, true},      // an empty span holds its one value
        {3.001, 3, 3, 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isBetween(c.value, c.a, c.b, c.tol), c.between) << c.value << " in " << c.a << ".." << c.b;
}

} // namespace is_between_test
