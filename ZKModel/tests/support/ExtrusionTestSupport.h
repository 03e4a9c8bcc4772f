#pragma once
// The base of the extrusion tests: runs each test in imperial units (sm_in = 1), restoring the unit size
// afterwards, and keeps the profile and path arrays an extrusion points into alive for the test.

#include <cstdint>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD3D/Extrusion.h"

namespace extrusion_test_support {

class ExtrusionFixture : public ::testing::Test
{
protected:
    void SetUp() override { sm_in = 1.0; }
    void TearDown() override { sm_in = savedUnit; }

    // A profile of the given x, y pairs, closed by repeating its first point (counted in lnum2 only).
    void setClosedProfile(Extrusion& extrusion, std::vector<double> points)
    {
        auto const open = static_cast<std::int32_t>(points.size());
        points.push_back(points[0]);
        points.push_back(points[1]);
        profileValues = points;
        extrusion.setProfile(profileValues.data(), open, static_cast<std::int32_t>(profileValues.size()), false);
    }

    void setPath(Extrusion& extrusion, std::vector<Location3> points)
    {
        path = std::move(points);
        extrusion.l3 = path.data();
        extrusion.pointCount = static_cast<std::int32_t>(path.size());
    }

    std::vector<double> profileValues;
    std::vector<Location3> path;

private:
    double savedUnit = sm_in;
};

} // namespace extrusion_test_support
