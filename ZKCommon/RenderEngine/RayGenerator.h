#pragma once
// Ray generators turn a window position of a 3-D view into a pick ray in model space, limited by the
// view's section plane. The orthographic and the perspective generator differ only in the ray's direction;
// ray_generator_factory makes the right one from the view's transform.

#include <array>
#include <cstdint>
#include <memory>

#include "ZKCommon/Geometry/Ray.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Geometry/transform3.h"

class devTrans3;

namespace render_engine {

class RayGenerator
{
public:
    // Throws std::invalid_argument when the window has no pixels in either direction.
    RayGenerator(transform3 const& model, transform3 const& projection, tPoint<int> const& size, float nearDistance,
                 float farDistance);
    virtual ~RayGenerator();

    // The ray through the window pixel (x, y), counted from the top left. clipPlane (a, b, c, d) is the
    // section plane in the drawing frame, its normal in model axes (a, -c, b); the ray keeps the points p
    // with normal . p + d >= 0. All four zero: no section plane.
    virtual Ray generate_ray(double x, double y, std::array<double, 4> const& clipPlane) const = 0;

protected:
    // The point on the near plane under the window pixel, in eye space.
    Location3 eyePointAt(double x, double y) const;
    // The eye point in model space, with the given eye-space direction, limited by the plane.
    Ray makeRay(Location3 const& eyePoint, Vector3 const& eyeDirection, std::array<double, 4> const& clipPlane) const;

private:
    float nearDistance;
    float farDistance;
    std::uint32_t width;
    std::int32_t height;
    transform3 model;
    transform3 inverseModel;
    transform3 projection;
    transform3 projectionModel;
    transform3 inverseProjection;
    transform3 windowToDevice;
    transform3 deviceToWindow;
};

class OrthographicRayGenerator : public RayGenerator
{
public:
    using RayGenerator::RayGenerator;
    // Along the view direction.
    Ray generate_ray(double x, double y, std::array<double, 4> const& clipPlane) const override;
};

class PerspectiveRayGenerator : public RayGenerator
{
public:
    using RayGenerator::RayGenerator;
    // From the eye through the pixel.
    Ray generate_ray(double x, double y, std::array<double, 4> const& clipPlane) const override;
};

// The generator for the view: from its model and perspective transforms, near 0 and far 10000.
std::unique_ptr<RayGenerator> ray_generator_factory(devTrans3 const& view, tPoint<int> const& size,
                                                    bool orthographic);

// Limits the ray to the points p with n . p + d >= 0, n = (a, -c, b). A zero normal leaves it unchanged; a
// ray that starts on the discarded side (or on the plane) and runs away from it gets both limits 0.
void clipRayByPlane(Ray& ray, std::array<double, 4> const& clipPlane);

} // namespace render_engine
