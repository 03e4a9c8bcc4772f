#include "ZKModel/CAD3D/Extrusion.h"

#include <gtest/gtest.h>

#include <array>
#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/tests/support/ExtrusionTestSupport.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"

namespace extrusion_test {

constexpr double kTolerance = 1e-9;

using ExtrusionTest = extrusion_test_support::ExtrusionFixture;

void expectNear(Location3 const& actual, Location3 const& expected)
{
    EXPECT_NEAR(actual.getX(), expected.getX(), kTolerance);
    EXPECT_NEAR(actual.getY(), expected.getY(), kTolerance);
    EXPECT_NEAR(actual.getZ(), expected.getZ(), kTolerance);
}

// The distance of p from the infinite line through a and b.
double distanceFromLine(Location3 const& p, Location3 const& a, Location3 const& b)
{
    Vector3 const along = (b - a).unitVector();
    Vector3 const offset = p - a;
    return (offset - along * dot(offset, along)).getLength();
}

struct TrimCase
{
    char const* name;
    Extrusion::TrimType trim;
    double height;
    bool closeTrim;
    std::vector<double> expected; // every value of lnum2
    std::int32_t lnum;
};

class TrimProfileTest : public ExtrusionTest, public ::testing::WithParamInterface<TrimCase>
{
};

TEST_P(TrimProfileTest, FillsTheBuiltInOutline)
{
    TrimCase const& c = GetParam();
    Extrusion extrusion;
    extrusion.closeTrim = c.closeTrim ? 1 : 0;
    std::array<double, 40> buffer{};
    ASSERT_TRUE(extrusion.makeTrimProfile(c.height, buffer.data(), static_cast<std::int16_t>(buffer.size()), c.trim));
    EXPECT_EQ(extrusion.getlnum(), c.lnum);
    ASSERT_EQ(extrusion.getlnum2(), static_cast<std::int32_t>(c.expected.size()));
    EXPECT_EQ(std::vector<double>(buffer.begin(), buffer.begin() + extrusion.getlnum2()), c.expected);
    EXPECT_EQ(extrusion.profile, buffer.data());
    EXPECT_TRUE(extrusion.isValidFor3D());
}

INSTANTIATE_TEST_SUITE_P(
    Trims, TrimProfileTest,
    ::testing::Values(
        // c = max(4 - 1, 1.3) = 3, t = min(4, 1) = 1
        TrimCase{"Flat", Extrusion::FlatTrim, 4.0, false, {0, 0, 3, 0, 3, -1, 0, -1, 0, 0}, 8},
        // a low trim keeps the 1.3 s minimum width and its own height as depth
        TrimCase{"LowFlat", Extrusion::FlatTrim, 0.5, false, {0, 0, 1.3, 0, 1.3, -0.5, 0, -0.5, 0, 0}, 8},
        TrimCase{"DeepRectangle", Extrusion::DeepRectangleTrim, 4.0, false, {0, 0, 1, 0, 1, -4, 0, -4, 0, 0}, 8},
        TrimCase{"HighRectangle", Extrusion::HighRectangleTrim, 4.0, false, {0, 4, 1, 4, 1, 0, 0, 0, 0, 4}, 8},
        TrimCase{"Strip", Extrusion::StripTrim, 4.0, false, {0, 0, 10, 0}, 4},
        TrimCase{"StripIgnoresCloseTrim", Extrusion::StripTrim, 4.0, true, {0, 0, 10, 0}, 4},
        TrimCase{"LShape", Extrusion::LTrim, 4.0, false, {0, 0, 3, 0, 3, -1, 1, -1, 1, -4, 0, -4, 0, 0}, 12},
        // not above s: the rectangle of the flat trim
        TrimCase{"LowLShapeIsFlat", Extrusion::LTrim, 1.0, false, {0, 0, 1.3, 0, 1.3, -1, 0, -1, 0, 0}, 8},
        // closeTrim repeats the first point once more and builds the closing side too
        TrimCase{"FlatClosed", Extrusion::FlatTrim, 4.0, true, {0, 0, 3, 0, 3, -1, 0, -1, 0, 0, 0, 0}, 10}),
    [](::testing::TestParamInfo<TrimCase> const& info) { return std::string(info.param.name); });

TEST_F(ExtrusionTest, MetricUnitSizeScalesTheTrims)
{
    sm_in = 2.5;
    Extrusion extrusion;
    std::array<double, 16> buffer{};
    ASSERT_TRUE(extrusion.makeTrimProfile(10.0, buffer.data(), 16, Extrusion::DeepRectangleTrim));
    EXPECT_EQ(buffer[2], 2.5);
    EXPECT_EQ(buffer[5], -10.0);
}

TEST_F(ExtrusionTest, BuffersTooSmallLeaveTheProfileEmpty)
{
    std::array<double, 12> buffer{};
    struct Case
    {
        std::int16_t size;
        Extrusion::TrimType trim;
    };
    // under 8 values nothing happens; an L (14 values) does not fit 12 and is not cut short
    for (Case const c : {Case{7, Extrusion::StripTrim}, Case{12, Extrusion::LTrim}, Case{12, Extrusion::NoTrim}})
    {
        Extrusion extrusion;
        EXPECT_FALSE(extrusion.makeTrimProfile(4.0, buffer.data(), c.size, c.trim)) << c.size;
        EXPECT_EQ(extrusion.getlnum2(), 0);
        EXPECT_FALSE(extrusion.isValidFor3D());
    }
}

TEST_F(ExtrusionTest, ProfilesOfMoreThanFivePointsGetALowDetailBox)
{
    // four points and the closing one: 10 values, no box
    Extrusion small;
    setClosedProfile(small, {0, 0, 1, 0, 1, 1, 0, 1});
    EXPECT_TRUE(small.profileBox.empty());

    std::vector<double> points{0, 0, 3, 0, 3, -1, 1, -1, 1, -4, 0, -4, 0, 0};
    Extrusion large;
    large.setProfile(points.data(), 12, 14, false);
    EXPECT_EQ(large.profileBox, (std::vector<double>{0, 0, 3, 0, 3, -4, 0, -4, 0, 0}));

    large.setProfile(points.data(), 12, 14, true);
    EXPECT_EQ(large.profileBox, (std::vector<double>{0, 0, 0, -4, 3, -4, 3, 0, 0, 0}));
}

TEST_F(ExtrusionTest, FewerThanTwoPathPointsOrBadCountsBuildNothing)
{
    const messaging_test_support::RecordingScene scene;
    Extrusion extrusion;
    setClosedProfile(extrusion, {0, 0, 1, 0, 1, 1});
    setPath(extrusion, {Location3(0, 0, 0)});
    extrusion.build();
    EXPECT_EQ(extrusion.getBuiltSegmentCount(), 0);

    setPath(extrusion, {Location3(0, 0, 0), Location3(5, 0, 0)});
    extrusion.lnum = extrusion.lnum2 + 2;
    extrusion.build();
    EXPECT_EQ(extrusion.getBuiltSegmentCount(), 0);
    EXPECT_THROW(extrusion.getProfileLine(0, 0), std::out_of_range);
}

TEST_F(ExtrusionTest, MitredRightAngleKeepsTheTrueWidthInBothLegs)
{
    Extrusion extrusion;
    setClosedProfile(extrusion, {0, 0, 2, 0, 2, 1, 0, 1});
    setPath(extrusion, {Location3(0, 0, 0), Location3(10, 0, 0), Location3(10, 10, 0)});
    extrusion.upVectors.assign(3, vector3f(0, 0, 1));
    extrusion.build();
    ASSERT_EQ(extrusion.getBuiltSegmentCount(), 2);

    // profile x runs to the right of the path, y up; the corner sits on the bisector
    pvector3f const& firstLeg = extrusion.getProfileLine(0, 2);
    pvector3f const& secondLeg = extrusion.getProfileLine(1, 2);
    expectNear(firstLeg.getLoc(0), Location3(0, -2, 1));
    expectNear(firstLeg.getLoc(1), Location3(12, -2, 1));
    expectNear(secondLeg.getLoc(0), Location3(12, -2, 1));
    expectNear(secondLeg.getLoc(1), Location3(12, 10, 1));
    for (std::int32_t k = 0; k < 4; ++k)
    {
        double const x = extrusion.profile[2 * k];
        double const y = extrusion.profile[2 * k + 1];
        double const width = std::hypot(x, y);
        EXPECT_NEAR(distanceFromLine(extrusion.getProfileLine(0, k).getLoc(0), path[0], path[1]), width, kTolerance);
        EXPECT_NEAR(distanceFromLine(extrusion.getProfileLine(1, k).getLoc(1), path[1], path[2]), width, kTolerance);
    }
}

TEST_F(ExtrusionTest, MitredBuildAppliesHeightOffsetsAboveTheMinimum)
{
    Extrusion extrusion;
    setClosedProfile(extrusion, {0, 0, 1, 0, 1, 2});
    setPath(extrusion, {Location3(0, 0, 0), Location3(4, 0, 0), Location3(8, 0, 0)});
    extrusion.upVectors.assign(3, vector3f(0, 0, 1));
    std::array<double, 3> offsets{-1.0, 0.5, 3.0};
    extrusion.heightOffsets = offsets.data();
    extrusion.minimumHeight = -0.25;
    extrusion.build();
    ASSERT_EQ(extrusion.getBuiltSegmentCount(), 2);
    // point 0 (y 0): max(0 - 1, -0.25) at the start, 0.5 at the joint, 3 at the end
    EXPECT_NEAR(extrusion.getProfileLine(0, 0).getLoc(0).getZ(), -0.25, kTolerance);
    EXPECT_NEAR(extrusion.getProfileLine(0, 0).getLoc(1).getZ(), 0.5, kTolerance);
    EXPECT_NEAR(extrusion.getProfileLine(1, 0).getLoc(1).getZ(), 3.0, kTolerance);
    // point 2 (y 2): 1 at the start
    EXPECT_NEAR(extrusion.getProfileLine(0, 2).getLoc(0).getZ(), 1.0, kTolerance);
}

TEST_F(ExtrusionTest, ForcedMitreWithoutPerPointVectorsBuildsNothing)
{
    const messaging_test_support::RecordingScene scene;
    Extrusion extrusion;
    setClosedProfile(extrusion, {0, 0, 1, 0, 1, 1});
    setPath(extrusion, {Location3(0, 0, 0), Location3(5, 0, 0), Location3(5, 5, 0)});
    extrusion.forceMitre = 1;
    extrusion.build();
    EXPECT_EQ(extrusion.getBuiltSegmentCount(), 0);
}

TEST_F(ExtrusionTest, TransportedBuildJoinsSegmentsOnTheBisector)
{
    Extrusion extrusion;
    setClosedProfile(extrusion, {0, 0, 2, 0, 2, 1});
    setPath(extrusion, {Location3(0, 0, 0), Location3(10, 0, 0), Location3(10, 10, 0)});
    extrusion.build(); // two path points' worth of default vectors: the transported build
    ASSERT_EQ(extrusion.getBuiltSegmentCount(), 2);
    for (std::int32_t k = 0; k < 3; ++k)
    {
        pvector3f const& first = extrusion.getProfileLine(0, k);
        pvector3f const& second = extrusion.getProfileLine(1, k);
        expectNear(second.getLoc(0), first.getLoc(1));
        // the joint lies on the bisector plane through the corner
        Vector3 const fromCorner = first.getLoc(1) - path[1];
        EXPECT_NEAR(dot(fromCorner, Vector3(1, 1, 0).unitVector()), 0.0, kTolerance);
        // the first segment starts square on the first point, the last ends square on the last
        EXPECT_NEAR(first.getLoc(0).getX(), 0.0, kTolerance);
        EXPECT_NEAR(second.getLoc(1).getY(), 10.0, kTolerance);
    }
    expectNear(extrusion.getProfileLine(0, 1).getLoc(0), Location3(0, -2, 0));
    expectNear(extrusion.getProfileLine(1, 2).getLoc(1), Location3(12, 10, 1));
}

TEST_F(ExtrusionTest, TransportedBuildWithExtendedEndsUsesInnerPointsAsEndPlanes)
{
    Extrusion extrusion;
    setClosedProfile(extrusion, {0, 0, 1, 0, 1, 1});
    setPath(extrusion, {Location3(-3, 0, 0), Location3(0, 0, 0), Location3(5, 0, 0), Location3(8, 0, 0)});
    extrusion.extendEnds = 1;
    extrusion.build();
    ASSERT_EQ(extrusion.getBuiltSegmentCount(), 3);
    EXPECT_NEAR(extrusion.getProfileLine(0, 0).getLoc(0).getX(), 0.0, kTolerance);
    EXPECT_NEAR(extrusion.getProfileLine(2, 0).getLoc(1).getX(), 5.0, kTolerance);
}

TEST_F(ExtrusionTest, ExplicitBuildCutsByPlanesAndMovesToFurtherEndPlanes)
{
    Extrusion extrusion;
    setClosedProfile(extrusion, {0, 0, 1, 0, 1, 1});
    setPath(extrusion, {Location3(0, 0, 0), Location3(10, 0, 0)});
    extrusion.explicitFrames = true;
    extrusion.segmentXAxes = {Vector3(0, -1, 0)};
    extrusion.segmentYAxes = {Vector3(0, 0, 2)};
    // a start cut leaning 45 degrees, a square end cut
    extrusion.cutPlanes = {PVector3(Location3(0, 0, 0), Vector3(1, 1, 0).unitVector()),
                           PVector3(Location3(10, 0, 0), Vector3(1, 0, 0))};
    extrusion.build();
    ASSERT_EQ(extrusion.getBuiltSegmentCount(), 1);
    expectNear(extrusion.getProfileLine(0, 1).getLoc(0), Location3(1, -1, 0));
    expectNear(extrusion.getProfileLine(0, 2).getLoc(1), Location3(10, -1, 2));

    // end planes: the second start plane lies further along and wins, the second end plane lies further out
    // and does not
    extrusion.endPlanes[0] = {PVector3(Location3(2, 0, 0), Vector3(1, 0, 0)),
                              PVector3(Location3(3, 0, 0), Vector3(1, 0, 0))};
    extrusion.endPlanes[1] = {PVector3(Location3(9, 0, 0), Vector3(1, 0, 0)),
                              PVector3(Location3(9.5, 0, 0), Vector3(1, 0, 0))};
    extrusion.build();
    EXPECT_NEAR(extrusion.getProfileLine(0, 0).getLoc(0).getX(), 3.0, kTolerance);
    EXPECT_NEAR(extrusion.getProfileLine(0, 0).getLoc(1).getX(), 9.0, kTolerance);

    extrusion.cutPlanes.pop_back(); // incomplete lists build nothing
    extrusion.build();
    EXPECT_EQ(extrusion.getBuiltSegmentCount(), 0);
}

// A door frame in the x-z plane: left jamb down, sill, right jamb up, head back to the start; the profile's
// y runs across the frame (0 on the face, 2 at the back).
class FrameAdjustmentTest : public ExtrusionTest
{
protected:
    void buildFrame(double height)
    {
        setClosedProfile(frame, {0, 0, 1, 0, 1, 2, 0, 2});
        setPath(frame, {Location3(0, 0, height), Location3(0, 0, 0), Location3(4, 0, 0), Location3(4, 0, height),
                        Location3(0, 0, height)});
        frame.upVectors = {vector3f(0, 1, 0), vector3f(0, 1, 0)};
        frame.build();
        ASSERT_EQ(frame.getBuiltSegmentCount(), 4);
        for (std::int32_t i = 0; i < 4; ++i)
            for (std::int32_t k = 0; k < 4; ++k)
                before.push_back(frame.getProfileLine(i, k));
    }
    pvector3f const& original(std::int32_t segment, std::int32_t point) const
    {
        return before[static_cast<std::size_t>(segment * 4 + point)];
    }
    // The line's lower and upper heights.
    static std::pair<double, double> heights(pvector3f const& line)
    {
        return std::minmax(line.getLoc(0).getZ(), line.getLoc(1).getZ());
    }

    Extrusion frame;
    std::vector<pvector3f> before;
};

TEST_F(FrameAdjustmentTest, HeadRaiseLiftsTheHeadAndStretchesTheJambs)
{
    buildFrame(10.0);
    frame.adjustSashAndDoorFrame(1.5, 0.0);
    for (std::int32_t k : {2, 3}) // the points at the back move
    {
        EXPECT_NEAR(frame.getProfileLine(3, k).getLoc(0).getZ(), original(3, k).getLoc(0).getZ() + 1.5, kTolerance);
        for (std::int32_t jamb : {0, 2})
        {
            EXPECT_NEAR(heights(frame.getProfileLine(jamb, k)).second, heights(original(jamb, k)).second + 1.5,
                        kTolerance);
            EXPECT_NEAR(heights(frame.getProfileLine(jamb, k)).first, heights(original(jamb, k)).first, kTolerance);
        }
    }
    for (std::int32_t segment = 0; segment < 4; ++segment) // the points on the face stay
        for (std::int32_t k : {0, 1})
            expectNear(frame.getProfileLine(segment, k).getLoc(1), original(segment, k).getLoc(1));
}

TEST_F(FrameAdjustmentTest, SillDropLowersTheSillAndStretchesTheJambsDown)
{
    buildFrame(10.0);
    frame.adjustSashAndDoorFrame(0.0, 0.75);
    EXPECT_NEAR(frame.getProfileLine(1, 2).getLoc(0).getZ(), original(1, 2).getLoc(0).getZ() - 0.75, kTolerance);
    for (std::int32_t jamb : {0, 2})
        EXPECT_NEAR(heights(frame.getProfileLine(jamb, 3)).first, heights(original(jamb, 3)).first - 0.75,
                    kTolerance);
    expectNear(frame.getProfileLine(3, 2).getLoc(0), original(3, 2).getLoc(0));
}

TEST_F(FrameAdjustmentTest, JambsNoLongerThanTheChangeKeepTheFrame)
{
    buildFrame(1.0);
    frame.adjustSashAndDoorFrame(1.0, 1.0);
    for (std::int32_t segment = 0; segment < 4; ++segment)
        for (std::int32_t k = 0; k < 4; ++k)
        {
            expectNear(frame.getProfileLine(segment, k).getLoc(0), original(segment, k).getLoc(0));
            expectNear(frame.getProfileLine(segment, k).getLoc(1), original(segment, k).getLoc(1));
        }
}

} // namespace extrusion_test
