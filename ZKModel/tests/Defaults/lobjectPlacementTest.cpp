// The fixed operations every plan object inherits: the fixed-array list, rotation about the centre, the
// rectangle tests, placing objects and copies in plans with their layers, grouping across plans, edit
// surfaces and the line-weight margin of a rectangle.

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Box3D.h"
#include "ZKCommon/Geometry/EditSurfaceData.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/transform.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/Interfaces/ApplicationStates.h"
#include "ZKCommon/Layer/LayerSpecData.h"
#include "ZKCommon/Layer/layerGroup.h"
#include "ZKCommon/Line/lineStyle.h"
#include "ZKCommon/Layer/layerSet.h"
#include "ZKCommon/tests/support/LayerTestSupport.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Interfaces/ChildObject.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/PlanObjectTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace lobject_placement_test {

using model_test_support::NoAssociatedData;
using model_test_support::TestDocument;
using model_test_support::TestObject;
using model_test_support::TestPlan;

// The objects of these tests never look at the view they are given.
TrelmView& unusedView()
{
    static char placeholder = 0;
    return reinterpret_cast<TrelmView&>(placeholder);
}

// An object at a point with a square extent around it that records what is done to it.
class PlacedObject : public TestObject
{
public:
    lobject* makeCopy() const override { return new PlacedObject(*this); }
    location getReferenceLocation() const override { return at; }
    location getCenter() const override { return at; }
    void move3(const Vector3& offset) override
    {
        at = location(at.pGetx() + offset.getDX(), at.pGety() + offset.getDY());
    }
    void rotate(transform& rotation) override { rotations.push_back(rotation.getRotRadians()); }
    void getBoundingBox(const TrelmView*, BoundingBox& box) const override { box.includeRectAround(at, 1.0); }
    void postProcessCopyObject() override { ++postProcessed; }
    bool has3D() const override { return with3D; }
    void setLayoutPage(short page, bool) override { layoutPage = page; }
    bool doCanGroupSelectWith(const lobject&) const override { return groups; }

    location at;
    std::vector<double> rotations;
    int postProcessed = 0;
    int placedImpl = 0;
    short layoutPage = -1;
    bool with3D = false;
    bool groups = true;

protected:
    void placeInPlanImpl(basePlan&, const AssociatedData&, basePlan*) override { ++placedImpl; }
};

// A plan whose layer group is a real one, resolved through the layer types.
class LayeredPlan : public TestPlan
{
public:
    using TestPlan::TestPlan;
    const layerGroup& getLayerGroup() const override { return group; }
    layerGroup& getLayerGroup() override { return group; }

    MainLayerGroup group{nullptr, true};
};

TEST(lobjectPlacementTest, LoadListAppendsOnlyNewObjectsWhileThereIsRoom)
{
    TestObject first, second, third;
    lobject* list[2] = {nullptr, nullptr};
    std::int16_t count = 0;

    EXPECT_EQ(first.loadList(list, count, 2), 1);
    EXPECT_EQ(first.loadList(list, count, 2), 0); // already there
    EXPECT_EQ(second.loadList(list, count, 2), 1);
    EXPECT_EQ(third.loadList(list, count, 2), 0); // full
    EXPECT_EQ(count, 2);
    EXPECT_EQ(list[0], &first);
    EXPECT_EQ(list[1], &second);
}

TEST(lobjectPlacementTest, RotationsCloseToZeroAreIgnored)
{
    struct Case
    {
        double radians;
        bool rotates;
    };
    const Case cases[] = {{0.0, false}, {1e-13, false}, {-1e-13, false}, {1e-6, true}, {-0.5, true}};
    for (const Case& c : cases) {
        PlacedObject object;
        object.rotateAboutCenter(c.radians);
        ASSERT_EQ(object.rotations.size(), c.rotates ? 1u : 0u) << c.radians;
        if (c.rotates) {
            EXPECT_NEAR(object.rotations.front(), c.radians, 1e-12);
        }
    }
}

TEST(lobjectPlacementTest, FindObjectRectModesAcceptReversedAreas)
{
    PlacedObject object;
    object.at = location(10.0, 10.0);
    struct Case
    {
        double left, top, right, bottom;
        int mode;
        bool found;
    };
    const Case cases[] = {
        {20.0, 20.0, 0.0, 0.0, 1, true},    // corners given in reverse order
        {0.0, 0.0, 20.0, 20.0, 1, true},
        {10.5, 0.0, 20.0, 20.0, 1, false},  // the object sticks out
        {10.5, 0.0, 20.0, 20.0, 0, true},   // but touches
        {9.0, 9.0, 9.5, 9.5, 2, false},     // centre outside
        {11.0, 11.0, 9.5, 9.5, 2, true},
        {30.0, 30.0, 40.0, 40.0, 0, false},
    };
    for (const Case& c : cases) {
        BoundingBox area;
        area.include(location(c.left, c.top));
        area.include(location(c.right, c.bottom));
        if (c.mode == 1 && c.left > c.right) {
            area.setXmin(c.left);
            area.setXmax(c.right);
            area.setYmin(c.top);
            area.setYmax(c.bottom);
        }
        EXPECT_EQ(object.findObjectRect(unusedView(), area, c.mode), c.found)
            << c.left << " " << c.top << " mode " << c.mode;
    }
}

class PlacementTest : public ::testing::Test
{
protected:
    layer_test_support::InstalledLayerTypes layerTypes;
    TestDocument document;
    LayeredPlan plan{document};
    NoAssociatedData data;
};

TEST_F(PlacementTest, PlacedCopyLandsExactlyOnTheGivenPoint)
{
    PlacedObject original;
    original.at = location(0.125, 0.75); // values whose differences are exact in binary
    const location target(1e6 + 0.5, -2.875);

    std::unique_ptr<lobject> copy(original.placeCopyInPlan(data, plan, target, true, true));
    auto& placed = dynamic_cast<PlacedObject&>(*copy);
    EXPECT_EQ(placed.getReferenceLocation().pGetx(), target.pGetx());
    EXPECT_EQ(placed.getReferenceLocation().pGety(), target.pGety());
    EXPECT_EQ(placed.postProcessed, 1);
    EXPECT_EQ(placed.placedImpl, 0); // not placed: the caller owns it
    EXPECT_EQ(placed.plan, nullptr);
    EXPECT_EQ(original.at.pGetx(), 0.125);
}

TEST_F(PlacementTest, PlacingMakesTheLayersAndTakesThePlan)
{
    PlacedObject original;
    original.rawLayer = LayerID(777);
    ASSERT_FALSE(plan.getLayerSet().isValidLayerID(LayerID(777)));

    std::unique_ptr<lobject> copy(original.placeCopyInPlan(data, plan, false));
    auto& placed = dynamic_cast<PlacedObject&>(*copy);
    EXPECT_EQ(placed.placedImpl, 1);
    EXPECT_EQ(placed.plan, &plan);
    EXPECT_EQ(placed.layoutPage, -1); // no layout
    EXPECT_TRUE(plan.getLayerSet().isValidLayerID(LayerID(777)));
    EXPECT_EQ(plan.getLayerSet().getLayer(LayerID(777)).getLineWeight(),
              layerSet::getDefaultLayerSet().getLayer(LayerID(0)).getLineWeight());
}

TEST_F(PlacementTest, ObjectsPlacedInALayoutGoOntoTheCurrentPage)
{
    document.setLayout(true);
    PlacedObject object;
    object.placeInPlan(plan, data, nullptr);
    EXPECT_EQ(object.layoutPage, ApplicationStates::getCurrentLayoutPage());
}

TEST_F(PlacementTest, ObjectsOfDifferentPlansNeverGroup)
{
    LayeredPlan otherPlan{document};
    PlacedObject first, second, planless;
    first.plan = &plan;
    second.plan = &otherPlan;
    planless.keepsPlan = false;
    EXPECT_FALSE(first.canGroupSelectWith(second));
    EXPECT_TRUE(first.canGroupSelectWith(planless));
    second.plan = &plan;
    EXPECT_TRUE(first.canGroupSelectWith(second));
    second.groups = false; // both kinds must agree
    EXPECT_FALSE(first.canGroupSelectWith(second));
}

TEST(lobjectPlacementTest, EditSurfacesNeed3D)
{
    PlacedObject flat;
    Face face(3);
    EXPECT_EQ(flat.getEditSurfaceIndex(unusedView(), face), EditSurfaceDefault);
    EXPECT_EQ(flat.numMoveEdges(EditSurfaceDefault), flat.numEdges());
    EXPECT_EQ(flat.numMoveEdges(EditSurfaceTop), 4);
}

TEST(lobjectPlacementTest, Box3DTurnsOntoTheAxesAndKeepsItsSizes)
{
    Box3D box(Location3(1.0, 2.0, 3.0), Vector3(3.0, 4.0, 0.0), Vector3(0.0, 0.0, 2.0), Vector3(6.0, 0.0, 8.0));
    TestObject().getBox3D(box);
    EXPECT_EQ(box.getOrigin().getX(), 1.0);
    EXPECT_EQ(box.getA().getDX(), 5.0);
    EXPECT_EQ(box.getB().getDY(), 2.0);
    EXPECT_EQ(box.getC().getDZ(), 10.0);
    EXPECT_EQ(box.getA().getDY(), 0.0);
}

TEST(lobjectPlacementTest, EquivalenceNeedsTheSameKind)
{
    TestObject first(500), second(500), other(501);
    EXPECT_TRUE(first.equivalent(second));
    EXPECT_FALSE(first.equivalent(other));
    PlacedObject sameTypeOtherClass;
    EXPECT_FALSE(first.equivalent(sameTypeOtherClass));
}

// ---- Making plan objects from library objects

// A library object that records the library hooks; `copies` false makes makeCopyForPlan fail.
class LibrarySource : public PlacedObject
{
public:
    lobject* makeCopy() const override { return new LibrarySource(*this); }
    lobject* makeCopyForPlan(basePlan*) const override { return copies ? makeCopy() : nullptr; }
    bool prePlaceFromLibrary(basePlan&) const override { return accepts; }
    void postPlaceFromLibrary(basePlan& where) const override { postPlacedIn.push_back(&where); }
    void resolveUnits(bool alreadyMetric, bool withSecondary) override
    {
        resolved.push_back({alreadyMetric, withSecondary});
    }

    bool accepts = true;
    bool copies = true;
    mutable std::vector<basePlan*> postPlacedIn;
    std::vector<std::pair<bool, bool>> resolved;
};

TEST_F(PlacementTest, MakingAPlanObjectFromALibraryObject)
{
    struct Case
    {
        const char* name;
        bool accepts;
        bool copies;
        bool noPlace;
        bool made;
        bool postPlaced;
    };
    const Case cases[] = {
        {"placed copy", true, true, false, true, true},
        {"copy left unplaced", true, true, true, true, true},
        {"the plan refused: no copy, no post-placing", false, true, false, false, false},
        {"a failed copy is still post-placed", true, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LibrarySource original;
        original.at = location(1.0, 2.0);
        original.accepts = c.accepts;
        original.copies = c.copies;
        location at(5.0, -3.0);
        std::unique_ptr<lobject> made(original.makePlanObjectFromLibrary(data, plan, at, true, c.noPlace));
        EXPECT_EQ(made != nullptr, c.made);
        EXPECT_EQ(original.postPlacedIn, c.postPlaced ? std::vector<basePlan*>{&plan} : std::vector<basePlan*>{});
        EXPECT_TRUE(original.resolved.empty()) << "only the copy resolves its units";
        if (!made)
            continue;
        auto& copy = dynamic_cast<LibrarySource&>(*made);
        EXPECT_EQ(copy.getReferenceLocation().pGetx(), 5.0);
        EXPECT_EQ(copy.getReferenceLocation().pGety(), -3.0);
        EXPECT_EQ(copy.placedImpl, c.noPlace ? 0 : 1);
        EXPECT_EQ(copy.resolved, (std::vector<std::pair<bool, bool>>{{true, false}}));
    }
}

// ---- 3-D invalidation of children

class ValidatedChild : public ChildObject, public ValidateableInterface
{
public:
    ParentObject* getParentObject() const override { return nullptr; }
    void setValid3D(bool valid) override { calls.push_back(valid); }
    void make3DFaces(Build3D&) override {}
    std::vector<bool> calls;
};

class PlainChild : public ChildObject
{
public:
    ParentObject* getParentObject() const override { return nullptr; }
};

class ParentWithChildren : public TestObject
{
public:
    void getChildObjects(std::vector<ChildObject*>& children) override
    {
        children.insert(children.end(), {&first, &plain, &second});
    }
    ValidatedChild first;
    PlainChild plain;
    ValidatedChild second;
};

TEST(lobjectPlacementTest, InvalidatingAnObjectInvalidatesItsValidatedChildrenOnly)
{
    ParentWithChildren parent;
    parent.setValid3D(true);
    EXPECT_TRUE(parent.first.calls.empty()) << "validating touches no child";
    parent.setValid3D(false);
    EXPECT_EQ(parent.first.calls, std::vector<bool>{false});
    EXPECT_EQ(parent.second.calls, std::vector<bool>{false});
}

} // namespace lobject_placement_test
