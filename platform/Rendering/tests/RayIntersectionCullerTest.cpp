#include "platform/Rendering/RayIntersectionCuller.h"

#include <gtest/gtest.h>

#include "platform/Rendering/PickRecord.h"
#include "platform/Rendering/tests/support/RenderingTestSupport.h"

namespace ray_culler_test {

using namespace rendering_test_support;

Ray downFrom(double x, double y)
{
    Ray ray;
    ray.origin = Location3(x, y, 10);
    ray.direction = Vector3(0, 0, -1);
    ray.t0 = 0;
    ray.t1 = 1000;
    return ray;
}

// Two objects under one root: a square at z = 0, and a mesh whose second group is a square at z = -5 (its
// first group lies far to the side).
struct TwoSquares
{
    std::shared_ptr<render_engine::Node> root = std::make_shared<render_engine::Node>();
    std::shared_ptr<render_engine::Node> upper = objectNode(square(Location3(0, 0, 0), 1.0), nullptr);
    std::shared_ptr<render_engine::Node> lower = objectNode(
        std::make_shared<Mesh3D>(std::vector<MeshSmoothingGroup>{square(Location3(50, 0, -5), 1.0),
                                                                 square(Location3(0, 0, -5), 1.0)}),
        nullptr);

    TwoSquares()
    {
        root->add_child(upper);
        root->add_child(lower);
        root->update_geometric_state();
    }

    std::vector<render_engine::PickRecord> pick(Ray const& ray) const
    {
        std::vector<render_engine::PickRecord> picks;
        root->do_pick(ray, render_engine::RayIntersectionCuller(ray), picks);
        return picks;
    }
};

} // namespace ray_culler_test

using namespace ray_culler_test;

TEST(RayIntersectionCuller, APickRecordsEveryGeometryTheRayMeetsWithItsGroupAndParameter)
{
    const TwoSquares scene;
    const std::vector<render_engine::PickRecord> picks = scene.pick(downFrom(0.25, 0.5));
    ASSERT_EQ(picks.size(), 2u);
    EXPECT_EQ(picks[0].element, geometryOf(*scene.upper));
    EXPECT_EQ(picks[0].node, scene.upper);
    EXPECT_EQ(picks[0].mesh, scene.upper->get_Mesh3D());
    EXPECT_EQ(picks[0].smoothingGroup, 0);
    EXPECT_DOUBLE_EQ(picks[0].rayParameter, 10.0);
    EXPECT_EQ(picks[0].point, Location3(0.25, 0.5, 0));
    EXPECT_EQ(picks[1].element, scene.lower->children().at(1));
    EXPECT_EQ(picks[1].smoothingGroup, 1);
    EXPECT_DOUBLE_EQ(picks[1].rayParameter, 15.0);

    const render_engine::PickedSmoothingGroup picked(picks[1]);
    EXPECT_EQ(picked.mesh, scene.lower->get_Mesh3D());
    EXPECT_EQ(picked.smoothingGroup, 1);
    EXPECT_EQ(picked.element, picks[1].element);
}

TEST(RayIntersectionCuller, CullsWhatTheRayMissesAndPicksStayWithinTheRayLimits)
{
    const TwoSquares scene;
    const render_engine::RayIntersectionCuller culler(downFrom(3, 0));
    EXPECT_TRUE(culler.is_culled(*scene.upper));
    EXPECT_TRUE(scene.pick(downFrom(3, 0)).empty());

    Ray shortRay = downFrom(0, 0);
    shortRay.t1 = 12;
    const std::vector<render_engine::PickRecord> picks = scene.pick(shortRay);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].node, scene.upper);
}
