// Surfaces of roof planes at offsets, the layer stack as offsets, the default layers, raising a plane and the
// structure run across an edge.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <gp_Ax3.hxx>

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Shape/Surface.h"
#include "source/Roof/Roof.h"

namespace roof_surfaces_test {

// Baseline (0,0)->(120,0) at height 96 with the pitch, rising to the baseline's right (y < 0).
void planeAt(Roof& plane, double pitchDegrees)
{
    plane.getBaselineLine().setPvector(pvector(location(0.0, 0.0), location(120.0, 0.0)));
    plane.mBaselineHeight = 96.0;
    plane.mPitchDegrees = pitchDegrees;
    plane.updatePlane();
}

std::vector<RoofLayer> layersOf(std::initializer_list<std::pair<RoofLayer::Kind, double>> kinds)
{
    std::vector<RoofLayer> layers;
    for (const auto& [kind, thickness] : kinds) {
        layers.emplace_back(kind);
        layers.back().setThickness(thickness);
    }
    return layers;
}

TEST(RoofSurfacesTest, ASurfaceIsRaisedSquareToThePlane)
{
    Roof level;
    planeAt(level, 0.0);
    EXPECT_NEAR(98.0, level.makeSurface(2.0)->fromParametric(location(30.0, -50.0)).getZ(), 1e-9);
    Roof steep;
    planeAt(steep, 45.0);
    const location baselineStart(0.0, 0.0);
    EXPECT_NEAR(96.0 + 2.0 * std::sqrt(2.0), steep.makeSurface(2.0)->fromParametric(baselineStart).getZ(), 1e-9);
    EXPECT_NEAR(96.0 + 2.0 * std::sqrt(2.0) + 40.0, steep.makeSurface(2.0)->fromParametric(location(5.0, -40.0)).getZ(),
                1e-9);
}

TEST(RoofSurfacesTest, ANormalPointingNowhereUpGivesALevelSurface)
{
    Roof plane;
    planeAt(plane, 30.0);
    plane.mNormal = Vector3(0.0, 1.0, 0.0);
    const std::shared_ptr<Surface> surface = plane.makeSurface(0.0);
    EXPECT_NEAR(96.0, surface->fromParametric(location(10.0, -70.0)).getZ(), 1e-9);
    EXPECT_NEAR(96.0, surface->fromParametric(location(-40.0, 25.0)).getZ(), 1e-9);
}

TEST(RoofSurfacesTest, AHoleHasItsOuterPlanesSurface)
{
    Roof outer;
    planeAt(outer, 30.0);
    auto* hole = new Roof();
    outer.setContained(hole);
    hole->setContainer(outer);
    const location at(40.0, -30.0);
    EXPECT_NEAR(outer.makeSurface(-3.0)->fromParametric(at).getZ(), hole->makeSurface(-3.0)->fromParametric(at).getZ(),
                1e-12);
    EXPECT_NEAR(outer.makeTopSurface()->fromParametric(at).getZ(), hole->makeTopSurface()->fromParametric(at).getZ(),
                1e-12);
}

TEST(RoofSurfacesTest, ACurvedSurfaceIsTrimmedToHalfATurnAndAHair)
{
    Surface surface(new Geom_CylindricalSurface(gp_Ax3(gp_Pnt(0, 0, 0), gp_Dir(1, 0, 0), gp_Dir(0, 1, 0)), 90.0));
    trimCurvedRoofSurface(surface);
    const Handle(Geom_RectangularTrimmedSurface) trimmed =
        Handle(Geom_RectangularTrimmedSurface)::DownCast(surface.getSurface());
    ASSERT_FALSE(trimmed.IsNull());
    double u1 = 0.0;
    double u2 = 0.0;
    double v1 = 0.0;
    double v2 = 0.0;
    trimmed->Bounds(u1, u2, v1, v2);
    // The kernel keeps a periodic range inside its period: -e is stored as one turn less e.
    EXPECT_NEAR(2.0 * std::numbers::pi - 1.1920928955078125e-7, u1, 1e-15);
    EXPECT_NEAR(std::numbers::pi + 2.0 * 1.1920928955078125e-7, u2 - u1, 1e-15);
    EXPECT_TRUE(Precision::IsInfinite(v2));
}

TEST(RoofSurfacesTest, LayerOffsetsTileTheStackFromTheTopOfTheStructure)
{
    struct Case
    {
        const char* what;
        std::vector<RoofLayer> layers;
        std::vector<std::pair<double, double>> offsets;
    };
    const std::vector<Case> cases = {
        {"with structure",
         layersOf({{RoofLayer::SURFACE, 0.5}, {RoofLayer::SHEATHING, 0.75}, {RoofLayer::STRUCTURE, 1.0},
                   {RoofLayer::CEILING, 0.5}}),
         {{1.25, 0.75}, {0.75, 0.0}, {0.0, -9.25}, {-9.25, -9.75}}},
        {"without structure",
         layersOf({{RoofLayer::SURFACE, 0.5}, {RoofLayer::SHEATHING, 0.75}, {RoofLayer::CEILING, 0.5}}),
         {{0.0, -0.5}, {-0.5, -1.25}, {-1.25, -1.75}}},
    };
    for (const Case& c : cases) {
        Roof plane;
        plane.mRafterDepth = 9.25;
        EXPECT_EQ(static_cast<int>(c.layers.size()), plane.setLayers(c.layers));
        for (std::size_t i = 0; i < c.offsets.size(); ++i) {
            EXPECT_DOUBLE_EQ(c.offsets[i].first, plane.getLayers()[i].getOffset(true)) << c.what << i;
            EXPECT_DOUBLE_EQ(c.offsets[i].second, plane.getLayers()[i].getOffset(false)) << c.what << i;
        }
        EXPECT_DOUBLE_EQ(c.offsets.front().first, plane.getTopLayerOffset()) << c.what;
        EXPECT_DOUBLE_EQ(c.offsets.back().second, plane.getBottomLayerOffset()) << c.what;
    }
}

TEST(RoofSurfacesTest, StructureAndCeilingOffsets)
{
    Roof plane;
    plane.mRafterDepth = 9.25;
    plane.setLayers(layersOf({{RoofLayer::SURFACE, 0.5}, {RoofLayer::STRUCTURE, 1.0}, {RoofLayer::CEILING, 0.5}}));
    EXPECT_DOUBLE_EQ(-9.25, plane.getStructureBottomOffset());
    EXPECT_DOUBLE_EQ(-9.25 - 0.625, plane.getCeilingOffset(0.625));
    plane.mCeilingFromRooms = false;
    EXPECT_DOUBLE_EQ(-9.75, plane.getCeilingOffset(0.625));
    EXPECT_DOUBLE_EQ(-9.75, plane.getCeilingOffset(3.0));
    plane.setLayers(layersOf({{RoofLayer::SURFACE, 0.5}, {RoofLayer::CEILING, 0.5}}));
    EXPECT_DOUBLE_EQ(0.0, plane.getStructureBottomOffset());
    Roof bare;
    bare.mIsTrussBase = true;
    EXPECT_EQ(0, bare.resetLayers());
    EXPECT_DOUBLE_EQ(0.0, bare.getTopLayerOffset());
    EXPECT_DOUBLE_EQ(0.0, bare.getBottomLayerOffset());
}

TEST(RoofSurfacesTest, DefaultLayersKeepThePlacesAndTakeTheDefaultThicknesses)
{
    Roof plane;
    plane.mRafterDepth = 9.25;
    std::vector<RoofLayer> layers = layersOf({{RoofLayer::CEILING, 3.0}});
    layers[0].setMaterialIndex(12);
    plane.setLayers(layers);
    EXPECT_EQ(3, plane.resetLayers());
    const std::vector<RoofLayer>& reset = plane.getLayers();
    EXPECT_EQ(RoofLayer::SURFACE, reset[0].getKind());
    EXPECT_EQ(12, reset[0].ObjectLayer::getMaterialIndex()) << "kept in place";
    EXPECT_DOUBLE_EQ(0.125 * sm_in, reset[0].getThickness());
    EXPECT_DOUBLE_EQ(0.5 * sm_in, reset[1].getThickness());
    EXPECT_DOUBLE_EQ(9.25, reset[2].getThickness());
    plane.mIsCeilingPlane = true;
    EXPECT_EQ(2, plane.resetLayers());
    EXPECT_EQ(RoofLayer::CEILING, plane.getLayers()[1].getKind());
    EXPECT_DOUBLE_EQ(0.5 * sm_in, plane.getLayers()[1].getThickness());
    EXPECT_EQ(1, plane.getLayers()[1].getLayerIndex());
    EXPECT_EQ(&plane, plane.getLayers()[1].getRoof());
}

TEST(RoofSurfacesTest, RaisingMovesThePlaneSquareToItself)
{
    Roof plane;
    planeAt(plane, 45.0);
    const double before = plane.heightAt(location(60.0, -30.0), STRUCTURE_SURFACE);
    plane.raiseBy(3.0);
    EXPECT_NEAR(before + 3.0 * std::sqrt(2.0), plane.heightAt(location(60.0, -30.0), STRUCTURE_SURFACE), 1e-9);
    EXPECT_NEAR(45.0, plane.getPitchDegrees(), 1e-9);
}

TEST(RoofSurfacesTest, TheStructureRunAcrossAnEdge)
{
    Roof plane;
    planeAt(plane, 45.0);
    plane.mRafterDepth = 10.0;
    const double run = 10.0 * std::sqrt(0.5);
    Line along;
    along.setPvector(pvector(location(0.0, 0.0), location(120.0, 0.0)));
    Line uphill;
    uphill.setPvector(pvector(location(0.0, 0.0), location(0.0, -50.0)));
    Line downhill;
    downhill.setPvector(pvector(location(0.0, -50.0), location(0.0, 0.0)));
    EXPECT_NEAR(0.0, plane.getStructureRunAcross(&along, true), 1e-12);
    EXPECT_NEAR(run, plane.getStructureRunAcross(&uphill, true), 1e-12);
    EXPECT_NEAR(-run, plane.getStructureRunAcross(&downhill, false), 1e-12);
    EXPECT_EQ(0.0, plane.getStructureRunAcross(nullptr, true));
    uphill.setMaintainInBack(true);
    EXPECT_EQ(0.0, plane.getStructureRunAcross(&uphill, true));
}

} // namespace roof_surfaces_test
