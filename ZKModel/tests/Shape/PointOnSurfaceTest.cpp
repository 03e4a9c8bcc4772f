#include "ZKModel/Shape/PointOnSurface.h"

#include <functional>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace point_on_surface_test {

// Runs the call and returns the message of the runtime_error it throws (empty when it throws nothing).
std::string failureOf(std::function<void()> const& call)
{
    try {
        call();
    } catch (std::runtime_error const& failure) {
        return failure.what();
    }
    return {};
}


TEST(PointOnSurfaceTest, GettersNameWhatIsMissing)
{
    struct Case
    {
        char const* name;
        bool withSurface;
        bool withPoint3D;
        bool withParametric;
        char const* missing;
        std::function<void(PointOnSurface const&)> call;
    };
    Case const cases[] = {
        {"surface without one", false, true, false, "mSurface", [](auto const& p) { p.getSurface(); }},
        {"drawing point without surface", false, true, false, "mSurface", [](auto const& p) { p.getParametric(); }},
        {"space point without surface", false, false, true, "mSurface", [](auto const& p) { p.getPoint3D(); }},
        {"drawing point without anything", true, false, false, "m3DLoc", [](auto const& p) { p.getParametric(); }},
        {"space point without anything", true, false, false, "mParametric", [](auto const& p) { p.getPoint3D(); }},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        PointOnSurface point;
        if (c.withSurface)
            point.setSurface(Surface());
        if (c.withPoint3D)
            point.setPoint3D(Location3(1, 2, 0));
        if (c.withParametric)
            point.setParametric(location(1, 2));
        std::string const message = failureOf([&] { c.call(point); });
        EXPECT_NE(message.find(std::string("Expression ") + c.missing + " failed in ZKModel/Shape/PointOnSurface"),
                  std::string::npos)
            << message;
    }
}

TEST(PointOnSurfaceTest, DrawingPointIsComputedOnceAndKept)
{
    PointOnSurface point;
    point.setSurface(Surface::makePlane(Location3(0, 0, 5), Vector3(0, 0, 1), Vector3(1, 0, 0)));
    point.setPoint3D(Location3(3, 4, 9));
    location const first = point.getParametric();
    EXPECT_DOUBLE_EQ(first.pGetx(), 3.0);
    EXPECT_DOUBLE_EQ(first.pGety(), 4.0);
    // Another surface does not make the kept drawing point be computed again.
    point.setSurface(Surface::makePlane(Location3(0, 0, 0), Vector3(0, 0, 1), Vector3(0, 1, 0)));
    EXPECT_DOUBLE_EQ(point.getParametric().pGetx(), 3.0);
    EXPECT_DOUBLE_EQ(point.getParametric().pGety(), 4.0);
}

} // namespace point_on_surface_test
