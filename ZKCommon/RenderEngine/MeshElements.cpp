#include "ZKCommon/RenderEngine/MeshElements.h"

#include <cmath>
#include <tuple>

namespace mesh_elements_detail {

constexpr double uvTolerance = 2.220446049250313e-15;

// Whether the three values lie within the tolerance of the first.
bool allNearFirst(double first, double second, double third)
{
    return std::fabs(second - first) <= uvTolerance && std::fabs(third - first) <= uvTolerance;
}

} // namespace mesh_elements_detail

bool location3Less::locLess(Location3 const& a, Location3 const& b, double tolerance)
{
    for (unsigned axis = 0; axis < 2; ++axis) {
        if (a[axis] < b[axis] - tolerance)
            return true;
        if (a[axis] > b[axis] + tolerance)
            return false;
    }
    return a[2] < b[2] - tolerance;
}

bool MeshVertex::operator==(MeshVertex const& other) const
{
    for (unsigned axis = 0; axis < 3; ++axis) {
        if (!(std::fabs(position[axis] - other.position[axis]) < meshPositionTolerance))
            return false;
    }
    return true;
}

bool operator<(MeshVertex const& a, MeshVertex const& b)
{
    return location3Less::locLess(a.position, b.position, meshPositionTolerance);
}

MeshFace::MeshFace(std::uint32_t a, std::uint32_t b, std::uint32_t c)
    : vertex{a, b, c}, adjacent{-1, -1, -1}, uv{}, textureRotation(0.0)
{
}

bool MeshFace::valid() const
{
    return vertex[0] != vertex[1] && vertex[1] != vertex[2] && vertex[0] != vertex[2];
}

bool MeshFace::hasUV() const
{
    using mesh_elements_detail::allNearFirst;
    return !allNearFirst(uv[0].x, uv[1].x, uv[2].x) && !allNearFirst(uv[0].y, uv[1].y, uv[2].y);
}

bool MeshFace::operator==(MeshFace const& other) const
{
    return vertex == other.vertex && adjacent == other.adjacent;
}

bool MeshLine::equivalent(MeshLine const& other) const
{
    if (kind != other.kind)
        return false;
    return vertex == other.vertex || (vertex[0] == other.vertex[1] && vertex[1] == other.vertex[0]);
}

bool operator<(MeshLine const& a, MeshLine const& b)
{
    return std::tie(a.vertex[0], a.vertex[1], a.kind) < std::tie(b.vertex[0], b.vertex[1], b.kind);
}

MeshAttributes& MeshAttributes::operator+=(MeshAttributes const& other)
{
    setPlanar(isPlanar() && other.isPlanar());
    setSingleSidedSurfaces(getSingleSidedSurfaces() && other.getSingleSidedSurfaces());
    return *this;
}

bool operator<(MeshConversionVertex const& a, MeshConversionVertex const& b)
{
    const std::array<double, 8> left{a.position.getX(), a.position.getY(), a.position.getZ(), a.normal.getDX(),
                                     a.normal.getDY(),   a.normal.getDZ(),   a.u,               a.v};
    const std::array<double, 8> right{b.position.getX(), b.position.getY(), b.position.getZ(), b.normal.getDX(),
                                      b.normal.getDY(),   b.normal.getDZ(),   b.u,               b.v};
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (std::fabs(left[i] - right[i]) > meshConversionTolerance)
            return left[i] > right[i];
    }
    return false;
}
