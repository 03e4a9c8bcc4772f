#include "ZKCommon/RenderEngine/RayGenerator.h"

#include <limits>
#include <stdexcept>

#include "ZKCommon/Geometry/devTrans3.h"

namespace ray_generator_detail {

constexpr double nearLimit = 0.0001;

transform3 inverseOf(transform3 transform)
{
    transform.invert();
    return transform;
}

// Window pixels to the device cube: (x, y, z) -> (2x / width - 1, 2y / height - 1, z - 1).
transform3 makeWindowToDevice(double width, double height)
{
    return transform3::makeTranslation(Vector3(-1.0, -1.0, -1.0)) * transform3::makeResize(Vector3(2.0, 2.0, 1.0)) *
           transform3::makeResize(Vector3(1.0 / width, 1.0 / height, 1.0));
}

tPoint<int> checkedSize(tPoint<int> const& size)
{
    if (size.x <= 0 || size.y <= 0)
        throw std::invalid_argument("RayGenerator: the window size must be positive");
    return size;
}

} // namespace ray_generator_detail

namespace render_engine {

RayGenerator::RayGenerator(transform3 const& modelTransform, transform3 const& projectionTransform,
                           tPoint<int> const& size, float nearValue, float farValue)
    : nearDistance(nearValue),
      farDistance(farValue),
      width(static_cast<std::uint32_t>(ray_generator_detail::checkedSize(size).x)),
      height(size.y),
      model(modelTransform),
      inverseModel(ray_generator_detail::inverseOf(modelTransform)),
      projection(projectionTransform),
      projectionModel(projectionTransform * modelTransform),
      inverseProjection(ray_generator_detail::inverseOf(projectionTransform)),
      windowToDevice(ray_generator_detail::makeWindowToDevice(width, height)),
      deviceToWindow(ray_generator_detail::inverseOf(windowToDevice))
{
}

RayGenerator::~RayGenerator() = default;

Location3 RayGenerator::eyePointAt(double x, double y) const
{
    const Location3 windowPoint(x, static_cast<double>(height) - y, 0.0);
    return inverseProjection * (windowToDevice * windowPoint);
}

Ray RayGenerator::makeRay(Location3 const& eyePoint, Vector3 const& eyeDirection,
                          std::array<double, 4> const& clipPlane) const
{
    Ray ray;
    ray.origin = inverseModel * eyePoint;
    ray.direction = inverseModel * eyeDirection;
    ray.t0 = ray_generator_detail::nearLimit;
    ray.t1 = std::numeric_limits<double>::max();
    clipRayByPlane(ray, clipPlane);
    return ray;
}

Ray OrthographicRayGenerator::generate_ray(double x, double y, std::array<double, 4> const& clipPlane) const
{
    return makeRay(eyePointAt(x, y), Vector3(0.0, 0.0, -1.0), clipPlane);
}

Ray PerspectiveRayGenerator::generate_ray(double x, double y, std::array<double, 4> const& clipPlane) const
{
    const Location3 eyePoint = eyePointAt(x, y);
    return makeRay(eyePoint, eyePoint.toVector3().unitVector(), clipPlane);
}

std::unique_ptr<RayGenerator> ray_generator_factory(devTrans3 const& view, tPoint<int> const& size, bool orthographic)
{
    constexpr float nearValue = 0.0f;
    constexpr float farValue = 10000.0f;
    const transform3 model = view.getModelTransform();
    const transform3 projection = view.getPerspectiveTransform();
    if (orthographic)
        return std::make_unique<OrthographicRayGenerator>(model, projection, size, nearValue, farValue);
    return std::make_unique<PerspectiveRayGenerator>(model, projection, size, nearValue, farValue);
}

void clipRayByPlane(Ray& ray, std::array<double, 4> const& clipPlane)
{
    const auto [a, b, c, d] = clipPlane;
    const Vector3 normal(a, -c, b);
    if (normal == Vector3())
        return;
    const double approach = dot(normal, ray.direction);
    if (approach == 0.0)
        return;
    const double startSide = dot(normal, ray.origin.toVector3()) + d;
    if (approach <= 0.0 && startSide <= 0.0) {
        ray.t0 = 0.0;
        ray.t1 = 0.0;
    }
    const double t = -startSide / approach;
    if (t > 0.0) {
        if (approach >= 0.0)
            ray.t0 = t;
        else
            ray.t1 = t;
    }
}

} // namespace render_engine
