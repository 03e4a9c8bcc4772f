#include "source/Wall/WallPart.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/Material/MaterialLayers.h"
#include "source/Plan.h"
#include "source/Wall/Wall.h"
#include "source/Wall/WallTypesManager.h"
#include "source/tests/support/DocumentTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

namespace wall_part_test {

using testsupport::ByteBuilder;

// A wall on a floor of a document whose wall type 0 is the standard wall (lines at 0, 0.5, 4 and 4.5 in,
// main layer 1) and wall type 1 a three-line type.
class WallPartTest : public document_test_support::DocumentTest
{
protected:
    WallPartTest() : document(documentWithInfo()), floor(std::make_unique<plan>(*document))
    {
        genPlanInfo& info = *document->getGenInfo();
        info.setupNewPlanMaterials();
        info.resizeMaterialLayers(0);
        info.addMaterialLayers(makeStandardWallType(info, false));
        MaterialLayers threeLines = makeStandardWallType(info, false);
        threeLines.deleteMaterialLayerLine(0);
        info.addMaterialLayers(threeLines);
        wall.setEndsAndVertices(location(0, 0), location(120, 0), floor.get());
    }

    std::vector<std::uint8_t> written(const WallPart& part, int version) const
    {
        std::vector<unsigned char> bytes;
        Dyn_BuffIOStream stream(bytes, version, baseIOStream::out);
        part.write(stream);
        return {bytes.begin(), bytes.end()};
    }

    template <class Part>
    Part readBack(const std::vector<std::uint8_t>& source, int version, std::size_t* consumed = nullptr) const
    {
        std::vector<unsigned char> bytes(source.begin(), source.end());
        Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
        Part part;
        part.read(stream);
        if (consumed != nullptr)
            *consumed = stream.getPosition();
        return part;
    }

    std::shared_ptr<Document> document;
    std::unique_ptr<plan> floor;
    Wall wall;
};

TEST_F(WallPartTest, KindsAreToldByIdentityAndGiveTheHeightCodes)
{
    struct Expected
    {
        const WallPart* part;
        short kind;
        short top;
        short bottom;
    };
    auto check = [](const std::vector<Expected>& rows) {
        for (const Expected& row : rows) {
            EXPECT_EQ(row.part->getKind(), row.kind);
            EXPECT_EQ(row.part->getHeightCode(true), row.top) << "kind " << row.kind;
            EXPECT_EQ(row.part->getHeightCode(false), row.bottom) << "kind " << row.kind;
        }
    };
    check({{&wall.getMainPart(), 0, 1, 2}});
    wall.setSecondPart(std::make_unique<WallPart>());
    wall.setFooting(std::make_unique<FootingWallPart>());
    check({{&wall.getMainPart(), 1, 1, 5}, {wall.getSecondPart(), 2, 5, 2}, {wall.getFooting(), 3, 2, 16}});
    EXPECT_EQ(&wall.getPart(3), wall.getFooting());
    EXPECT_EQ(&wall.getPart(2), wall.getSecondPart());
    EXPECT_EQ(&wall.getPart(7), &wall.getMainPart());
}

TEST_F(WallPartTest, LinesLieAtTheOffsetPlusTheirTypeOffsetLessHalfTheWidth)
{
    WallPart& part = wall.getMainPart();
    part.setPartOffset(2.0);
    EXPECT_DOUBLE_EQ(part.getWidth(), 4.5);
    for (unsigned line = 0; line < 4; ++line)
        EXPECT_DOUBLE_EQ(part.getBoundaryOffset(line),
                         2.0 + part.getMaterialLayers().getLineOffset(line) - 2.25) << line;
    EXPECT_DOUBLE_EQ(part.getBoundaryOffset(9), part.getBoundaryOffset(3)) << "past the last line: the last";
    const double expected[] = {0.0, 2.0 - 2.25, 2.0 - 1.75, 2.0 + 1.75, 2.0 + 2.25};
    for (short code = 0; code < 5; ++code)
        EXPECT_DOUBLE_EQ(part.getOffset(code), expected[code]) << "code " << code;
    EXPECT_DOUBLE_EQ(part.getOffset(2), part.getOffset(17)) << "an unknown code is the main layer's side-0 face";
}

TEST_F(WallPartTest, LayersFollowTheWallTypeAndAPastIndexGetsThePartsOwnFallback)
{
    WallPart& part = wall.getMainPart();
    EXPECT_EQ(part.getLayerCount(), 3u);
    EXPECT_EQ(part.getLayer(2).getLayerIndex(), 2);
    EXPECT_EQ(part.getLayer(2).getOwnerPart(), &part);
    EXPECT_TRUE(part.getMainLayer().isMainLayer());
    EXPECT_EQ(part.getLayer(0).getMaterialCategory(), 7);
    EXPECT_EQ(part.getLayer(1).getMaterialCategory(), 6);
    EXPECT_EQ(part.getLayer(2).getMaterialCategory(), 12);
    EXPECT_EQ(part.getLayer(0).getNeighbourLayer(), &part.getLayer(1));
    EXPECT_EQ(part.getLayer(2).getNeighbourLayer(), &part.getLayer(1));

    WallLayer& past = part.getLayer(7);
    EXPECT_EQ(past.getLayerIndex(), 7);
    EXPECT_EQ(past.getOwnerPart(), &part);
    WallPart other;
    EXPECT_NE(&other.getLayer(7), &past) << "no layer is shared between parts";

    part.markLayers(true);
    EXPECT_FALSE(part.hasUnmarkedLayer());
    part.setWallTypeIndex(1);
    EXPECT_EQ(part.getLayerCount(), 2u) << "a new wall type takes effect at the next use";
    EXPECT_TRUE(part.getLayer(1).getFramingMark()) << "remaining layers keep their data";
    part.invalidateSolids();
    EXPECT_TRUE(part.hasUnmarkedLayer());
}

TEST_F(WallPartTest, ACopyHasNoOwnerAndItsLayersPointAtIt)
{
    WallPart& part = wall.getMainPart();
    part.setPartOffset(1.5);
    part.getLayerCount();
    WallPart copy(part);
    EXPECT_EQ(copy.getOwner(), nullptr);
    EXPECT_DOUBLE_EQ(copy.getPartOffset(), 1.5);
    WallPart assigned;
    assigned.setOwner(&wall);
    assigned = part;
    EXPECT_EQ(assigned.getOwner(), &wall);
    EXPECT_EQ(assigned.getLayerCount(), 3u);
    EXPECT_EQ(assigned.getLayer(1).getOwnerPart(), &assigned);
}

TEST_F(WallPartTest, TheLineListIsFilledOnceUntilInvalidated)
{
    WallPart& part = wall.getMainPart();
    int fills = 0;
    auto fill = [&fills](WallPart&, WallLineList& list) {
        ++fills;
        list.reset(4);
        list.editRow(1).emplace_back();
        list.setPoint(1, 1, location(3, 4));
        list.markLast();
        list.setValid(true);
    };
    EXPECT_TRUE(part.getLineList(fill).getRow(1).back().last);
    part.getLineList(fill);
    EXPECT_EQ(fills, 1);
    EXPECT_TRUE(part.getLineList(fill).getRow(9).empty());
    part.invalidateLineList();
    part.getLineList(fill);
    EXPECT_EQ(fills, 2);
}

TEST_F(WallPartTest, ThePartRecordIsWrittenInItsCurrentForm)
{
    WallPart& part = wall.getMainPart();
    part.setWallTypeIndex(1);
    part.setPartOffset(-2.5);
    ASSERT_EQ(part.getLayerCount(), 2u);
    ByteBuilder layer;
    auto layerRecord = [](ByteBuilder& b, std::int32_t index) {
        b.i32(index).f64(1.0).i16(-32768);                     // index, thickness, material
        b.i16(32).i16(0).u16(0).u8(1).u8(0).u8(0).u8(0).u8(0).i16(1); // the fill
        b.u8(0).i32(0).u8(0);                                   // state, attribute, flag
    };
    ByteBuilder expected;
    expected.i16(1).f64(-2.5).i32(2);
    layerRecord(expected, 0);
    layerRecord(expected, 1);
    EXPECT_EQ(written(part, 1829), expected.bytes());

    std::size_t consumed = 0;
    WallPart back = readBack<WallPart>(expected.bytes(), 1829, &consumed);
    EXPECT_EQ(consumed, expected.size());
    EXPECT_EQ(back.getWallTypeIndex(), 1);
    EXPECT_DOUBLE_EQ(back.getPartOffset(), -2.5);
}

TEST_F(WallPartTest, OlderPartRecordsAreReadByTheirVersion)
{
    struct Case
    {
        int version;
        std::vector<std::uint8_t> bytes;
        double legacyThickness;
        double offset;
    };
    const std::vector<std::uint8_t> noLayers = ByteBuilder().i32(0).bytes();
    auto with = [](ByteBuilder b, const std::vector<std::uint8_t>& tail) { return b.raw(tail).bytes(); };
    const Case cases[] = {
        {1311, ByteBuilder().i16(3).i16(56).i16(64).bytes(), 3.5, 2.0},
        {1315, ByteBuilder().i16(3).f64(3.5).i16(64).bytes(), 3.5, 2.0},
        {1448, ByteBuilder().i16(3).f64(3.5).f64(2.0).u8(0xEE).u8(0xEE).bytes(), 3.5, 2.0},
        {1461, ByteBuilder().i16(3).f64(3.5).f64(2.0).bytes(), 3.5, 2.0},
        {1462, with(ByteBuilder().i16(3).f64(3.5).f64(2.0), noLayers), 3.5, 2.0},
        {1636, with(ByteBuilder().i16(3).f64(2.0), noLayers), 0.0, 2.0},
    };
    for (const Case& c : cases) {
        std::size_t consumed = 0;
        WallPart part = readBack<WallPart>(c.bytes, c.version, &consumed);
        EXPECT_EQ(consumed, c.bytes.size()) << c.version;
        EXPECT_EQ(part.getWallTypeIndex(), 3) << c.version;
        EXPECT_DOUBLE_EQ(part.getLegacyThickness(), c.legacyThickness) << c.version;
        EXPECT_DOUBLE_EQ(part.getPartOffset(), c.offset) << c.version;
    }
}

TEST_F(WallPartTest, LayersOfOlderRecordsAreNumberedByPosition)
{
    // Before 1745 a layer is an index and a mark; its index is replaced by its position.
    const auto old = ByteBuilder().i16(0).f64(0.0).i32(2).i32(7).u8(1).i32(9).u8(0).bytes();
    std::vector<unsigned char> bytes(old.begin(), old.end());
    Dyn_BuffIOStream stream(bytes, 1700, baseIOStream::in);
    wall.getMainPart().read(stream);
    EXPECT_EQ(wall.getMainPart().getLayer(0).getLayerIndex(), 0);
    EXPECT_TRUE(wall.getMainPart().getLayer(0).getFramingMark());
    EXPECT_EQ(wall.getMainPart().getLayer(1).getLayerIndex(), 1);

    const auto negative = ByteBuilder().i16(0).f64(0.0).i32(-1).bytes();
    EXPECT_THROW(readBack<WallPart>(negative, 1829), baseIOStream::exception);
    const auto tooMany = ByteBuilder().i16(0).f64(0.0).i32(1000).bytes();
    EXPECT_THROW(readBack<WallPart>(tooMany, 1829), baseIOStream::exception);
}

TEST_F(WallPartTest, FootingsHaveTheirFlagsDepthAndHeights)
{
    FootingWallPart footing;
    EXPECT_DOUBLE_EQ(footing.getDepth(), 8.0);
    EXPECT_TRUE(footing.getJoinAtEnds());
    EXPECT_FALSE(footing.getNoStepCutouts());
    EXPECT_DOUBLE_EQ(wall.getFootingWidth(), 16.0);
    EXPECT_DOUBLE_EQ(wall.getFootingDepth(), 8.0);

    footing.setAutoOffset(true);
    footing.setDepth(10.0);
    footing.getHeights().push_back(WallHigh::makeWallHigh(WallHigh::kTop, -8.0, 0, 0.0, 120.0));
    const auto bytes = written(footing, 1829);
    ByteBuilder head;
    head.i16(0).f64(0.0).i32(0).u8(1).u8(0).u8(1).u8(0).f64(10.0).i32(1);
    ASSERT_GT(bytes.size(), head.size());
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(head.size())), head.bytes());

    FootingWallPart back = readBack<FootingWallPart>(bytes, 1829);
    EXPECT_TRUE(back.isAutoOffset());
    EXPECT_DOUBLE_EQ(back.getDepth(), 10.0);
    ASSERT_EQ(back.getHeights().size(), 1u);
    EXPECT_DOUBLE_EQ(back.getHeights()[0].getAlong(1), 120.0);

    const auto before1738 = ByteBuilder().i16(0).f64(0.0).i32(0).bytes();
    std::size_t consumed = 0;
    FootingWallPart old = readBack<FootingWallPart>(before1738, 1737, &consumed);
    EXPECT_EQ(consumed, before1738.size());
    EXPECT_DOUBLE_EQ(old.getDepth(), 8.0);
    const auto before1821 = ByteBuilder().i16(0).f64(0.0).i32(0).u8(0).u8(0).u8(0).u8(1).f64(6.0).bytes();
    FootingWallPart middle = readBack<FootingWallPart>(before1821, 1820, &consumed);
    EXPECT_EQ(consumed, before1821.size());
    EXPECT_TRUE(middle.getNoStepCutouts());
    EXPECT_FALSE(middle.getJoinAtEnds());
}

TEST_F(WallPartTest, AFootingWidthTakesAFootingType)
{
    auto footing = std::make_unique<FootingWallPart>();
    FootingWallPart& part = *footing;
    wall.setFooting(std::move(footing));
    part.setWidth(20.0);
    EXPECT_EQ(part.getMaterialLayers().getName(), "Footing-20");
    EXPECT_DOUBLE_EQ(wall.getFootingWidth(), 20.0);
}

} // namespace wall_part_test
