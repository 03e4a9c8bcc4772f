#pragma once
// Faces built from plain point lists for the face geometry tests, and a scene that counts the assertions and
// warnings the face code reports.

#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/tests/support/GeometryTestSupport.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"

namespace face_test_support {

// A face through the points in order, extents and normal computed.
inline std::unique_ptr<Face> makeFace(std::vector<Location3> const& points)
{
    auto face = std::make_unique<Face>(static_cast<unsigned>(points.size()));
    for (unsigned i = 0; i < points.size(); ++i)
        face->setVertex(i, points[i]);
    face->logExtSurface();
    return face;
}

// The axis-aligned rectangle from (x0, y0) to (x1, y1) at height z, counterclockwise seen from above (its
// normal points down).
inline std::unique_ptr<Face> makeRectangle(double x0, double y0, double x1, double y1, double z = 0.0)
{
    return makeFace({{x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}});
}

// A vertical wall face from (x0, y) to (x1, y), z from z0 to z1; facingPlusY picks the loop direction.
inline std::unique_ptr<Face> makeWallAlongX(double x0, double x1, double y, double z0, double z1, bool facingPlusY)
{
    std::vector<Location3> points{{x0, y, z0}, {x1, y, z0}, {x1, y, z1}, {x0, y, z1}};
    auto face = makeFace(points);
    if ((face->getNormal().getDY() > 0.0) != facingPlusY)
        face->reverseSurface();
    return face;
}

// Counts what is reported while it lives (the windows answer with their default button).
class ReportCounter
{
public:
    std::size_t count() const { return scene.shown().size(); }
    std::vector<long> ids() const { return scene.shownIds(); }
    // Whether some report's text contains the expression.
    bool mentions(std::string const& expression) const
    {
        for (auto const& message : scene.shown())
            if (message.mMessage.find(expression) != std::string::npos)
                return true;
        return false;
    }

private:
    messaging_test_support::RecordingScene scene;
};

} // namespace face_test_support
