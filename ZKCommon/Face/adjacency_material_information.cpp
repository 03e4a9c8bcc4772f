#include "ZKCommon/Face/adjacency_material_information.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/vector.h"

namespace adjacency_material_detail {

// The pair `distance` along the way from pair a towards pair b of a flat array, inserted after pair a.
void insertInterpolatedPair(std::vector<double>& pairs, int a, int b, double distance)
{
    const location from(pairs[2 * a], pairs[2 * a + 1]);
    const location to(pairs[2 * b], pairs[2 * b + 1]);
    const vector direction(from, to);
    const double inserted[2] = {from.pGetx() + direction.vGetx() * distance,
                                from.pGety() + direction.vGety() * distance};
    pairs.insert(pairs.begin() + 2 * (a + 1), inserted, inserted + 2);
}

} // namespace adjacency_material_detail

adjacency_material_information::adjacency_material_information(int vertexCount) : count(vertexCount)
{
    if (count > 0) {
        planeCoords.assign(2 * static_cast<std::size_t>(count), 0.0);
        textureCoords.assign(2 * static_cast<std::size_t>(count), 0.0);
    }
}

void adjacency_material_information::setCount(int newCount)
{
    count = newCount > 0 ? newCount : 0;
    planeCoords.resize(2 * static_cast<std::size_t>(count), 0.0);
    textureCoords.resize(2 * static_cast<std::size_t>(count), 0.0);
}

tPoint<double> adjacency_material_information::getTextureCoordinatePair(unsigned vertex) const
{
    return {textureCoords.at(2 * vertex), textureCoords.at(2 * vertex + 1)};
}

void adjacency_material_information::setTextureCoordinatePair(unsigned vertex, tPoint<double> const& uv)
{
    textureCoords.at(2 * vertex) = uv.x;
    textureCoords.at(2 * vertex + 1) = uv.y;
}

void adjacency_material_information::getCalculatedTextureCoordinates(int vertex, double width, double height,
                                                                     double angle, double& u, double& v) const
{
    const tPoint<double> stored = getTextureCoordinatePair(static_cast<unsigned>(vertex));
    double c = stored.x;
    double d = stored.y;
    if (angle != 0.0) {
        const double cosine = std::cos(-angle);
        const double sine = std::sin(-angle);
        c = stored.x * cosine - stored.y * sine;
        d = stored.x * sine + stored.y * cosine;
    }
    u = width > 0.0 ? c / width : c;
    v = height > 0.0 ? d / height : d;
}

void adjacency_material_information::saveTextureCoordinates(int n, std::vector<double>& out) const
{
    const std::size_t values = 2 * static_cast<std::size_t>(std::max(n, 0));
    out.insert(out.end(), textureCoords.begin(),
               textureCoords.begin() + static_cast<std::ptrdiff_t>(std::min(values, textureCoords.size())));
}

void adjacency_material_information::restoreTextureCoordinates(std::vector<double> const& in)
{
    const std::size_t values = std::min(in.size(), textureCoords.size());
    std::copy_n(in.begin(), values, textureCoords.begin());
}

tPoint<double> adjacency_material_information::getPatternCoordinate(unsigned vertex) const
{
    return {planeCoords.at(2 * vertex), planeCoords.at(2 * vertex + 1)};
}

void adjacency_material_information::setPatternCoordinate(unsigned vertex, tPoint<double> const& uv)
{
    planeCoords.at(2 * vertex) = uv.x;
    planeCoords.at(2 * vertex + 1) = uv.y;
}

void adjacency_material_information::addInterpolatedVertex(int a, int b, double distance)
{
    if (!hasCoordinateArrays() || a < 0 || b < 0 || a >= count || b >= count)
        return;
    adjacency_material_detail::insertInterpolatedPair(planeCoords, a, b, distance);
    adjacency_material_detail::insertInterpolatedPair(textureCoords, a, b, distance);
    ++count;
}
