#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Face/adjacency_material_information.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/Shape/Sym3DFace.h"
#include "ZKModel/Symbol/DWGFaceData.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace sym3d_face_test {

using Bytes = std::vector<unsigned char>;

const Location3 A(0, 0, 0), B(10, 0, 0), C(10, 10, 0), D(0, 10, 0);

sym3DFace triangle()
{
    sym3DFace face;
    face.addVert(A);
    face.addVert(B);
    face.addVert(C);
    return face;
}

sym3DFace square()
{
    sym3DFace face = triangle();
    face.addVert(D);
    return face;
}

Bytes written(sym3DFace& face)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    face.write(stream);
    return bytes;
}

sym3DFace readAt(const std::vector<uint8_t>& stored, int version, sym3DFace face = sym3DFace())
{
    Bytes bytes(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    face.read(stream);
    return face;
}

TEST(Sym3DFaceTest, DrawingFacesDropRepeatedCornersAndKeepTheirEdgeBits)
{
    struct Case
    {
        std::array<Location3, 4> corners;
        std::uint8_t visible;
        std::uint16_t expectedCount;
        std::uint16_t expectedBits;
    };
    const Case cases[] = {
        {{A, B, C, C}, 0b1101, 3, 13}, // a triangle given as four corners
        {{A, B, C, A}, 0b0001, 4, 1},  // the last corner repeats the first, not the one before it
        {{A, A, B, C}, 0b1111, 3, 15},
    };
    for (const Case& c : cases) {
        const sym3DFace face(DWGDirectToolkit::FaceData(c.corners, c.visible), 3, 2, 1.0);
        EXPECT_EQ(face.getVertCount(), c.expectedCount);
        EXPECT_EQ(face.getEdgeVisibility(), c.expectedBits);
        EXPECT_EQ(face.getFlags(), 3);
        EXPECT_EQ(face.getMaterialIndex(), 2);
        EXPECT_EQ(face.getHorizon(0), -1);
    }
}

TEST(Sym3DFaceTest, DrawingFacesAreScaledAndAMaterialOutsideTheByteRangeIsReported)
{
    model_test_support::ShownMessages shown;
    const sym3DFace face(DWGDirectToolkit::FaceData({A, B, C, D}, 0), 1, 300, 2.0);
    EXPECT_EQ(face.getVertex(2), Location3(20, 20, 0));
    EXPECT_EQ(face.getMaterialIndex(), 300);
    ASSERT_EQ(shown.ids(), std::vector<long>{-1});
    EXPECT_NE(shown.all()[0].mMessage.find("_materialIndex >= 0 && _materialIndex < 256"), std::string::npos);
}

TEST(Sym3DFaceTest, CornerSlotsAreNeverPassed)
{
    model_test_support::ShownMessages shown;
    const std::vector<Location3> many(10, B);
    sym3DFace fromList(many, 1, 0, 1.0);
    EXPECT_EQ(fromList.getVertCount(), sym3DFace::kMaxCorners);
    fromList.addVert(C);
    EXPECT_EQ(fromList.getVertCount(), sym3DFace::kMaxCorners);
    fromList.setHorizon(9, 4);
    EXPECT_EQ(fromList.getHorizon(9), -1);
    EXPECT_EQ(fromList.getVertex(12), Location3());
    // The list of more than three, the full face and the horizon slot are each reported.
    EXPECT_EQ(shown.ids(), (std::vector<long>{-1, -1, -1}));
}

TEST(Sym3DFaceTest, HorizonEntriesBelowMinusOneBecomeMinusOneWithAnInternalError)
{
    model_test_support::ShownMessages shown;
    sym3DFace face = triangle();
    face.setHorizon(1, 7);
    face.setHorizon(2, -5);
    EXPECT_EQ(face.getHorizon(1), 7);
    EXPECT_EQ(face.getHorizon(2), -1);
    ASSERT_EQ(shown.ids(), std::vector<long>{272000001});
    EXPECT_NE(shown.all()[0].mMessage.find("314007723"), std::string::npos);
}

TEST(Sym3DFaceTest, ReversingATriangleMirrorsItsCornersEdgesAndNormal)
{
    sym3DFace face = triangle();
    face.setEdgeVisibility(0b101);
    face.setHorizon(0, 4);
    face.appendTexUV(location(0, 0));
    face.appendTexUV(location(1, 0));
    face.appendTexUV(location(1, 1));
    face.setNormal(face.calcNormal());
    const sym3DFace original = face;

    face.reverse();
    EXPECT_EQ(face.getVertex(0), C);
    EXPECT_EQ(face.getVertex(1), B);
    EXPECT_EQ(face.getVertex(2), A);
    EXPECT_EQ(face.getEdgeVisibility(), 0b110);
    EXPECT_EQ(face.getHorizon(2), 4);
    EXPECT_EQ(face.getTexUVAt(0), location(1, 1));
    EXPECT_DOUBLE_EQ(face.getNormal().getDZ(), -original.getNormal().getDZ());
    EXPECT_EQ(face.getFlags(), original.getFlags() ^ sym3DFace::kReversedFlag);

    face.reverse();
    EXPECT_EQ(face, original);
    EXPECT_DOUBLE_EQ(face.getNormal().getDZ(), original.getNormal().getDZ());
}

TEST(Sym3DFaceTest, ReversingWithTooFewTextureCoordinatesTouchesOnlyThoseThatExist)
{
    model_test_support::ShownMessages shown;
    sym3DFace face = square();
    face.appendTexUV(location(5, 5));
    face.reverse();
    EXPECT_EQ(face.getTexUVCount(), 1u);
    EXPECT_EQ(face.getTexUVAt(0), location(5, 5));
    EXPECT_EQ(face.getVertex(0), D);
    ASSERT_EQ(shown.ids(), std::vector<long>{-1});
    EXPECT_NE(shown.all()[0].mMessage.find("mTexUV.size() >= vertCount"), std::string::npos);
}

TEST(Sym3DFaceTest, TheSideFollowsTheWeightedLargestNormalComponent)
{
    struct Case
    {
        vector3f normal;
        std::uint8_t side;
    };
    const Case cases[] = {
        {vector3f(0.5, 0.5, 0.7), 0}, // weighted 5, 5 and 4.2: the tie goes to x
        {vector3f(0.1, 0.2, 0.97), 8},
        {vector3f(0.0, -1.0, 0.0), 3},
        {vector3f(-1.0, 0.0, 0.0), 1},
        {vector3f(0.0, 1.0, 0.0), 2},
        {vector3f(0.3, 0.1, -0.9), 9},
        {vector3f(0.0, 0.0, 0.0), 1},
    };
    for (const Case& c : cases) {
        sym3DFace face;
        face.setNormal(c.normal);
        EXPECT_EQ(face.calcSym3DFaceSide(), c.side) << c.normal.getDX() << " " << c.normal.getDY();
    }
    sym3DFace face;
    face.setSym3DFaceSide(5);
    EXPECT_EQ(face.getSym3DFaceSide(), 3);
    face.setSym3DFaceSide(9);
    EXPECT_EQ(face.getSym3DFaceSide(), 9);
}

TEST(Sym3DFaceTest, NewellNormalOfASquareIsUnitAndADegenerateOneIsZero)
{
    const vector3f normal = square().calcNormal();
    EXPECT_DOUBLE_EQ(normal.getDZ(), 1.0);
    sym3DFace line;
    line.addVert(A);
    line.addVert(B);
    line.addVert(Location3(20, 0, 0));
    EXPECT_EQ(line.calcNormal().getDZ(), 0.0);
}

TEST(Sym3DFaceTest, LengthsPerRepeatComeFromTheTextureMapping)
{
    sym3DFace face = square();
    for (const location& uv : {location(0, 0), location(1, 0), location(1, 1), location(0, 1)})
        face.appendTexUV(uv);
    EXPECT_FALSE(face.computeLenPerRepRatios());
    EXPECT_DOUBLE_EQ(face.getLenPerU(), 10.0);
    EXPECT_DOUBLE_EQ(face.getLenPerV(), 10.0);
    EXPECT_TRUE(face.getRatiosComputed());

    // Half a repeat across the face in u: one repeat spans 20.
    sym3DFace stretched = square();
    for (const location& uv : {location(0, 0), location(0.5, 0), location(0.5, 2), location(0, 2)})
        stretched.appendTexUV(uv);
    stretched.computeLenPerRepRatios();
    EXPECT_DOUBLE_EQ(stretched.getLenPerU(), 20.0);
    EXPECT_DOUBLE_EQ(stretched.getLenPerV(), 5.0);

    // Coordinates that do not match the corners give no lengths and leave the ratios uncomputed.
    sym3DFace mismatched = square();
    mismatched.setLenPerU(3.0);
    mismatched.appendTexUV(location(0, 0));
    mismatched.computeLenPerRepRatios();
    EXPECT_EQ(mismatched.getLenPerU(), 0.0);
    EXPECT_FALSE(mismatched.getRatiosComputed());

    // All texture coordinates in one line: every triple is skipped.
    sym3DFace flat = triangle();
    for (const location& uv : {location(0, 0), location(1, 0), location(2, 0)})
        flat.appendTexUV(uv);
    flat.computeLenPerRepRatios();
    EXPECT_EQ(flat.getLenPerV(), 0.0);
    EXPECT_TRUE(flat.getRatiosComputed());
}

TEST(Sym3DFaceTest, AFaceFromAProgramFaceTakesItsCornersAndTextureCoordinates)
{
    Face source(3);
    source.setVertex(0, A);
    source.setVertex(1, B);
    source.setVertex(2, C);
    adjacency_material_information& texture = source.ensureAdjacencyMaterialInformation();
    texture.setTextureCoordinatePair(2, tPoint<double>{0.5, 0.25});
    const std::unique_ptr<sym3DFace> face = sym3DFace::createSym3DFaceFrom(source, 6);
    EXPECT_EQ(face->getVertCount(), 3);
    EXPECT_EQ(face->getVertex(1), B);
    EXPECT_EQ(face->getMaterialIndex(), 6);
    EXPECT_EQ(face->getTexUVCount(), 3u);
    EXPECT_EQ(face->getTexUVAt(2), location(0.5, 0.25));
    EXPECT_EQ(face->getEdgeVisibility(), 15);

    Face large(9);
    EXPECT_EQ(*sym3DFace::createSym3DFaceFrom(large, 6), sym3DFace());
}

TEST(Sym3DFaceTest, TheStoredLayoutIsWrittenFieldByField)
{
    sym3DFace face = triangle();
    face.setEdgeVisibility(0x1005);
    face.setMaterialIndex(7);
    face.setSym3DFaceSide(8);
    face.setHorizon(1, 3);
    face.appendTexUV(location(0.5, 1.5));
    face.setLenPerU(12.0);
    face.setLenPerV(24.0);

    testsupport::ByteBuilder expected;
    expected.u16(3).u16(0x1005).i32(7).u8(8).u8(1);
    for (const Location3& p : {A, B, C})
        expected.f64(p.getX()).f64(p.getY()).f64(p.getZ());
    expected.i32(-1).i32(3).i32(-1).i32(1).f64(0.5).f64(1.5).f64(12.0).f64(24.0);
    const std::vector<uint8_t> bytes = expected.bytes();
    EXPECT_EQ(written(face), Bytes(bytes.begin(), bytes.end()));

    const sym3DFace back = readAt(bytes, currentStreamVersion);
    EXPECT_EQ(back, face);
    EXPECT_EQ(back.getLenPerV(), 24.0);
}

TEST(Sym3DFaceTest, FacesOfMoreThanFourCornersAreCutToFourWhenWritten)
{
    model_test_support::ShownMessages shown;
    sym3DFace face = square();
    face.addVert(Location3(5, 15, 0));
    const Bytes bytes = written(face);
    EXPECT_EQ(face.getVertCount(), 4);
    EXPECT_EQ(bytes[0], 4);
    EXPECT_EQ(readAt(std::vector<uint8_t>(bytes.begin(), bytes.end()), currentStreamVersion).getVertex(3), D);
    ASSERT_EQ(shown.ids(), std::vector<long>{272000001});
    EXPECT_NE(shown.all()[0].mMessage.find("314003216"), std::string::npos);
}

TEST(Sym3DFaceTest, OldVersionsReadTheirOwnLayouts)
{
    // Version 350: int16 count, two-byte material (first byte minus 1), float corners, int16 horizon.
    testsupport::ByteBuilder v350;
    v350.i16(3).u16(5).u8(4).u8(0).u8(2).u8(1);
    for (int i = 0; i < 3; ++i)
        v350.f32(static_cast<float>(i)).f32(1.5f).f32(2.0f);
    v350.i16(-1).i16(2).i16(-7);
    const sym3DFace old = readAt(v350.bytes(), 350);
    EXPECT_EQ(old.getVertCount(), 3);
    EXPECT_EQ(old.getEdgeVisibility(), 5);
    EXPECT_EQ(old.getMaterialIndex(), 3);
    EXPECT_EQ(old.getSym3DFaceSide(), 2);
    EXPECT_EQ(old.getVertex(2), Location3(2, 1.5, 2));
    EXPECT_EQ(old.getHorizon(1), 2);
    EXPECT_EQ(old.getHorizon(2), -1);
    EXPECT_FALSE(old.hasTexCoords());

    // Version 1059: int32 material, float corners, texture coordinates but no lengths.
    testsupport::ByteBuilder v1059;
    v1059.u16(3).u16(7).i32(-4).u8(0).u8(1);
    for (int i = 0; i < 3; ++i)
        v1059.f32(1.0f).f32(static_cast<float>(i)).f32(0.0f);
    v1059.i32(-1).i32(-1).i32(-1).i32(1).f64(0.25).f64(0.75);
    sym3DFace before;
    before.setLenPerU(9.0);
    const sym3DFace noLengths = readAt(v1059.bytes(), 1059, before);
    EXPECT_EQ(noLengths.getMaterialIndex(), 0);
    EXPECT_EQ(noLengths.getTexUVAt(0), location(0.25, 0.75));
    EXPECT_EQ(noLengths.getLenPerU(), 9.0);
    EXPECT_EQ(noLengths.getLenPerV(), 0.0);
}

TEST(Sym3DFaceTest, StoredCountsThatDoNotFitAreRefused)
{
    struct Case
    {
        const char* what;
        std::vector<uint8_t> bytes;
        int version;
    };
    const Case cases[] = {
        {"five corners (uint16)", testsupport::ByteBuilder().u16(5).u16(0).i32(0).u8(0).u8(0).bytes(), 1829},
        {"five corners (int16)", testsupport::ByteBuilder().i16(5).u16(0).u8(1).u8(0).u8(0).u8(0).bytes(), 350},
        {"a negative count (int16)", testsupport::ByteBuilder().i16(-1).u16(0).u8(1).u8(0).u8(0).u8(0).bytes(), 350},
        {"more texture coordinates than bytes",
         testsupport::ByteBuilder().u16(0).u16(0).i32(0).u8(0).u8(0).i32(1000000).bytes(), 1829},
        {"a negative texture count", testsupport::ByteBuilder().u16(0).u16(0).i32(0).u8(0).u8(0).i32(-2).bytes(),
         1829},
    };
    for (const Case& c : cases) {
        try {
            readAt(c.bytes, c.version);
            ADD_FAILURE() << c.what;
        } catch (baseIOStream::exception code) {
            EXPECT_EQ(code, baseIOStream::badFormat) << c.what;
        }
    }
}

} // namespace sym3d_face_test
