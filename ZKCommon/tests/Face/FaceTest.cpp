#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/FaceInterface.h"
#include "ZKCommon/Face/adjacency_material_information.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/pvector3f.h"
#include "ZKCommon/Layer/LayerLookup.h"
#include "ZKCommon/Layer/LayerObject.h"
#include "ZKCommon/Layer/LayerOwner.h"

#include "ZKCommon/tests/support/GeometryTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace face_test {

// What a holder was told, and about which face (by address: some faces are gone when the events are read).
using Event = std::pair<std::string, std::uintptr_t>;

std::uintptr_t addressOf(const Face& face)
{
    return reinterpret_cast<std::uintptr_t>(&face);
}

// A holder that records what its faces tell it.
class RecordingHolder : public FaceInterface
{
public:
    void onFaceLinked(Face& face) override { events.emplace_back("linked", addressOf(face)); }
    void onFaceUnlinked(Face& face) override { events.emplace_back("unlinked", addressOf(face)); }
    LayerObject* getLayerObject() override { return nullptr; }
    MaterialInterface* getMaterialInterface() override { return nullptr; }
    // Lets go of a face from the holder's side.
    void release(Face& face) { disconnect(face); }

    std::vector<Event> events;
};

// A holder that is also the object on a layer.
class LayeredHolder : public RecordingHolder, public LayerObject
{
public:
    explicit LayeredHolder(LayerID layer) : mLayer(layer) {}
    LayerObject* getLayerObject() override { return this; }

protected:
    LayerID getRawLayerIndex() const override { return mLayer; }

private:
    LayerID mLayer;
};

// The layer types stand in as one display flag per layer number.
struct FakeLayers
{
    std::map<std::int32_t, bool> displayed;
};

class DisplayOnlyLookup : public LayerLookup
{
public:
    DisplayOnlyLookup() : mPrevious(installed()) { install(this); }
    ~DisplayOnlyLookup() override { install(mPrevious); }

    MainLayerGroup& getDefaultLayerGroup() const override { throw std::logic_error("not used"); }
    const layerSet& getLayerSet(const layerGroup& group) const override
    {
        return reinterpret_cast<const layerSet&>(group);
    }
    layerSet& getLayerSet(layerGroup& group) const override { return reinterpret_cast<layerSet&>(group); }
    const layerSpec& getLayer(const layerSet& set, LayerID id) const override
    {
        const FakeLayers& layers = reinterpret_cast<const FakeLayers&>(set);
        return reinterpret_cast<const layerSpec&>(layers.displayed.at(id.getValue()));
    }
    layerSpec& getLayer(layerSet&, LayerID) const override { throw std::logic_error("not used"); }
    bool isLocked(const layerSpec&) const override { return false; }
    bool isDisplayed(const layerSpec& spec) const override { return reinterpret_cast<const bool&>(spec); }
    void setDisplayed(layerSpec&, bool) const override {}
    const LineAttributes& getLineAttributes(const layerSpec&) const override { throw std::logic_error("not used"); }

private:
    // The lookup in place before this one, put back afterwards.
    static const LayerLookup* installed()
    {
        try {
            return &get();
        } catch (const std::logic_error&) {
            return nullptr;
        }
    }

    const LayerLookup* mPrevious;
};

class FakeLayerOwner : public LayerOwner
{
public:
    const layerGroup& getLayerGroup() const override { return reinterpret_cast<const layerGroup&>(layers); }
    layerGroup& getLayerGroup() override { return reinterpret_cast<layerGroup&>(layers); }

    FakeLayers layers;
};

std::unique_ptr<Face> makeFace(std::vector<Location3> const& loop)
{
    auto face = std::make_unique<Face>(static_cast<unsigned>(loop.size()));
    for (unsigned i = 0; i < loop.size(); ++i)
        face->setVertex(i, loop[i]);
    face->logExtSurface();
    return face;
}

// A 10 by 10 square in the plane z = 0, normal up.
std::unique_ptr<Face> makeFloorSquare()
{
    return makeFace({{0, 0, 0}, {0, 10, 0}, {10, 10, 0}, {10, 0, 0}});
}

std::vector<location> uvOf(std::vector<std::pair<double, double>> const& pairs)
{
    std::vector<location> uv;
    for (auto const& [u, v] : pairs)
        uv.emplace_back(u, v);
    return uv;
}

std::vector<double> textureCoordinates(Face const& face)
{
    std::vector<double> values;
    const adjacency_material_information* record = face.getAdjacencyMaterialInformation();
    for (int i = 0; record != nullptr && i < 2 * record->getCount(); ++i)
        values.push_back(record->getTextureCoordinate(i));
    return values;
}

std::vector<double> patternCoordinates(Face const& face)
{
    std::vector<double> values;
    const adjacency_material_information* record = face.getAdjacencyMaterialInformation();
    for (int i = 0; record != nullptr && i < record->getCount(); ++i) {
        values.push_back(record->getPatternCoordinate(i).x);
        values.push_back(record->getPatternCoordinate(i).y);
    }
    return values;
}

void expectNormal(Face const& face, double x, double y, double z)
{
    EXPECT_NEAR(face.getNormal().getDX(), x, 1e-12);
    EXPECT_NEAR(face.getNormal().getDY(), y, 1e-12);
    EXPECT_NEAR(face.getNormal().getDZ(), z, 1e-12);
}

// ---------------------------------------------------------------------------------------------------------
// Construction and derived data

TEST(FaceTest, NewFaceHasOriginVerticesNoNeighboursAndTheInitialFlags)
{
    const Face face(3);
    EXPECT_EQ(face.getVertexCount(), 3u);
    EXPECT_EQ(face.getVertexList(), std::vector<Location3>(3));
    EXPECT_EQ(face.getDeviceVertices(), std::vector<Location3>(3));
    EXPECT_EQ(face.getAdjacentSurfaces(), std::vector<std::int32_t>(3, -1));
    EXPECT_EQ(face.getOwner(), nullptr);
    EXPECT_EQ(face.getFaceType(), FaceEnums::UndefinedType);
    EXPECT_EQ(face.getCutEdge(), 255);
    EXPECT_TRUE(face.getStyleFlag1());
    EXPECT_TRUE(face.getNeedsObjectBox());
    EXPECT_FALSE(face.getTextureValid());
    EXPECT_EQ(face.getMaterialSlot(), -1);
    EXPECT_EQ(face.getMaterial(), -32768);
    EXPECT_EQ(face.getSurfaceId(), -1);
    EXPECT_EQ(face.getOwnerNumber(), -1);
    EXPECT_EQ(face.getVisibleEdges(), 0u);
    EXPECT_EQ(face.getAdjacencyMaterialInformation(), nullptr);
}

TEST(FaceTest, FaceWithoutVerticesHasNoVertexPointerAndEmptyExtentsOnceLogged)
{
    Face face(0);
    EXPECT_EQ(face.getVertices(), nullptr);
    EXPECT_EQ(face.getModelMin(), Location3());
    EXPECT_EQ(face.getNormal(), vector3f());

    face.logExtSurface();
    const double largest = std::numeric_limits<double>::max();
    EXPECT_EQ(face.getModelMin(), Location3(largest, largest, largest));
    EXPECT_EQ(face.getModelMax(), Location3(-largest, -largest, -largest));
    EXPECT_EQ(face.getNormal().getStoredLength(), 0.0);
    EXPECT_EQ(face.getNormal().getDZ(), 0.0);
}

TEST(FaceTest, NormalIsTheOppositeOfTheRightHandNormalAndExtentsAreEightfold)
{
    // Counter-clockwise seen from above: the face's normal points down.
    const auto face = makeFace({{0, 0, 1}, {2, 0, 1}, {2, 3, 1}, {0, 3, 1}});
    expectNormal(*face, 0, 0, -1);
    EXPECT_EQ(face->getNormal().getStoredLength(), 1.0);
    EXPECT_TRUE(face->getNormal().getNormalized());
    EXPECT_EQ(face->getModelMin(), Location3(0, 0, 8));
    EXPECT_EQ(face->getModelMax(), Location3(16, 24, 8));
}

TEST(FaceTest, BoundingBoxTakesInEveryVertex)
{
    const auto face = makeFace({{1, 2, 3}, {4, -2, 3}, {4, 5, -1}});
    BoundingBox box(BoundingBox::modelOnly, true, false);
    box.include(Location3(0, 0, 10));
    face->getBoundingBox(box);
    EXPECT_EQ(box.getMin(), Location3(0, -2, -1));
    EXPECT_EQ(box.getMax(), Location3(4, 5, 10));
}

// ---------------------------------------------------------------------------------------------------------
// Type and usage

TEST(FaceTest, TypeTextNamesTheUsage)
{
    const std::pair<std::int32_t, const char*> cases[] = {
        {0, "Face (UndefinedType)"}, {44, "Face (UnknownType)"}, {200, "Face (UnknownType)"},
        {51, "Face (WallSurface)"},  {117, "Face (WindowExtSill)"}, {-1, "Face (UnknownType)"},
    };
    for (auto const& [type, text] : cases) {
        Face face(0);
        face.setFaceType(static_cast<FaceEnums::Type>(type));
        EXPECT_EQ(face.getType(), text) << type;
    }
}

TEST(FaceTest, MoldingSurfacesAndTrimOfALayeredBuildUp)
{
    struct Case
    {
        FaceEnums::Type type;
        std::uint8_t componentLayer;
        bool molding;
    };
    const Case cases[] = {
        {FaceEnums::TrimSurface, 255, false},   {FaceEnums::TrimSurface, 0, true},
        {FaceEnums::ExteriorTrim, 3, true},     {FaceEnums::RoomTrim, 255, false},
        {FaceEnums::CabinetMolding, 255, true}, {FaceEnums::Gutter, 0, true},
        {FaceEnums::MoldingSurface, 7, true},   {FaceEnums::WallSurface, 0, false},
    };
    for (Case const& c : cases) {
        Face face(0);
        face.setFaceType(c.type);
        face.setComponentLayer(c.componentLayer);
        EXPECT_EQ(face.isMoldingSurface(), c.molding) << c.type << " " << int(c.componentLayer);
    }
}

TEST(FaceTest, DoubleSurfacesAndWindowTreatments)
{
    Face face(0);
    EXPECT_FALSE(face.isDoubleSurface());
    face.setFaceType(FaceEnums::Tree);
    EXPECT_TRUE(face.isDoubleSurface());
    face.setFaceType(FaceEnums::BillboardNoRotate);
    EXPECT_TRUE(face.isDoubleSurface());
    face.setFaceType(FaceEnums::WallSurface);
    face.setLayerGated(true);
    EXPECT_TRUE(face.isDoubleSurface());
    face.setLayerGated(false);
    face.setGlazing(true);
    EXPECT_TRUE(face.isDoubleSurface());
    face.setGlazing(false);
    face.setDoubleSided(true);
    EXPECT_TRUE(face.isDoubleSurface());

    for (int type = 110; type <= 120; ++type)
        EXPECT_EQ(Face::isWindowTreatmentSurfaceType(static_cast<FaceEnums::Type>(type)), type >= 114 && type <= 117)
            << type;
}

TEST(FaceTest, SurfacesJoinByTypeAndVerticalRims)
{
    using namespace FaceEnums;
    const vector3f up(0, 0, 1, 1);
    const vector3f side(1, 0, 0, 1);
    struct Case
    {
        int type1;
        int type2;
        vector3f normal1;
        vector3f normal2;
        bool joins;
    };
    const Case cases[] = {
        {CabinetBox, ToeArea, up, up, true},
        {ToeArea, CabinetBox, up, up, true},
        {CustomCounter, CabinetCounter, up, up, true},
        {PlatformRim, FootingTop, up, up, true},
        {CPlatformCeiling, PlatformCeiling, up, up, true},
        {WallSurface, CADSurface, up, up, true},
        {SoffitSurface, RailSurface, up, up, true},
        {WallSurface2, RailSurface, up, up, true},
        {WallSurface, PlatformRim, up, side, true},
        {WallSurface, PlatformRim, side, up, false},
        {CPlatformCeiling, WallSurface2, side, up, true},
        {CPlatformCeiling, WallSurface2, up, side, false},
        {CabinetBox, CabinetBox, up, up, false},
        {WallSurface, RoofSurface, side, side, false},
        {Fixture, Furniture, up, up, false},
    };
    for (Case const& c : cases)
        EXPECT_EQ(Face::getSurfaceMergeTypeHelper(c.type1, c.type2, c.normal1, c.normal2), c.joins)
            << c.type1 << " " << c.type2;
}

TEST(FaceTest, SameOriginalFaceComparesPiecesBySourceNumber)
{
    struct Case
    {
        bool thisSplit;
        std::int32_t thisFloor, thisOwner, thisId;
        bool otherSplit;
        std::int32_t otherFloor, otherOwner, otherId;
        bool same;
    };
    const Case cases[] = {
        {false, 0, 5, 5, false, 0, 5, 5, false}, // neither is a piece
        {true, 1, 7, 20, true, 1, 7, 21, true},  // two pieces of face 7
        {true, 1, 7, 20, true, 2, 7, 21, false}, // other floor
        {true, 1, 7, 20, true, 1, 8, 21, false}, // pieces of different faces
        {true, 1, 7, 20, false, 1, 3, 7, true},  // a piece of the other
        {true, 1, 7, 20, false, 1, 7, 9, false},
        {false, 1, 3, 7, true, 1, 7, 20, true},  // the other is a piece of this
        {false, 0, 3, 7, true, 1, 7, 20, false},
    };
    for (Case const& c : cases) {
        Face face(0), other(0);
        face.setSplitPiece(c.thisSplit);
        face.setFloor(c.thisFloor);
        face.setOwnerNumber(c.thisOwner);
        face.setSurfaceId(c.thisId);
        other.setSplitPiece(c.otherSplit);
        other.setFloor(c.otherFloor);
        other.setOwnerNumber(c.otherOwner);
        other.setSurfaceId(c.otherId);
        EXPECT_EQ(face.isSameOriginalFace(other), c.same) << &c - cases;
    }
}

TEST(FaceTest, AdjacentSurfaceIsFoundAcrossAnEdgeWithItsOwnEdgeNumber)
{
    Face first(4), second(4), third(3);
    first.setSurfaceId(0);
    second.setSurfaceId(1);
    third.setSurfaceId(2);
    first.setAdjacentSurface(2, 1);
    first.setAdjacentSurface(3, 2);
    first.setAdjacentSurface(1, 7);
    first.setAdjacentSurface(0, 3);
    second.setAdjacentSurface(3, 0);
    const std::vector<Face*> faces{&first, &second, &third, nullptr};

    std::int32_t otherEdge = 99;
    EXPECT_EQ(first.getAdjacentSurface(2, faces, otherEdge), &second);
    EXPECT_EQ(otherEdge, 3);
    EXPECT_EQ(first.getAdjacentSurface(3, faces, otherEdge), &third); // the neighbour does not name it back
    EXPECT_EQ(otherEdge, -1);

    const std::int32_t noNeighbour[] = {1 /* past the list */, 0 /* null entry */, -1, 4, 100};
    for (std::int32_t edge : noNeighbour) {
        otherEdge = 99;
        EXPECT_EQ(first.getAdjacentSurface(edge, faces, otherEdge), nullptr) << edge;
        EXPECT_EQ(otherEdge, -1) << edge;
    }
}

TEST(FaceTest, SurfaceLayerFollowsTheOwnersLayer)
{
    DisplayOnlyLookup lookup;
    FakeLayerOwner layers;
    layers.layers.displayed = {{5, true}, {6, false}};
    Face face(3);
    EXPECT_TRUE(face.showSurfaceLayer(layers));

    LayeredHolder onShownLayer(5), onHiddenLayer(6);
    face.link(&onShownLayer);
    EXPECT_TRUE(face.showSurfaceLayer(layers));
    face.link(&onHiddenLayer);
    EXPECT_FALSE(face.showSurfaceLayer(layers));
    face.link(nullptr);
}

TEST(FaceTest, SurfaceOfAnOwnerWithoutLayerIsShownAndReported)
{
    stream_test_support::ReportRecorder reports;
    FakeLayerOwner layers;
    RecordingHolder holder;
    Face face(3);
    face.link(&holder);
    EXPECT_TRUE(face.showSurfaceLayer(layers));
    ASSERT_EQ(reports.assertionTexts().size(), 1u);
    EXPECT_NE(reports.assertionTexts()[0].find("layerObject != NULL"), std::string::npos);
    face.link(nullptr);
}

// ---------------------------------------------------------------------------------------------------------
// Owner link

TEST(FaceTest, LinkingTellsTheOldAndTheNewOwner)
{
    RecordingHolder first, second;
    {
        Face face(3);
        face.link(&first);
        face.link(&first);
        face.link(&second);
        face.link(nullptr);
        face.link(&second);
        EXPECT_EQ(face.getOwner(), &second);
        const std::uintptr_t address = addressOf(face);
        EXPECT_EQ(first.events, (std::vector<Event>{{"linked", address}, {"unlinked", address}}));
        EXPECT_EQ(second.events, (std::vector<Event>{{"linked", address}, {"unlinked", address}, {"linked", address}}));
        second.events.clear();
    }
    EXPECT_EQ(second.events.size(), 1u);
    EXPECT_EQ(second.events[0].first, "unlinked");
}

TEST(FaceTest, CopyIsAnnouncedToTheSameOwnerAndEachFaceAnnouncesItsOwnRemoval)
{
    RecordingHolder holder;
    auto original = std::make_unique<Face>(3);
    original->link(&holder);
    auto copy = std::make_unique<Face>(*original);
    EXPECT_EQ(copy->getOwner(), &holder);
    const std::uintptr_t copyAddress = addressOf(*copy);
    const std::uintptr_t originalAddress = addressOf(*original);
    copy.reset();
    original.reset();
    EXPECT_EQ(holder.events, (std::vector<Event>{{"linked", originalAddress},
                                                 {"linked", copyAddress},
                                                 {"unlinked", copyAddress},
                                                 {"unlinked", originalAddress}}));
}

TEST(FaceTest, HolderLettingGoOfAFaceIsNotToldAgain)
{
    RecordingHolder holder;
    {
        Face face(3);
        face.link(&holder);
        holder.release(face);
        EXPECT_EQ(face.getOwner(), nullptr);
    }
    EXPECT_EQ(holder.events.size(), 1u);
}

// ---------------------------------------------------------------------------------------------------------
// Property groups and assignment

TEST(FaceTest, CopyPropertiesLeavesTheDerivationFlagsAlone)
{
    RecordingHolder holder;
    Face source(3);
    source.link(&holder);
    source.setOwnerNumber(12);
    source.setFaceType(FaceEnums::RoofSurface);
    source.setMaterial(40);
    source.setMaterialSlot(2);
    source.setFloor(3);
    source.setInvisible(true);
    source.setStyleFlag1(false);
    source.setGlazing(true);
    source.setAlternatePart(true);
    source.setDerivedCopy(true);
    source.setSplitPiece(true);
    source.setContinuePattern(true);
    source.setNeedsObjectBox(false);

    Face target(4);
    target.copyProperties(source);
    EXPECT_EQ(target.getOwner(), &holder);
    EXPECT_EQ(target.getOwnerNumber(), 12);
    EXPECT_EQ(target.getFaceType(), FaceEnums::RoofSurface);
    EXPECT_EQ(target.getMaterial(), 40);
    EXPECT_EQ(target.getMaterialSlot(), 2);
    EXPECT_EQ(target.getFloor(), 3);
    EXPECT_TRUE(target.getInvisible());
    EXPECT_FALSE(target.getStyleFlag1());
    EXPECT_TRUE(target.getGlazing());
    EXPECT_TRUE(target.getAlternatePart());
    EXPECT_FALSE(target.getDerivedCopy());
    EXPECT_FALSE(target.getSplitPiece());
    EXPECT_FALSE(target.getContinuePattern());
    EXPECT_TRUE(target.getNeedsObjectBox());

    target.copyUsageProperties(source);
    target.copyRenderInfoProperties(source);
    EXPECT_TRUE(target.getDerivedCopy());
    EXPECT_TRUE(target.getSplitPiece());
    EXPECT_TRUE(target.getContinuePattern());
    EXPECT_FALSE(target.getNeedsObjectBox());
    target.link(nullptr);
    source.link(nullptr);
}

TEST(FaceTest, AssignmentTakesLoopEdgesAndTextureButNotTheDeviceVertices)
{
    auto source = makeFloorSquare();
    source->setUVCoordinates(uvOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    source->setVisibleEdges(0b1010);
    source->setAdjacentSurface(1, 8);
    source->setSurfaceId(4);
    source->setSplitPiece(true);
    ASSERT_TRUE(source->getTextureValid());

    Face target(2);
    target = *source;
    EXPECT_EQ(target.getVertexList(), source->getVertexList());
    EXPECT_EQ(target.getDeviceVertices(), std::vector<Location3>(4));
    EXPECT_EQ(target.getAdjacentSurfaces(), source->getAdjacentSurfaces());
    EXPECT_EQ(target.getVisibleEdges(), 0b1010u);
    EXPECT_EQ(target.getSurfaceId(), 4);
    EXPECT_TRUE(target.getSplitPiece());
    EXPECT_EQ(target.getNormal(), source->getNormal());
    ASSERT_NE(target.getAdjacencyMaterialInformation(), nullptr);
    EXPECT_NE(target.getAdjacencyMaterialInformation(), source->getAdjacencyMaterialInformation());
    EXPECT_EQ(textureCoordinates(target), textureCoordinates(*source));
    EXPECT_TRUE(target.getTextureValid());
    EXPECT_TRUE(target.getHasTextureCoordinates());
}

TEST(FaceTest, CopyingATextureRecordFromAFaceWithoutOneDropsIt)
{
    auto textured = makeFloorSquare();
    textured->setUVCoordinates(uvOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    const Face plain(4);
    textured->copyAdjacencyMaterialInformation(plain);
    EXPECT_EQ(textured->getAdjacencyMaterialInformation(), nullptr);

    textured->setUVCoordinates(uvOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    textured->clearAdjacencyMaterialInformation();
    EXPECT_EQ(textured->getAdjacencyMaterialInformation(), nullptr);
    EXPECT_FALSE(textured->getTextureValid());
}

// ---------------------------------------------------------------------------------------------------------
// Vertex loop

TEST(FaceTest, AddVertSplitsTheEdgeAfterTheGivenVertexAndCopiesItsVisibility)
{
    struct Case
    {
        std::uint32_t before;
        std::uint32_t after;
    };
    // Edge 0 is split: the new edge 1 takes edge 0's bit and the old edges 1 to 3 move up by one.
    const Case cases[] = {{0b1001, 0b10011}, {0b0110, 0b01100}};
    for (Case const& c : cases) {
        auto face = makeFloorSquare();
        face->setVisibleEdges(c.before);
        face->addVert(-3, Location3(0, 5, 0), 7);
        ASSERT_EQ(face->getVertexCount(), 5u);
        EXPECT_EQ(face->getVertex(1), Location3(0, 5, 0));
        EXPECT_EQ(face->getAdjacentSurfaces(), (std::vector<std::int32_t>{-1, 7, -1, -1, -1}));
        EXPECT_EQ(face->getDeviceVertices().size(), 5u);
        EXPECT_EQ(face->getVisibleEdges(), c.after);
    }
}

TEST(FaceTest, AddVertAppendsAtTheEndAndOnAnEmptyFace)
{
    Face face(0);
    face.addVert(Location3(1, 2, 3));
    ASSERT_EQ(face.getVertexCount(), 1u);
    EXPECT_EQ(face.getVertex(0), Location3(1, 2, 3));
    EXPECT_EQ(face.getAdjacentSurfaces(), std::vector<std::int32_t>{0});

    auto square = makeFloorSquare();
    square->setVisibleEdges(0b1000);
    square->addVert(Location3(5, 0, 0));
    EXPECT_EQ(square->getVertex(4), Location3(5, 0, 0));
    EXPECT_EQ(square->getVisibleEdges(), 0b11000u);
    expectNormal(*square, 0, 0, 1);

    // An `after` past the last vertex appends too.
    square->addVert(20, Location3(2, 0, 0), 9);
    EXPECT_EQ(square->getVertexCount(), 6u);
    EXPECT_EQ(square->getVertex(5), Location3(2, 0, 0));
    EXPECT_EQ(square->getAdjacentSurfaces().back(), 9);
}

TEST(FaceTest, EdgeBitsStopAtThirtyTwoEdges)
{
    Face face(40);
    face.setVisibleEdges(0x40000001u);
    face.addVert(30, Location3(), 0); // splits edge 30: bit 31 copies bit 30, old bit 31 drops out
    EXPECT_EQ(face.getVisibleEdges(), 0xC0000001u);
    face.addVert(33, Location3(), 0); // beyond the word: no bit moves
    EXPECT_EQ(face.getVisibleEdges(), 0xC0000001u);
    face.removeVertex(35);
    EXPECT_EQ(face.getVisibleEdges(), 0xC0000001u);

    EXPECT_TRUE(face.isEdgeVisible(40));
    face.setFaceType(FaceEnums::PlatformFloor);
    EXPECT_FALSE(face.isEdgeVisible(40));
}

TEST(FaceTest, RemovingAVertexJoinsItsEdgesKeepingTheEarlierEdgesData)
{
    struct Case
    {
        std::uint32_t before;
        unsigned vertex;
        std::uint32_t after;
    };
    const Case cases[] = {{0b0101, 1, 0b0011}, {0b0011, 1, 0b0001}, {0x80000001u, 0, 0x40000000u}};
    for (Case const& c : cases) {
        auto face = makeFloorSquare();
        face->setVisibleEdges(c.before);
        face->removeVertex(c.vertex);
        EXPECT_EQ(face->getVisibleEdges(), c.after) << c.before;
    }

    auto face = makeFloorSquare();
    face->setAdjacentSurface(0, 10);
    face->setAdjacentSurface(2, 12);
    face->setUVCoordinates(uvOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    face->removeVertex(1);
    EXPECT_EQ(face->getVertexList(), (std::vector<Location3>{{0, 0, 0}, {10, 10, 0}, {10, 0, 0}}));
    EXPECT_EQ(face->getAdjacentSurfaces(), (std::vector<std::int32_t>{10, 12, -1}));
    EXPECT_EQ(face->getAdjacencyMaterialInformation(), nullptr);
    EXPECT_FALSE(face->getTextureValid());
    EXPECT_EQ(face->getModelMax(), Location3(80, 80, 0));
}

TEST(FaceTest, RemovingAVertexTheFaceDoesNotHaveIsReported)
{
    stream_test_support::ReportRecorder reports;
    auto face = makeFloorSquare();
    face->removeVertex(4);
    EXPECT_EQ(face->getVertexCount(), 4u);
    EXPECT_EQ(reports.assertionTexts().size(), 1u);
}

TEST(FaceTest, ClearVertsLeavesNoVertex)
{
    auto face = makeFloorSquare();
    face->clearVerts();
    EXPECT_EQ(face->getVertexCount(), 0u);
    EXPECT_EQ(face->getVertices(), nullptr);
    EXPECT_TRUE(face->getAdjacentSurfaces().empty());
}

TEST(FaceTest, CopyVertsTakesTheLoopAndAdjacencyButNotTheTexture)
{
    auto source = makeFloorSquare();
    source->setAdjacentSurface(3, 6);
    source->setUVCoordinates(uvOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));
    auto target = makeFace({{1, 1, 1}, {2, 1, 1}, {2, 2, 1}});
    target->setUVCoordinates(uvOf({{0, 0}, {0, 1}, {1, 1}}));
    target->copyVerts(*source);
    EXPECT_EQ(target->getVertexList(), source->getVertexList());
    EXPECT_EQ(target->getAdjacentSurfaces(), source->getAdjacentSurfaces());
    EXPECT_EQ(target->getDeviceVertices(), std::vector<Location3>(4));
    EXPECT_EQ(target->getAdjacencyMaterialInformation(), nullptr);
    EXPECT_FALSE(target->getTextureValid());
    expectNormal(*target, 0, 0, 1);

    target->copyVerts(*target);
    EXPECT_EQ(target->getVertexCount(), 4u);
}

TEST(FaceTest, ReversingKeepsEachEdgesVisibilityAndNeighbourWithTheEdge)
{
    auto face = makeFloorSquare();
    const std::vector<Location3> before = face->getVertexList();
    face->setVisibleEdges(0b100011);
    for (unsigned edge = 0; edge < 4; ++edge)
        face->setAdjacentSurface(edge, 10 + static_cast<std::int32_t>(edge));
    face->setUVCoordinates(uvOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}}));

    face->reverseSurface();
    const std::vector<Location3> after = face->getVertexList();
    EXPECT_EQ(after, (std::vector<Location3>(before.rbegin(), before.rend())));
    // New edge i runs between the ends of old edge (n - 2 - i) mod n.
    EXPECT_EQ(face->getAdjacentSurfaces(), (std::vector<std::int32_t>{12, 11, 10, 13}));
    EXPECT_EQ(face->getVisibleEdges(), 0b100110u);
    for (unsigned i = 0; i < 4; ++i) {
        const unsigned oldEdge = (2 * 4 - 2 - i) % 4;
        EXPECT_EQ(after[i], before[(oldEdge + 1) % 4]);
        EXPECT_EQ(after[(i + 1) % 4], before[oldEdge]);
    }
    expectNormal(*face, 0, 0, -1);
    EXPECT_FALSE(face->getPatternCalculated());
    EXPECT_FALSE(face->getHasTextureCoordinates());
    EXPECT_FALSE(face->getTextureValid());
    EXPECT_EQ(face->getAdjacencyMaterialInformation(), nullptr);
}

TEST(FaceTest, RevSurfaceReversesAndMoves)
{
    auto face = makeFloorSquare();
    face->revSurface(vector3f(0, 0, 1, 2.5));
    EXPECT_EQ(face->getVertex(0), Location3(10, 0, 2.5));
    expectNormal(*face, 0, 0, -1);
    EXPECT_EQ(face->getModelMin(), Location3(0, 0, 20));
}

// ---------------------------------------------------------------------------------------------------------
// Texture and pattern coordinates

TEST(FaceTest, TooFewCoordinatesAreReportedAndChangeNothing)
{
    stream_test_support::ReportRecorder reports;
    auto face = makeFloorSquare();
    face->setUVCoordinates(uvOf({{0, 0}, {1, 0}, {1, 1}}));
    EXPECT_EQ(reports.ids(), (std::vector<long>{272032048, 272032047}));
    EXPECT_EQ(face->getAdjacencyMaterialInformation(), nullptr);
    EXPECT_FALSE(face->getTextureValid());
    EXPECT_FALSE(face->getPatternCalculated());
    EXPECT_FALSE(face->getHasTextureCoordinates());

    face->setUVCoordinates(std::vector<location>());
    EXPECT_EQ(reports.ids().size(), 2u);
}

TEST(FaceTest, CoordinatesPastTheLoopAreIgnored)
{
    auto face = makeFloorSquare();
    face->setUVCoordinates(uvOf({{0, 0}, {0, 1}, {1, 1}, {1, 0}, {7, 7}}));
    ASSERT_NE(face->getAdjacencyMaterialInformation(), nullptr);
    EXPECT_EQ(face->getAdjacencyMaterialInformation()->getCount(), 4);
    EXPECT_EQ(textureCoordinates(*face), (std::vector<double>{0, 0, 0, 1, 1, 1, 1, 0}));
    EXPECT_EQ(patternCoordinates(*face), (std::vector<double>{0, 0, 0, 1, 1, 1, 1, 0}));
    EXPECT_TRUE(face->getTextureValid());
    EXPECT_TRUE(face->getPatternCalculated());
    EXPECT_TRUE(face->getHasTextureCoordinates());
    // A floor facing up: the pattern runs in x and y, not mirrored.
    EXPECT_EQ(face->getAdjacencyMaterialInformation()->getPatternAxis1(), 0);
    EXPECT_EQ(face->getAdjacencyMaterialInformation()->getPatternAxis2(), 1);
    EXPECT_FALSE(face->getPatternMirrored());
}

TEST(FaceTest, DistinctVerticesSharingATextureCoordinateInvalidateTheTexture)
{
    auto face = makeFace({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    face->setTextureCoordinatesKept(true);
    face->setUVCoordinates(uvOf({{0, 0}, {0, 0}, {1, 1}, {1, 0}}));
    EXPECT_FALSE(face->getTextureValid());
    EXPECT_FALSE(face->getHasTextureCoordinates());
    EXPECT_FALSE(face->getTextureCoordinatesKept());
    EXPECT_TRUE(face->getPatternCalculated());

    // Coinciding vertices may share their coordinate.
    auto folded = makeFace({{0, 0, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}});
    folded->setUVCoordinates(uvOf({{0, 0}, {0, 0}, {1, 1}, {1, 0}}));
    EXPECT_TRUE(folded->getTextureValid());
}

TEST(FaceTest, StretchingMapsTheChosenDirectionOntoZeroToOne)
{
    auto face = makeFace({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    face->setUVCoordinates(uvOf({{2, 10}, {4, 20}, {6, 30}}));
    face->stretchTextureToFit(true, false);
    EXPECT_EQ(textureCoordinates(*face), (std::vector<double>{0, 10, 0.5, 20, 1, 30}));
    face->stretchTextureToFit(false, true);
    EXPECT_EQ(textureCoordinates(*face), (std::vector<double>{0, 0, 0.5, 0.5, 1, 1}));

    auto flat = makeFace({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}});
    flat->setUVCoordinates(uvOf({{3, 1}, {3, 2}, {3, 3}}));
    flat->stretchTextureToFit(true, true);
    EXPECT_EQ(textureCoordinates(*flat), (std::vector<double>{3, 0, 3, 0.5, 3, 1}));

    Face bare(3);
    bare.stretchTextureToFit(true, true);
    EXPECT_EQ(bare.getAdjacencyMaterialInformation(), nullptr);
}

TEST(FaceTest, TextureFrameGivesDistancesAcrossAndAlongTheFrame)
{
    auto face = makeFloorSquare();
    face->setUVCoordinates(pvector3f(Location3(0, 0, 0), vector3f(1, 0, 0, 1)));
    // Across the frame is frame x normal = (0, -1, 0): u = -y, v = x.
    EXPECT_EQ(textureCoordinates(*face), (std::vector<double>{0, 0, -10, 0, -10, 10, 0, 10}));
    EXPECT_EQ(patternCoordinates(*face), textureCoordinates(*face));
    EXPECT_TRUE(face->getAdjacencyMaterialInformation()->getTextureFrameFlag());
    EXPECT_TRUE(face->getTextureValid());
}

TEST(FaceTest, VertexInsertedOnAnEdgeGetsInterpolatedTextureCoordinates)
{
    auto face = makeFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}});
    face->setUVCoordinates(uvOf({{0, 0}, {10, 0}, {10, 10}, {0, 10}}));
    face->addVert(0, Location3(4, 0, 0), -1);
    EXPECT_EQ(face->getAdjacencyMaterialInformation()->getCount(), 5);
    EXPECT_EQ(textureCoordinates(*face), (std::vector<double>{0, 0, 4, 0, 10, 0, 10, 10, 0, 10}));

    face->addVert(Location3(0, 5, 0)); // on the closing edge, from the last vertex back to the first
    EXPECT_EQ(textureCoordinates(*face), (std::vector<double>{0, 0, 4, 0, 10, 0, 10, 10, 0, 10, 0, 5}));
    EXPECT_EQ(patternCoordinates(*face), textureCoordinates(*face));
    EXPECT_TRUE(face->getTextureValid());
}

TEST(FaceTest, CoordinatesMakeRoomInARecordTakenFromASmallerFace)
{
    auto triangle = makeFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    triangle->setUVCoordinates(uvOf({{0, 0}, {1, 0}, {1, 1}}));
    auto square = makeFloorSquare();
    square->copyAdjacencyMaterialInformation(*triangle);
    square->setUVCoordinates(uvOf({{0, 0}, {1, 0}, {2, 0}, {3, 0}}));
    EXPECT_EQ(square->getAdjacencyMaterialInformation()->getCount(), 4);
    EXPECT_EQ(textureCoordinates(*square), (std::vector<double>{0, 0, 1, 0, 2, 0, 3, 0}));
}

} // namespace face_test
