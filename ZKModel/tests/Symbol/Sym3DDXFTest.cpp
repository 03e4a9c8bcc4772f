#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include "ZKCommon/Cursor/WaitCursorManager.h"
#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/transform3.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/Material/matDesc.h"
#include "ZKModel/Symbol/FaceSelectionSettings.h"
#include "ZKModel/Symbol/Sym3DDXF.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/SnapTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace sym3d_dxf_test {

using Bytes = std::vector<unsigned char>;

constexpr double kPi = 3.14159265358979323846;

sym3DFace faceOf(std::initializer_list<Location3> corners, std::uint16_t edges = 0)
{
    sym3DFace face;
    face.setEdgeVisibility(edges);
    for (const Location3& p : corners)
        face.addVert(p);
    return face;
}

// A symbol of the faces, each finalised (normal and side stored).
sym3DDxf symbolOf(std::initializer_list<sym3DFace> faces)
{
    sym3DDxf symbol;
    for (sym3DFace face : faces)
        symbol.finalizeFace(face, false);
    return symbol;
}

// The square (0,0)-(10,10) at z = 0 cut along its diagonal: the triangles share the edge (0,0)-(10,10).
sym3DDxf coplanarPair()
{
    return symbolOf({faceOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), faceOf({{0, 0, 0}, {10, 10, 0}, {0, 10, 0}})});
}

// A floor triangle and a wall triangle standing on its edge (0,0)-(10,0).
sym3DDxf rightAnglePair()
{
    return symbolOf({faceOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), faceOf({{10, 0, 0}, {0, 0, 0}, {5, 0, 10}})});
}

Bytes written(sym3DDxf& symbol)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    symbol.write(stream);
    return bytes;
}

sym3DDxf readBack(const std::vector<uint8_t>& stored)
{
    Bytes bytes(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    sym3DDxf symbol;
    symbol.read(stream);
    return symbol;
}

std::vector<uint8_t> faceBytes(sym3DFace face)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    face.write(stream);
    return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

// ---------------------------------------------------------------------------------------------------------
// Neighbours and edge visibility

TEST(Sym3DDXFAdjacencyTest, CoplanarTrianglesBecomeSmoothNeighboursWithTheirOuterEdgesDrawn)
{
    sym3DDxf symbol = coplanarPair();
    symbol.horizonDXF();
    const sym3DFace& first = symbol.getFaces()[0];
    const sym3DFace& second = symbol.getFaces()[1];
    EXPECT_EQ(first.getHorizon(2), 1);
    EXPECT_EQ(second.getHorizon(0), 0);
    EXPECT_EQ(first.getHorizon(0), -1);
    EXPECT_EQ(first.getEdgeVisibility(), sym3DFace::kSmoothNeighbourBit | 0b011);
    EXPECT_EQ(second.getEdgeVisibility(), sym3DFace::kSmoothNeighbourBit | 0b110);
}

TEST(Sym3DDXFAdjacencyTest, FacesAtARightAngleDrawTheirSharedEdgeWithoutBecomingNeighbours)
{
    sym3DDxf symbol = rightAnglePair();
    symbol.horizonDXF();
    for (const sym3DFace& face : symbol.getFaces()) {
        for (unsigned k = 0; k < 3; ++k)
            EXPECT_EQ(face.getHorizon(k), -1);
        EXPECT_EQ(face.getEdgeVisibility(), 0b111);
    }
}

TEST(Sym3DDXFAdjacencyTest, WithoutAutoEdgesADrawnEdgeSpreadsToItsPartner)
{
    sym3DDxf symbol = coplanarPair();
    symbol.setAutoEdges(false);
    symbol.getFaces()[0].setEdgeVisibility(0b100);
    symbol.getFaces()[1].setEdgeVisibility(0);
    symbol.horizonDXF();
    EXPECT_EQ(symbol.getFaces()[1].getEdgeVisibility(), 0b001);
    EXPECT_EQ(symbol.getFaces()[0].getHorizon(2), -1);
}

TEST(Sym3DDXFAdjacencyTest, CornersOfOneFaceAreNeverMatched)
{
    // Corners 2 and 3 lie 0.001 apart, well inside the search distance.
    sym3DDxf symbol = symbolOf({faceOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {10.001, 10, 0}})});
    symbol.horizonDXF();
    for (unsigned k = 0; k < 4; ++k)
        EXPECT_EQ(symbol.getFaces()[0].getHorizon(k), -1);
    EXPECT_EQ(symbol.getFaces()[0].getEdgeVisibility(), 0b1111);
}

TEST(Sym3DDXFAdjacencyTest, TheWaitCursorIdleCheckIsRestored)
{
    WaitCursorManager& manager = WaitCursorManager::getWaitCursorManager();
    const bool before = manager.getCheckForIdle();
    sym3DDxf symbol = coplanarPair();
    symbol.horizonDXF();
    EXPECT_EQ(manager.getCheckForIdle(), before);
}

TEST(Sym3DDXFAdjacencyTest, TheAutomaticSharpAngleComesFromTheWidestNeighbourAngle)
{
    sym3DDxf none = rightAnglePair();
    none.setSharpAngle(30.0);
    none.computeSharpAngleFromFaces();
    EXPECT_EQ(none.getSharpAngle(), 30.0);
    EXPECT_FALSE(none.getBit(sym3DDxf::kSharpAngleComputed));

    // Linked at a right angle by hand: the sharp angle lies just above 90 degrees.
    sym3DDxf linked = rightAnglePair();
    linked.getFaces()[0].setHorizon(0, 1);
    linked.getFaces()[1].setHorizon(0, 0);
    linked.setBit(sym3DDxf::kSharpAngleFromKind, true);
    linked.computeSharpAngleFromFaces();
    EXPECT_NEAR(linked.getSharpAngle(), (kPi / 2 + 0.01) * 180.0 / kPi, 1e-9);
    EXPECT_TRUE(linked.getBit(sym3DDxf::kSharpAngleComputed));
    EXPECT_FALSE(linked.getBit(sym3DDxf::kSharpAngleFromKind));
}

// ---------------------------------------------------------------------------------------------------------
// Settings, materials and geometry

TEST(Sym3DDXFTest, BitsBeyondSevenAreOutOfRangeAndSettingTheAngleClearsItsOrigin)
{
    sym3DDxf symbol;
    EXPECT_THROW(symbol.getBit(8), std::out_of_range);
    EXPECT_THROW(symbol.setBit(8, true), std::out_of_range);
    symbol.setBit(0, true);
    symbol.setBit(1, true);
    symbol.setBit(7, true);
    symbol.setSharpAngle(20.0);
    EXPECT_FALSE(symbol.getBit(0));
    EXPECT_FALSE(symbol.getBit(1));
    EXPECT_TRUE(symbol.getBit(7));
}

TEST(Sym3DDXFTest, FirstFaceFlagsAnswerReversedAndDoubleSided)
{
    sym3DDxf empty;
    EXPECT_FALSE(empty.getReversed());
    EXPECT_FALSE(empty.getDoubleSided());
    struct Case
    {
        std::uint8_t flags;
        bool doubleSided;
        bool reversed;
    };
    for (const Case& c : {Case{0x01, true, false}, Case{0x21, false, false}, Case{0x28, true, false},
                          Case{0x10, false, true}, Case{0x00, false, false}}) {
        sym3DDxf symbol = coplanarPair();
        symbol.getFaces()[0].setFlags(c.flags);
        EXPECT_EQ(symbol.getDoubleSided(), c.doubleSided) << int(c.flags);
        EXPECT_EQ(symbol.getReversed(), c.reversed) << int(c.flags);
    }
    sym3DDxf symbol = coplanarPair();
    symbol.setDoubleSided(false);
    EXPECT_EQ(symbol.getFaces()[1].getFlags(), 0);
}

TEST(Sym3DDXFTest, MaterialNamesAndIndexes)
{
    sym3DDxf symbol;
    symbol.setMaterialNames({"oak", "brass", "glass"});
    EXPECT_EQ(symbol.materialName(1), "brass");
    EXPECT_EQ(symbol.materialName(5), "6");
    EXPECT_EQ(symbol.materialName(-1), "0");
    EXPECT_EQ(symbol.getMaterialIndex("glass"), 2);
    EXPECT_EQ(symbol.getMaterialIndex("steel"), 0);

    model_test_support::ShownMessages shown;
    symbol.layerMapFromImportMap({{"b", 1}, {"a", 0}, {"far", 7}});
    EXPECT_EQ(symbol.getMaterialNames(), (std::vector<std::string>{"a", "b", ""}));
    ASSERT_EQ(shown.ids(), std::vector<long>{-1});
    EXPECT_NE(shown.all()[0].mMessage.find("(*iter).second < layerMap.size()"), std::string::npos);
}

TEST(Sym3DDXFTest, RepeatLengthsAreAveragedPerMaterial)
{
    model_test_support::ShownMessages shown;
    sym3DDxf symbol = symbolOf({faceOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), faceOf({{0, 0, 0}, {10, 10, 0}, {0, 10, 0}}),
                                faceOf({{0, 0, 5}, {1, 0, 5}, {1, 1, 5}})});
    std::vector<sym3DFace>& faces = symbol.getFaces();
    for (const location& uv : {location(0, 0), location(1, 0), location(1, 1)})
        faces[0].appendTexUV(uv); // lengths 10 and 10
    for (const location& uv : {location(0, 0), location(0.5, 0.5), location(0, 0.5)})
        faces[1].appendTexUV(uv); // lengths 20 and 20
    faces[2].setMaterialIndex(4);
    std::vector<matDesc> materials(2);
    symbol.syncFaceAndMaterialLengthPerRepRatios(materials);
    EXPECT_DOUBLE_EQ(materials[0].getStoredTextureXScale(), 15.0);
    EXPECT_DOUBLE_EQ(materials[0].getStoredTextureYScale(), 15.0);
    EXPECT_DOUBLE_EQ(materials[1].getStoredTextureXScale(), 20.0);
    EXPECT_DOUBLE_EQ(faces[1].getLenPerU(), 15.0);
    EXPECT_EQ(faces[2].getLenPerU(), 0.0);
    ASSERT_EQ(shown.ids(), std::vector<long>{-1});
    EXPECT_NE(shown.all()[0].mMessage.find("0 <= matIndex && (size_t)matIndex < nImportedMaterials"),
              std::string::npos);
}

TEST(Sym3DDXFTest, AnEmptySymbolMeasuresZero)
{
    const sym3DDxf symbol;
    double minX = 1, maxX = 1, minY = 1, maxY = 1, minZ = 1, maxZ = 1;
    symbol.getOffsetsI(minX, maxX, minY, maxY, minZ, maxZ);
    for (double value : {minX, maxX, minY, maxY, minZ, maxZ})
        EXPECT_EQ(value, 0.0);
    double x = 1, y = 1, z = 1;
    symbol.getSize(x, y, z);
    EXPECT_EQ(x + y + z, 0.0);
    EXPECT_EQ(symbol.getOffsetFromOrigin(kOriginXMaximum, kOriginYMinimum, kOriginZMiddle), Location3());
}

TEST(Sym3DDXFTest, ReferencePointsOfTheExtent)
{
    sym3DDxf symbol = symbolOf({faceOf({{1, 2, 3}, {5, 2, 3}, {5, 8, 11}})});
    struct Case
    {
        int x, y, z;
        Location3 expected;
    };
    const Case cases[] = {
        {1, 1, 1, {1, 8, 11}},
        {2, 2, 2, {3, 5, 7}},
        {3, 3, 3, {5, 2, 3}},
        {0, 4, 2, {0, 0, 7}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(symbol.getOffsetFromOrigin(static_cast<symbolOriginX>(c.x), static_cast<symbolOriginY>(c.y),
                                             static_cast<symbolOriginZ>(c.z)),
                  c.expected);
    double x = 0, y = 0, z = 0;
    symbol.getSizeI(x, y, z);
    EXPECT_EQ(Location3(x, y, z), Location3(4, 6, 8));

    EXPECT_TRUE(symbol.resetOrigin(kOriginXMinimum, kOriginYMinimum, kOriginZMinimum));
    EXPECT_EQ(symbol.getFaces()[0].getVertex(0), Location3(0, 0, 0));
}

TEST(Sym3DDXFTest, TinyOriginMovesAreRefused)
{
    sym3DDxf symbol = coplanarPair();
    EXPECT_FALSE(symbol.resetOriginImperial(0.0005, 0, 0));
    EXPECT_EQ(symbol.getFaces()[0].getVertex(1), Location3(10, 0, 0));
    EXPECT_TRUE(symbol.resetOriginImperial(0, 0, -2));
    EXPECT_EQ(symbol.getFaces()[0].getVertex(1), Location3(10, 0, -2));
    sym3DDxf empty;
    EXPECT_FALSE(empty.resetOriginImperial(5, 5, 5));
}

TEST(Sym3DDXFTest, RotatingTurnsCornersNormalsAndSides)
{
    sym3DDxf symbol = symbolOf({faceOf({{0, 0, 0}, {0, 10, 0}, {0, 10, 10}})});
    const std::uint8_t before = symbol.getFaces()[0].getSym3DFaceSide();
    EXPECT_EQ(before, sym3DFace::PlusX);
    transform3 quarterTurn;
    transform3::makeRotationTransformation(Vector3(0, 0, 1), kPi / 2, quarterTurn);
    symbol.rotate3(quarterTurn);
    EXPECT_EQ(symbol.getFaces()[0].getSym3DFaceSide(), sym3DFace::PlusY);
    EXPECT_NEAR(symbol.getFaces()[0].getVertex(1).getX(), -10.0, 1e-9);
}

TEST(Sym3DDXFTest, DegenerateFacesAreNotAdded)
{
    sym3DDxf symbol;
    sym3DFace line = faceOf({{0, 0, 0}, {5, 0, 0}, {10, 0, 0}});
    EXPECT_EQ(symbol.finalizeFace(line, false), -1);
    sym3DFace good = faceOf({{0, 0, 0}, {5, 0, 0}, {5, 5, 0}});
    EXPECT_EQ(symbol.finalizeFace(good, true), 0);
    ASSERT_EQ(symbol.getFaces().size(), 1u);
    EXPECT_EQ(symbol.getFaces()[0].getSym3DFaceSide(), sym3DFace::Bottom);
}

TEST(Sym3DDXFTest, WarpedQuadrilateralsAreSplitAlongTheirFirstDiagonal)
{
    for (const double lift : {0.02, 0.005}) {
        sym3DDxf symbol;
        sym3DFace quad = faceOf({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, lift}}, 0b1111);
        for (const location& uv : {location(0, 0), location(1, 0), location(1, 1), location(0, 1)})
            quad.appendTexUV(uv);
        quad.setHorizon(1, 5);
        quad.setNormal(vector3f(0, 0, 1));
        symbol.getFaces().push_back(quad);
        symbol.finalize3D();
        if (lift < 0.01) {
            EXPECT_EQ(symbol.getFaces().size(), 1u);
            continue;
        }
        ASSERT_EQ(symbol.getFaces().size(), 2u);
        const sym3DFace& kept = symbol.getFaces()[0];
        const sym3DFace& added = symbol.getFaces()[1];
        EXPECT_EQ(kept.getVertCount(), 3);
        EXPECT_EQ(kept.getEdgeVisibility(), 0b011);
        EXPECT_EQ(kept.getTexUVCount(), 3u);
        EXPECT_EQ(kept.getHorizon(1), -1);
        EXPECT_EQ(added.getVertex(1), Location3(10, 10, 0));
        EXPECT_EQ(added.getVertex(2), Location3(0, 10, lift));
        EXPECT_EQ(added.getEdgeVisibility(), 0b110);
        EXPECT_EQ(added.getTexUVAt(2), location(0, 1));
        EXPECT_EQ(added.getNormal().getDZ(), 1.0);
    }
}

TEST(Sym3DDXFTest, ACopyEqualsItsSourceButStartsWithoutAnIndex)
{
    sym3DDxf symbol = coplanarPair();
    symbol.setIndex(12);
    symbol.setMaterialNames({"oak"});
    const std::unique_ptr<sym3DDxf> copy(symbol.makeCopy());
    EXPECT_EQ(copy->getIndex(), -1);
    EXPECT_TRUE(*copy == symbol);
    copy->setSharpAngle(10.0);
    EXPECT_FALSE(*copy == symbol);
}

// ---------------------------------------------------------------------------------------------------------
// Streams

TEST(Sym3DDXFTest, TheStoredLayoutIsWrittenFieldByField)
{
    sym3DDxf symbol = coplanarPair();
    symbol.setIndex(4);
    symbol.setMaterialNames({"oak", "brass"});
    symbol.setAutoEdges(false);
    symbol.setSharpAngle(30.0);
    symbol.setBit(sym3DDxf::kSharpAngleFromKind, true);
    testsupport::ByteBuilder expected;
    expected.i16(1829).i32(4).i32(2).raw(faceBytes(symbol.getFaces()[0])).raw(faceBytes(symbol.getFaces()[1]));
    expected.i32(2).str("oak").str("brass").u8(0).f64(30.0).u8(0b10);
    const std::vector<uint8_t> bytes = expected.bytes();
    EXPECT_EQ(written(symbol), Bytes(bytes.begin(), bytes.end()));

    const sym3DDxf back = readBack(bytes);
    EXPECT_TRUE(back == symbol);
    EXPECT_EQ(back.getIndex(), 4);
    EXPECT_TRUE(back.getBit(sym3DDxf::kSharpAngleFromKind));
}

std::vector<uint8_t> linkedPairAt(std::int16_t version, bool withEdgeSettings, double sharpAngle)
{
    sym3DDxf pair = rightAnglePair();
    pair.getFaces()[0].setHorizon(0, 1);
    pair.getFaces()[1].setHorizon(0, 0);
    testsupport::ByteBuilder bytes;
    bytes.i16(version);
    if (version < 1643)
        bytes.str("old symbol name");
    bytes.i32(0).i32(2).raw(faceBytes(pair.getFaces()[0])).raw(faceBytes(pair.getFaces()[1])).i32(0);
    if (withEdgeSettings)
        bytes.u8(1).f64(sharpAngle);
    return bytes.bytes();
}

TEST(Sym3DDXFTest, TheSharpAngleIsComputedForOldStreamsAndForTheDefaultAngle)
{
    struct Case
    {
        std::int16_t version;
        bool withEdgeSettings;
        double storedAngle;
        bool computed;
    };
    const Case cases[] = {
        {1626, false, 0.0, true},
        {1627, true, 30.0, false},
        {1627, true, 45.0, true},
    };
    for (const Case& c : cases) {
        const std::vector<uint8_t> stored = linkedPairAt(c.version, c.withEdgeSettings, c.storedAngle);
        Bytes bytes(stored.begin(), stored.end());
        // The stream takes the symbol's own version.
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
        sym3DDxf symbol;
        symbol.read(stream);
        EXPECT_EQ(stream.getVersion(), c.version);
        EXPECT_EQ(symbol.getFaces().size(), 2u);
        EXPECT_EQ(symbol.getBit(sym3DDxf::kSharpAngleComputed), c.computed) << c.version;
        if (!c.computed) {
            EXPECT_EQ(symbol.getSharpAngle(), c.storedAngle);
        }
    }
}

TEST(Sym3DDXFTest, AFaceThatFailsToReadIsDroppedAndTheNamesAreSkipped)
{
    model_test_support::ShownMessages shown;
    testsupport::ByteBuilder stored;
    stored.i16(1829).i32(3).i32(1).u16(5).u8(0).f64(30.0).u8(0);
    const sym3DDxf symbol = readBack(stored.bytes());
    EXPECT_TRUE(symbol.getFaces().empty());
    EXPECT_TRUE(symbol.getMaterialNames().empty());
    EXPECT_FALSE(symbol.getAutoEdges());
    EXPECT_EQ(symbol.getSharpAngle(), 30.0);
    EXPECT_EQ(shown.ids(), std::vector<long>{272030113});
}

TEST(Sym3DDXFTest, CountsThatDoNotFitTheDataAreRefused)
{
    const std::vector<std::vector<uint8_t>> cases = {
        testsupport::ByteBuilder().i16(1829).i32(0).i32(-1).bytes(),
        testsupport::ByteBuilder().i16(1829).i32(0).i32(50000000).bytes(),
        testsupport::ByteBuilder().i16(1829).i32(0).i32(0).i32(-3).bytes(),
        testsupport::ByteBuilder().i16(1829).i32(0).i32(0).i32(1000000).bytes(),
    };
    for (const std::vector<uint8_t>& stored : cases) {
        try {
            readBack(stored);
            ADD_FAILURE() << "accepted " << stored.size() << " bytes";
        } catch (baseIOStream::exception code) {
            EXPECT_EQ(code, baseIOStream::badFormat);
        }
    }
}

// ---------------------------------------------------------------------------------------------------------
// Old library files

class OldLibraryTest : public ::testing::Test
{
protected:
    // One symbol record, version-1 layout: the face count in a header record, then one record per face.
    static std::vector<uint8_t> record(std::int16_t type, const std::vector<uint8_t>& body)
    {
        return testsupport::ByteBuilder().i16(static_cast<std::int16_t>(body.size() + 4)).i16(type).raw(body).bytes();
    }
    static std::vector<uint8_t> headerBody(std::int16_t faces)
    {
        return testsupport::ByteBuilder().i16(0).i16(faces).i16(0).i16(0).raw(std::vector<uint8_t>(10, 0)).bytes();
    }
    static std::vector<uint8_t> triangleBody(float height)
    {
        testsupport::ByteBuilder body;
        body.i16(0).i16(3).u16(7).u8(2).u8(0).u8(8).u8(1);
        for (const auto& [x, y] : {std::pair{0.0f, 0.0f}, std::pair{4.0f, 0.0f}, std::pair{4.0f, 4.0f}})
            body.f32(x).f32(y).f32(height);
        return body.i16(-1).i16(-1).i16(-1).bytes();
    }
    // A directory of the given entries (name, position) followed by `after`.
    static std::vector<uint8_t> directory(std::int16_t count, const std::vector<std::pair<std::string, std::int32_t>>& entries)
    {
        testsupport::ByteBuilder bytes;
        bytes.i16(count).raw(std::vector<uint8_t>(10, 0));
        for (const auto& [name, position] : entries) {
            std::vector<uint8_t> padded(8, 0);
            std::copy(name.begin(), name.end(), padded.begin());
            bytes.raw(padded).i32(position);
        }
        return bytes.bytes();
    }
    fileString store(const std::vector<uint8_t>& bytes)
    {
        const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                           ("domiq-symbols-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(counter++) + ".lib");
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                     static_cast<std::streamsize>(bytes.size()));
        paths.push_back(path);
        return fileString(path.string());
    }
    // Two entries; TABLE's symbol has two triangles.
    std::vector<uint8_t> library(std::int16_t headerCount = 2)
    {
        const std::int32_t symbolsStart = 12 + 2 * 12;
        std::vector<uint8_t> bytes = directory(2, {{"CHAIR", symbolsStart}, {"TABLE", symbolsStart}});
        for (const std::vector<uint8_t>& part :
             {record(116, headerBody(headerCount)), record(117, triangleBody(1.0f)), record(117, triangleBody(2.0f))})
            bytes.insert(bytes.end(), part.begin(), part.end());
        return bytes;
    }
    void TearDown() override
    {
        for (const std::filesystem::path& path : paths)
            std::filesystem::remove(path);
    }

    std::vector<std::filesystem::path> paths;
    inline static int counter = 0;
};

TEST_F(OldLibraryTest, ANamedSymbolIsFoundWhateverTheCase)
{
    const sym3DDxf symbol(store(library()), "table");
    ASSERT_EQ(symbol.getFaces().size(), 2u);
    EXPECT_EQ(symbol.getVersion(), 1);
    const sym3DFace& second = symbol.getFaces()[1];
    EXPECT_EQ(second.getVertCount(), 3);
    EXPECT_EQ(second.getVertex(2), Location3(4, 4, 2));
    EXPECT_EQ(second.getMaterialIndex(), 1);
    EXPECT_EQ(second.getSym3DFaceSide(), 8);
}

TEST_F(OldLibraryTest, MissingFilesNamesAndDamagedDirectoriesLeaveTheSymbolEmpty)
{
    std::vector<uint8_t> oversizedDirectory = library();
    oversizedDirectory[0] = 0xE8; // 1000 entries
    oversizedDirectory[1] = 0x03;
    std::vector<uint8_t> entryPastTheEnd = library();
    entryPastTheEnd[12 + 12 + 8] = 0xFF; // TABLE's position
    entryPastTheEnd[12 + 12 + 9] = 0x7F;
    struct Case
    {
        const char* what;
        fileString file;
        std::string name;
    };
    const Case cases[] = {
        {"missing file", fileString("/nonexistent/folder/symbols.lib"), "TABLE"},
        {"unknown name", store(library()), "SOFA"},
        {"directory larger than the file", store(oversizedDirectory), "TABLE"},
        {"entry past the end", store(entryPastTheEnd), "TABLE"},
        {"more faces than records", store(library(3)), "TABLE"},
        {"face count beyond the file", store(library(30000)), "TABLE"},
        {"negative face count", store(library(-2)), "TABLE"},
    };
    for (const Case& c : cases) {
        const sym3DDxf symbol(c.file, c.name);
        EXPECT_TRUE(symbol.getFaces().empty()) << c.what;
    }
}

// ---------------------------------------------------------------------------------------------------------
// Making symbols from the program's faces

class SelectingView : public snap_test_support::PlainView, public FaceSelectionViewInterface
{
public:
    class AcceptAll : public FaceSelectionSettings
    {
    public:
        bool acceptsFace(const Face& face) const override { return face.getMaterial() != 99; }
    };
    const FaceSelectionSettings* getFaceSelectionSettings() const override { return withSettings ? &settings : nullptr; }

    AcceptAll settings;
    bool withSettings = true;
};

std::unique_ptr<Face> programFace(const std::vector<Location3>& corners, std::int16_t material)
{
    auto face = std::make_unique<Face>(static_cast<unsigned>(corners.size()));
    for (unsigned i = 0; i < corners.size(); ++i)
        face->setVertex(i, corners[i]);
    face->logExtSurface();
    face->setMaterial(material);
    return face;
}

TEST(Sym3DDXFCreationTest, AConvexQuadrilateralWithEqualDiagonalsIsCutAlongP1P3)
{
    const std::unique_ptr<Face> square = programFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 1);
    const auto triangles = sym3DDxf::cutFaceIntoTriangles(*square);
    ASSERT_EQ(triangles.size(), 2u);
    for (const auto& triangle : triangles) {
        const auto holds = [&triangle](const Location3& p) {
            return std::any_of(triangle.begin(), triangle.end(),
                               [&p](const Location3& q) { return q.distanceTo(p) < 1e-9; });
        };
        EXPECT_TRUE(holds(Location3(10, 0, 0)) && holds(Location3(0, 10, 0)));
    }
}

TEST(Sym3DDXFCreationTest, AConcaveQuadrilateralIsTriangulatedInsideItsOutline)
{
    // An arrow head whose shorter diagonal (corner 0 to corner 2) runs outside it; its area is 85.
    const std::unique_ptr<Face> arrow = programFace({{0, 0, 4}, {20, 5, 4}, {0, 10, 4}, {3, 5, 4}}, 1);
    double area = 0.0;
    for (const auto& triangle : sym3DDxf::cutFaceIntoTriangles(*arrow))
        area += cross(triangle[1] - triangle[0], triangle[2] - triangle[0]).getLength() / 2.0;
    EXPECT_NEAR(area, 85.0, 1e-9);
}

TEST(Sym3DDXFCreationTest, FacesOfTheViewBecomeSymbolFacesWithTheirMaterialPositions)
{
    SelectingView view;
    std::vector<std::unique_ptr<Face>> owned;
    owned.push_back(programFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 7));
    // A regular hexagon: cut into four triangles.
    std::vector<Location3> hexagon;
    for (int k = 0; k < 6; ++k)
        hexagon.emplace_back(20 + 5 * std::cos(k * kPi / 3), 5 * std::sin(k * kPi / 3), 0);
    owned.push_back(programFace(hexagon, 3));
    owned.push_back(programFace({{0, 0, 5}, {1, 0, 5}, {1, 1, 5}}, 99)); // refused by the settings
    owned.push_back(programFace({{0, 0, 6}, {1, 0, 6}, {1, 1, 6}}, 7));
    owned.back()->setFaceType(FaceEnums::Tree);
    std::vector<Face*> faces{nullptr};
    for (const auto& face : owned)
        faces.push_back(face.get());

    const std::unique_ptr<sym3DDxf> symbol = sym3DDxf::createSym3DDxfFrom(faces, {3, 7}, view);
    ASSERT_EQ(symbol->getFaces().size(), 5u);
    EXPECT_EQ(symbol->getFaces()[0].getMaterialIndex(), 1);
    EXPECT_EQ(symbol->getFaces()[1].getMaterialIndex(), 0);
    EXPECT_TRUE(symbol->getAutoEdges());
    EXPECT_EQ(symbol->getSharpAngle(), 45.0);
    // The hexagon's triangles keep its facing and are joined smoothly inside it.
    for (std::size_t i = 1; i < 5; ++i) {
        EXPECT_EQ(symbol->getFaces()[i].getSym3DFaceSide(), symbol->getFaces()[0].getSym3DFaceSide());
        EXPECT_NE(symbol->getFaces()[i].getEdgeVisibility() & sym3DFace::kSmoothNeighbourBit, 0);
    }

    view.withSettings = false;
    EXPECT_THROW(sym3DDxf::createSym3DDxfFrom(faces, {}, view), ArtException);
}

TEST(Sym3DDXFCreationTest, FacesAreTakenByTypeThroughTheMaterialMap)
{
    const std::unique_ptr<Face> slab = programFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 1);
    slab->setFaceType(FaceEnums::SlabSurface);
    const std::unique_ptr<Face> tree = programFace({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}, 1);
    tree->setFaceType(FaceEnums::Tree);
    const std::unique_ptr<sym3DDxf> symbol = sym3DDxf::createSym3DDxfFrom(
        std::vector<Face*>{slab.get(), tree.get()}, std::map<FaceEnums::Type, long>{{FaceEnums::SlabSurface, 2}});
    ASSERT_EQ(symbol->getFaces().size(), 1u);
    EXPECT_EQ(symbol->getFaces()[0].getMaterialIndex(), 2);
    EXPECT_EQ(symbol->getFaces()[0].getEdgeVisibility(), 0b111);
}

} // namespace sym3d_dxf_test
