#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "ZKCommon/Geometry/devTrans3.h"
#include "ZKCommon/RenderEngine/RayGenerator.h"

namespace {

using render_engine::OrthographicRayGenerator;
using render_engine::PerspectiveRayGenerator;

constexpr std::array<double, 4> noPlane{0, 0, 0, 0};
constexpr double farthest = std::numeric_limits<double>::max();

void expectNear(Location3 const& actual, Location3 const& expected)
{
    EXPECT_NEAR(actual.getX(), expected.getX(), 1e-12);
    EXPECT_NEAR(actual.getY(), expected.getY(), 1e-12);
    EXPECT_NEAR(actual.getZ(), expected.getZ(), 1e-12);
}

TEST(RayGeneration, WindowCornerMapsToTheDeviceCorner)
{
    const OrthographicRayGenerator generator(transform3(), transform3(), tPoint<int>{200, 100}, 0.0f, 1.0f);
    const Ray ray = generator.generate_ray(0, 0, noPlane);
    expectNear(ray.origin, Location3(-1, 1, -1));
    EXPECT_EQ(ray.direction, Vector3(0, 0, -1));
    EXPECT_EQ(ray.t0, 0.0001);
    EXPECT_EQ(ray.t1, farthest);
}

TEST(RayGeneration, OrthographicCentreRunsAlongTheViewDirection)
{
    // The camera looks down -z of a view moved 5 to the left and turned a quarter about x.
    const transform3 model = transform3::makeRotationAboutAxisX(M_PI / 2) *
                             transform3::makeTranslation(Vector3(-5, 0, 0));
    const OrthographicRayGenerator generator(model, transform3(), tPoint<int>{200, 100}, 0.0f, 1.0f);
    const Ray ray = generator.generate_ray(100, 50, noPlane);
    transform3 inverse = model;
    inverse.invert();
    expectNear(ray.origin, inverse * Location3(0, 0, -1));
    expectNear(ray.direction.toLocation3(), (inverse * Vector3(0, 0, -1)).toLocation3());
}

TEST(RayGeneration, PerspectiveDirectionIsUnitBeforeTheModelTransform)
{
    const PerspectiveRayGenerator plain(transform3(), transform3(), tPoint<int>{100, 100}, 0.0f, 1.0f);
    const Ray straight = plain.generate_ray(30, 70, noPlane);
    EXPECT_NEAR(straight.direction.getLength(), 1.0, 1e-12);
    expectNear(straight.direction.toLocation3(), straight.origin.toVector3().unitVector().toLocation3());

    const PerspectiveRayGenerator scaled(transform3::makeResize(Vector3(2, 2, 2)), transform3(),
                                         tPoint<int>{100, 100}, 0.0f, 1.0f);
    EXPECT_NEAR(scaled.generate_ray(30, 70, noPlane).direction.getLength(), 0.5, 1e-12);
}

TEST(RayGeneration, FactoryPicksTheKindAndRejectsEmptyWindows)
{
    const devTrans3 view(300, 200);
    const auto orthographic = render_engine::ray_generator_factory(view, tPoint<int>{300, 200}, true);
    const auto perspective = render_engine::ray_generator_factory(view, tPoint<int>{300, 200}, false);
    EXPECT_NE(dynamic_cast<OrthographicRayGenerator*>(orthographic.get()), nullptr);
    EXPECT_NE(dynamic_cast<PerspectiveRayGenerator*>(perspective.get()), nullptr);
    EXPECT_THROW(render_engine::ray_generator_factory(view, tPoint<int>{0, 200}, true), std::invalid_argument);
}

struct ClipCase
{
    const char* name;
    std::array<double, 4> plane;
    Location3 origin;
    Vector3 direction;
    double expectedNear;
    double expectedFar;
};

class RayClipping : public ::testing::TestWithParam<ClipCase>
{
};

TEST_P(RayClipping, LimitsTheRayToTheKeptSide)
{
    ClipCase const& c = GetParam();
    Ray ray;
    ray.origin = c.origin;
    ray.direction = c.direction;
    ray.t0 = 0.0001;
    ray.t1 = farthest;
    render_engine::clipRayByPlane(ray, c.plane);
    EXPECT_DOUBLE_EQ(ray.t0, c.expectedNear);
    EXPECT_DOUBLE_EQ(ray.t1, c.expectedFar);
}

// (a, b, c, d) = (0, 1, 0, d) is the plane with model normal (0, 0, 1): the ray keeps z + d >= 0.
INSTANTIATE_TEST_SUITE_P(
    Planes, RayClipping,
    ::testing::Values(
        ClipCase{"noPlane", {0, 0, 0, 0}, {0, 0, -1}, {0, 0, -1}, 0.0001, farthest},
        ClipCase{"parallel", {0, 1, 0, 0}, {0, 0, -1}, {1, 0, 0}, 0.0001, farthest},
        ClipCase{"startsDiscardedRunsAway", {0, 1, 0, 0}, {0, 0, -1}, {0, 0, -1}, 0.0, 0.0},
        ClipCase{"startsDiscardedRunsToward", {0, 1, 0, 0}, {0, 0, -1}, {0, 0, 2}, 0.5, farthest},
        ClipCase{"startsKeptRunsAway", {0, 1, 0, 0}, {0, 0, 3}, {0, 0, -1}, 0.0001, 3.0},
        ClipCase{"startsKeptRunsInside", {0, 1, 0, 0}, {0, 0, 3}, {0, 0, 1}, 0.0001, farthest},
        // The plane z = -5: the start z = -1 lies on the kept side although the plane's normal . origin < 0.
        ClipCase{"offsetPlaneCountsItsOffset", {0, 1, 0, 5}, {0, 0, -1}, {0, 0, -1}, 0.0001, 4.0},
        // c turns into -y: a + b - c vanishes although the normal (1, -1, 0) does not.
        ClipCase{"normalWithZeroSum", {1, 0, 1, -2}, {0, 0, 0}, {1, 0, 0}, 2.0, farthest}),
    [](auto const& info) { return std::string(info.param.name); });

} // namespace
