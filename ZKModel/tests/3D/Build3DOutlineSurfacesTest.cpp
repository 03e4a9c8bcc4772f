#include "ZKModel/3D/Build3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKModel/3D/Build3DScopes.h"
#include "ZKModel/3D/CabinetFrontInterface.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Material/MaterialObject.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "ZKModel/tests/support/Build3DTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace {

using build3d_test_support::MemoryFaceStore;
using polyline_test_support::outline;

// An object holding faces; its children are further holders.
class FaceHolder : public model_test_support::TestObject, public FaceObject
{
public:
    lobject* makeCopy() const override { return new FaceHolder(*this); }
    void setValid3D(bool valid) override { applyValid3D(valid); }
    void make3DFaces(Build3D&) override {}
    LayerObject* getLayerObject() override { return this; }
    MaterialInterface* getMaterialInterface() override { return this; }
    bool includeInTemporaryFaces() const override { return included; }
    void getChildObjects(std::vector<ChildObject*>& list) override
    {
        list.insert(list.end(), children.begin(), children.end());
    }

    bool included = true;
    std::vector<ChildObject*> children;
};

// A cabinet whose front looks to +y.
class FrontFacingCabinet : public FaceHolder, public CabinetFrontInterface
{
public:
    vector getFrontDirection() const override { return vector(0.0, 2.0); }
};

class Build3DOutlineSurfacesTest : public ::testing::Test
{
protected:
    std::vector<Face*> liveFaces() const
    {
        std::vector<Face*> faces;
        std::copy_if(store.table.begin(), store.table.end(), std::back_inserter(faces),
                     [](Face* f) { return f != nullptr; });
        return faces;
    }

    MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
};

Face* makeFlatFace(Build3D& builder, const std::vector<location>& corners, FaceEnums::Type type)
{
    std::vector<Location3> points;
    for (const location& p : corners)
        points.emplace_back(p, 2.0);
    return builder.makeGenSurf(points.data(), nullptr, static_cast<std::int32_t>(points.size()), false, 17, type, 4,
                               nullptr, false);
}

double faceArea(const Face& face)
{
    double twice = 0.0;
    auto const& v = face.getVertexList();
    for (std::size_t i = 0; i < v.size(); ++i) {
        auto const& a = v[i];
        auto const& b = v[(i + 1) % v.size()];
        twice += a.getX() * b.getY() - b.getX() * a.getY();
    }
    return std::fabs(twice) / 2.0;
}

TEST_F(Build3DOutlineSurfacesTest, ConvexSplitReplacesOnlyNonConvexFaces)
{
    struct Case {
        const char* name;
        std::vector<location> corners;
        std::int16_t result;
        std::size_t faces;
    };
    std::vector<Case> const cases = {
        {"convex quad", {{0, 0}, {4, 0}, {4, 3}, {0, 3}}, 0, 1},
        {"L hexagon", {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, 1, 2},
        {"L hexagon clockwise", {{0, 0}, {0, 3}, {1, 3}, {1, 1}, {4, 1}, {4, 0}}, 1, 2},
    };
    for (Case const& c : cases) {
        MemoryFaceStore caseStore;
        Plan3DGuard caseGuard{caseStore};
        Build3D caseBuilder{caseGuard};
        Face* face = makeFlatFace(caseBuilder, c.corners, FaceEnums::CADSurface);
        face->setMaterial(321);
        face->setDoubleSided(true);
        face->setHideInViewKind1(true);
        vector3f const normal = face->getNormal();
        EXPECT_EQ(caseBuilder.makeConvex3D(face), c.result) << c.name;
        std::vector<Face*> faces;
        for (Face* f : caseStore.table)
            if (f != nullptr)
                faces.push_back(f);
        ASSERT_EQ(faces.size(), c.faces) << c.name;
        double area = 0.0;
        for (Face* piece : faces) {
            EXPECT_EQ(piece->getOwnerNumber(), 17) << c.name;
            EXPECT_EQ(piece->getFaceType(), FaceEnums::CADSurface) << c.name;
            EXPECT_EQ(piece->getOwnerPart(), 4) << c.name;
            EXPECT_EQ(piece->getMaterial(), 321) << c.name;
            EXPECT_TRUE(piece->getDoubleSided()) << c.name;
            EXPECT_TRUE(piece->getHideInViewKind1()) << c.name;
            EXPECT_NEAR(piece->getNormal().dot(normal), 1.0, 1e-9) << c.name;
            for (Location3 const& p : piece->getVertexList())
                EXPECT_DOUBLE_EQ(p.getZ(), 2.0) << c.name;
            area += faceArea(*piece);
        }
        EXPECT_NEAR(area, c.result == 0 ? 12.0 : 6.0, 1e-9) << c.name;
    }
}

TEST_F(Build3DOutlineSurfacesTest, ConvexSplitKeepsOuterLinesAndHidesTheCut)
{
    Face* face = makeFlatFace(builder, {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, FaceEnums::CADSurface);
    // Hide the edge from (4, 1) to (1, 1).
    face->setVisibleEdges(0b111011);
    ASSERT_EQ(builder.makeConvex3D(face), 1);
    int drawn = 0;
    for (Face* piece : liveFaces())
        for (unsigned e = 0; e < piece->getVertexCount(); ++e) {
            if (!piece->isEdgeVisible(e))
                continue;
            ++drawn;
            Location3 const a = piece->getVertex(e);
            Location3 const b = piece->getVertex((e + 1) % piece->getVertexCount());
            bool const onHiddenEdge = a.getY() == 1.0 && b.getY() == 1.0 && a.getX() >= 1.0 && b.getX() >= 1.0;
            EXPECT_FALSE(onHiddenEdge);
        }
    // Five outer lines remain drawn, split into at most one extra piece; the cut is never drawn.
    EXPECT_GE(drawn, 5);
    EXPECT_LE(drawn, 6);
}

TEST_F(Build3DOutlineSurfacesTest, ConvexSplitClearsTheTemporaryEntryOfTheOldFace)
{
    holdTempTab scope(&builder);
    Face* face = makeFlatFace(builder, {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}}, FaceEnums::CADSurface);
    ASSERT_EQ(builder.makeConvex3D(face), 1);
    std::vector<Face*> const& table = builder.getTempTab();
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0], nullptr);
    EXPECT_NE(table[1], nullptr);
    EXPECT_NE(table[2], nullptr);
}

TEST_F(Build3DOutlineSurfacesTest, SlabTopAndBottomSurfaceIds)
{
    struct Case {
        FaceEnums::Type type;
        std::int16_t flags;
        std::int32_t topId;    // -1: no top
        std::int32_t bottomId; // -1: no bottom
    };
    Case const cases[] = {
        {FaceEnums::SlabSurface, 1 | 2, 101, 101}, {FaceEnums::SlabSurface, 2, -1, 100},
        {FaceEnums::SlabSurface, 1, 101, -1},      {FaceEnums::CabinetBox, 1 | 2, 8, 9},
        {FaceEnums::CabinetBox, 2, -1, 9},         {FaceEnums::CADSurface, 1 | 2, 100, 100},
    };
    auto const slab = polyline_test_support::square(0, 0, 10);
    for (Case const& c : cases) {
        std::vector<Face*> out;
        builder.polyLineSurf(slab.get(), nullptr, c.type, 3, 5.0, 2.0, c.flags, &out);
        std::int32_t top = -1;
        std::int32_t bottom = -1;
        for (Face* f : out)
            (f->getVertex(0).getZ() == 5.0 ? top : bottom) = f->getOwnerPart();
        EXPECT_EQ(top, c.topId) << c.type << " flags " << c.flags;
        EXPECT_EQ(bottom, c.bottomId) << c.type << " flags " << c.flags;
        EXPECT_EQ(out.size(), std::size_t(c.topId >= 0) + std::size_t(c.bottomId >= 0));
    }
}

TEST_F(Build3DOutlineSurfacesTest, SlabTopAndBottomFaceOppositeWays)
{
    std::vector<Face*> out;
    builder.polyLineSurf(polyline_test_support::square(0, 0, 10).get(), nullptr, FaceEnums::SlabSurface, 3, 5.0, 2.0,
                         1 | 2, &out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_NEAR(out[0]->getNormal().dot(out[1]->getNormal()), -1.0, 1e-9);
    EXPECT_EQ(out[1]->getVertex(0).getZ(), 3.0);
}

TEST_F(Build3DOutlineSurfacesTest, SlabOfAHoleHasOnlyItsRim)
{
    auto container = polyline_test_support::square(0, 0, 10);
    auto hole = polyline_test_support::square(2, 2, 2);
    container->connectPoly(hole.release(), 1);
    std::vector<Face*> out;
    builder.polyLineSurf(container->getContained(), nullptr, FaceEnums::SlabSurface, 3, 5.0, 2.0, 1 | 2 | 8, &out);
    EXPECT_EQ(out.size(), 4u);
    for (Face* f : out)
        EXPECT_EQ(f->getVertexCount(), 4u);
}

TEST_F(Build3DOutlineSurfacesTest, SlabOfNothingThrows)
{
    EXPECT_THROW(builder.polyLineSurf(nullptr, nullptr, FaceEnums::SlabSurface, 3, 5.0, 2.0, 1, nullptr),
                 ArtException);
}

TEST_F(Build3DOutlineSurfacesTest, RimAroundAWholeCircleIsOneSmoothBand)
{
    cirArc circle(location(0, 0), 5.0, 0.0, 2.0 * std::numbers::pi, false);
    std::vector<Face*> out;
    builder.polyLineRim(&circle, nullptr, FaceEnums::CADSurface, 3, 4.0, 4.0, false, &out);
    ASSERT_EQ(out.size(), 48u);
    for (std::size_t i = 0; i < out.size(); ++i) {
        Face const& face = *out[i];
        Face const& before = *out[(i + out.size() - 1) % out.size()];
        Face const& after = *out[(i + 1) % out.size()];
        EXPECT_TRUE(face.getSmooth()) << i;
        EXPECT_EQ(face.getVisibleEdges(), 0b0101u) << i;
        EXPECT_EQ(face.getAdjacentSurfaces()[3], before.getSurfaceId()) << i;
        EXPECT_EQ(face.getAdjacentSurfaces()[1], after.getSurfaceId()) << i;
        EXPECT_DOUBLE_EQ(face.getVertex(0).getZ(), 0.0);
        EXPECT_DOUBLE_EQ(face.getVertex(2).getZ(), 4.0);
    }
}

TEST_F(Build3DOutlineSurfacesTest, RimAroundASquareDrawsEverySeam)
{
    auto const square = polyline_test_support::square(0, 0, 10);
    std::vector<Face*> out;
    builder.polyLineRim(square.get(), nullptr, FaceEnums::CADSurface, 3, 4.0, 1.0, true, &out);
    ASSERT_EQ(out.size(), 4u);
    for (std::size_t i = 0; i < out.size(); ++i) {
        EXPECT_EQ(out[i]->getVisibleEdges(), 0b1111u) << i;
        EXPECT_FALSE(out[i]->getSmooth()) << i;
        EXPECT_TRUE(out[i]->getRotateTexture()) << i;
        EXPECT_EQ(out[i]->getOwnerPart(), static_cast<std::int32_t>(i)) << i;
        EXPECT_DOUBLE_EQ(out[i]->getVertex(0).getZ(), 3.0);
    }
}

TEST_F(Build3DOutlineSurfacesTest, RimSkipsHiddenEdgesAndFlatBands)
{
    auto square = polyline_test_support::square(0, 0, 10);
    square->getEdgePtr(1)->setFlagA(CADObject::kArcReplacedEdge, true);
    std::vector<Face*> out;
    builder.polyLineRim(square.get(), nullptr, FaceEnums::CADSurface, 3, 4.0, 1.0, false, &out);
    EXPECT_EQ(out.size(), 3u);
    out.clear();
    builder.polyLineRim(square.get(), nullptr, FaceEnums::CADSurface, 3, 4.0, 0.0, false, &out);
    EXPECT_TRUE(out.empty());
}

TEST_F(Build3DOutlineSurfacesTest, CabinetRimFacesTakeTheSideTheyLookTo)
{
    FrontFacingCabinet cabinet;
    // Clockwise square: its rim faces look outwards (to the left of each edge).
    auto const box = polyline_test_support::outline({{0, 0}, {0, 10}, {10, 10}, {10, 0}});
    std::vector<Face*> out;
    builder.polyLineRim(box.get(), &cabinet, FaceEnums::CabinetBox, 3, 4.0, 1.0, false, &out);
    ASSERT_EQ(out.size(), 4u);
    struct Expect {
        vector looks;
        std::int32_t id;
    };
    // Front +y: 3; back: 2; the side to the right of the front (+x): 1; the other side 0.
    Expect const expected[] = {{vector(-1, 0), 0}, {vector(0, 1), 3}, {vector(1, 0), 1}, {vector(0, -1), 2}};
    for (std::size_t i = 0; i < out.size(); ++i) {
        vector3f const n = out[i]->getNormal();
        EXPECT_NEAR(n.getDX() * expected[i].looks.getDX() + n.getDY() * expected[i].looks.getDY(), 1.0, 1e-9) << i;
        EXPECT_EQ(out[i]->getOwnerPart(), expected[i].id) << i;
    }
}

TEST_F(Build3DOutlineSurfacesTest, NotchBridgedByAHiddenEdgeBecomesItsOwnQuad)
{
    // A 10 x 4 rectangle with a 2 x 2 bump on top whose outer side is hidden.
    auto shape = outline({{0, 0}, {0, 4}, {4, 4}, {4, 6}, {6, 6}, {6, 4}, {10, 4}, {10, 0}});
    shape->getEdgePtr(3)->setFlagA(CADObject::kArcReplacedEdge, true);
    std::vector<Face*> out;
    builder.makePolySurf3D(shape.get(), nullptr, 1.5, 3, FaceEnums::SlabSurface, 101, false, &out);
    ASSERT_GE(out.size(), 2u);
    Face const& notch = *out.front();
    ASSERT_EQ(notch.getVertexCount(), 4u);
    EXPECT_EQ(notch.getVertex(0), Location3(4, 4, 1.5));
    EXPECT_EQ(notch.getVertex(1), Location3(4, 6, 1.5));
    EXPECT_EQ(notch.getVertex(2), Location3(6, 6, 1.5));
    EXPECT_EQ(notch.getVertex(3), Location3(6, 4, 1.5));
    EXPECT_EQ(notch.getVisibleEdges(), 0b0101u);
    double restArea = 0.0;
    for (std::size_t i = 1; i < out.size(); ++i) {
        restArea += faceArea(*out[i]);
        for (unsigned e = 0; e < out[i]->getVertexCount(); ++e) {
            Location3 const a = out[i]->getVertex(e);
            Location3 const b = out[i]->getVertex((e + 1) % out[i]->getVertexCount());
            if (a.getY() == 4.0 && b.getY() == 4.0 && std::min(a.getX(), b.getX()) >= 4.0 &&
                std::max(a.getX(), b.getX()) <= 6.0) {
                EXPECT_FALSE(out[i]->isEdgeVisible(e)) << "the seam under the notch is not drawn";
            }
        }
        EXPECT_EQ(out[i]->getOwnerPart(), 101);
    }
    EXPECT_NEAR(restArea, 40.0, 1e-9);
}

TEST_F(Build3DOutlineSurfacesTest, OpenOrEmptyOutlinesGiveNoTop)
{
    std::vector<Face*> out;
    builder.makePolySurf3D(outline({{0, 0}, {0, 4}, {4, 4}}, false).get(), nullptr, 0.0, 3, FaceEnums::SlabSurface,
                           0, false, &out);
    builder.makePolySurf3D(nullptr, nullptr, 0.0, 3, FaceEnums::SlabSurface, 0, false, &out);
    EXPECT_TRUE(out.empty());
}

TEST_F(Build3DOutlineSurfacesTest, TopOnASlopedPlane)
{
    auto const square = polyline_test_support::square(0, 0, 10);
    struct Case {
        pvector3f plane;
        double expectedAt10x; // height at x = 10 (x = 0 gives 5)
        bool flat;
    };
    // Rising one per unit in x through (0, 0, 5); a vertical plane leaves the face flat at z.
    Case const cases[] = {{pvector3f(Location3(0, 0, 5), vector3f(-1, 0, 1)), 15.0, false},
                          {pvector3f(Location3(0, 0, 5), vector3f(1, 0, 0)), 2.0, true}};
    for (Case const& c : cases) {
        std::vector<Face*> out;
        builder.makePolySurf3D2(square.get(), nullptr, 2.0, 3, FaceEnums::RoofSurface, true, 0, false, &c.plane,
                                &out);
        ASSERT_EQ(out.size(), 1u);
        for (Location3 const& p : out[0]->getVertexList()) {
            double const expected = c.flat ? 2.0 : (p.getX() == 0.0 ? 5.0 : c.expectedAt10x);
            EXPECT_NEAR(p.getZ(), expected, 1e-9);
        }
    }
}

TEST_F(Build3DOutlineSurfacesTest, TemporaryFacesComeFromTheHolderAndItsChildren)
{
    FaceHolder parent;
    FaceHolder child;
    FaceHolder excludedChild;
    excludedChild.included = false;
    parent.children = {&child, &excludedChild};
    Location3 const points[] = {Location3(0, 0, 0), Location3(1, 0, 0), Location3(1, 1, 0)};
    Face* parentFace = builder.makeGenSurf(points, nullptr, 3, false, 1, FaceEnums::Fixture, 0, &parent, false);
    Face* childFace = builder.makeGenSurf(points, nullptr, 3, false, 2, FaceEnums::Fixture, 0, &child, false);
    builder.makeGenSurf(points, nullptr, 3, false, 3, FaceEnums::Fixture, 0, &excludedChild, false);
    std::size_t const tableSize = store.table.size();

    builder.addTemporaryFaces(parent);
    EXPECT_EQ(builder.getTempTab(), (std::vector<Face*>{parentFace, childFace}));
    EXPECT_EQ(store.table.size(), tableSize);

    builder.getTempTab().clear();
    parent.included = false;
    builder.addTemporaryFaces(parent);
    EXPECT_TRUE(builder.getTempTab().empty());
}

// An owner that carries its own material descriptions.
class DescribedOwner : public build3d_test_support::MaterialOwner, public MaterialObject
{
public:
    DescribedOwner() : MaterialOwner(500) {}
};

TEST_F(Build3DOutlineSurfacesTest, OwnMaterialDescriptionsComeBeforeTheOwnersMaterial)
{
    DescribedOwner owner;
    matDesc first;
    first.setIndex(7);
    matDesc second;
    second.setIndex(3);
    owner.addMaterialDesc(first);
    owner.addMaterialDesc(second);
    store.owners[40] = &owner;
    struct Case {
        std::int32_t surfaceId;
        std::int16_t material;
        bool fromDescription;
    };
    // Gutter faces show the surface id they carry: 3 is described at position 1, 5 is not described.
    Case const cases[] = {{3, 1, true}, {7, 0, true}, {5, 105, false}};
    Location3 const points[] = {Location3(0, 0, 0), Location3(1, 0, 0), Location3(1, 1, 0)};
    for (Case const& c : cases) {
        Face* face = builder.makeGenSurf(points, nullptr, 3, false, 40, FaceEnums::Gutter, c.surfaceId, nullptr, true);
        EXPECT_EQ(face->getMaterial(), c.material) << c.surfaceId;
        EXPECT_EQ(face->getMaterialFromDescription(), c.fromDescription) << c.surfaceId;
    }
}

} // namespace
