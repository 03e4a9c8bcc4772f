// Bringing roof planes up to date: their layers, spikes of the outline, vertical moves, the bounding box and
// holes moved onto another plane.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/picture.h"
#include "source/Document.h"
#include "source/GenPlanInfo.h"
#include "source/Plan.h"
#include "source/Roof/Roof.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "source/tests/support/RoofTestSupport.h"

namespace roof_update_test {

using roof_test_support::outline;

using roof_test_support::layerKinds;

std::vector<location> corners(const Roof& plane)
{
    std::vector<location> points;
    for (const Line* edge : plane.occupiedEdges())
        points.push_back(edge->getLoc(0));
    return points;
}

Roof* addHole(Roof& plane, const std::vector<location>& points)
{
    auto* hole = new Roof();
    outline(*hole, points);
    plane.connectPoly(hole, 1);
    return hole;
}

// A 6-in-12 plane over the rectangle with its baseline along the bottom side.
void rectanglePlane(Roof& plane, double x0, double x1)
{
    outline(plane, {location(x0, 0), location(x0, 100), location(x1, 100), location(x1, 0)});
    plane.getBaselineLine().setPvector(pvector(location(x1, 0), location(x0, 0)));
    plane.mBaselineHeight = 96.0;
    plane.mPitchDegrees = 26.565051177077990;
    plane.updatePlane();
}

TEST(RoofUpdateTest, UpdatingAHolePlaneResetsItsLayersToStructureAndCeiling)
{
    Roof outer;
    rectanglePlane(outer, 0, 100);
    Roof* const hole = addHole(outer, {location(20, 20), location(40, 20), location(40, 40), location(20, 40)});
    hole->setLayers({RoofLayer(RoofLayer::SURFACE), RoofLayer(RoofLayer::STRUCTURE)});
    hole->updateObject(0);
    EXPECT_EQ((std::vector<RoofLayer::Kind>{RoofLayer::STRUCTURE, RoofLayer::CEILING}), layerKinds(*hole));
    outer.setLayers({RoofLayer(RoofLayer::SURFACE)});
    outer.updateObject(0);
    EXPECT_EQ((std::vector<RoofLayer::Kind>{RoofLayer::SURFACE, RoofLayer::SHEATHING, RoofLayer::STRUCTURE}),
              layerKinds(outer));
}

TEST(RoofUpdateTest, OutAndBackSpikesAreRemoved)
{
    struct Case
    {
        const char* what;
        std::vector<location> points;
        std::vector<location> after;
    };
    const std::vector<Case> cases = {
        {"equal edges: both go",
         {location(0, 0), location(0, 50), location(50, 50), location(50, 80), location(50, 50), location(100, 50),
          location(100, 0)},
         {location(0, 0), location(0, 50), location(50, 50), location(100, 50), location(100, 0)}},
        {"unequal edges: the shorter goes and the neighbours meet",
         {location(0, 0), location(0, 50), location(50, 50), location(50, 80), location(50, 60), location(100, 60),
          location(100, 0)},
         {location(0, 0), location(0, 50), location(50, 50), location(50, 60), location(100, 60), location(100, 0)}},
        {"a triangle keeps its spike",
         {location(0, 0), location(50, 0), location(20, 0)},
         {location(0, 0), location(50, 0), location(20, 0)}},
        {"a quadrilateral keeps an equal spike",
         {location(0, 0), location(0, 50), location(0, 80), location(0, 50)},
         {location(0, 0), location(0, 50), location(0, 80), location(0, 50)}},
    };
    for (const Case& c : cases) {
        Roof plane;
        outline(plane, c.points);
        plane.updateObject(0);
        EXPECT_EQ(c.after, corners(plane)) << c.what;
    }
}

TEST(RoofUpdateTest, AVerticalMoveRaisesThePlaneAndItsHoles)
{
    Roof outer;
    rectanglePlane(outer, 0, 100);
    Roof* const hole = addHole(outer, {location(20, 20), location(40, 20), location(40, 40), location(20, 40)});
    outer.updateHolePlanes();
    outer.move3(Vector3(0.0, 0.0, 3.0));
    EXPECT_DOUBLE_EQ(99.0, outer.mBaselineHeight);
    EXPECT_DOUBLE_EQ(99.0, hole->mBaselineHeight);
    EXPECT_TRUE(outer.mUserMoved);
    outer.move3(Vector3(5.0, 0.0, 0.0));
    EXPECT_DOUBLE_EQ(99.0, outer.mBaselineHeight);
    EXPECT_DOUBLE_EQ(99.0, hole->mBaselineHeight);
    EXPECT_DOUBLE_EQ(5.0, outer.getBaselineLine().getPvector().getLoc(1).pGetx());
}

TEST(RoofUpdateTest, TheBoxReachesOneFootBelowTheLowestEdgePoint)
{
    Roof plane;
    rectanglePlane(plane, 0, 100);
    BoundingBox box;
    plane.getBoundingBox(nullptr, box);
    EXPECT_NEAR(96.0 - sm_foot, box.getZmin(), 1e-9);
    EXPECT_NEAR(146.0, box.getZmax(), 1e-9);
    EXPECT_DOUBLE_EQ(0.0, box.getXmin());
    EXPECT_DOUBLE_EQ(100.0, box.getYmax());
}

class RoofHoleRehomeTest : public document_test_support::DocumentTest
{
protected:
    RoofHoleRehomeTest() : document(documentWithInfo()), floor(std::make_shared<plan>(*document))
    {
        document->setFloor(1, floor);
    }

    Roof* place(Roof* plane)
    {
        floor->getPicture()->addA(plane, -1, true);
        return plane;
    }

    std::shared_ptr<Document> document;
    std::shared_ptr<plan> floor;
};

TEST_F(RoofHoleRehomeTest, AHoleDraggedOntoANeighbouringPlaneBecomesItsHoleAndStaysASkylight)
{
    auto* left = place(new Roof());
    rectanglePlane(*left, 0, 100);
    auto* right = place(new Roof());
    rectanglePlane(*right, 100, 200);
    right->mBaselineHeight = 120.0;
    right->updatePlane();
    Roof* const hole = addHole(*left, {location(20, 20), location(40, 20), location(40, 40), location(20, 40)});
    place(hole);
    hole->mIsSkylight = true;
    hole->move3(Vector3(100.0, 0.0, 0.0));
    EXPECT_FALSE(hole->isOuterPlane());
    EXPECT_EQ(right, &hole->getOuterPlane());
    EXPECT_TRUE(hole->mIsSkylight);
    EXPECT_DOUBLE_EQ(120.0, hole->mBaselineHeight);
    EXPECT_TRUE(left->getHolePlanes().empty());
    ASSERT_EQ(1u, right->getHolePlanes().size());
    EXPECT_TRUE(hole->checkContainedOverlap(true) == false);
}

TEST_F(RoofHoleRehomeTest, AHoleOutsideEveryPlaneIsReportedAndLeftAlone)
{
    auto* plane = place(new Roof());
    rectanglePlane(*plane, 0, 100);
    Roof* const hole = addHole(*plane, {location(20, 20), location(40, 20), location(40, 40), location(20, 40)});
    place(hole);
    hole->polyLine::move3(Vector3(500.0, 0.0, 0.0));
    EXPECT_TRUE(hole->checkContainedOverlap(true));
    EXPECT_EQ(std::vector<long>{Roof::kHoleOutsidePlaneMessage}, shown.ids());
    EXPECT_TRUE(hole->isOuterPlane());
    EXPECT_TRUE(plane->getHolePlanes().empty());
    delete hole;
}

} // namespace roof_update_test
