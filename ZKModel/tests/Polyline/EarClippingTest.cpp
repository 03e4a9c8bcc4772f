#include "ZKModel/Polyline/EarClipping.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ZKModel/tests/support/TriangleTestSupport.h"

namespace ear_clipping_test {

using triangle_test_support::clockwiseArea;

TEST(EarClippingTest, SimplePolygonsAreCutIntoClockwiseTrianglesCoveringTheirArea)
{
    struct Case
    {
        const char* name;
        std::vector<location> clockwiseRing;
        std::size_t triangles;
        double area;
    };
    const Case cases[] = {
        {"square", {{0, 0}, {0, 2}, {2, 2}, {2, 0}}, 2, 4.0},
        {"closing point repeated", {{0, 0}, {0, 2}, {2, 2}, {2, 0}, {0, 0}}, 2, 4.0},
        {"corner on a straight run", {{0, 0}, {0, 1}, {0, 2}, {2, 2}, {2, 0}}, 2, 4.0},
        {"comb", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {2, 1}, {2, 3}, {3, 3}, {3, 0}}, 6, 7.0},
        {"spiral notch", {{0, 0}, {0, 4}, {4, 4}, {4, 1}, {2, 1}, {2, 2}, {3, 2}, {3, 3}, {1, 3}, {1, 0}}, 8, 10.0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const auto triangles = clipEars(c.clockwiseRing);
        ASSERT_TRUE(triangles.has_value());
        EXPECT_EQ(triangles->size(), c.triangles);
        double area = 0.0;
        for (const auto& t : *triangles)
        {
            EXPECT_GT(clockwiseArea(t), 0.0);
            area += clockwiseArea(t);
        }
        EXPECT_NEAR(area, c.area, 1e-12);
        EXPECT_TRUE(trianglesCoverPolygon(*triangles, c.clockwiseRing));
    }
}

TEST(EarClippingTest, ACrossedOutlineHasNoEarToCut)
{
    EXPECT_FALSE(clipEars({{0, 0}, {4, 4}, {4, 0}, {0, 4}, {-1, 2}}).has_value());
}

TEST(EarClippingTest, CoverageTestNoticesMissingAndOverlappingTriangles)
{
    const std::vector<location> square{{0, 0}, {0, 2}, {2, 2}, {2, 0}};
    const Triangle<location> upper{{{0, 0}, {0, 2}, {2, 2}}};
    const Triangle<location> lower{{{0, 0}, {2, 2}, {2, 0}}};
    EXPECT_TRUE(trianglesCoverPolygon({upper, lower}, square));
    EXPECT_FALSE(trianglesCoverPolygon({upper}, square));
    EXPECT_FALSE(trianglesCoverPolygon({upper, lower, lower}, square));
}

} // namespace ear_clipping_test
