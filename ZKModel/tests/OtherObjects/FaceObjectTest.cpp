// The faces, display lists and scene node of an object with 3-D faces, and how its 3-D becomes invalid.

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/RenderEngine/SpatialInterface.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "ZKModel/OtherObjects/FaceObjectDisplayList.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/SceneTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace face_object_test {

using model_test_support::TestDocument;
using model_test_support::TestObject;
using model_test_support::TestPlan;

using scene_test_support::LeafNode;

// A plan that counts how often its 3-D model was declared stale.
class CountingPlan : public TestPlan
{
public:
    using TestPlan::TestPlan;
    void invalidatePlan3D() override { ++invalidations; }
    int invalidations = 0;
};

// A plan object with faces; the feedback switch stands for the temporary copy of an edit.
class SolidObject : public TestObject, public FaceObject
{
public:
    lobject* makeCopy() const override { return new SolidObject(*this); }
    void setValid3D(bool valid) override
    {
        TestObject::setValid3D(valid);
        applyValid3D(valid);
    }
    void make3DFaces(Build3D&) override {}
    LayerObject* getLayerObject() override { return this; }
    MaterialInterface* getMaterialInterface() override { return this; }
    bool isFeedbackObject() const override { return feedback; }
    // Cuts the face's link without telling this object, as a face that lost its owner elsewhere.
    void cutLink(Face& face) { FaceInterface::disconnect(face); }

    using FaceObject::invalidatePlan3D;
    bool feedback = false;
};

// A view that records the lists it was asked to delete and to rebuild.
class RecordingView : public Render3DViewDisplayListInterface
{
public:
    void deleteDisplayList(std::uint32_t listName) override { deleted.push_back(listName); }
    void displayListInvalidated(DisplayList&) override { ++invalidated; }

    std::vector<std::uint32_t> deleted;
    int invalidated = 0;
};

class FaceObjectTest : public ::testing::Test
{
protected:
    TestDocument document;
    CountingPlan plan{document};
    RecordingView view;
    std::shared_ptr<LeafNode> node = std::make_shared<LeafNode>();
};

TEST_F(FaceObjectTest, OneDisplayListPerViewAndKey)
{
    SolidObject object;
    RecordingView otherView;
    const DisplayList* first = object.getDisplayList(&view, 1).get();
    EXPECT_EQ(object.getDisplayList(&view, 1).get(), first);
    EXPECT_EQ(object.getDisplayListCount(), 1u);
    EXPECT_NE(object.getDisplayList(&view, 2).get(), first);
    EXPECT_NE(object.getDisplayList(&otherView, 1).get(), first);
    EXPECT_EQ(object.getDisplayListCount(), 3u);
    EXPECT_EQ(first->getOwner(), &object);
    EXPECT_EQ(first->getView(), &view);
    EXPECT_EQ(first->getKey(), 1);
}

TEST_F(FaceObjectTest, ADisplayListThatOutlivesItsObjectDoesNotCallBack)
{
    std::shared_ptr<DisplayList> survivor;
    {
        SolidObject object;
        survivor = object.getDisplayList(&view, 7);
        survivor->setBuilt(42);
    }
    EXPECT_EQ(survivor->getOwner(), nullptr);
    survivor->Disconnect(); // would touch the destroyed object otherwise
    EXPECT_EQ(view.deleted, std::vector<std::uint32_t>{42});
    EXPECT_EQ(survivor->getView(), nullptr);
}

TEST_F(FaceObjectTest, ADisconnectingListLeavesItsObjectAndMarksTheNode)
{
    SolidObject object;
    object.setSceneGraphNode(node);
    std::shared_ptr<DisplayList> list = object.getDisplayList(&view, 3);
    list->setBuilt(9);
    list->Disconnect();
    EXPECT_EQ(object.getDisplayListCount(), 0u);
    EXPECT_EQ(list->getOwner(), nullptr);
    EXPECT_EQ(view.deleted, std::vector<std::uint32_t>{9});
    EXPECT_TRUE(node->is_marked_for_removal());
}

TEST_F(FaceObjectTest, LinkedFacesInvalidateTheDisplayListsButNotWithoutLists)
{
    SolidObject object;
    object.setSceneGraphNode(node);
    Face face(3);
    face.link(&object);
    EXPECT_TRUE(object.hasFace(face));
    EXPECT_FALSE(node->is_marked_for_removal()); // no display lists yet

    object.getDisplayList(&view, 0)->setBuilt(5);
    face.link(nullptr);
    EXPECT_FALSE(object.hasFace(face));
    EXPECT_EQ(view.invalidated, 1);
    EXPECT_FALSE(object.getDisplayList(&view, 0)->isValid());
    EXPECT_TRUE(node->is_marked_for_removal());
}

TEST_F(FaceObjectTest, InvalidThreeDLetsGoOfTheFacesAndTellsThePlan)
{
    SolidObject object;
    object.plan = &plan;
    object.setSceneGraphNode(node);
    object.setValid3D(true);
    Face face(3);
    face.link(&object);

    object.setValid3D(false);
    EXPECT_EQ(face.getOwner(), nullptr);
    EXPECT_EQ(object.getFaceCount(), 0u);
    EXPECT_FALSE(object.isValid3D());
    EXPECT_EQ(plan.invalidations, 1);
    EXPECT_TRUE(node->is_marked_for_removal());

    object.setSuppressPlanNotification(true);
    object.setValid3D(false);
    EXPECT_EQ(plan.invalidations, 1);
}

TEST_F(FaceObjectTest, EditFeedbackNeitherTellsThePlanNorMarksTheNode)
{
    SolidObject feedback;
    feedback.feedback = true;
    feedback.plan = &plan;
    feedback.setSceneGraphNode(node);
    feedback.invalidatePlan3D();
    EXPECT_EQ(plan.invalidations, 0);
    EXPECT_FALSE(node->is_marked_for_removal());

    SolidObject original;
    original.plan = &plan;
    original.setSceneGraphNode(node);
    original.invalidatePlan3D();
    EXPECT_EQ(plan.invalidations, 1);
    EXPECT_TRUE(node->is_marked_for_removal());
}

TEST_F(FaceObjectTest, ReplacingTheSceneNodeDisconnectsOnlyAnOtherNode)
{
    SolidObject object;
    object.setSceneGraphNode(node);
    object.setSceneGraphNode(node);
    EXPECT_FALSE(node->is_marked_for_removal());
    auto replacement = std::make_shared<LeafNode>();
    object.setSceneGraphNode(replacement);
    EXPECT_TRUE(node->is_marked_for_removal());
    EXPECT_EQ(object.getSceneGraphNode(), replacement);
    replacement.reset();
    EXPECT_EQ(object.getSceneGraphNode(), nullptr);
}

TEST_F(FaceObjectTest, PurgeForgetsFacesThatLostTheirLink)
{
    SolidObject object;
    Face kept(3), lost(3);
    kept.link(&object);
    lost.link(&object);
    object.cutLink(lost);
    object.purgeFaces();
    EXPECT_TRUE(object.hasFace(kept));
    EXPECT_FALSE(object.hasFace(lost));
}

} // namespace face_object_test
