#pragma once
// FaceTools: checks and measures of a bare vertex list, a candidate face before it becomes a Face.
// Invalid lists are reported by throwing FaceCheckException with a text for the user.

#include <boost/array.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"

class BoundingBox;

class FaceCheckException : public std::runtime_error
{
public:
    explicit FaceCheckException(std::string const& message) : std::runtime_error(message) {}
    std::string getMessage() const { return what(); }
};

namespace FaceTools {

// A model-only box around every point.
BoundingBox getFaceBoundingBox(std::vector<Location3> const& points);
// The box's diagonal times 0.00003: how near points must be to count as collinear.
double getFaceTolerance(std::vector<Location3> const& points);
// The first triple i < j < k of points that are not collinear; throws when there is none.
boost::array<unsigned int, 3> getNonCollinearVertexIndicies(std::vector<Location3> const& points);
// unit(pj - pi) x unit(pk - pi) for the first non-collinear triple; throws for fewer than three points.
Vector3 findNormal(std::vector<Location3> const& points);

} // namespace FaceTools
