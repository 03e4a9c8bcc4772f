#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Dimension/DimenMarkTypeFamily.h"
#include "tests/support/ByteBuilder.h"

using testsupport::ByteBuilder;

namespace {

std::vector<std::uint8_t> recordOf(DimenMarkType& type)
{
    std::vector<unsigned char> data;
    Dyn_BuffIOStream out(data, currentStreamVersion, baseIOStream::out);
    type.write(out);
    return {data.begin(), data.end()};
}

template <class T>
T readBack(const std::vector<std::uint8_t>& bytes)
{
    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    Dyn_BuffIOStream in(data, currentStreamVersion, baseIOStream::in);
    T type;
    type.read(in);
    EXPECT_EQ(in.getPosition(), data.size());
    return type;
}

// Compares through the family's own virtual equality, as marks do.
bool same(const DimenMarkType& first, const DimenMarkType& second)
{
    return first == second;
}

} // namespace

TEST(DimenMarkTypeFamilyTest, OpeningsTakeSideAndPartFromTheOldKind)
{
    struct Case
    {
        std::int32_t kind, side, part;
    };
    const Case cases[] = {{0, -1, 0}, {1, -1, 0}, {4, 0, 1},  {5, 1, 1},  {6, 0, 3},   {7, 1, 3},
                          {8, 0, 2},  {9, 1, 2},  {11, 2, 1}, {12, 3, 1}, {2, -1, -1}, {-1, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const OpeningDimenMarkType type{LegacyDimenMarkType(c.kind)};
        EXPECT_EQ(type.getSide(), c.side);
        EXPECT_EQ(type.getPart(), c.part);
        EXPECT_EQ(type.checkValidity(), c.part != -1);
    }
}

TEST(DimenMarkTypeFamilyTest, CabinetsTakeSideAndPartFromTheOldKind)
{
    struct Case
    {
        std::int32_t kind, side, part;
    };
    const Case cases[] = {{1, -1, 0},   {4, 0, 1},    {15, 1, 3}, {106, 3, 2}, {107, 2, 2}, {401, 2, 4},
                          {400, 4, 4},  {11, 4, 1},   {12, 5, 1}, {14, 0, 3},  {17, 2, 3},  {104, 0, 2},
                          {3, -1, -1},  {13, -1, -1}, {402, -1, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const CabinetDimenMarkType type{LegacyDimenMarkType(c.kind)};
        EXPECT_EQ(type.getSide(), c.side);
        EXPECT_EQ(type.getPart(), c.part);
    }
}

TEST(DimenMarkTypeFamilyTest, StairsUnpackEdgeAndSubFlagsFromTheOldKind)
{
    struct Case
    {
        std::int32_t kind, stairKind;
        std::int16_t sub1, sub2;
        std::int32_t edge;
    };
    const Case cases[] = {
        {4, 1, 0, 0, 0}, {0x80 | 9, 1, 1, 0, 5}, {0x40 | 4, 1, 0, 1, 0}, {0xC0 | 6, 1, 1, 1, 2},
        {2, 2, 4, 0, -1}, {3, 2, 4, 1, -1},      {0x80 | 2, 2, 4, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const StairDimenMarkType type{LegacyDimenMarkType(c.kind)};
        EXPECT_EQ(type.getKind(), c.stairKind);
        EXPECT_EQ(type.getSub1(), c.sub1);
        EXPECT_EQ(type.getSub2(), c.sub2);
        EXPECT_EQ(type.getEdge(), c.edge);
    }
}

TEST(DimenMarkTypeFamilyTest, EqualityIsPerClass)
{
    EXPECT_TRUE(RoomDimenMarkType(1) == RoomDimenMarkType(2)) << "the room kind is not compared";
    EXPECT_TRUE(CabinetDimenMarkType(0, 1) == CabinetDimenMarkType(0, 1));
    EXPECT_FALSE(CabinetDimenMarkType(0, 1) == CabinetDimenMarkType(0, 2));
    const OpeningDimenMarkType opening{LegacyDimenMarkType(4)};
    EXPECT_FALSE(same(CabinetDimenMarkType(0, 1), opening)) << "same numbers, other class";
    EXPECT_FALSE(same(opening, CabinetDimenMarkType(0, 1)));
    EXPECT_TRUE(WallDimenMarkType() == WallDimenMarkType());
    EXPECT_FALSE(same(WallDimenMarkType(), RoomDimenMarkType()));
    EXPECT_FALSE(RoomDimenMarkType().checkValidity());
    EXPECT_FALSE(StairDimenMarkType().checkValidity());

    const CabinetDimenMarkType cabinet(3, 2);
    const std::unique_ptr<DimenMarkType> copy = cabinet.makeCopy();
    EXPECT_TRUE(*copy == cabinet);
    EXPECT_EQ(copy->which(), CabinetDimenMarkType::kTypeCode);
}

TEST(DimenMarkTypeFamilyTest, RecordsHoldExactlyTheirFields)
{
    WallDimenMarkType wall;
    EXPECT_TRUE(recordOf(wall).empty());
    EXPECT_EQ(wall.which(), 138);

    CabinetDimenMarkType cabinet(3, 2);
    EXPECT_EQ(recordOf(cabinet), ByteBuilder().i32(3).i32(2).bytes());
    EXPECT_TRUE(readBack<CabinetDimenMarkType>(recordOf(cabinet)) == cabinet);
    EXPECT_EQ(cabinet.which(), 302);

    OpeningDimenMarkType opening{LegacyDimenMarkType(9)};
    EXPECT_EQ(recordOf(opening), ByteBuilder().i32(1).i32(2).bytes());
    EXPECT_EQ(opening.which(), 301);

    RoomDimenMarkType room(7);
    EXPECT_EQ(recordOf(room), ByteBuilder().i32(7).bytes());
    EXPECT_EQ(readBack<RoomDimenMarkType>(recordOf(room)).getKind(), 7);
    EXPECT_EQ(room.which(), 316);

    StairDimenMarkType stair{LegacyDimenMarkType(0x80 | 9)};
    EXPECT_EQ(recordOf(stair), ByteBuilder().i32(1).i16(1).i16(0).i32(5).bytes());
    EXPECT_TRUE(readBack<StairDimenMarkType>(recordOf(stair)) == stair);
    EXPECT_EQ(stair.which(), 317);
}
