#include "platform/Rendering/FrustumCuller.h"

#include <boost/array.hpp>

#include "ZKCommon/RenderEngine/SpatialInterface.h"

namespace frustum_culler_detail {

using Matrix = render_engine::FrustumCuller::Matrix;

// Row r of projection x model-view, column-major inputs.
std::array<double, 4> clipRow(Matrix const& modelView, Matrix const& projection, int row)
{
    std::array<double, 4> result{};
    for (int column = 0; column < 4; ++column)
        for (int k = 0; k < 4; ++k)
            result[column] += static_cast<double>(projection[4 * k + row]) * modelView[4 * column + k];
    return result;
}

bool outside(std::array<double, 4> const& plane, Location3 const& p)
{
    return plane[0] * p.getX() + plane[1] * p.getY() + plane[2] * p.getZ() + plane[3] < 0.0;
}

} // namespace frustum_culler_detail

namespace render_engine {

FrustumCuller::FrustumCuller(Matrix const& modelView, Matrix const& projection)
{
    using frustum_culler_detail::clipRow;
    const std::array<double, 4> w = clipRow(modelView, projection, 3);
    for (int axis = 0; axis < 3; ++axis) {
        const std::array<double, 4> row = clipRow(modelView, projection, axis);
        for (int i = 0; i < 4; ++i) {
            planes[2 * axis][i] = w[i] + row[i];
            planes[2 * axis + 1][i] = w[i] - row[i];
        }
    }
}

bool FrustumCuller::is_culled_impl(SpatialInterface const& element) const
{
    BoundingBox const& box = element.get_bounding_box();
    if (!box.isGood())
        return false;
    boost::array<Location3, 8> corners;
    box.getCorners(corners);
    for (std::array<double, 4> const& plane : planes) {
        bool allOutside = true;
        for (Location3 const& corner : corners)
            allOutside = allOutside && frustum_culler_detail::outside(plane, corner);
        if (allOutside)
            return true;
    }
    return false;
}

} // namespace render_engine
