#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ZKCommon/RenderEngine/CullerInterface.h"
#include "ZKCommon/RenderEngine/SpatialInterface.h"
#include "ZKCommon/RenderEngine/SurfNormalInstanceAttributes.h"

// The rendering layer's records, reduced to what these tests look at.
namespace render_engine {
struct PickRecord
{
    std::string node;
};
class VisibleCollection
{
public:
    std::vector<std::string> nodes;
};
} // namespace render_engine

namespace {

using render_engine::CullerInterface;
using render_engine::PickRecord;
using render_engine::SpatialInterface;
using render_engine::VisibleCollection;

std::vector<std::string> events;

// A node that keeps its children and records what the base asks of it.
class TestNode : public SpatialInterface
{
public:
    explicit TestNode(std::string nodeName) : name(std::move(nodeName)) {}

    void attach(std::shared_ptr<TestNode> const& child)
    {
        children.push_back(child);
        child->set_parent(weak_from_this());
    }
    void detach() { remove_this_node(); }
    void adopt(std::shared_ptr<TestNode> const& parent) { set_parent(parent); }

    bool isBuilt() const override { return true; }
    void visit_subtree(Visitor const& visitor) override
    {
        visitor(*this);
        for (auto const& child : children)
            child->visit_subtree(visitor);
    }
    void noteBuildStep(std::string const&, int) override {}
    void remove_child(std::shared_ptr<SpatialInterface> child) override
    {
        events.push_back(name + " removes " + std::static_pointer_cast<TestNode>(child)->name);
    }
    bool update_bound() override
    {
        events.push_back(name + " bound");
        return false;
    }
    void update_world_data(transform3 const& worldTransform) override
    {
        receivedWorld = worldTransform;
        for (auto const& child : children)
            child->update_geometric_state();
    }
    void get_visible_set_impl(CullerInterface const&, VisibleCollection& visible) const override
    {
        events.push_back(name + " collects");
        visible.nodes.push_back(name);
    }
    void do_pick_impl(Ray const&, CullerInterface const&, std::vector<PickRecord>& picks) const override
    {
        picks.push_back(PickRecord{name});
    }
    std::shared_ptr<render_engine::Node const> get_object_node_impl() const override { return nullptr; }
    std::shared_ptr<Mesh3D> get_Mesh3D_impl() const override { return nullptr; }
    void prune_tree_impl() override {}
    void applyInstanceAttributes() override {}

    std::string name;
    std::vector<std::shared_ptr<TestNode>> children;
    transform3 receivedWorld;
};

class RecordingCuller : public CullerInterface
{
protected:
    bool is_culled_impl(SpatialInterface const&) const override { return false; }

private:
    void set_render_state_impl() const override { events.push_back("set state"); }
    void restore_render_state_impl() const override { events.push_back("restore state"); }
};

class SceneNodeTest : public ::testing::Test
{
protected:
    void SetUp() override { events.clear(); }

    std::shared_ptr<TestNode> root = std::make_shared<TestNode>("root");
    std::shared_ptr<TestNode> child = std::make_shared<TestNode>("child");
    std::shared_ptr<TestNode> grandchild = std::make_shared<TestNode>("grandchild");
};

TEST_F(SceneNodeTest, NewNodeHasIdentityTransformsAnEmptyBoxAndNoMark)
{
    EXPECT_EQ(root->get_world_transform(), transform3());
    EXPECT_EQ(root->get_local_transform(), transform3());
    EXPECT_FALSE(root->get_bounding_box().isGood());
    EXPECT_FALSE(root->is_marked_for_removal());
    EXPECT_FALSE(root->add_child(child));
    EXPECT_EQ(root->get_parent(), nullptr);
    EXPECT_EQ(root->getValidGeometry(), nullptr);
}

TEST_F(SceneNodeTest, WorldTransformsComposeDownFromAnIdentityRoot)
{
    root->attach(child);
    child->attach(grandchild);
    root->set_local_transform(transform3::makeTranslation(Vector3(100, 0, 0)));
    child->set_local_transform(transform3::makeTranslation(Vector3(1, 2, 3)));
    grandchild->set_local_transform(transform3::makeRotationAboutAxisZ(M_PI / 2));

    root->update_geometric_state();

    EXPECT_EQ(root->get_world_transform(), transform3());
    EXPECT_EQ(root->receivedWorld, transform3());
    EXPECT_EQ(child->get_world_transform(), child->get_local_transform());
    const transform3 expected = child->get_local_transform() * grandchild->get_local_transform();
    EXPECT_EQ(grandchild->get_world_transform(), expected);
    EXPECT_EQ(grandchild->receivedWorld, expected);
    // Every update ends at the root's bounds.
    EXPECT_EQ(events, (std::vector<std::string>{"root bound", "root bound", "root bound"}));
}

TEST_F(SceneNodeTest, MarkedNodesAreNeverPicked)
{
    std::vector<PickRecord> picks;
    const RecordingCuller culler;
    root->do_pick(Ray{}, culler, picks);
    ASSERT_EQ(picks.size(), 1u);
    root->mark_for_removal();
    root->do_pick(Ray{}, culler, picks);
    EXPECT_EQ(picks.size(), 1u);
}

TEST_F(SceneNodeTest, VisibleSetIsCollectedInsideTheCullerState)
{
    const RecordingCuller culler;
    VisibleCollection visible;
    root->create_visible_set(culler, visible);
    EXPECT_EQ(events, (std::vector<std::string>{"set state", "root collects", "restore state"}));
    EXPECT_EQ(visible.nodes, std::vector<std::string>{"root"});
}

TEST_F(SceneNodeTest, DisconnectAllMarksTheWholeSubtree)
{
    root->attach(child);
    child->attach(grandchild);
    child->disconnectAll();
    EXPECT_FALSE(root->is_marked_for_removal());
    EXPECT_TRUE(child->is_marked_for_removal());
    EXPECT_TRUE(grandchild->is_marked_for_removal());
}

TEST_F(SceneNodeTest, RemovalGoesThroughTheParentAndNeedsAnOwner)
{
    root->attach(child);
    child->detach();
    EXPECT_EQ(events, std::vector<std::string>{"root removes child"});

    TestNode unowned("unowned");
    unowned.adopt(root);
    EXPECT_THROW(unowned.detach(), std::bad_weak_ptr);

    TestNode orphan("orphan");
    {
        auto gone = std::make_shared<TestNode>("gone");
        orphan.adopt(gone);
        EXPECT_EQ(orphan.get_parent(), gone);
    }
    EXPECT_EQ(orphan.get_parent(), nullptr);
    orphan.update_geometric_state();
    EXPECT_EQ(orphan.get_world_transform(), transform3());
}

TEST_F(SceneNodeTest, CopiesShareParentAndAttributesButNotOwnership)
{
    root->attach(child);
    child->setInstanceAttributes(std::make_shared<render_engine::InstanceAttributes>());
    child->set_local_transform(transform3::makeTranslation(Vector3(1, 0, 0)));
    const TestNode copy(*child);
    EXPECT_EQ(copy.get_parent(), root);
    EXPECT_EQ(copy.getInstanceAttributes(), child->getInstanceAttributes());
    EXPECT_EQ(copy.get_local_transform(), child->get_local_transform());
    EXPECT_TRUE(copy.weak_from_this().expired());
}

struct SurfaceCase
{
    const char* name;
    transform3 instance;
    Vector3 normal;
    EditSurfacePtr const* expected;
};

class EditSurfaceFromNormal : public ::testing::TestWithParam<SurfaceCase>
{
};

TEST_P(EditSurfaceFromNormal, PicksTheSideInTheObjectsAxes)
{
    SurfaceCase const& c = GetParam();
    const render_engine::SurfNormalInstanceAttributes attributes(c.instance);
    EXPECT_EQ(attributes.getEditSurfaceIndex(PVector3(Location3(7, 8, 9), c.normal)), *c.expected);
}

const double diagonal = 1.0 / std::sqrt(2.0);

INSTANTIATE_TEST_SUITE_P(
    Normals, EditSurfaceFromNormal,
    ::testing::Values(SurfaceCase{"up", transform3(), Vector3(0, 0, 1), &EditSurfaceDefault},
                      SurfaceCase{"down", transform3(), Vector3(0, 0, -1), &EditSurfaceBottom},
                      SurfaceCase{"xBeforeY", transform3(), Vector3(diagonal, diagonal, 0), &EditSurfaceRight},
                      SurfaceCase{"left", transform3(), Vector3(-1, 0, 0), &EditSurfaceLeft},
                      SurfaceCase{"back", transform3(), Vector3(0, 1, 0), &EditSurfaceBack},
                      SurfaceCase{"front", transform3(), Vector3(0, -1, 0), &EditSurfaceFront},
                      SurfaceCase{"shallow", transform3(), Vector3(0.5, 0.5, 0.7071), &EditSurfaceDefault},
                      // The object is turned a quarter about z and moved: world +y is its own +x.
                      SurfaceCase{"turnedInstance",
                                  transform3::makeTranslation(Vector3(10, 0, 0)) *
                                      transform3::makeRotationAboutAxisZ(M_PI / 2),
                                  Vector3(0, 1, 0), &EditSurfaceRight}),
    [](auto const& info) { return std::string(info.param.name); });

} // namespace
