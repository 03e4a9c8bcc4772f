#include <gtest/gtest.h>

#include <cmath>

#include "ZKCommon/Numeric/TrelmNumeric.h"

namespace trelm_numeric_test {

TEST(TrelmNumericTest, RelativeEqualityScalesWithTheLargerValue)
{
    const double factor = 1e-7 * std::ldexp(1.0, 52);
    struct Case
    {
        double a;
        double b;
        bool equal;
    };
    for (const Case& c : {Case{1.0, 1.0 + 0.9e-7, true}, Case{1.0, 1.0 + 1.1e-7, false},
                          Case{1000.0, 1000.0 + 0.9e-4, true}, Case{5e-8, -4e-8, true}, Case{2e-7, 0.0, false},
                          Case{-3.0, 3.0, false}})
        EXPECT_EQ(c.equal, TrelmNumeric::isRelativelyEqual(c.a, c.b, factor)) << c.a << " " << c.b;
}

} // namespace trelm_numeric_test
