// The wall's record: today's layout byte for byte, a full wall read back unchanged, the stored values the reader
// corrects, joints taken from the floor's joint table, and damaged counts refused before anything is made.

#include "source/Wall/Wall.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Wall/WallVertex.h"
#include "source/Plan.h"
#include "source/TrelmStreamableFactory.h"
#include "source/Wall/WallPart.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace wall_stream_test {

using Bytes = std::vector<unsigned char>;
using testsupport::ByteBuilder;

Bytes written(const std::function<void(baseIOStream&)>& write)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    write(stream);
    return bytes;
}

std::vector<std::uint8_t> raw(const Bytes& bytes)
{
    return {bytes.begin(), bytes.end()};
}

// A wall with a value in every item that has a place for one.
std::unique_ptr<Wall> fullWall()
{
    auto wall = std::make_unique<Wall>();
    wall->setBaseLine(location(10, 20), location(130, 20));
    wall->getWallHighs().resize(1);
    wall->setEndOffset(0, 1.5);
    wall->setEndOffset(1, -2.25);
    wall->settings.kneeWall = true;
    wall->useBottomHeightList = true;
    wall->topHeightList.resize(2);
    wall->setSecondPart(std::make_unique<WallPart>());
    wall->setFooting(std::make_unique<FootingWallPart>());
    wall->settings.optionBit13 = true;
    wall->settings.retainingWall = true;
    wall->settings.triStateSetting = 1;
    wall->settings.optionBit27 = true;
    wall->overlappingWalls.resize(2);
    wall->settings.optionBit30 = true;
    wall->settings.roofPitchLower = 6;
    wall->settings.roofPitchUpper = 12;
    wall->settings.roofValueA = 7;
    wall->settings.roofValueB = -8;
    wall->settings.surfaceMaterial0 = 3;
    wall->settings.surfaceMaterial1 = 4;
    wall->settings.wallFlags = 0x20005;
    wall->settings.optionalWallType = 5;
    wall->settings.secondLayer = LayerID(-24);
    wall->setRailingPartObject(1, std::make_unique<Line>());
    wall->addOpening(std::make_unique<Line>());
    wall->addOpening(std::make_unique<Line>());
    wall->wallcoverings.resize(1);
    wall->settings.roofValueC = 9;
    wall->settings.roofFlag = true;
    wall->addAttachedObject(std::make_unique<Line>());
    wall->settings.displayedPart = 2;
    wall->settings.valueF = 11;
    return wall;
}

// Equal bytes; else the sizes and the first offset where they differ.
void expectSameBytes(const Bytes& actual, const Bytes& expected)
{
    const auto difference = std::mismatch(actual.begin(), actual.end(), expected.begin(), expected.end());
    EXPECT_TRUE(difference.first == actual.end() && difference.second == expected.end())
        << "sizes " << actual.size() << " and " << expected.size() << ", first difference at "
        << (difference.first - actual.begin());
}

Bytes recordOf(Wall& wall)
{
    return written([&wall](baseIOStream& stream) { wall.write(stream); });
}

class WallStreamTest : public document_test_support::DocumentTest
{
protected:
    // Reads a wall from the bytes, on the floor when one is given; the whole record must be used.
    std::unique_ptr<Wall> readWall(Bytes bytes, plan* floor = nullptr, int version = currentStreamVersion)
    {
        Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
        ReadingContext context;
        context.currentPlan = floor;
        context.currentBasePlan = floor;
        stream.setReadingContext(context);
        auto wall = std::make_unique<Wall>();
        try {
            wall->read(stream);
        } catch (baseIOStream::exception fault) {
            ADD_FAILURE() << "stream fault " << fault << " at " << stream.getPosition() << " of " << bytes.size();
        }
        EXPECT_EQ(stream.remainingBytes(), 0u) << version;
        return wall;
    }

    TrelmStreamableFactory factory;
};

// The layout, piece by piece, for the full wall; the joint numbers and the overlap count as given.
ByteBuilder layoutOf(Wall& w, const std::vector<std::int32_t>& joints, std::int32_t overlapCount,
                     int version = currentStreamVersion)
{
    const WallSettings& s = w.settings;
    ByteBuilder b;
    b.raw(raw(written([&w](baseIOStream& st) { w.ModelObject::write(st); })));
    b.raw(raw(written([&w](baseIOStream& st) {
        std::unique_ptr<Line>(w.getBaseLine().makeCopyLine())->writeObject(st, true);
    })));
    b.i32(1).f64(1.5).f64(-2.25);
    b.u8(1).u8(0).u8(0).u8(1).u8(0).u8(0).u8(1).u8(0);
    const auto highs = [&b](const WallHighList& list) {
        b.i32(static_cast<std::int32_t>(list.size()));
        for (const WallHigh& entry : list)
            b.raw(raw(written([&entry](baseIOStream& st) { entry.write(st); })));
    };
    highs(w.getWallHighs());
    if (version >= 1821) {
        highs(w.topHeightList);
        highs(w.bottomHeightList);
    }
    b.raw(raw(written([&w](baseIOStream& st) { w.getMainPart().write(st); })));
    b.u8(1).raw(raw(written([&w](baseIOStream& st) { w.getSecondPart()->write(st); })));
    if (w.getFooting() != nullptr)
        b.u8(1).raw(raw(written([&w](baseIOStream& st) { w.getFooting()->write(st); })));
    else
        b.u8(0);
    b.raw(raw(written([&w](baseIOStream& st) { w.materialListComponentObj::write(st); })));
    b.raw(raw(written([&w](baseIOStream& st) { w.RailingObject::write(st); })));
    b.raw(raw(written([&w](baseIOStream& st) { w.MaterialObject::write(st); })));
    b.i32(-1);
    for (int bit = 0; bit < 19; ++bit)
        b.u8(bit == 2 || bit == 12 || bit == 17 || (bit == 7 && s.railing) ? 1 : 0); // oneSided, optionBit13,
                                                                                  // retainingWall, railing
    b.i32(s.triStateSetting);
    b.u8(0).u8(0).u8(0).u8(0).u8(0).u8(1).u8(0);
    b.i32(overlapCount);
    for (int n = 0; n < 2; ++n)
        for (int i = 0; i < 16; ++i)
            b.u8(0);
    b.u8(0).u8(1);
    b.i16(6).i16(12).i32(7).i32(-8).i16(3).i16(4).u32(s.wallFlags);
    b.u8(1).i16(5);
    b.raw(raw(written([&s](baseIOStream& st) { s.secondLayer.write(st); })));
    const Bytes object = written([](baseIOStream& st) { Line().writeObject(st, true); });
    b.u8(0).u8(1).raw(raw(object)).u8(0);
    b.i32(2).raw(raw(object)).raw(raw(object));
    b.i32(static_cast<std::int32_t>(joints.size()));
    for (const std::int32_t joint : joints)
        b.i32(joint);
    b.i32(1).raw(raw(written([&w](baseIOStream& st) { w.wallcoverings.front().write(st); })));
    b.i32(s.roofLength).i32(9).i32(0).u8(1);
    b.i32(1).u8(1).raw(raw(object));
    b.i32(2).i32(11);
    return b;
}

Bytes bytesOf(const ByteBuilder& builder)
{
    return {builder.bytes().begin(), builder.bytes().end()};
}

TEST_F(WallStreamTest, WritesEveryItemInOrder)
{
    auto wall = fullWall();
    expectSameBytes(recordOf(*wall), bytesOf(layoutOf(*wall, {}, 2)));
}

TEST_F(WallStreamTest, FullWallReadsBackEqual)
{
    auto wall = fullWall();
    const Bytes record = recordOf(*wall);
    auto read = readWall(record);
    expectSameBytes(recordOf(*read), bytesOf(layoutOf(*wall, {0, 0}, 2))); // with its two new end joints
    EXPECT_TRUE(read->getBaseLine().getLoc(1).isCloseTo(location(130, 20), 0.001));
    ASSERT_EQ(read->wallcoverings.size(), 1u);
    EXPECT_EQ(read->wallcoverings.front().getOwnerWall(), read.get());
    EXPECT_EQ(read->getOpenings().size(), 2u);
    EXPECT_NE(read->getRailingPartObject(1), nullptr);
}

TEST_F(WallStreamTest, StoredTriStateOutsideItsRangeReadsAsUndetermined)
{
    for (const std::int32_t stored : {0, 1, 2, 7, -1}) {
        auto wall = fullWall();
        wall->settings.triStateSetting = stored;
        const std::int32_t expected = stored == 0 || stored == 1 ? stored : 2;
        EXPECT_EQ(readWall(recordOf(*wall))->settings.triStateSetting, expected) << stored;
    }
}

TEST_F(WallStreamTest, StreamsBefore1821LackTheTopAndBottomLists)
{
    for (const int version : {1821, 1820, Wall::kFirstReadableVersion}) {
        auto wall = fullWall();
        wall->setFooting(nullptr); // the footing's own record changed in these versions
        auto read = readWall(bytesOf(layoutOf(*wall, {}, 2, version)), nullptr, version);
        EXPECT_EQ(read->topHeightList.size(), version >= 1821 ? 2u : 0u) << version;
        EXPECT_EQ(read->settings.triStateSetting, 1) << version;
        EXPECT_EQ(read->settings.valueF, 11) << version;
    }
}

TEST_F(WallStreamTest, WallWithoutJointsGetsTwoFreeEndJoints)
{
    auto read = readWall(recordOf(*fullWall()));
    ASSERT_EQ(read->getVertexCount(), 2u);
    for (std::size_t end = 0; end < 2; ++end)
        EXPECT_EQ(read->getWallVertex(end)->getWalls().size(), 1u);
    EXPECT_TRUE(read->getWallVertex(0)->getPoint().isCloseTo(location(10, 20), 0.001));
}

TEST_F(WallStreamTest, JointsComeFromTheFloorsJointTable)
{
    auto document = documentWithInfo();
    plan floor(*document);
    auto first = std::make_shared<WallVertex>(location(10, 20));
    auto second = std::make_shared<WallVertex>(location(130, 20));
    const_cast<std::vector<std::shared_ptr<WallVertex>>&>(floor.getVertexTable()) = {first, second};
    auto wall = fullWall();
    auto read = readWall(bytesOf(layoutOf(*wall, {2, 0, 1}, 2)), &floor);
    ASSERT_EQ(read->getVertexCount(), 2u);
    EXPECT_EQ(read->getWallVertex(0), second);
    EXPECT_EQ(read->getWallVertex(1), first);
    EXPECT_EQ(first->getWalls().size(), 1u);
}

TEST_F(WallStreamTest, JointNumberOutsideTheTableIsARangeError)
{
    auto wall = fullWall();
    for (const std::int32_t number : {1, -1}) {
        Bytes bytes = bytesOf(layoutOf(*wall, {number}, 2));
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
        Wall read;
        EXPECT_THROW(read.read(stream), std::out_of_range) << number;
    }
}

TEST_F(WallStreamTest, DamagedCountsAndOldStreamsAreBadData)
{
    auto wall = fullWall();
    for (const std::int32_t count : {-1, 0x7FFFFFF0}) {
        Bytes bytes = bytesOf(layoutOf(*wall, {0, 0}, count));
        Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
        Wall read;
        EXPECT_THROW(read.read(stream), baseIOStream::exception) << count;
    }
    Bytes bytes = recordOf(*wall);
    Dyn_BuffIOStream old(bytes, Wall::kFirstReadableVersion - 1, baseIOStream::in);
    Wall read;
    EXPECT_THROW(read.read(old), baseIOStream::exception);
}

TEST_F(WallStreamTest, FactoryWallReadsItsRecord)
{
    auto wall = fullWall();
    const Bytes record = written([&wall](baseIOStream& st) { wall->writeObject(st, true); });
    Bytes bytes = record;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::in);
    std::unique_ptr<Wall> read(StreamableFactory::readObjectAs<Wall>(stream, true));
    ASSERT_NE(read, nullptr);
    expectSameBytes(recordOf(*read), bytesOf(layoutOf(*wall, {0, 0}, 2)));
}

} // namespace wall_stream_test
