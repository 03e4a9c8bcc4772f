#include <gtest/gtest.h>

#include "ZKCommon/RenderEngine/Mesh3DPtrSet.h"
#include "ZKCommon/tests/support/MeshTestSupport.h"

namespace {

using meshtest::faces;
using meshtest::vertices;

TEST(MeshPtrSet, SameMeshIsStoredOnceAndCopiesGetTheHeldOne)
{
    Mesh3DPtrSet set;
    const auto mesh = meshtest::meshOf(meshtest::unitSquare());
    EXPECT_EQ(set.insert(mesh), mesh);
    EXPECT_EQ(set.insert(mesh), mesh);
    EXPECT_EQ(set.size(), 1u);

    const auto copy = std::make_shared<Mesh3D>(*mesh);
    EXPECT_EQ(set.insert(copy), mesh);
    EXPECT_EQ(set.size(), 1u);
}

TEST(MeshPtrSet, FingerprintIgnoresCornerOrderButNotTheSingleSidedFlag)
{
    MeshSmoothingGroup group = meshtest::unitSquare();
    group.faces()[0].uv = {tPoint<double>{0, 0}, tPoint<double>{1, 0}, tPoint<double>{1, 1}};
    MeshSmoothingGroup rotated = group;
    rotated.faces()[0].vertex = {1, 2, 0};
    rotated.faces()[0].uv = {tPoint<double>{1, 0}, tPoint<double>{1, 1}, tPoint<double>{0, 0}};
    const Mesh3DFingerprint reference = Mesh3DPtrSet::fingerprint(meshtest::meshOf(group));
    EXPECT_EQ(Mesh3DPtrSet::fingerprint(meshtest::meshOf(rotated)), reference);

    MeshSmoothingGroup singleSided = group;
    singleSided.attributes().setSingleSidedSurfaces(true);
    EXPECT_EQ(Mesh3DPtrSet::fingerprint(meshtest::meshOf(singleSided))[0], reference[0] + 5399.0);

    EXPECT_EQ(Mesh3DPtrSet::fingerprint(nullptr), (Mesh3DFingerprint{0, 0, 0}));
}

TEST(MeshPtrSet, FingerprintWeighsCountsFacesLinesAndVertices)
{
    MeshSmoothingGroup group(vertices({{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}), faces({{0, 1, 2}}));
    group.lines() = {MeshLine(0, 1, MeshLine::edgeLine)};
    const Mesh3DFingerprint print = Mesh3DPtrSet::fingerprint(meshtest::meshOf(group));
    EXPECT_EQ(print[0], 3.0 + 2791.0 + 439.0);
    // Vertex weights 0.4441, 0.6569, 0.7829; the face sorts them ascending.
    const double faceWeight = 0.7901 * 0.4441 + 0.6841 * 0.6569 + 0.3967 * 0.7829;
    const double lineWeight = 0.7259 * 0.4441 + 0.5197 * 0.6569;
    EXPECT_DOUBLE_EQ(print[1], faceWeight + lineWeight);
    EXPECT_DOUBLE_EQ(print[2], 0.4441 + 0.6569 + 0.7829);
}

TEST(MeshPtrSet, DifferentMeshesWithOneFingerprintAreBothKept)
{
    // 0.4441 * 0.6569 == 0.6569 * 0.4441: the two single vertices weigh the same.
    const auto first = meshtest::meshOf(MeshSmoothingGroup(vertices({{0.6569, 0, 0}}), {}));
    const auto second = meshtest::meshOf(MeshSmoothingGroup(vertices({{0, 0.4441, 0}}), {}));
    ASSERT_EQ(Mesh3DPtrSet::fingerprint(first), Mesh3DPtrSet::fingerprint(second));

    Mesh3DPtrSet set;
    EXPECT_EQ(set.insert(first), first);
    EXPECT_EQ(set.insert(second), second);
    EXPECT_EQ(set.size(), 2u);
    EXPECT_EQ(set.insert(std::make_shared<Mesh3D>(*second)), second);
    EXPECT_EQ(set.insert(std::make_shared<Mesh3D>(*first)), first);
}

TEST(MeshPtrSet, FingerprintsWithinTheToleranceMatch)
{
    MeshSmoothingGroup shifted = meshtest::unitSquare();
    shifted.vertices()[2].position.setX(1 + 1e-15);
    const auto held = meshtest::meshOf(meshtest::unitSquare());
    Mesh3DPtrSet set;
    set.insert(held);
    EXPECT_EQ(set.insert(meshtest::meshOf(shifted)), held);
}

TEST(MeshPtrSet, CleanDropsOnlyMeshesNothingElseUses)
{
    Mesh3DPtrSet set;
    auto used = meshtest::meshOf(meshtest::unitSquare());
    set.insert(used);
    set.insert(meshtest::meshOf(MeshSmoothingGroup(vertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}), faces({{0, 1, 2}}))));
    ASSERT_EQ(set.size(), 2u);
    set.clean();
    EXPECT_EQ(set.size(), 1u);
    EXPECT_EQ(set.insert(std::make_shared<Mesh3D>(*used)), used);
    used.reset();
    set.clean();
    EXPECT_EQ(set.size(), 0u);
}

} // namespace
