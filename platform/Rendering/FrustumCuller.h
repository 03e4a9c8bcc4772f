#pragma once
// FrustumCuller: culls the elements whose world box lies wholly outside the view volume given by the
// model-view and projection matrices (16 floats each, column by column, as glGetFloatv gives them). Elements
// without a box are kept.

#include <array>

#include "ZKCommon/RenderEngine/CullerInterface.h"

namespace render_engine {

class FrustumCuller : public CullerInterface
{
public:
    using Matrix = std::array<float, 16>;

    FrustumCuller(Matrix const& modelView, Matrix const& projection);

protected:
    bool is_culled_impl(SpatialInterface const& element) const override;

private:
    // Planes a x + b y + c z + d >= 0 inside: left, right, bottom, top, near, far.
    std::array<std::array<double, 4>, 6> planes{};
};

} // namespace render_engine
