#include "platform/Rendering/DeletedSurfaceStack.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/Rendering/tests/support/RenderingTestSupport.h"

using render_engine::DeletedSurfaceStack;
using render_engine::MeshReplacement;
using render_engine::PickedSmoothingGroup;
using render_engine::SurfaceAggregate;

namespace deleted_surface_test {

PickedSmoothingGroup pickedSquare(std::shared_ptr<render_engine::Node> const& node)
{
    PickedSmoothingGroup picked;
    picked.mesh = node->get_Mesh3D();
    picked.smoothingGroup = 0;
    picked.element = rendering_test_support::geometryOf(*node);
    return picked;
}

} // namespace deleted_surface_test

TEST(DeletedSurfaceStack, EntriesComeBackNewestFirstWithTheirKind)
{
    const std::shared_ptr<render_engine::Node> node =
        rendering_test_support::objectNode(rendering_test_support::square(Location3(), 1), nullptr);
    DeletedSurfaceStack stack;
    EXPECT_TRUE(stack.empty());
    EXPECT_THROW(stack.top(), std::out_of_range);
    stack.push(std::vector<SurfaceAggregate>{{1, 7}, {0, 2}});
    stack.push(MeshReplacement(deleted_surface_test::pickedSquare(node)));
    stack.push(std::vector<SurfaceAggregate>{});

    EXPECT_EQ(stack.top().index(), 1u);
    EXPECT_TRUE(std::get<1>(stack.top()).empty());
    stack.pop();
    EXPECT_EQ(stack.top().index(), 0u);
    stack.pop();
    ASSERT_EQ(stack.top().index(), 1u);
    EXPECT_EQ(std::get<1>(stack.top())[0].floorNumber, 1);
    EXPECT_EQ(std::get<1>(stack.top())[0].faceIndex, 7);
    stack.pop();
    EXPECT_TRUE(stack.empty());
    stack.pop();
    EXPECT_TRUE(stack.empty());
}

// The replacement keeps the mesh as it was: a later edit of the live mesh does not reach the undo copy.
TEST(DeletedSurfaceStack, AReplacementKeepsItsOwnCopyOfTheMeshAndOnlyAWeakLinkToTheElement)
{
    std::shared_ptr<render_engine::Node> node =
        rendering_test_support::objectNode(rendering_test_support::square(Location3(), 1), nullptr);
    const MeshReplacement replacement(deleted_surface_test::pickedSquare(node));
    node->get_Mesh3D()->get_smoothing_groups().clear();

    ASSERT_NE(replacement.getMesh(), nullptr);
    EXPECT_NE(replacement.getMesh(), node->get_Mesh3D());
    EXPECT_EQ(replacement.getMesh()->get_smoothing_groups().size(), 1u);
    EXPECT_EQ(replacement.getSmoothingGroup(), 0);
    EXPECT_FALSE(replacement.elementExpired());
    EXPECT_EQ(replacement.getElement(), node->children().at(0));

    node.reset();
    EXPECT_TRUE(replacement.elementExpired());
    EXPECT_EQ(replacement.getElement(), nullptr);
}
