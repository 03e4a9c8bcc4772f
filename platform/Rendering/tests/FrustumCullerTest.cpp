#include "platform/Rendering/FrustumCuller.h"

#include <gtest/gtest.h>

#include <boost/make_shared.hpp>

#include "platform/Rendering/VisibleCollection.h"
#include "platform/Rendering/tests/support/RenderingTestSupport.h"

namespace frustum_culler_test {

using Matrix = render_engine::FrustumCuller::Matrix;

const Matrix identity{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// glOrtho(-1, 1, -1, 1, -1, 1): the cube from (-1, -1, -1) to (1, 1, 1).
const Matrix unitCubeOrtho{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 1};
// glFrustum(-1, 1, -1, 1, 1, 10): eye at the origin looking down -z, near 1, far 10.
const Matrix perspective{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, -11.0f / 9, -1, 0, 0, -20.0f / 9, 0};

class CullsEverything : public render_engine::CullerInterface
{
protected:
    bool is_culled_impl(render_engine::SpatialInterface const&) const override { return true; }
};

std::size_t visibleCount(render_engine::Node const& node, render_engine::CullerInterface const& culler)
{
    render_engine::VisibleCollection visible;
    node.create_visible_set(culler, visible);
    return visible.size();
}

std::shared_ptr<render_engine::Node> squareNode(Location3 const& centre)
{
    return rendering_test_support::objectNode(rendering_test_support::square(centre, 0.5), nullptr);
}

} // namespace frustum_culler_test

using namespace frustum_culler_test;

TEST(FrustumCuller, CullsWhatLiesWhollyOutsideTheViewVolume)
{
    struct Case
    {
        Location3 centre;
        Matrix projection;
        std::size_t visible;
    };
    const std::vector<Case> cases{
        {{0, 0, 0}, unitCubeOrtho, 1},     {{5, 5, 0}, unitCubeOrtho, 0},  {{1.4, 0, 0}, unitCubeOrtho, 1},
        {{0, 0, 3}, unitCubeOrtho, 0},     {{0, 0, -5}, perspective, 1},   {{0, 0, 5}, perspective, 0},
        {{0, 0, -20}, perspective, 0},     {{4, 0, -5}, perspective, 1},   {{7, 0, -5}, perspective, 0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(testing::Message() << c.centre.getX() << ", " << c.centre.getY() << ", " << c.centre.getZ());
        const render_engine::FrustumCuller culler(identity, c.projection);
        EXPECT_EQ(visibleCount(*squareNode(c.centre), culler), c.visible);
    }
}

TEST(FrustumCuller, TheNextCullerOfTheChainCullsWhatTheFrustumKeeps)
{
    const auto frustum = boost::make_shared<render_engine::FrustumCuller>(identity, unitCubeOrtho);
    const auto everything = boost::make_shared<CullsEverything>();
    const std::shared_ptr<render_engine::Node> origin = squareNode(Location3(0, 0, 0));
    ASSERT_EQ(visibleCount(*origin, *frustum), 1u);
    frustum->then_apply(everything);
    EXPECT_EQ(visibleCount(*origin, *frustum), 0u);
}
