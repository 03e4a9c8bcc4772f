#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/SurfPatUtil.h"
#include "ZKCommon/Geometry/transform3.h"

#include <gtest/gtest.h>

#include <cmath>

namespace surface_pattern_test {

struct Placement
{
    std::int16_t axis1 = -1;
    std::int16_t axis2 = -1;
    std::int16_t useTransform = 0;
    transform3 t;
    bool mirrored = false;
};

Placement placeOn(vector3f const& normal)
{
    Face face(0);
    face.setNormal(normal);
    Placement placement;
    initSurfaceBox(face, placement.axis1, placement.axis2, &placement.t, placement.useTransform);
    placement.mirrored = face.getPatternMirrored();
    return placement;
}

TEST(FacePatternAxesTest, FacesSquareToAnAxisUseTheOtherTwoAxes)
{
    struct Case
    {
        vector3f normal;
        std::int16_t axis1;
        std::int16_t axis2;
        bool mirrored;
    };
    const Case cases[] = {
        {vector3f(0, -1, 0, 1), 0, 2, false}, {vector3f(0, 1, 0, 1), 0, 2, true},
        {vector3f(1, 0, 0, 1), 1, 2, false},  {vector3f(-1, 0, 0, 1), 1, 2, true},
        {vector3f(0, 0, 1, 1), 0, 1, false},  {vector3f(0, 0, -1, 1), 0, 1, true},
    };
    for (Case const& c : cases) {
        const Placement placement = placeOn(c.normal);
        EXPECT_EQ(placement.axis1, c.axis1);
        EXPECT_EQ(placement.axis2, c.axis2);
        EXPECT_EQ(placement.mirrored, c.mirrored);
        EXPECT_EQ(placement.useTransform, 0);
        EXPECT_EQ(placement.t, transform3());
    }
}

TEST(FacePatternAxesTest, SlopingFaceIsStoodUprightFacingAlongY)
{
    const double slope = M_PI / 6;
    const Placement down = placeOn(vector3f(0, -std::sin(slope), std::cos(slope), 1));
    EXPECT_EQ(down.useTransform, 1);
    EXPECT_EQ(down.axis1, 0);
    EXPECT_EQ(down.axis2, 2);
    EXPECT_FALSE(down.mirrored);
    const Vector3 turned = down.t * Vector3(0, -std::sin(slope), std::cos(slope));
    EXPECT_TRUE(turned.equalWithin(Vector3(0, -1, 0), 10)) << turned.getDY() << " " << turned.getDZ();

    const Placement up = placeOn(vector3f(0, std::sin(slope), std::cos(slope), 1));
    EXPECT_TRUE(up.mirrored);

    // An oblique face ends facing along y as well.
    const Vector3 oblique = Vector3(1, -2, 3).unitVector();
    const Placement skew = placeOn(oblique.tovector3f());
    const Vector3 skewTurned = skew.t * oblique;
    EXPECT_NEAR(skewTurned.getDX(), 0, 1e-12);
    EXPECT_NEAR(skewTurned.getDZ(), 0, 1e-12);
}

} // namespace surface_pattern_test
