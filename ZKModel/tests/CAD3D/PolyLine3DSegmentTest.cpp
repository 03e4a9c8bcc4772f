#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKModel/CAD3D/PolyLine3DSegment.h"
#include "ZKModel/CAD3D/Polyline3DEditSurfaceData.h"
#include "ZKModel/Edit/FindInfo.h"
#include "ZKModel/tests/support/ModelTestSupport.h"

namespace polyline3d_segment_test {

struct PickCase
{
    std::string name;
    bool curved;
    location pick;
    double depthBefore;
    bool hit;
    double distance; // of a hit
    double depthAfter;
};

// A straight segment from (0, 0, 2) to (10, 0, 4), or a quarter circle of radius 10 about (0, 0, 3), picked
// in a view that shows the model as it is (the view depth is z), with a tolerance of 1.
TEST(PolyLine3DSegmentFind, AHitLiesWithinTheToleranceAndNearerThanTheBestDepth)
{
    const double none = std::numeric_limits<double>::lowest();
    const double arcGap = std::hypot(7.5, 7.5) - 10.0;
    const PickCase cases[] = {
        {"beside the line", false, location(5.0, 0.5), none, true, 0.5, 2.0},
        {"too far beside the line", false, location(5.0, 2.0), none, false, 0.0, none},
        {"beyond the end within the tolerance", false, location(10.5, 0.0), none, true, 0.0, 2.0},
        {"before the start beyond the tolerance", false, location(-1.5, 0.0), none, false, 0.0, none},
        {"behind a nearer hit", false, location(5.0, 0.0), 5.0, false, 0.0, 5.0},
        {"in front of a farther hit", false, location(5.0, 0.0), 3.0, true, 0.0, 2.0},
        {"beside the arc", true, location(7.5, 7.5), none, true, arcGap, 3.0},
        {"too far from the arc", true, location(5.0, 5.0), none, false, 0.0, none},
        {"the arc as deep as the best hit", true, location(7.5, 7.5), 3.0, false, 0.0, 3.0},
    };
    model_test_support::TestDocument document;
    model_test_support::TestPlan plan(document);
    for (const PickCase& c : cases) {
        SCOPED_TRACE(c.name);
        PolyLine3DSegment segment(Location3(0, 0, 2), Location3(10, 0, 4));
        if (c.curved) {
            const Arc3D quarter(Location3(10, 0, 3), Location3(0, 10, 3), Location3(0, 0, 3), Vector3(0, 0, 1));
            segment = PolyLine3DSegment(quarter.getStart(), quarter.getEnd());
            segment.setArc(quarter);
        }
        FindInfoParameters search(1.0);
        search.mPlan = &plan;
        search.mLocation = c.pick;
        FindInfoResult result;
        double depth = c.depthBefore;
        segment.findObject(search, result, transform3(), depth, 3, 1.0);
        EXPECT_EQ(depth, c.depthAfter);
        if (!c.hit) {
            EXPECT_EQ(result.mDistance, FindInfoResult::kNotNear);
            EXPECT_EQ(result.mEditSurface, EditSurfaceDefault);
            continue;
        }
        EXPECT_NEAR(result.mDistance, c.distance, 1e-9);
        EXPECT_EQ(result.mItemIndex, 3u);
        EXPECT_EQ(result.mPart, 2);
        const auto* surface = dynamic_cast<const Polyline3DEditSurfaceData*>(result.mEditSurface.get());
        ASSERT_NE(surface, nullptr);
        EXPECT_EQ(surface->getPlan(), &plan);
        EXPECT_EQ(surface->getEdgeIndex(), 3u);
    }
}

} // namespace polyline3d_segment_test
