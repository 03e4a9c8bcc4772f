// Solids of roof layers: lofted between the layer's surfaces, fitted to a neighbouring plane with a mitred
// joint, none without thickness or outline, eaves cut square.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopoDS_Shape.hxx>

#include "ZKCommon/Face/Face.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/Shape/Shape.h"
#include "ZKModel/tests/support/Build3DTestSupport.h"
#include "source/Roof/Roof.h"
#include "source/Roof/RoofEd.h"
#include "source/tests/support/RoofTestSupport.h"

namespace roof_layer_solids_test {

using roof_test_support::outline;

const double kSixTwelve = std::atan(0.5) * 180.0 / std::numbers::pi;
const double kCosine = std::cos(std::atan(0.5));

double volumeOf(const RoofLayer& layer)
{
    const TopoDS_Shape& shape = layer.getSolid().getShape();
    if (shape.IsNull())
        return 0.0;
    GProp_GProps properties;
    BRepGProp::VolumeProperties(shape, properties);
    return std::fabs(properties.Mass());
}

// A 6-in-12 plane over x 0..100 and y from y0 to y1, rising from the baseline at y = baseY towards the ridge.
void gablePlane(Roof& plane, double y0, double y1, bool risingNorth)
{
    outline(plane, {location(0, y0), location(0, y1), location(100, y1), location(100, y0)});
    const double baseY = risingNorth ? 0.0 : 100.0;
    plane.getBaselineLine().setPvector(risingNorth ? pvector(location(100, baseY), location(0, baseY))
                                                   : pvector(location(0, baseY), location(100, baseY)));
    plane.mBaselineHeight = 96.0;
    plane.mPitchDegrees = kSixTwelve;
    plane.updatePlane();
}

Line* edgeAtY(const Roof& plane, double y)
{
    for (Line* edge : plane.occupiedEdges()) {
        if (std::fabs(edge->getLoc(0).pGety() - y) < 1e-9 && std::fabs(edge->getLoc(1).pGety() - y) < 1e-9)
            return edge;
    }
    return nullptr;
}

RoofLayer& surfaceLayer(Roof& plane, double thickness)
{
    plane.setLayers({RoofLayer(RoofLayer::SURFACE), RoofLayer(RoofLayer::STRUCTURE)});
    RoofLayer& layer = const_cast<RoofLayer&>(plane.getLayers()[0]);
    layer.setThickness(thickness);
    return layer;
}

TEST(RoofLayerSolidsTest, ALayerIsLoftedBetweenItsSurfaces)
{
    Roof plane;
    gablePlane(plane, 0, 100, true);
    RoofLayer& layer = surfaceLayer(plane, 2.0);
    EXPECT_NEAR(100.0 * 100.0 * 2.0 / kCosine, volumeOf(layer), 1e-6);
    const RoofLayer& structure = plane.getLayers()[1];
    EXPECT_NEAR(100.0 * 100.0 * plane.mRafterDepth / kCosine, volumeOf(structure), 1e-6);
}

TEST(RoofLayerSolidsTest, LayersWithoutThicknessOrOutlineHaveNoSolid)
{
    Roof plane;
    gablePlane(plane, 0, 100, true);
    RoofLayer& thin = surfaceLayer(plane, 0.0);
    EXPECT_TRUE(thin.getSolid().getShape().IsNull());
    EXPECT_EQ(1u, thin.getOutlines().size());
    Roof ceilingPlane;
    gablePlane(ceilingPlane, 0, 100, true);
    ceilingPlane.mCeilingFromRooms = true;
    ceilingPlane.setLayers({RoofLayer(RoofLayer::STRUCTURE), RoofLayer(RoofLayer::CEILING)});
    const RoofLayer& ceiling = ceilingPlane.getLayers()[1];
    EXPECT_TRUE(ceiling.getOutlines().empty());
    EXPECT_TRUE(ceiling.getSolid().getShape().IsNull());
}

TEST(RoofLayerSolidsTest, PlanesMeetingAtARidgeStopTheirLayersOnTheLineWhereTheTopsMeet)
{
    Roof south;
    gablePlane(south, 0, 60, true);
    Roof north;
    gablePlane(north, 40, 100, false);
    Line* const southEdge = edgeAtY(south, 60);
    Line* const northEdge = edgeAtY(north, 40);
    ASSERT_NE(nullptr, southEdge);
    ASSERT_NE(nullptr, northEdge);
    dynamic_cast<roofEd*>(southEdge->getUtilPtr())->addAbuttingEdge(*northEdge);
    dynamic_cast<roofEd*>(northEdge->getUtilPtr())->addAbuttingEdge(*southEdge);
    RoofLayer& layer = surfaceLayer(south, 2.0);
    surfaceLayer(north, 2.0);
    ASSERT_EQ(1u, layer.getOutlines().size());
    const auto& fitted = dynamic_cast<const Roof&>(*layer.getOutlines()[0]);
    const Line* const ridge = edgeAtY(fitted, 50.0);
    ASSERT_NE(nullptr, ridge) << "the edge moved onto the ridge line";
    const Vector3 miter = dynamic_cast<roofEd*>(ridge->getUtilPtr())->mEdgeNormal;
    EXPECT_NEAR(0.0, miter.getDX(), 1e-9);
    EXPECT_NEAR(0.0, miter.getDY(), 1e-9) << "the sum of the two normals is vertical at a symmetric ridge";
    EXPECT_NEAR(100.0 * 50.0 * 2.0 / kCosine, volumeOf(layer), 1e-6);
}

TEST(RoofLayerSolidsTest, ACoplanarNeighbourLeavesTheEdgeWhereItIs)
{
    Roof first;
    gablePlane(first, 0, 60, true);
    Roof second;
    gablePlane(second, 40, 100, true);
    dynamic_cast<roofEd*>(edgeAtY(first, 60)->getUtilPtr())->addAbuttingEdge(*edgeAtY(second, 40));
    RoofLayer& layer = surfaceLayer(first, 2.0);
    const auto& fitted = dynamic_cast<const Roof&>(*layer.getOutlines()[0]);
    EXPECT_NE(nullptr, edgeAtY(fitted, 60.0));
}

TEST(RoofLayerSolidsTest, FasciaEdgesAreCutSquareToThePlane)
{
    // Square cut at the eave: the end face turns from plumb to square, which takes or adds a wedge of
    // t * t * tan(pitch) / 2 along the edge.
    const double thickness = 2.0;
    const double wedge = 0.5 * thickness * thickness * 0.5 * 100.0;
    for (RoofLayer::Kind kind : {RoofLayer::SURFACE, RoofLayer::SHEATHING}) {
        Roof plane;
        gablePlane(plane, 0, 100, true);
        dynamic_cast<roofEd*>(edgeAtY(plane, 0)->getUtilPtr())->mFasciaEdge = 1;
        plane.setLayers({RoofLayer(kind), RoofLayer(RoofLayer::STRUCTURE)});
        RoofLayer& layer = const_cast<RoofLayer&>(plane.getLayers()[0]);
        layer.setThickness(thickness);
        EXPECT_NEAR(wedge, std::fabs(volumeOf(layer) - 100.0 * 100.0 * thickness / kCosine), 1e-6) << kind;
    }
}

TEST(RoofLayerSolidsTest, CheckingOutlinesKeepsAnEqualBuiltSolid)
{
    Roof plane;
    gablePlane(plane, 0, 100, true);
    RoofLayer& layer = surfaceLayer(plane, 2.0);
    layer.checkOutlines();
    EXPECT_TRUE(layer.getOutlines().size() == 1u);
    const double volume = volumeOf(layer);
    layer.checkOutlines();
    EXPECT_TRUE(layer.isSolidBuilt());
    EXPECT_NEAR(volume, volumeOf(layer), 1e-9);
}

TEST(RoofLayerSolidsTest, SkylightHolesOpenThroughTheCeilingBelowTheStructure)
{
    Roof plane;
    gablePlane(plane, 0, 100, true);
    plane.mIsCeilingPlane = true;
    plane.mCeilingFromRooms = false;
    plane.mRafterDepth = 9.25;
    plane.setLayers(std::vector<RoofLayer>{RoofLayer(RoofLayer::STRUCTURE), RoofLayer(RoofLayer::CEILING)});
    const_cast<RoofLayer&>(plane.getLayers()[1]).setThickness(0.5);
    auto* hole = new Roof();
    outline(*hole, {location(20, 20), location(40, 20), location(40, 40), location(20, 40)});
    plane.connectPoly(hole, 1);
    hole->mIsSkylight = true;
    const RoofLayer& ceiling = plane.getLayers()[1];
    ASSERT_EQ(1u, ceiling.getOutlines().size());
    const auto& fitted = dynamic_cast<const Roof&>(*ceiling.getOutlines()[0]);
    ASSERT_EQ(1u, fitted.getHolePlanes().size());
    // Each side moves by the ceiling's thickness across the edge in plan, so the hole grows or shrinks.
    EXPECT_NEAR(std::fabs(hole->calcArea()), 400.0, 1e-9);
    const double opened = std::fabs(fitted.getHolePlanes()[0]->calcArea());
    EXPECT_TRUE(std::fabs(opened - 21.0 * 21.0) < 1e-6 || std::fabs(opened - 19.0 * 19.0) < 1e-6) << opened;
    EXPECT_FALSE(ceiling.getSolid().getShape().IsNull());
}

TEST(RoofLayerSolidsTest, ThePlaneGivesTheFacesOfItsLayersButNotOfItsStructure)
{
    Roof plane;
    gablePlane(plane, 0, 100, true);
    surfaceLayer(plane, 2.0);
    build3d_test_support::MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
    plane.make3DFaces(builder);
    ASSERT_FALSE(store.table.empty());
    for (Face* face : store.table) {
        EXPECT_EQ(70, face->getFaceType());
        EXPECT_EQ(0, face->getComponentLayer());
        EXPECT_EQ(&plane, face->getOwner());
    }
    EXPECT_FALSE(plane.getLayers()[1].getSolid().getShape().IsNull()) << "the structure has a solid";
}

} // namespace roof_layer_solids_test
