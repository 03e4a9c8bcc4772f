// The plane of a roof plane: heights of its four surfaces, tilted baselines, holes, slopes and the baseline
// check.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "source/Roof/Roof.h"

namespace roof_geometry_test {

const double kSixTwelve = std::atan(0.5) * 180.0 / std::numbers::pi;
const double kTan10 = std::tan(10.0 * std::numbers::pi / 180.0);

// Baseline (0,0)->(120,0) at height 96, pitch 6 in 12 rising to the right (y < 0), rafters 5.5 deep.
void sixTwelve(Roof& plane)
{
    plane.getBaselineLine().setPvector(pvector(location(0.0, 0.0), location(120.0, 0.0)));
    plane.mBaselineHeight = 96.0;
    plane.mPitchDegrees = kSixTwelve;
    plane.mRafterDepth = 5.5;
    plane.mSubFasciaDepth = 7.0;
    plane.updatePlane();
}

TEST(RoofGeometryTest, SurfaceHeightsOfAFlatPlane)
{
    struct Case
    {
        const char* what;
        std::function<void(Roof&)> change;
        location at;
        int kind;
        double height;
    };
    const double cosPitch = std::cos(std::atan(0.5));
    const Case cases[] = {
        {"structure, right of the baseline", {}, location(60.0, -24.0), STRUCTURE_SURFACE, 108.0},
        {"structure, left of the baseline", {}, location(60.0, 24.0), STRUCTURE_SURFACE, 84.0},
        {"ceiling", {}, location(60.0, -24.0), CEILING_SURFACE, 108.0 - 5.5 / cosPitch},
        {"soffit", {}, location(60.0, -24.0), SOFFIT_SURFACE, 108.0 - 7.0 / cosPitch},
        {"kind 7 is the structure", {}, location(60.0, -24.0), 7, 108.0},
        {"top with layers", {}, location(60.0, -24.0), TOP_SURFACE, 108.0 + 0.625 * sm_in / cosPitch},
        {"top without layers",
         [](Roof& r) {
             r.mIsTrussBase = true;
             r.resetLayers();
         },
         location(60.0, -24.0), TOP_SURFACE, 108.0},
        {"flat, structure",
         [](Roof& r) {
             r.mPitchDegrees = 0.0;
             r.updatePlane();
         },
         location(60.0, -24.0), STRUCTURE_SURFACE, 96.0},
        {"flat, ceiling",
         [](Roof& r) {
             r.mPitchDegrees = 0.0;
             r.updatePlane();
         },
         location(60.0, 40.0), CEILING_SURFACE, 96.0 - 5.5},
    };
    for (const Case& c : cases) {
        Roof plane;
        sixTwelve(plane);
        if (c.change)
            c.change(plane);
        EXPECT_NEAR(c.height, plane.planeHeightAt(c.at, c.kind), 1e-9) << c.what;
        EXPECT_NEAR(c.height, plane.heightAt(c.at, c.kind), 1e-9) << c.what;
        // The cached surfaces count the soffit layer; the ceiling takes no ceiling thickness here.
        const double cosine = std::cos(plane.getPitchDegrees() * std::numbers::pi / 180.0);
        const double soffitLayer = c.kind == SOFFIT_SURFACE ? plane.getSoffitThickness() / cosine : 0.0;
        EXPECT_NEAR(c.height - soffitLayer, plane.surfaceHeightAt(c.at, c.kind), 1e-9)
            << c.what;
    }
}

TEST(RoofGeometryTest, TheNormalLeansDownhillAndGivesTheSlopes)
{
    Roof plane;
    sixTwelve(plane);
    const Vector3 n = plane.computePlaneNormal();
    EXPECT_NEAR(0.0, n.getDX(), 1e-12);
    EXPECT_NEAR(std::sin(std::atan(0.5)), n.getDY(), 1e-12);
    EXPECT_NEAR(std::cos(std::atan(0.5)), n.getDZ(), 1e-12);
    EXPECT_NEAR(96.0 * n.getDZ(), plane.mPlaneOffset, 1e-9);
    EXPECT_NEAR(n.getDY() * -24.0 + n.getDZ() * 108.0, plane.getPlaneConstant(STRUCTURE_SURFACE), 1e-9);
    EXPECT_NEAR(plane.getPlaneConstant(STRUCTURE_SURFACE) - 5.5, plane.getPlaneConstant(CEILING_SURFACE), 1e-9);
    const location any(10.0, -5.0);
    EXPECT_NEAR(0.5, plane.getSignedSlope(any, STRUCTURE_SURFACE, false), 1e-12);
    EXPECT_NEAR(std::sin(std::atan(0.5)), plane.getSignedPitchSine(any, STRUCTURE_SURFACE, false), 1e-12);
    EXPECT_NEAR(n.getDZ(), plane.getNormalDZ(any, STRUCTURE_SURFACE, true), 1e-12);

    struct Along
    {
        pvector segment;
        double slope;
    };
    const Along cases[] = {
        {pvector(location(0.0, 0.0), location(0.0, -10.0)), 0.5},  // uphill
        {pvector(location(0.0, 0.0), location(0.0, 10.0)), -0.5},  // downhill
        {pvector(location(0.0, 0.0), location(10.0, 0.0)), 0.0},   // level
        {pvector(location(0.0, 0.0), location(10.0, -10.0)), 0.5 / std::sqrt(2.0)},
    };
    for (const Along& c : cases) {
        const double slope = plane.getSlopeAlong(c.segment, 0, STRUCTURE_SURFACE);
        EXPECT_NEAR(c.slope, slope, 1e-12);
        EXPECT_NEAR(1.0 / std::sqrt(slope * slope + 1.0), plane.getSlopeCosineAlong(c.segment, 1, STRUCTURE_SURFACE),
                    1e-12);
        const Vector3 rising = plane.getRisingVectorAlong(c.segment, 0, STRUCTURE_SURFACE);
        EXPECT_NEAR(c.segment.vec.getVectorLength() * c.slope, rising.getDZ(), 1e-9);
    }

    plane.mPitchDegrees = 0.0;
    plane.updatePlane();
    EXPECT_EQ(0.0, plane.getSignedSlope(any, STRUCTURE_SURFACE, false));
    EXPECT_NEAR(std::numbers::pi / 24.0, plane.getFacetAngle(), 1e-12);
}

TEST(RoofGeometryTest, ATiltedBaselineKeepsItsPivotEndAtTheBaselineHeight)
{
    struct Case
    {
        std::int16_t pivotEnd;
        double startHeight;
        double endHeight;
    };
    const Case cases[] = {{0, 96.0, 96.0 + 120.0 * kTan10}, {1, 96.0 + 120.0 * kTan10, 96.0}};
    for (const Case& c : cases) {
        Roof plane;
        sixTwelve(plane);
        plane.mBaselineTiltDegrees = 10.0;
        plane.mBaselineRefEnd = c.pivotEnd;
        plane.updatePlane();
        const PVector3 baseline = plane.getBaseline3D();
        EXPECT_NEAR(c.startHeight, baseline.getLoc(0).getZ(), 1e-9) << c.pivotEnd;
        EXPECT_NEAR(c.endHeight, baseline.getLoc(1).getZ(), 1e-9) << c.pivotEnd;
        EXPECT_NEAR(120.0, baseline.getLoc(1).getX(), 1e-9) << "the plan projection is the stored baseline";
        for (short end = 0; end < 2; ++end) {
            const location corner(end == 0 ? 0.0 : 120.0, 0.0);
            const double expected = end == 0 ? c.startHeight : c.endHeight;
            EXPECT_NEAR(expected, plane.planeHeightAt(corner, STRUCTURE_SURFACE), 1e-9) << c.pivotEnd << end;
            EXPECT_NEAR(expected, plane.surfaceHeightAt(corner, STRUCTURE_SURFACE), 1e-9) << c.pivotEnd << end;
        }
        EXPECT_GT(plane.getPitchDegrees(), kSixTwelve);
        const pvector level = plane.getBaseline();
        EXPECT_NEAR(0.0, level.getLoc(c.pivotEnd).DistToLoc(location(c.pivotEnd == 0 ? 0.0 : 120.0, 0.0)), 1e-9);
        EXPECT_NEAR(120.0, level.vec.getVectorLength(), 1e-9);
        EXPECT_NEAR(plane.planeHeightAt(level.getLoc(0), STRUCTURE_SURFACE),
                    plane.planeHeightAt(level.getLoc(1), STRUCTURE_SURFACE), 1e-9)
            << "the level baseline is level";
        EXPECT_EQ(plane.getBaselineLine().getPvector().getLoc(c.pivotEnd), plane.getPivotBaseline().start);
    }
}

TEST(RoofGeometryTest, HolesTakeTheirOuterPlanesOffsetsAndPlane)
{
    Roof outer;
    sixTwelve(outer);
    auto* hole = new Roof();
    outer.setContained(hole);
    hole->setContainer(outer);
    hole->mRafterDepth = 11.0;
    outer.updateHolePlanes();
    const double cosPitch = std::cos(std::atan(0.5));
    EXPECT_NEAR(108.0 - 5.5 / cosPitch, hole->planeHeightAt(location(60.0, -24.0), CEILING_SURFACE), 1e-9);
    EXPECT_NEAR(outer.getPlaneConstant(CEILING_SURFACE), hole->getPlaneConstant(CEILING_SURFACE), 1e-9);
    EXPECT_NEAR(-5.5, hole->getSurfaceOffset(CEILING_SURFACE, false, 0.0), 1e-12);
    EXPECT_NEAR(outer.surfaceHeightAt(location(30.0, -40.0), CEILING_SURFACE),
                hole->surfaceHeightAt(location(30.0, -40.0), CEILING_SURFACE), 1e-9);
}

TEST(RoofGeometryTest, SurfaceOffsetsCountLayersWhenAsked)
{
    Roof plane;
    sixTwelve(plane);
    EXPECT_NEAR(-5.5 - 0.5, plane.getSurfaceOffset(CEILING_SURFACE, true, 0.5), 1e-12);
    plane.mCeilingFromRooms = false;
    EXPECT_NEAR(-5.5, plane.getSurfaceOffset(CEILING_SURFACE, true, 0.5), 1e-12) << "bottom of the structure";
    EXPECT_NEAR(-7.0 - 0.375 * sm_in, plane.getSurfaceOffset(SOFFIT_SURFACE, true, 0.0), 1e-12);
    EXPECT_NEAR(0.625 * sm_in, plane.getSurfaceOffset(TOP_SURFACE, false, 0.0), 1e-12);
}

TEST(RoofGeometryTest, AZeroLengthBaselineBecomesOneFootLong)
{
    model_test_support::ShownMessages shown;
    Roof plane;
    plane.getBaselineLine().setPvector(pvector(location(5.0, 5.0), vector(0.0, 1.0, 0.0)));
    plane.mNormal = Vector3(0.0, 0.0, 0.0);
    plane.checkBaseline();
    EXPECT_DOUBLE_EQ(sm_foot, plane.getBaselineLine().getPvector().vec.getVectorLength());
    EXPECT_EQ(location(5.0, 5.0), plane.getBaselineLine().getPvector().start);
    EXPECT_NEAR(1.0, plane.mNormal.getDZ(), 1e-12);
    EXPECT_EQ(std::vector<long>{Roof::kZeroLengthBaselineMessage}, shown.ids());

    Roof zeroNormal;
    zeroNormal.mNormal = Vector3(0.0, 0.0, 0.0);
    zeroNormal.checkBaseline();
    EXPECT_EQ(Vector3(0.0, 0.0, 1.0), zeroNormal.mNormal);
}

} // namespace roof_geometry_test
