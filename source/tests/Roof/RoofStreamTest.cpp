// The stored record of roof planes: the current layout byte for byte, what is and is not stored, soffit planes
// stored inside their primary plane, the forms and conversions of older versions and bad counts.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Molding/moldingObject.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "ZKModel/tests/support/LegacyPolylineRecordBytes.h"
#include "source/Roof/Roof.h"
#include "source/TrelmStreamableFactory.h"
#include "source/Wall/Wall.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "source/tests/support/RoofTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace roof_stream_test {

using container_test_support::Bytes;
using container_test_support::written;
using testsupport::ByteBuilder;

constexpr std::int16_t kNone = Roof::kNoMaterial;

// The fields of an older record that the tests vary; the rest are plain defaults.
struct OldPlane
{
    explicit OldPlane(int storedVersion) : version(storedVersion) {}
    int version;
    bool skylight = false;
    std::uint8_t holeKindByte = 0;
    std::int16_t shortRafterDepth = 0;
    std::array<std::int16_t, 5> materials{kNone, kNone, kNone, kNone, kNone};
    std::vector<std::int32_t> layerKinds;
    std::optional<Bytes> curveCopy1;
    std::optional<Bytes> firstMoldingList;
    std::optional<std::int32_t> layerCount;
};

// The baseline as a line record of the version (from 1413 on: the CAD part, the segment, joists and marks).
void baselineBytes(ByteBuilder& bytes, int version)
{
    bytes.raw(legacy_cad_record::legacyRecordBytes({version, 2, 3, 0, 0, 0, 0}));
    bytes.f64(0).f64(0).f64(1).f64(0).f64(12);
    bytes.i16(16).i16(8).u8(0).u8(0);
}

void oldLayerBytes(ByteBuilder& bytes, int version, std::int32_t index, std::int32_t kind)
{
    if (version >= 1745) {
        if (version >= 1747)
            bytes.i32(index);
        bytes.f64(2.0).i16(kNone);
        bytes.raw(written([](baseIOStream& s) { FillObject().write(s); }, version));
        bytes.u8(1).i32(0).u8(0).i32(kind);
        return;
    }
    bytes.i32(index).i32(kind);
    if (version >= 1504)
        bytes.f64(2.0);
    bytes.u8(1);
}

// The plane's fields after the polyline part, as the version stored them (versions from 1413 on).
Bytes planeFieldBytes(const OldPlane& plane)
{
    const int v = plane.version;
    ByteBuilder bytes;
    if (v < 1420) {
        bytes.i16(static_cast<std::int16_t>((plane.skylight ? 0x0004 : 0) | (plane.holeKindByte != 0 ? 0x0040 : 0)));
    } else {
        bytes.u8(0).u8(plane.skylight ? 1 : 0);
        if (v < 1499)
            bytes.u8(plane.holeKindByte);
        else
            bytes.i32(plane.holeKindByte);
        bytes.u8(1).u8(0).u8(0).u8(0);
    }
    bytes.f64(0.0);
    baselineBytes(bytes, v);
    bytes.f64(100.0).f64(0.0).f64(0).f64(-0.6).f64(0.8).f64(36.87);
    if (v < 1446)
        bytes.i16(plane.shortRafterDepth);
    bytes.i16(0);
    if (v < 1744) {
        bytes.i32(0);
    } else {
        for (int flag = 0; flag < (v >= 1807 ? 14 : 13); ++flag)
            bytes.u8(flag == 5 ? 1 : 0);
    }
    for (int slot = 0; slot < (v >= 1531 ? 5 : 4); ++slot)
        bytes.i16(plane.materials[static_cast<std::size_t>(slot)]);
    bytes.i16(64).i16(32);
    for (int soffit = 0; soffit < 4; ++soffit)
        bytes.u8(0);
    bytes.f64(0.0).i16(0).u8(0);
    for (int copy = v < 1475 ? 1 : 0; copy < 4; ++copy) {
        const bool present = copy == 1 && plane.curveCopy1;
        bytes.u8(present ? 1 : 0);
        if (present)
            bytes.raw(*plane.curveCopy1);
    }
    if (v >= 1421 && v < 1507)
        bytes.u8(0);
    bytes.i32(0);
    if (v >= 1446) {
        for (int size = 0; size < (v >= 1451 ? 16 : 14); ++size)
            bytes.f64(size + 1.0);
        bytes.u8(1).u8(1).u8(1);
        if (v < 1669)
            bytes.f64(0.5);
    } else if (v < 1434) {
        bytes.i32(3).i32(40);
    } else {
        for (int size = 0; size < 10; ++size)
            bytes.f64(size == 5 ? 99.0 : size + 1.0);
        bytes.u8(1).u8(1).u8(1).f64(11).f64(12).f64(13).f64(14).f64(0.5);
    }
    if (v >= 1508)
        bytes.u8(1);
    if (v >= 1498)
        bytes.u8(0);
    if (v >= 1741)
        bytes.raw(plane.firstMoldingList.value_or(ByteBuilder().i32(0).bytes()));
    if (v >= 1518)
        bytes.i32(0);
    if (v >= 1286)
        bytes.u8(0);
    if (v >= 1462) {
        bytes.i32(plane.layerCount.value_or(static_cast<std::int32_t>(plane.layerKinds.size())));
        for (std::size_t i = 0; i < plane.layerKinds.size(); ++i)
            oldLayerBytes(bytes, v, static_cast<std::int32_t>(i), plane.layerKinds[i]);
    }
    if (v >= 1669)
        oldLayerBytes(bytes, v, 0, 0);
    if (v >= 1499)
        bytes.u8(0);
    return bytes.bytes();
}

using roof_test_support::layerKinds;

class RoofStreamTest : public document_test_support::DocumentTest
{
protected:
    RoofStreamTest() { Units::changeUnits(false); }

    // Reads the plane's fields; answers the bytes left over.
    static std::size_t readFields(Roof& plane, Bytes bytes, int version)
    {
        Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
        plane.readAfterContained(stream);
        return bytes.size() - stream.getPosition();
    }

    static Bytes record(Roof& plane)
    {
        return written([&plane](baseIOStream& s) { plane.write(s); });
    }

    static std::unique_ptr<Roof> readBack(const Bytes& bytes)
    {
        auto plane = std::make_unique<Roof>();
        Bytes copy = bytes;
        Dyn_BuffIOStream stream(copy, currentStreamVersion, baseIOStream::in);
        plane->read(stream);
        EXPECT_EQ(copy.size(), stream.getPosition());
        return plane;
    }

    TrelmStreamableFactory mFactory;
};

Bytes layerBytes(std::int32_t index, double thickness, std::int32_t kind)
{
    ByteBuilder bytes;
    bytes.i32(index).f64(thickness).i16(kNone);
    bytes.raw(written([](baseIOStream& s) { FillObject().write(s); }));
    bytes.u8(0).i32(0).u8(0).i32(kind);
    return bytes.bytes();
}

TEST_F(RoofStreamTest, TheCurrentRecordFollowsThePolylinePartFieldByField)
{
    Roof plane;
    plane.mIsSkylight = true;
    plane.mCeilingHoleKind = 1;
    plane.mCurveOffset = 0.25;
    plane.mBaselineHeight = 96.0;
    plane.mPitchDegrees = 30.0;
    plane.mFloorNumber = 2;
    plane.mIsTrussBase = true;
    plane.mThinFasciaMark = true;
    plane.mMaterials = {1, 2, 3, 4, 5};
    plane.mBaselineTiltDegrees = 5.0;
    plane.mBaselineRefEnd = 1;
    plane.mSoffitOptionCount = 7;
    plane.mStyleOptionE = true;
    plane.mSkylightShaft = true;
    plane.updatePlane();
    const Bytes polylinePart = written([&plane](baseIOStream& s) { plane.polyLine::write(s); });
    ByteBuilder expected;
    expected.raw(polylinePart).u8(0).u8(1).i32(1).u8(1).u8(0).u8(0).u8(0).f64(0.25);
    expected.raw(written([&plane](baseIOStream& s) { plane.getBaselineLine().write(s); }));
    expected.f64(96.0).f64(plane.mPlaneOffset).f64(plane.mNormal.getDX()).f64(plane.mNormal.getDY());
    expected.f64(plane.mNormal.getDZ()).f64(30.0).i16(2);
    for (bool flag : {false, false, false, true, true, true, false, false, false, false, false, false, false, true})
        expected.u8(flag ? 1 : 0);
    expected.i16(1).i16(2).i16(3).i16(4).i16(5).i16(64).i16(32);
    expected.u8(0).u8(0).u8(0).u8(0).f64(5.0).i16(1).u8(0).u8(0).u8(0).u8(0).u8(0).i32(7);
    for (double size : {1.5, 5.5, 1.5, 7.25, 3.5, 1.5, 1.5, 5.5, 1.5, 5.5, 0.75, 7.25, 0.75, 7.25, 1.5, 5.5})
        expected.f64(size);
    expected.u8(1).u8(1).u8(1).u8(1).u8(0).i32(0).i32(0).u8(2);
    expected.i32(3).raw(layerBytes(0, 0.125, 0)).raw(layerBytes(1, 0.5, 1)).raw(layerBytes(2, 5.5, 2));
    expected.raw(layerBytes(0, 0.375, 0)).u8(1);
    EXPECT_EQ(expected.bytes(), record(plane));
}

TEST_F(RoofStreamTest, APlaneReadBackEqualsItInEveryStoredFieldAndLeavesTheRest)
{
    Roof plane;
    plane.mIsCeilingPlane = true;
    plane.mCeilingFromRooms = false;
    plane.mBaselineHeight = 48.0;
    plane.mPitchDegrees = 45.0;
    plane.mRafterDepth = 9.25;
    plane.mHasSoffit = false;
    plane.mMaterials[4] = 17;
    plane.mUserMoved = true;
    plane.updatePlane();
    plane.resetLayers();
    plane.getSoffit().setThickness(0.625);
    plane.mPendingRebuild = true;
    plane.addSupportWall(Wall());
    const std::unique_ptr<Roof> read = readBack(record(plane));
    EXPECT_EQ(record(plane), record(*read));
    EXPECT_TRUE(read->mIsCeilingPlane);
    EXPECT_FALSE(read->mCeilingFromRooms);
    EXPECT_DOUBLE_EQ(9.25, read->mRafterDepth);
    EXPECT_EQ(17, read->mMaterials[4]);
    EXPECT_EQ(layerKinds(plane), layerKinds(*read));
    EXPECT_DOUBLE_EQ(0.625, read->getSoffitThickness());
    EXPECT_EQ(read.get(), read->getLayers()[1].getRoof());
    EXPECT_FALSE(read->mPendingRebuild);
    EXPECT_FALSE(read->mWritingAsSoffit);
    EXPECT_TRUE(read->getSupportWalls().empty());
    EXPECT_EQ(nullptr, read->getParentDormer());
}

TEST_F(RoofStreamTest, SoffitPlanesAreStoredOnceEachInsideTheirPrimaryPlane)
{
    Roof primary;
    for (double height : {10.0, 20.0}) {
        auto* soffit = new Roof();
        soffit->mBaselineHeight = height;
        ASSERT_TRUE(primary.addSoffitPlane(soffit));
    }
    EXPECT_FALSE(primary.getSoffitPlane(0)->isPersistent());
    const Bytes bytes = record(primary);
    const std::unique_ptr<Roof> read = readBack(bytes);
    for (int i = 0; i < 2; ++i) {
        Roof* const soffit = read->getSoffitPlane(i);
        ASSERT_NE(nullptr, soffit);
        EXPECT_TRUE(soffit->isSoffit());
        EXPECT_EQ(read.get(), soffit->getOwnerPlane());
        EXPECT_DOUBLE_EQ(10.0 * (i + 1), soffit->mBaselineHeight);
    }
    EXPECT_EQ(nullptr, read->getSoffitPlane(2));
    EXPECT_FALSE(primary.getSoffitPlane(0)->isPersistent());
    EXPECT_EQ(bytes, record(*read));
}

TEST_F(RoofStreamTest, OldHoleKindBytesGiveTheKindByHoleSort)
{
    struct Case
    {
        int version;
        bool skylight;
        std::uint8_t byte;
        std::int32_t kind;
    };
    for (const Case& c : {Case{1420, true, 0, 0}, Case{1420, false, 0, 2}, Case{1498, true, 0, 0},
                          Case{1498, false, 0, 2}, Case{1450, false, 1, 1}, Case{1420, false, 1, 1}}) {
        Roof plane;
        OldPlane stored(c.version);
        stored.skylight = c.skylight;
        stored.holeKindByte = c.byte;
        EXPECT_EQ(0u, readFields(plane, planeFieldBytes(stored), c.version)) << c.version;
        EXPECT_EQ(c.kind, plane.mCeilingHoleKind) << c.version << " skylight " << c.skylight;
        EXPECT_EQ(c.skylight, plane.mSkylightShaft) << c.version;
    }
}

TEST_F(RoofStreamTest, AFileOf1440KeepsItsShortRafterDepthAndNineOfTheTenFramingDoubles)
{
    Roof plane;
    OldPlane stored(1440);
    stored.shortRafterDepth = 148;
    EXPECT_EQ(0u, readFields(plane, planeFieldBytes(stored), 1440));
    EXPECT_DOUBLE_EQ(148 * sm_frac, plane.mRafterDepth);
    EXPECT_DOUBLE_EQ(1.0, plane.mRafterWidth);
    EXPECT_DOUBLE_EQ(2.0, plane.mRidgeWidth);
    EXPECT_DOUBLE_EQ(3.0, plane.mSubFasciaWidth);
    EXPECT_DOUBLE_EQ(4.0, plane.mLookoutWidth);
    EXPECT_DOUBLE_EQ(5.0, plane.mHeaderWidth);
    EXPECT_DOUBLE_EQ(7.0, plane.mRidgeDepth);
    EXPECT_DOUBLE_EQ(8.0, plane.mSubFasciaDepth);
    EXPECT_DOUBLE_EQ(9.0, plane.mLookoutDepth);
    EXPECT_DOUBLE_EQ(10.0, plane.mHeaderDepth);
    EXPECT_DOUBLE_EQ(11.0, plane.mGableFasciaThickness);
    EXPECT_DOUBLE_EQ(12.0, plane.mEaveFasciaThickness);
    EXPECT_DOUBLE_EQ(13.0, plane.mGableFasciaHeight);
    EXPECT_DOUBLE_EQ(14.0, plane.mEaveFasciaHeight);
    EXPECT_DOUBLE_EQ(0.5, plane.getSoffitThickness());
    EXPECT_DOUBLE_EQ(plane.mRafterWidth, plane.mBlockingWidth);
    EXPECT_DOUBLE_EQ(plane.mRafterDepth, plane.mBlockingDepth);
}

TEST_F(RoofStreamTest, LayerListsOfOlderFilesAreConverted)
{
    const std::vector<std::int32_t> withCeiling = {RoofLayer::SURFACE, RoofLayer::STRUCTURE, RoofLayer::CEILING};
    struct Case
    {
        const char* what;
        int version;
        std::int16_t ceilingMaterial;
        std::vector<RoofLayer::Kind> kinds;
        bool ceilingFromRooms;
    };
    const std::vector<Case> cases = {
        {"before 1462: the default stack", 1461, kNone,
         {RoofLayer::SURFACE, RoofLayer::SHEATHING, RoofLayer::STRUCTURE}, true},
        {"1462, ceiling from rooms: no ceiling layer", 1462, kNone, {RoofLayer::SURFACE, RoofLayer::STRUCTURE}, true},
        {"1683, ceiling from rooms", 1683, kNone, {RoofLayer::SURFACE, RoofLayer::STRUCTURE}, true},
        {"1683, own ceiling material", 1683, 7, {RoofLayer::SURFACE, RoofLayer::STRUCTURE, RoofLayer::CEILING}, false},
        {"1684 keeps the layers", 1684, kNone, {RoofLayer::SURFACE, RoofLayer::STRUCTURE, RoofLayer::CEILING}, true},
    };
    for (const Case& c : cases) {
        Roof plane;
        OldPlane stored(c.version);
        stored.materials[2] = c.ceilingMaterial;
        stored.layerKinds = withCeiling;
        EXPECT_EQ(0u, readFields(plane, planeFieldBytes(stored), c.version)) << c.what;
        EXPECT_EQ(c.kinds, layerKinds(plane)) << c.what;
        EXPECT_EQ(c.ceilingFromRooms, plane.mCeilingFromRooms) << c.what;
        for (std::size_t i = 0; i < plane.getLayers().size(); ++i)
            EXPECT_EQ(static_cast<std::int32_t>(i), plane.getLayers()[i].getLayerIndex()) << c.what;
    }
}

TEST_F(RoofStreamTest, BeforeFourCurveCopiesCopyZeroIsACopyOfCopyOne)
{
    constexpr int kVersion = 1474;
    ByteBuilder copyRecord;
    copyRecord.u16(Streamable::objectMarker).i16(Roof::ROOFPLANE);
    copyRecord.raw(legacy_polyline_record::oldRecord({kVersion, 0, false, std::nullopt}));
    copyRecord.raw(planeFieldBytes(OldPlane(kVersion)));
    OldPlane stored(kVersion);
    stored.curveCopy1 = copyRecord.bytes();
    Roof plane;
    EXPECT_EQ(0u, readFields(plane, planeFieldBytes(stored), kVersion));
    Roof* const copyOne = plane.getCurveCopyFor();
    ASSERT_NE(nullptr, copyOne);
    const Bytes copyRecordNow = written([copyOne](baseIOStream& s) { copyOne->writeObject(s, true); });
    const Bytes withBoth = record(plane);
    plane.setCurveCopy(0, nullptr);
    // Copy 0 is stored as a record equal to copy 1's.
    const Bytes withoutCopyZero = record(plane);
    EXPECT_EQ(withoutCopyZero.size() + copyRecordNow.size(), withBoth.size());
    EXPECT_NE(withBoth.end(), std::search(withBoth.begin(), withBoth.end(), copyRecordNow.begin(), copyRecordNow.end()));
}

TEST_F(RoofStreamTest, TheFirstMoldingListIsReadAndEmptied)
{
    constexpr int kVersion = currentStreamVersion;
    moldingObject molding;
    OldPlane stored(kVersion);
    stored.firstMoldingList =
        ByteBuilder().i32(2).u8(1).raw(written([&](baseIOStream& s) { molding.writeObject(s, true); }, kVersion)).u8(0).bytes();
    Roof plane;
    EXPECT_EQ(0u, readFields(plane, planeFieldBytes(stored), kVersion));
    EXPECT_EQ(0, plane.getMoldings().getCount());
}

TEST_F(RoofStreamTest, ALayerCountLargerThanTheRecordIsAStreamError)
{
    OldPlane stored(currentStreamVersion);
    stored.layerCount = 1 << 28;
    Roof plane;
    try {
        readFields(plane, planeFieldBytes(stored), currentStreamVersion);
        FAIL() << "no error";
    } catch (baseIOStream::exception code) {
        EXPECT_EQ(baseIOStream::badFormat, code);
    }
}

TEST_F(RoofStreamTest, ASoffitPlaneHoldingSoffitPlanesLosesThemWithAnAssertion)
{
    Roof primary;
    primary.addSoffitPlane(new Roof());
    Bytes bytes = record(primary);
    const std::size_t polylinePart = written([&primary](baseIOStream& s) { primary.polyLine::write(s); }).size();
    bytes[polylinePart] = 1; // the plane itself says it is a soffit plane
    const std::unique_ptr<Roof> read = readBack(bytes);
    EXPECT_TRUE(read->isSoffit());
    EXPECT_EQ(nullptr, read->getSoffitPlane(0));
    EXPECT_EQ(1u, shown.ids().size());
}

TEST_F(RoofStreamTest, PlaneRecordsNestedDeeperThanTheFormatAllowsAreRejected)
{
    Roof top;
    auto* first = new Roof();
    auto* second = new Roof();
    second->addSoffitPlane(new Roof());
    first->addSoffitPlane(second);
    top.addSoffitPlane(first);
    const Bytes bytes = record(top);
    delete second->getSoffitPlane(0);
    Roof read;
    Bytes copy = bytes;
    Dyn_BuffIOStream stream(copy, currentStreamVersion, baseIOStream::in);
    try {
        read.read(stream);
        FAIL() << "no error";
    } catch (baseIOStream::exception code) {
        EXPECT_EQ(baseIOStream::badFormat, code);
    }
}

} // namespace roof_stream_test
