// A distributed object's prototype in the plan and the scene: exploding into independent objects, the faces
// of every placement, the shared instance attributes of the prototype's scene nodes, and the parts forwarded
// to the prototype.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/RenderEngine/SpatialInterface.h"
#include "ZKCommon/Window/DialogFactories.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Distributed/CabSymInstanceAttributes.h"
#include "ZKModel/Distributed/DistributedObject.h"
#include "ZKModel/Distributed/DistributedObjectOwner.h"
#include "ZKModel/MaterialsList/matRecord.h"
#include "ZKModel/MaterialsList/materialList.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "ZKModel/Defaults/TrelmDefaultAssociatedData.h"
#include "ZKModel/tests/support/Build3DTestSupport.h"
#include "ZKModel/tests/support/DimensionTestSupport.h"
#include "ZKModel/tests/support/DistributedObjectTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "ZKModel/tests/support/SceneTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace distributed_object_plan_test {

using scene_test_support::LeafNode;

// A CAD line with faces: it records where its centre was each time its faces were built.
class FacedLine : public Line, public FaceObject
{
public:
    using Line::Line;
    lobject* makeCopy() const override { return new FacedLine(*this); }
    void setValid3D(bool valid) override { Line::setValid3D(valid); }
    void make3DFaces(Build3D&) override { builtAt.push_back(getCenter()); }
    LayerObject* getLayerObject() override { return this; }
    MaterialInterface* getMaterialInterface() override { return this; }

    std::vector<location> builtAt;
};

// A CAD line that lists one record of its own each time it is asked for its materials.
class ListedLine : public Line
{
public:
    using Line::Line;
    lobject* makeCopy() const override { return new ListedLine(*this); }
    void loadMatData(materialList& list) override { list.materialOut(7, 1, nullptr, 1.0, 0, 0.0, nullptr); }
};

// Counts the records listed in each category.
class CountingList : public materialList
{
public:
    void materialOut(short category, int, std::shared_ptr<matDesc>, double, std::int32_t, double,
                     const char*) override
    {
        categories.push_back(category);
    }
    RegRecordResult registerRecord(const matRecord&, short category, std::int32_t&, std::int32_t, bool, bool,
                                   bool) override
    {
        categories.push_back(category);
        return recordAdded;
    }
    std::vector<short> categories;
};

// The owner polyline of a path of copies.
using PathOwner = distributed_test_support::ForwardingOwner;

// Records the objects whose property dialog was asked for, answering 7.
class RecordingPropertiesDialog : public DoPropertiesDialog
{
public:
    RecordingPropertiesDialog() { setFactory(this); }
    ~RecordingPropertiesDialog() override { setFactory(nullptr); }
    int doDialog(BaseObject& object, Edit*, coreWindow*) override
    {
        shown.push_back(&object);
        return 7;
    }
    std::vector<BaseObject*> shown;
};

class DistributedObjectPlanTest : public ::testing::Test
{
protected:
    DistributedObjectPlanTest() : shape(polyline_test_support::outline({{0, 0}, {10, 0}}, false))
    {
        path = owner.createPathDistributedObject();
        path->setShape(shape.get());
        path->setSpacing(5);
    }

    // The path's prototype: a copy of the line, set into the plan's drawing without being listed there.
    template <class Kind>
    Kind& prototypeInPlan(const Kind& line)
    {
        path->setChildObject(&line);
        auto& prototype = dynamic_cast<Kind&>(*path->getChildObject());
        prototype.setPicture(&plan.drawing, false);
        return prototype;
    }

    model_test_support::FakeLayers layers;
    model_test_support::TestDocument document;
    snap_test_support::DrawingPlan plan{document};
    snap_test_support::PlainView view;
    std::unique_ptr<polyLine> shape;
    PathOwner owner;
    PathDistributedObject* path = nullptr;
};

TEST_F(DistributedObjectPlanTest, EveryCADObjectCanBeTheRepeatedPrototype)
{
    const Line post(pvector(location(-1, 0), location(1, 0)));
    path->setChildObject(&post);
    ASSERT_NE(path->getChildObject(), nullptr);
    auto& prototype = dynamic_cast<DistributedObjectChild&>(*path->getChildObject());
    EXPECT_EQ(prototype.getDistributedLObject(), path->getChildObject());
    EXPECT_EQ(prototype.getDistributedObjectOwner(), &owner.self);
    EXPECT_TRUE(path->getChildObject()->isChildObject());
    EXPECT_FALSE(post.isChildObject()) << "a line that no distributed object repeats";
}

TEST_F(DistributedObjectPlanTest, ExplodingPlacesIndependentCopiesInThePrototypesPlan)
{
    Line& prototype = prototypeInPlan(Line(pvector(location(-1, 0), location(1, 0))));
    std::vector<lobject*> exploded = owner.explodeObject(view);
    ASSERT_EQ(exploded.size(), 3u);
    const double xs[] = {0, 5, 10};
    for (std::size_t i = 0; i < exploded.size(); ++i) {
        SCOPED_TRACE(i);
        auto* const copy = dynamic_cast<Line*>(exploded[i]);
        ASSERT_NE(copy, nullptr);
        EXPECT_NE(copy, &prototype);
        EXPECT_NEAR(copy->getCenter().pGetx(), xs[i], 1e-9);
        EXPECT_NEAR(copy->getCenter().pGety(), 0.0, 1e-9);
        EXPECT_EQ(copy->getDistributedOwnerLink(), nullptr);
        delete copy;
    }
    EXPECT_EQ(prototype.getDistributedOwnerLink(), &owner);
    EXPECT_NEAR(prototype.getCenter().pGetx(), 0.0, 1e-9);
}

TEST_F(DistributedObjectPlanTest, ExplodingWithoutAPlanOrAPrototypeMakesNothing)
{
    model_test_support::ShownMessages shown;
    EXPECT_TRUE(owner.explodeObject(view).empty());
    EXPECT_EQ(shown.ids(), std::vector<long>{-1});

    const Line post(pvector(location(-1, 0), location(1, 0)));
    path->setChildObject(&post);
    EXPECT_TRUE(owner.explodeObject(view).empty());
    EXPECT_EQ(shown.ids(), (std::vector<long>{-1, -1}));

    PathOwner empty;
    EXPECT_TRUE(empty.explodeObject(view).empty());
    EXPECT_EQ(shown.ids().size(), 2u);
}

TEST_F(DistributedObjectPlanTest, FacesAreBuiltInEveryPlacementAndThePrototypeComesBack)
{
    path->setSideOffset(1);
    path->setAlternate(true);
    FacedLine& prototype = prototypeInPlan(FacedLine(pvector(location(2, 3), location(4, 3))));
    const pvector before = prototype.getObjectPVector();
    build3d_test_support::MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
    owner.make3DFaces(builder);
    ASSERT_EQ(prototype.builtAt.size(), 3u);
    const location expected[] = {{0, 1}, {5, -1}, {10, 1}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(prototype.builtAt[i].pGetx(), expected[i].pGetx(), 1e-9) << i;
        EXPECT_NEAR(prototype.builtAt[i].pGety(), expected[i].pGety(), 1e-9) << i;
    }
    EXPECT_NEAR(prototype.getObjectPVector().start.pGetx(), before.start.pGetx(), 1e-9);
    EXPECT_NEAR(prototype.getObjectPVector().start.pGety(), before.start.pGety(), 1e-9);
    EXPECT_NEAR(prototype.getObjectPVector().vec.vGetx(), before.vec.vGetx(), 1e-9);
    EXPECT_NEAR(prototype.getObjectPVector().vec.vGety(), before.vec.vGety(), 1e-9);
}

TEST_F(DistributedObjectPlanTest, ThePrototypesSceneNodeAnswersTheDefaultEditSurface)
{
    FacedLine& prototype = prototypeInPlan(FacedLine(pvector(location(-1, 0), location(1, 0))));
    const auto node = std::make_shared<LeafNode>();
    prototype.setSceneGraphNode(node);
    build3d_test_support::MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
    owner.make3DFaces(builder);
    const auto* attributes = dynamic_cast<const CabSymInstanceAttributes*>(node->getInstanceAttributes().get());
    ASSERT_NE(attributes, nullptr);
    for (const PVector3& normal : {PVector3(Location3(0, 0, 0), Vector3(0, 0, 1)),
                                   PVector3(Location3(0, 0, 0), Vector3(1, 0, 0))})
        EXPECT_EQ(attributes->getEditSurfaceIndex(normal), EditSurfaceDefault);
}

TEST_F(DistributedObjectPlanTest, PlacingInAPlanLeavesThePrototypeOutOfItsDrawing)
{
    Line& prototype = prototypeInPlan(Line(pvector(location(-1, 0), location(1, 0))));
    plan.drawing.addA(&prototype, -1, false);
    const long slot = prototype.getSequence();
    ASSERT_NE(slot, CADObject::kNoSequence);
    const TrelmDefaultAssociatedData data;
    owner.placeInPlanImpl(plan, data, &plan);
    EXPECT_EQ(prototype.getSequence(), CADObject::kNoSequence);
    EXPECT_EQ(plan.drawing.getCADList().getAt(slot), nullptr);
    EXPECT_EQ(owner.getDistributedObject()->getBasePlanPtr(), &plan);
}

TEST_F(DistributedObjectPlanTest, ThePropertiesDialogIsThePrototypes)
{
    RecordingPropertiesDialog dialog;
    Edit& edit = dimension_test_support::untouchedArgument<Edit>();
    EXPECT_EQ(path->doPropertiesDialog(edit, nullptr), 0);
    EXPECT_TRUE(dialog.shown.empty());

    const Line post(pvector(location(-1, 0), location(1, 0)));
    path->setChildObject(&post);
    EXPECT_EQ(path->doPropertiesDialog(edit, nullptr), 7);
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0], static_cast<BaseObject*>(path->getChildObject()));
}

TEST_F(DistributedObjectPlanTest, ThePrototypeListsItsMaterialsOncePerCopy)
{
    struct Case
    {
        bool fixedCount;
        int numObjects;
        std::size_t records;
    };
    // Spacing 5 along a path of length 10 places three copies; a fixed count of 0 still places both ends
    // but counts no copy.
    const Case cases[] = {{false, 3, 3}, {true, 5, 5}, {true, 0, 0}};
    const ListedLine post(pvector(location(-1, 0), location(1, 0)));
    path->setChildObject(&post);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.numObjects);
        path->setFixedCount(c.fixedCount);
        path->setNumObjects(c.numObjects);
        CountingList list;
        owner.loadMatData(list);
        EXPECT_EQ(list.categories, std::vector<short>(c.records, 7));
    }
}

TEST_F(DistributedObjectPlanTest, WithoutAPrototypeNothingIsListed)
{
    CountingList list;
    owner.loadMatData(list);
    PathOwner empty;
    empty.loadMatData(list);
    EXPECT_TRUE(list.categories.empty());
}

} // namespace distributed_object_plan_test
