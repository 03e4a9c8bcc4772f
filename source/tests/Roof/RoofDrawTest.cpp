// The plan drawing of roof planes: the outline on the plane's layer.

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "ZKCommon/Layer/StandardLayerLookup.h"
#include "ZKCommon/tests/support/DrawingContextTestSupport.h"
#include "source/Roof/Roof.h"
#include "source/tests/support/RoofTestSupport.h"

namespace roof_draw_test {

class LineContext : public drawing_context_test::TestContext
{
public:
    void drawLine(const location& from, const location& to) override { lines.push_back({from, to}); }
    std::vector<std::pair<location, location>> lines;
};

class RoofDrawTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        installStandardLayerLookup();
        drawing_context_test::registerDrawingPreferences();
        for (int layer : {0, 10, 14})
            context.addLayer(layer, RGBColor(0, 0, 0), 1, 0);
    }

    LineContext context;
};

TEST_F(RoofDrawTest, APlaneDrawsItsOutlineOnItsLayer)
{
    for (bool soffit : {false, true}) {
        Roof plane;
        plane.mIsSoffit = soffit;
        plane.setRawLayerIndex(plane.getDefaultLayerIndex());
        roof_test_support::outline(plane, {location(0, 0), location(0, 50), location(100, 50), location(100, 0)});
        context.lines.clear();
        plane.draw(context);
        ASSERT_EQ(4u, context.lines.size()) << soffit;
        for (const location& corner : {location(0, 0), location(0, 50), location(100, 50), location(100, 0)}) {
            const bool drawn = std::any_of(context.lines.begin(), context.lines.end(),
                                           [&corner](const auto& line) { return line.first == corner; });
            EXPECT_TRUE(drawn) << soffit;
        }
    }
}

} // namespace roof_draw_test
