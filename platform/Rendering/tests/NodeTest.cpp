#include "platform/Rendering/Node.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZKModel/OtherObjects/FaceObject.h"
#include "platform/Rendering/VisibleCollection.h"
#include "platform/Rendering/tests/support/RenderingTestSupport.h"

namespace node_test {

using render_engine::Geometry;
using render_engine::Node;
using render_engine::SpatialInterface;
using namespace rendering_test_support;

// A face object that is nothing else: its node's owner.
class MeshObject : public FaceObject
{
public:
    void setValid3D(bool valid) override { applyValid3D(valid); }
    void make3DFaces(Build3D&) override {}
    LayerObject* getLayerObject() override { return nullptr; }
    MaterialInterface* getMaterialInterface() override { return nullptr; }
};

std::shared_ptr<Mesh3D> squareMesh()
{
    return meshtest::meshOf(square(Location3(0, 0, 0), 0.5));
}

} // namespace node_test

using namespace node_test;

TEST(Node, BuiltOnlyOnceItsGeometryIsMadeAndUntilItsMeshOrGeometryChanges)
{
    struct Case
    {
        std::string change;
        std::function<void(Node&)> apply;
        bool built;
    };
    const std::vector<Case> cases{
        {"nothing", [](Node&) {}, true},
        {"new mesh", [](Node& node) { node.setMesh3D(squareMesh()); }, false},
        {"geometry dropped",
         [](Node& node) {
             node.children().at(0)->mark_for_removal();
             node.prune_tree();
         },
         false},
        {"unbuilt child node", [](Node& node) { node.add_child(std::make_shared<Node>()); }, false},
        {"built child node",
         [](Node& node) {
             auto child = std::make_shared<Node>();
             child->markGeometryBuilt();
             node.add_child(child);
         },
         true},
        {"marked node pruned",
         [](Node& node) {
             node.add_child(std::make_shared<Node>());
             node.children().back()->mark_for_removal();
             node.prune_tree();
         },
         true},
    };
    EXPECT_FALSE(Node().isBuilt());
    for (Case const& c : cases) {
        SCOPED_TRACE(c.change);
        const std::shared_ptr<Node> node = objectNode(squareMesh(), nullptr);
        ASSERT_TRUE(node->isBuilt());
        c.apply(*node);
        EXPECT_EQ(node->isBuilt(), c.built);
    }
}

TEST(Node, AdoptsElementsOnceWithoutCyclesAndMovesThemBetweenParents)
{
    auto root = std::make_shared<Node>();
    auto child = std::make_shared<Node>();
    auto other = std::make_shared<Node>();
    EXPECT_FALSE(root->add_child(nullptr));
    EXPECT_FALSE(root->add_child(root));
    EXPECT_TRUE(root->add_child(child));
    EXPECT_FALSE(root->add_child(child));
    EXPECT_FALSE(child->add_child(root));
    EXPECT_EQ(child->get_parent(), root);

    ASSERT_TRUE(root->add_child(other));
    EXPECT_TRUE(other->add_child(child));
    EXPECT_EQ(child->get_parent(), other);
    EXPECT_EQ(root->children(), (std::vector<std::shared_ptr<SpatialInterface>>{other}));

    other->remove_child(child);
    EXPECT_EQ(child->get_parent(), nullptr);
    EXPECT_TRUE(other->children().empty());
}

// A copy keeps its original's parent link; a group node takes copies of two nodes and the original stays put.
TEST(Node, AGroupNodeAdoptsCopiesOfNodesThatStillHangElsewhere)
{
    auto root = std::make_shared<Node>();
    const std::shared_ptr<Node> original = objectNode(squareMesh(), nullptr);
    root->add_child(original);
    auto copy = std::make_shared<Node>(*original);
    EXPECT_EQ(copy->get_parent(), root);
    EXPECT_EQ(copy->children(), original->children());

    auto group = std::make_shared<Node>();
    EXPECT_TRUE(group->add_child(copy));
    EXPECT_EQ(copy->get_parent(), group);
    EXPECT_EQ(root->children(), (std::vector<std::shared_ptr<SpatialInterface>>{original}));
}

TEST(Node, PruningDropsMarkedElementsThroughTheWholeTree)
{
    auto root = std::make_shared<Node>();
    const std::shared_ptr<Node> object = objectNode(squareMesh(), nullptr);
    const std::shared_ptr<Node> gone = objectNode(squareMesh(), nullptr);
    root->add_child(object);
    root->add_child(gone);
    gone->mark_for_removal();
    object->children().at(0)->mark_for_removal();

    root->prune_tree();
    ASSERT_EQ(root->children().size(), 1u);
    EXPECT_EQ(root->children()[0], object);
    EXPECT_TRUE(object->children().empty());
    EXPECT_EQ(gone->get_parent(), nullptr);
}

TEST(Node, MarkedElementsStayOutOfTheVisibleSetBeforeTheyArePruned)
{
    auto root = std::make_shared<Node>();
    const std::shared_ptr<Node> kept = objectNode(squareMesh(), nullptr);
    const std::shared_ptr<Node> gone = objectNode(squareMesh(), nullptr);
    const std::shared_ptr<Node> stripped = objectNode(squareMesh(), nullptr);
    for (auto const& node : {kept, gone, stripped})
        root->add_child(node);
    gone->mark_for_removal();
    stripped->children().at(0)->mark_for_removal();

    render_engine::VisibleCollection visible;
    root->create_visible_set(KeepsEverything(), visible);
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(*visible.begin(), geometryOf(*kept));
}

TEST(Node, TraverseNodesVisitsNodesParentsFirstAndElementVisitsIncludeGeometry)
{
    auto root = std::make_shared<Node>();
    const std::shared_ptr<Node> first = objectNode(squareMesh(), nullptr);
    auto group = std::make_shared<Node>();
    const std::shared_ptr<Node> second = objectNode(squareMesh(), nullptr);
    root->add_child(first);
    root->add_child(group);
    group->add_child(second);

    std::vector<Node const*> nodes;
    std::as_const(*root).traverseNodes([&](Node const& node) { nodes.push_back(&node); });
    EXPECT_EQ(nodes, (std::vector<Node const*>{root.get(), first.get(), group.get(), second.get()}));

    std::vector<std::string> kinds;
    root->visit_subtree([&](SpatialInterface& element) {
        kinds.push_back(dynamic_cast<Geometry*>(&element) != nullptr ? "geometry" : "node");
    });
    EXPECT_EQ(kinds, (std::vector<std::string>{"node", "node", "geometry", "node", "node", "geometry"}));
}

TEST(Node, BoundsAreWorldBoxesOfTheMeshesBelow)
{
    auto root = std::make_shared<Node>();
    const std::shared_ptr<Node> object = objectNode(squareMesh(), nullptr);
    object->set_local_transform(transform3::makeTranslation(Vector3(10, 0, 2)));
    root->add_child(object);
    root->update_geometric_state();

    for (SpatialInterface const* element : {static_cast<SpatialInterface const*>(root.get()),
                                            static_cast<SpatialInterface const*>(object.get()),
                                            static_cast<SpatialInterface const*>(geometryOf(*object).get())}) {
        BoundingBox const& box = element->get_bounding_box();
        EXPECT_EQ(box.getMin(), Location3(9.5, -0.5, 2));
        EXPECT_EQ(box.getMax(), Location3(10.5, 0.5, 2));
    }
    EXPECT_EQ(geometryOf(*object)->get_world_transform(), transform3::makeTranslation(Vector3(10, 0, 2)));
}

TEST(Node, InstanceAttributesReachTheGeometryAndTheMeshAndNodeAreFoundFromIt)
{
    const std::shared_ptr<Mesh3D> mesh = squareMesh();
    const std::shared_ptr<Node> node = objectNode(mesh, nullptr);
    auto attributes = std::make_shared<render_engine::InstanceAttributes>();
    node->setInstanceAttributes(attributes);
    const std::shared_ptr<Geometry> geometry = geometryOf(*node);
    EXPECT_EQ(geometry->getInstanceAttributes(), attributes);
    EXPECT_EQ(geometry->get_object_node(), node);
    EXPECT_EQ(node->get_object_node(), node);
    EXPECT_EQ(geometry->get_Mesh3D(), mesh);
    EXPECT_EQ(geometry->getValidGeometry(), geometry.get());
    EXPECT_EQ(Geometry().getValidGeometry(), nullptr);
}

TEST(Node, RemembersTheLastBuildStep)
{
    Node root;
    root.noteBuildStep("Geometry Build", 0);
    EXPECT_EQ(root.lastBuildStep(), std::make_pair(std::string("Geometry Build"), 0));
}

// An object that goes away, or lets go of its node, leaves the node marked and without owner, so the cullers
// never read the object through it.
TEST(Node, LosesItsOwnerWhenTheObjectGoesOrReplacesIt)
{
    const std::vector<std::pair<std::string, std::function<void(std::unique_ptr<MeshObject>&)>>> endings{
        {"object destroyed", [](std::unique_ptr<MeshObject>& object) { object.reset(); }},
        {"node cleared", [](std::unique_ptr<MeshObject>& object) { object->setSceneGraphNode(nullptr); }},
        {"node replaced",
         [](std::unique_ptr<MeshObject>& object) { object->setSceneGraphNode(std::make_shared<Node>()); }},
    };
    for (auto const& [name, ending] : endings) {
        SCOPED_TRACE(name);
        auto root = std::make_shared<Node>();
        auto object = std::make_unique<MeshObject>();
        const std::shared_ptr<Node> node = objectNode(squareMesh(), nullptr);
        node->owner = object.get();
        object->setSceneGraphNode(node);
        root->add_child(node);

        ending(object);
        EXPECT_EQ(node->owner, nullptr);
        EXPECT_TRUE(node->is_marked_for_removal());
        root->prune_tree();
        EXPECT_TRUE(root->children().empty());
    }
}
