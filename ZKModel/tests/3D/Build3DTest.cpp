#include "ZKModel/3D/Build3D.h"
#include "ZKModel/3D/Build3DScopes.h"

#include <vector>

#include <gtest/gtest.h>

#include "ZKModel/tests/support/Build3DTestSupport.h"

namespace {

using build3d_test_support::MaterialOwner;
using build3d_test_support::MemoryFaceStore;

constexpr std::int16_t kNoMaterial = -32768;
constexpr std::int16_t kWall = 6;
constexpr std::int16_t kDoor = 9;
constexpr std::int16_t kWindow = 10;
constexpr std::int16_t kMulledUnit = 55;
constexpr std::int16_t kNoOwner = 0;

class Build3DTest : public ::testing::Test
{
protected:
    Face* triangle()
    {
        auto* face = new Face(3);
        face->setVertex(1, Location3(1.0, 0.0, 0.0));
        face->setVertex(2, Location3(0.0, 1.0, 0.0));
        return face;
    }
    // Registers a new coloured triangle of the type for an object of the given kind (none: kNoOwner).
    Face* addOwnedFace(FaceEnums::Type type, std::int16_t ownerKind, bool ownGlass = false, bool glazing = false)
    {
        std::int32_t const objectId = static_cast<std::int32_t>(ownersKept.size()) + 1;
        if (ownerKind != kNoOwner) {
            ownersKept.push_back(std::make_unique<MaterialOwner>(ownerKind, ownGlass));
            store.owners[objectId] = ownersKept.back().get();
        }
        Face* face = triangle();
        face->setGlazing(glazing);
        builder.addFace(face, objectId, type, 0, nullptr, true);
        return face;
    }

    MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
    std::vector<std::unique_ptr<MaterialOwner>> ownersKept;
};

TEST_F(Build3DTest, SurfaceIdsFollowTheFaceTypeAndTheOwnersKind)
{
    struct Case {
        FaceEnums::Type type;
        std::int16_t owner;
        bool secondMaterial;
        std::int32_t expected;
    };
    Case const cases[] = {
        {FaceEnums::TrimSurface, kDoor, false, 3},       {FaceEnums::TrimSurface, kWindow, false, 1},
        {FaceEnums::TrimSurface, kNoOwner, false, 1},    {FaceEnums::DoorSurface, kDoor, false, 0},
        {FaceEnums::DoorSurface, kWindow, false, 5},     {FaceEnums::DoorSurfaceExt, kDoor, false, 5},
        {FaceEnums::DoorSurfaceExt, kNoOwner, false, 7}, {FaceEnums::DoorGlass, kDoor, false, 1},
        {FaceEnums::DoorGlass, kWindow, false, 6},       {FaceEnums::ExteriorTrim, kWindow, false, 3},
        {FaceEnums::ExteriorTrim, kMulledUnit, false, 3}, {FaceEnums::ExteriorTrim, kDoor, false, 4},
        {FaceEnums::ExteriorTrim, kNoOwner, false, 2},   {FaceEnums::WallSurface, kWall, true, 1},
        {FaceEnums::WallSurface2, kWall, false, 0},      {FaceEnums::WallSurface, kDoor, true, 0},
        {FaceEnums::Gutter, kNoOwner, false, 42},        {FaceEnums::TerrainSkirt, kNoOwner, false, 42},
        {FaceEnums::CabinetDoor, kNoOwner, false, 2},    {FaceEnums::ToeArea, kNoOwner, false, 1},
        {FaceEnums::StairWall, kNoOwner, false, 3},      {FaceEnums::BackSplash, kNoOwner, false, 4},
        {FaceEnums::CabinetGlass, kNoOwner, false, 5},   {FaceEnums::WindowGlass, kNoOwner, false, 6},
        {FaceEnums::StairBottom, kNoOwner, false, 7},    {FaceEnums::WindowSurface, kWindow, false, 0},
        {FaceEnums::Type(113), kNoOwner, false, 0},
    };
    for (Case const& c : cases) {
        MaterialOwner owner(c.owner);
        lobject const* ownerPointer = c.owner == kNoOwner ? nullptr : &owner;
        EXPECT_EQ(Build3D::genGetSurfObjectId(c.type, ownerPointer, 42, c.secondMaterial), c.expected)
            << "type " << c.type << " owner " << c.owner;
    }
}

TEST_F(Build3DTest, AnOwnersOwnRuleComesBeforeTheTypeTable)
{
    MaterialOwner door(kDoor);
    Face face(3);
    face.setFaceType(FaceEnums::TrimSurface);
    EXPECT_EQ(Build3D::getSurfObjectId(face, &door), 3);
    door.ownSurfaceId = 9;
    EXPECT_EQ(Build3D::getSurfObjectId(face, &door), 9);
}

TEST_F(Build3DTest, DefaultIdsByFaceType)
{
    struct Case {
        int type;
        int expected;
    };
    Case const cases[] = {{36, 0},  {105, 3}, {107, 4}, {43, 5},  {27, 6},  {108, 7},  {112, 8},  {87, 9},
                          {65, 10}, {67, 11}, {1, 12},  {9, 14},  {17, 16}, {38, 18},  {58, 19},  {104, 20},
                          {89, 21}, {111, 22}, {83, 23}, {91, 24}, {86, 25}, {101, 26}, {25, 27},  {26, 28},
                          {53, 39}, {75, -1}, {90, -1}, {0, -1}};
    for (Case const& c : cases) {
        Face face(3);
        face.setFaceType(FaceEnums::Type(c.type));
        EXPECT_EQ(Build3D::getSurfDefaultId(face), c.expected) << c.type;
    }
}

TEST_F(Build3DTest, AddFaceRegistersLinksAndSetsIds)
{
    builder.addFace(nullptr, 1, FaceEnums::Fixture, 0, nullptr, true);
    EXPECT_TRUE(store.table.empty());

    Face* untyped = triangle();
    untyped->setFaceType(FaceEnums::Fixture);
    untyped->setOwnerPart(4);
    builder.addFace(untyped, 77, FaceEnums::UndefinedType, 0, nullptr, true);
    EXPECT_EQ(untyped->getSurfaceId(), 0);
    EXPECT_EQ(untyped->getFloor(), 3);
    EXPECT_EQ(untyped->getOwnerNumber(), 77);
    EXPECT_EQ(untyped->getFaceType(), FaceEnums::Fixture); // type 0 leaves the type alone
    EXPECT_EQ(untyped->getOwnerPart(), 4);                 // surface id 0 leaves the surface id alone
    EXPECT_EQ(untyped->getMaterial(), 1012);               // a fixture takes default material 12

    Face* typeZero = triangle();
    builder.addFace(typeZero, 78, FaceEnums::UndefinedType, 2, nullptr, true);
    EXPECT_EQ(typeZero->getSurfaceId(), 1);
    EXPECT_EQ(typeZero->getOwnerPart(), 2);
    EXPECT_EQ(typeZero->getMaterial(), kNoMaterial);
    EXPECT_TRUE(builder.getTempTab().empty());
}

TEST_F(Build3DTest, AddFacesSkipsNullEntriesAndRecords)
{
    builder.setRecording(true);
    Face* first = triangle();
    Face* second = triangle();
    builder.addFaces({first, nullptr, second});
    ASSERT_EQ(store.table.size(), 2u);
    EXPECT_EQ(first->getSurfaceId(), 0);
    EXPECT_EQ(second->getSurfaceId(), 1);
    EXPECT_EQ(second->getFloor(), 3);
    EXPECT_EQ(builder.getTempTab(), (std::vector<Face*>{first, second}));
    EXPECT_EQ(first->getOwnerNumber(), -1); // no ids are set
}

TEST_F(Build3DTest, MaterialsComeFromOwnerDefaultsRoomOrStayUnset)
{
    EXPECT_EQ(addOwnedFace(FaceEnums::TrimSurface, kDoor)->getMaterial(), 103);
    EXPECT_EQ(addOwnedFace(FaceEnums::TrimSurface, kWindow)->getMaterial(), 101);
    EXPECT_EQ(addOwnedFace(FaceEnums::CabinetBox, kNoOwner)->getMaterial(), 1010);
    EXPECT_EQ(addOwnedFace(FaceEnums::PlatformFloor, kNoOwner)->getMaterial(), 900);
    EXPECT_EQ(addOwnedFace(FaceEnums::RoofCeiling, kNoOwner)->getMaterial(), 901);
    EXPECT_EQ(addOwnedFace(FaceEnums::Tree, kNoOwner)->getMaterial(), kNoMaterial);
    // Glazing on a face that is not window glass takes the glass default.
    EXPECT_EQ(addOwnedFace(FaceEnums::WindowSurface, kWindow, false, true)->getMaterial(), 1022);
}

TEST_F(Build3DTest, WithoutPlanInformationNoDefaultIsApplied)
{
    store.withPlanInformation = false;
    Build3D bare(guard);
    Face face(3);
    face.setFaceType(FaceEnums::Fixture);
    bare.colorSurface(face);
    EXPECT_EQ(face.getMaterial(), kNoMaterial);
}

TEST_F(Build3DTest, DescriptionMaterialIsKeptOnlyWhenTheDocumentResolvesIt)
{
    for (bool const resolves : {true, false}) {
        store.describesMaterials = resolves;
        Face face(3);
        face.setFaceType(FaceEnums::Fixture);
        face.setMaterial(255);
        builder.colorSurface(face);
        EXPECT_EQ(face.getMaterial(), resolves ? 255 : 1012);
    }
}

TEST_F(Build3DTest, GlassWithAnOwnMaterialIsNotWindowGlassUnlessAnyIsAsked)
{
    Face* plain = addOwnedFace(FaceEnums::WindowGlass, kWindow, false, true);
    EXPECT_FALSE(plain->getOwnGlassMaterial());
    EXPECT_TRUE(Build3D::isWindowGlass(*plain, false));

    Face* own = addOwnedFace(FaceEnums::WindowGlass, kWindow, true, true);
    EXPECT_TRUE(own->getOwnGlassMaterial());
    EXPECT_FALSE(Build3D::isWindowGlass(*own, false));
    EXPECT_TRUE(Build3D::isWindowGlass(*own, true));

    own->setLayerGated(true);
    EXPECT_FALSE(Build3D::isWindowGlass(*own, true));
    Face notGlass(3);
    notGlass.setFaceType(FaceEnums::WindowSurface);
    notGlass.setGlazing(true);
    EXPECT_FALSE(Build3D::isWindowGlass(notGlass, true));
}

TEST_F(Build3DTest, NestedMergeScopesMergeOnceAtTheOuterEnd)
{
    Face* outerFace = nullptr;
    Face* innerFace = nullptr;
    {
        SurfaceMergeStackObject outer(builder, true);
        outerFace = addOwnedFace(FaceEnums::Fixture, kNoOwner);
        {
            SurfaceMergeStackObject inner(builder, false);
            innerFace = addOwnedFace(FaceEnums::Fixture, kNoOwner);
        }
        EXPECT_TRUE(store.merges.empty());
    }
    ASSERT_EQ(store.merges.size(), 1u);
    EXPECT_EQ(store.merges[0].faces, (std::vector<Face*>{outerFace, innerFace}));
    EXPECT_TRUE(store.merges[0].option);
    EXPECT_FALSE(store.merges[0].hadCallback);
    EXPECT_EQ(store.merges[0].numericOption, -1.0);
    EXPECT_FALSE(builder.isRecording());
    EXPECT_TRUE(builder.getTempTab().empty());
}

TEST_F(Build3DTest, InnerHolderMergesOnlyItsOwnFacesAndRestoresTheOuterOnes)
{
    int callbacks = 0;
    holdTempTab outer(&builder);
    outer.setMerge(false);
    Face* outerFace = addOwnedFace(FaceEnums::Fixture, kNoOwner);
    {
        holdTempTab inner(&builder);
        inner.setMergeCallback([&callbacks] { ++callbacks; });
        EXPECT_TRUE(builder.getTempTab().empty());
        Face* innerFace = addOwnedFace(FaceEnums::Fixture, kNoOwner);
        EXPECT_EQ(builder.getTempTab(), std::vector<Face*>{innerFace});
    }
    ASSERT_EQ(store.merges.size(), 1u);
    EXPECT_EQ(store.merges[0].faces.size(), 1u);
    EXPECT_FALSE(store.merges[0].option);
    EXPECT_EQ(callbacks, 1);
    EXPECT_EQ(builder.getTempTab(), std::vector<Face*>{outerFace});
    EXPECT_TRUE(builder.isRecording());
}

} // namespace
