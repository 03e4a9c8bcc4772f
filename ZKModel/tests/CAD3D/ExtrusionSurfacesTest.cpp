#include "ZKModel/CAD3D/Extrusion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/adjacency_material_information.h"
#include "ZKModel/3D/TextureUtil.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/tests/support/ExtrusionTestSupport.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/tests/support/Build3DTestSupport.h"

namespace extrusion_surfaces_test {

using build3d_test_support::MemoryFaceStore;

class ExtrusionSurfacesTest : public extrusion_test_support::ExtrusionFixture
{
protected:
    std::vector<Face*> faces() const
    {
        std::vector<Face*> live;
        std::copy_if(store.table.begin(), store.table.end(), std::back_inserter(live),
                     [](Face* f) { return f != nullptr; });
        return live;
    }

    MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
};

TEST_F(ExtrusionSurfacesTest, LargeProfilesGiveALowDetailAndADetailedFaceSet)
{
    Extrusion extrusion;
    // An L of six points: a box of four sides and a profile of five sides (the closing side gets no face).
    setClosedProfile(extrusion, {0, 0, 3, 0, 3, -1, 1, -1, 1, -4, 0, -4});
    setPath(extrusion, {Location3(0, 0, 0), Location3(0, 0, 10)});
    extrusion.outVectors.assign(2, vector3f(1, 0, 0));
    extrusion.upVectors.assign(2, vector3f(0, 1, 0));
    ASSERT_FALSE(extrusion.profileBox.empty());
    extrusion.build3D(&builder);

    int lowDetail = 0;
    int detailed = 0;
    for (Face* face : faces()) {
        EXPECT_NE(face->getUsageFlag3(), face->getUsageFlag4());
        lowDetail += face->getUsageFlag3() ? 1 : 0;
        detailed += face->getUsageFlag4() ? 1 : 0;
    }
    EXPECT_EQ(lowDetail, 4);
    EXPECT_EQ(detailed, 5);
    EXPECT_EQ(extrusion.faceMarks, 0);
    EXPECT_EQ(extrusion.profile, profileValues.data());
    EXPECT_EQ(extrusion.getlnum(), 12);
    EXPECT_EQ(extrusion.getlnum2(), 14);
    // Everything went to the scene's merge once, as one group.
    ASSERT_EQ(store.merges.size(), 2u);
    EXPECT_TRUE(store.merges[0].option);
}

TEST_F(ExtrusionSurfacesTest, EdgeFlagsAtTheEndsAndAlongTheLastProfilePoint)
{
    struct Case {
        const char* name;
        std::uint8_t noStartEdge, noEndEdge, noEndEdges, noLastProfileEdge;
        std::uint32_t firstSegmentLastPair; // edge bits of the face of segment 0, profile pair (1, 2)
        std::uint32_t lastSegmentFirstPair; // segment 1, pair (0, 1)
    };
    Case const cases[] = {
        {"all drawn", 0, 0, 0, 0, 0b1111, 0b1111},
        {"no start edge", 1, 0, 0, 0, 0b1110, 0b1111},
        {"no end edge", 0, 1, 0, 0, 0b1111, 0b1011},
        {"no end edges", 0, 0, 1, 0, 0b1110, 0b1011},
        {"no last profile edge", 0, 0, 0, 1, 0b1101, 0b1111},
    };
    for (Case const& c : cases) {
        MemoryFaceStore caseStore;
        Plan3DGuard caseGuard{caseStore};
        Build3D caseBuilder{caseGuard};
        Extrusion extrusion;
        setClosedProfile(extrusion, {0, 0, 1, 0, 1, 1});
        setPath(extrusion, {Location3(0, 0, 0), Location3(5, 0, 0), Location3(5, 5, 0)});
        extrusion.noStartEdge = c.noStartEdge;
        extrusion.noEndEdge = c.noEndEdge;
        extrusion.noEndEdges = c.noEndEdges;
        extrusion.noLastProfileEdge = c.noLastProfileEdge;
        extrusion.build3D(&caseBuilder);
        // Two segments, two profile pairs: faces in order (segment 0: pairs 1, 2), (segment 1: pairs 1, 2).
        ASSERT_EQ(caseStore.table.size(), 4u) << c.name;
        EXPECT_EQ(caseStore.table[1]->getVisibleEdges(), c.firstSegmentLastPair) << c.name;
        EXPECT_EQ(caseStore.table[2]->getVisibleEdges(), c.lastSegmentFirstPair) << c.name;
    }
}

TEST_F(ExtrusionSurfacesTest, FacesTakeTheExtrusionsIdsMarksAndMaterial)
{
    Extrusion extrusion;
    setClosedProfile(extrusion, {0, 0, 1, 0, 1, 1});
    setPath(extrusion, {Location3(0, 0, 0), Location3(0, 0, 5)});
    extrusion.outVectors.assign(2, vector3f(1, 0, 0));
    extrusion.upVectors.assign(2, vector3f(0, 1, 0));
    extrusion.objectId = 12;
    extrusion.faceType = FaceEnums::MoldingSurface;
    extrusion.surfaceId = 6;
    extrusion.moldingIndex = 2;
    extrusion.materialIndex = 77;
    extrusion.faceMarks = Extrusion::kDoubleSided;
    extrusion.build3D(&builder);
    ASSERT_EQ(faces().size(), 2u);
    for (Face* face : faces()) {
        EXPECT_EQ(face->getOwnerNumber(), 12);
        EXPECT_EQ(face->getFaceType(), FaceEnums::MoldingSurface);
        EXPECT_EQ(face->getOwnerPart(), 6);
        EXPECT_EQ(face->getMoldingIndex(), 2);
        EXPECT_EQ(face->getMaterial(), 77);
        EXPECT_TRUE(face->getDoubleSided());
        // The path runs upright: the texture is turned.
        EXPECT_TRUE(face->getRotateTexture());
    }
    extrusion.invertRotation = 1;
    extrusion.materialIndex = Extrusion::kNoMaterial;
    std::size_t const firstRun = store.table.size();
    extrusion.build3D(&builder);
    ASSERT_EQ(store.table.size(), 2 * firstRun);
    for (std::size_t i = firstRun; i < store.table.size(); ++i) {
        Face const* face = store.table[i];
        EXPECT_FALSE(face->getRotateTexture());
        // Coloured by the builder: the plan default of molding surfaces (3).
        EXPECT_EQ(face->getMaterial(), 1003);
    }
}

TEST_F(ExtrusionSurfacesTest, MitredBuildSplitsEveryQuadIntoTwoTriangles)
{
    Extrusion extrusion;
    setClosedProfile(extrusion, {0, 0, 2, 0, 2, 1});
    setPath(extrusion, {Location3(0, 0, 0), Location3(10, 0, 0), Location3(10, 10, 0)});
    extrusion.upVectors.assign(3, vector3f(0, 0, 1));
    extrusion.build3D(&builder);
    std::vector<Face*> const made = faces();
    ASSERT_EQ(made.size(), 8u);
    for (Face* face : made) {
        EXPECT_EQ(face->getVertexCount(), 3u);
        EXPECT_FALSE(face->isEdgeVisible(2)) << "the new diagonal is not drawn";
    }
}

TEST_F(ExtrusionSurfacesTest, CasingKeepsTheCallersPathAndBuildsAsOnAnExtendedOne)
{
    auto buildCasing = [&](Build3D& target, Location3* points, std::int32_t count, bool alreadyExtended) {
        Extrusion extrusion;
        setClosedProfile(extrusion, {0, 0, 1, 0, 1, 1, 0, 1});
        extrusion.l3 = points;
        extrusion.pointCount = count;
        extrusion.extendEnds = 1;
        extrusion.upVectors.assign(2, vector3f(0, 0, 1));
        if (alreadyExtended) {
            // What a caller used to hand over: the sideways points already in place.
            extrusion.outVectors.front() = vector3f(0, -1, 0);
            extrusion.outVectors.back() = vector3f(1, 0, 0);
            extrusion.build3D(&target);
        } else
            extrusion.makeCasingX(&target, 0);
        EXPECT_EQ(extrusion.l3, points);
        EXPECT_EQ(extrusion.pointCount, count);
    };
    std::vector<Location3> exact = {Location3(0, 0, 0), Location3(0, 10, 0), Location3(10, 10, 0)};
    std::vector<Location3> const original = exact;
    buildCasing(builder, exact.data(), 3, false);
    EXPECT_EQ(exact, original);

    MemoryFaceStore referenceStore;
    Plan3DGuard referenceGuard{referenceStore};
    Build3D reference{referenceGuard};
    // Left of the first segment (running +y) is -x; left of the last (running +x) is +y.
    std::vector<Location3> extended = {Location3(-1, 0, 0), Location3(0, 0, 0), Location3(0, 10, 0),
                                       Location3(10, 10, 0), Location3(10, 11, 0)};
    buildCasing(reference, extended.data(), 5, true);

    ASSERT_EQ(store.table.size(), referenceStore.table.size());
    ASSERT_FALSE(store.table.empty());
    for (std::size_t i = 0; i < store.table.size(); ++i)
        EXPECT_EQ(store.table[i]->getVertexList(), referenceStore.table[i]->getVertexList()) << i;
}

TEST_F(ExtrusionSurfacesTest, CasingWithoutExtendedEndsCapsBothEnds)
{
    Extrusion extrusion;
    // An L profile: each cap is split into two convex faces.
    setClosedProfile(extrusion, {0, 0, 3, 0, 3, 1, 1, 1, 1, 3, 0, 3});
    extrusion.profileBox.clear();
    setPath(extrusion, {Location3(0, 0, 0), Location3(0, 0, 10)});
    extrusion.outVectors.assign(2, vector3f(1, 0, 0));
    extrusion.upVectors.assign(2, vector3f(0, 1, 0));
    extrusion.makeCasingX(&builder, 0);
    EXPECT_EQ(extrusion.startCap, 1);
    EXPECT_EQ(extrusion.endCap, 1);
    int capsAtZero = 0;
    int capsAtTen = 0;
    double area = 0.0;
    for (Face* face : faces()) {
        auto const& v = face->getVertexList();
        bool const flat = std::all_of(v.begin(), v.end(), [&](Location3 const& p) { return p.getZ() == v[0].getZ(); });
        if (!flat)
            continue;
        (v[0].getZ() == 0.0 ? capsAtZero : capsAtTen) += 1;
        double twice = 0.0;
        for (std::size_t i = 0; i < v.size(); ++i)
            twice += v[i].getX() * v[(i + 1) % v.size()].getY() - v[(i + 1) % v.size()].getX() * v[i].getY();
        area += std::fabs(twice) / 2.0;
        EXPECT_NEAR(std::fabs(face->getNormal().getDZ()), 1.0, 1e-9);
    }
    EXPECT_EQ(capsAtZero, 2);
    EXPECT_EQ(capsAtTen, 2);
    EXPECT_NEAR(area, 2 * 5.0, 1e-9);
}

TEST_F(ExtrusionSurfacesTest, CapsFaceAwayFromTheExtrusion)
{
    Extrusion extrusion;
    setClosedProfile(extrusion, {0, 0, 1, 0, 1, 1, 0, 1});
    setPath(extrusion, {Location3(0, 0, 0), Location3(0, 0, 10)});
    extrusion.outVectors.assign(2, vector3f(1, 0, 0));
    extrusion.upVectors.assign(2, vector3f(0, 1, 0));
    extrusion.startCap = extrusion.endCap = 1;
    extrusion.build3D(&builder);
    std::vector<Face*> const made = faces();
    ASSERT_EQ(made.size(), 5u);
    // The side faces look outwards; the caps look along -z at the start and +z at the end, or all inwards.
    Face const& startCap = *made[0];
    Face const& endCap = *made[1];
    EXPECT_NEAR(startCap.getNormal().getDZ(), -endCap.getNormal().getDZ(), 1e-9);
    double const sideOutwards = made[2]->getNormal().getDY();
    EXPECT_EQ(startCap.getNormal().getDZ() < 0.0, sideOutwards < 0.0);
}

TEST_F(ExtrusionSurfacesTest, MarkedEndEdgesDrawTheEndEdgeOfFacesFacingTheEndFrame)
{
    struct Case {
        std::uint8_t markEndEdges;
        std::uint8_t reverseFaces;
        bool alongOutDrawn; // the face of the profile side along out (normal +-y)
        bool alongUpDrawn;  // the face of the side along up (normal +-x)
        unsigned edge;
    };
    Case const cases[] = {{0, 0, false, false, 0}, {1, 0, true, false, 0}, {1, 1, true, false, 2}};
    for (Case const& c : cases) {
        MemoryFaceStore caseStore;
        Plan3DGuard caseGuard{caseStore};
        Build3D caseBuilder{caseGuard};
        Extrusion extrusion;
        setClosedProfile(extrusion, {0, 0, 1, 0, 1, 1});
        setPath(extrusion, {Location3(0, 0, 0), Location3(0, 0, 10)});
        // The given up leans along the path: the end frame's normal out x up is (0, -1, 1) / sqrt 2.
        extrusion.outVectors.assign(2, vector3f(1, 0, 0));
        extrusion.upVectors.assign(2, vector3f(0, 1, 1));
        extrusion.noEndEdges = 1;
        extrusion.markEndEdges = c.markEndEdges;
        extrusion.reverseFaces = c.reverseFaces;
        extrusion.build3D(&caseBuilder);
        ASSERT_EQ(caseStore.table.size(), 2u);
        EXPECT_EQ(caseStore.table[0]->isEdgeVisible(c.edge), c.alongOutDrawn) << int(c.markEndEdges);
        EXPECT_EQ(caseStore.table[1]->isEdgeVisible(c.edge), c.alongUpDrawn) << int(c.markEndEdges);
    }
}

TEST_F(ExtrusionSurfacesTest, NullBuilderOnlyBuilds)
{
    Extrusion extrusion;
    setClosedProfile(extrusion, {0, 0, 1, 0, 1, 1});
    setPath(extrusion, {Location3(0, 0, 0), Location3(0, 0, 10)});
    extrusion.build3D(nullptr);
    EXPECT_EQ(extrusion.getBuiltSegmentCount(), 1);
}

// A document that only answers its wood-grain switch.
class GrainDocument : public TextureDocument
{
public:
    explicit GrainDocument(bool off) : mOff(off) {}
    const matDesc* getFaceMaterialDescription(const Face&) const override { return nullptr; }
    bool hasPlanInformation() const override { return true; }
    bool isWoodGrainMappingOff() const override { return mOff; }
    double getTextureXScale(const matDesc&) const override { return 1.0; }
    double getTextureYScale(const matDesc&) const override { return 1.0; }

private:
    bool mOff;
};

TEST_F(ExtrusionSurfacesTest, WoodGrainRunsTheTextureAlongTheLongestLineUnlessTheDocumentSwitchesItOff)
{
    for (bool switchedOff : {false, true}) {
        MemoryFaceStore caseStore;
        Plan3DGuard caseGuard{caseStore};
        Build3D caseBuilder{caseGuard};
        GrainDocument document(switchedOff);
        Extrusion extrusion;
        setClosedProfile(extrusion, {0, 0, 2, 0, 2, 1});
        setPath(extrusion, {Location3(3, 0, 0), Location3(13, 0, 0)});
        extrusion.woodGrain = 1;
        extrusion.grainDocument = &document;
        extrusion.build3D(&caseBuilder);
        ASSERT_FALSE(caseStore.table.empty());
        EXPECT_EQ(extrusion.woodGrain, switchedOff ? 0 : 1);
        for (Face* face : caseStore.table) {
            adjacency_material_information const* texture = face->getAdjacencyMaterialInformation();
            if (switchedOff) {
                EXPECT_TRUE(texture == nullptr || !texture->getTextureFrameFlag());
                continue;
            }
            ASSERT_NE(texture, nullptr);
            EXPECT_TRUE(texture->getTextureFrameFlag());
            // v runs along the path from the line's start.
            for (unsigned vertex = 0; vertex < face->getVertexCount(); ++vertex)
                EXPECT_NEAR(texture->getTextureCoordinatePair(vertex).y, face->getVertex(vertex).getX() - 3.0, 1e-4);
        }
    }
}

} // namespace extrusion_surfaces_test
