#include "ZKCommon/Face/FaceTools.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"
#include "ZKCommon/Geometry/BoundingBox.h"

namespace face_tools_detail {

constexpr double kToleranceFactor = 0.00003;
constexpr unsigned kAllCollinearText = 2687;
constexpr unsigned kTooFewVerticesText = 2688;

} // namespace face_tools_detail

namespace FaceTools {

BoundingBox getFaceBoundingBox(std::vector<Location3> const& points)
{
    BoundingBox box(BoundingBox::modelOnly, true, false);
    for (Location3 const& p : points)
        box.include(p);
    return box;
}

double getFaceTolerance(std::vector<Location3> const& points)
{
    const BoundingBox box = getFaceBoundingBox(points);
    return (box.getMax() - box.getMin()).getLength() * face_tools_detail::kToleranceFactor;
}

boost::array<unsigned int, 3> getNonCollinearVertexIndicies(std::vector<Location3> const& points)
{
    const double tolerance = getFaceTolerance(points);
    const auto count = static_cast<unsigned>(points.size());
    for (unsigned i = 0; i < count; ++i)
        for (unsigned j = i + 1; j < count; ++j)
            for (unsigned k = j + 1; k < count; ++k)
                if (!areCollinear(points[i], points[j], points[k], tolerance))
                    return {{i, j, k}};
    throw FaceCheckException(StringUtils::loadString(face_tools_detail::kAllCollinearText));
}

Vector3 findNormal(std::vector<Location3> const& points)
{
    if (points.size() < 3)
        throw FaceCheckException(StringUtils::loadString(face_tools_detail::kTooFewVerticesText));
    const boost::array<unsigned int, 3> triple = getNonCollinearVertexIndicies(points);
    const Location3& origin = points[triple[0]];
    return cross((points[triple[1]] - origin).unitVector(), (points[triple[2]] - origin).unitVector());
}

} // namespace FaceTools
