// The box record of a stairs path edge: its stored layout by version, its repairs on reading, copies, and the
// outline of the flight piece over its edge.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/Stairs/landEdge.h"
#include "ZKModel/Stairs/lineBox.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/StairRecordTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace line_box_test {

using container_test_support::Reader;
using container_test_support::written;
using stair_record_test_support::FakePath;
using testsupport::ByteBuilder;

// A box record with a value in every field.
void fill(lineBox& box)
{
    box.setFirstValue(-3);
    box.setSecondValue(70000);
    box.setThirdValue(-70000);
    box.setTreadCount(12);
    box.setTreadRun(10.5);
    box.setSideWall(0, 4);
    box.setSideWall(1, 9);
    box.setFurtherLink(0, -1);
    box.setFurtherLink(1, 123456);
}

struct FilledBox : lineBox
{
    FilledBox() { fill(*this); }
};

void expectSameStoredValues(const lineBox& a, const lineBox& b)
{
    EXPECT_EQ(a.getFirstValue(), b.getFirstValue());
    EXPECT_EQ(a.getSecondValue(), b.getSecondValue());
    EXPECT_EQ(a.getThirdValue(), b.getThirdValue());
    EXPECT_EQ(a.getTreadCount(), b.getTreadCount());
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(a.getSideWall(i), b.getSideWall(i)) << i;
        EXPECT_EQ(a.getFurtherLink(i), b.getFurtherLink(i)) << i;
    }
}

TEST(lineBoxTest, NewRecordsHoldTheDefaults)
{
    const lineBox box;
    EXPECT_EQ(box.which(), 225);
    EXPECT_EQ(box.getUtilityType(), kStairLineBox);
    EXPECT_EQ(box.getTreadCount(), 0);
    EXPECT_EQ(box.getTreadRun(), 0.0);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(box.getSideWall(i), -1);
        EXPECT_EQ(box.getFurtherLink(i), -1);
    }
}

TEST(lineBoxTest, WritesItsValuesFieldByFieldWithoutTheTreadRun)
{
    FilledBox box;
    const auto expected =
        ByteBuilder().i16(-3).i32(70000).i32(-70000).i16(12).i32(4).i32(9).i32(-1).i32(123456).bytes();
    EXPECT_EQ(written([&](baseIOStream& stream) { box.write(stream); }), expected);

    Reader reader(expected);
    lineBox back;
    back.read(reader.stream);
    expectSameStoredValues(back, box);
    EXPECT_EQ(back.getTreadRun(), 0.0);
    EXPECT_TRUE(reader.atEnd());
}

TEST(lineBoxTest, ReadsEveryStoredLayout)
{
    struct Case
    {
        const char* what;
        int version;
        std::vector<std::uint8_t> bytes;
        std::int32_t second;
        std::int16_t treads;
        std::int32_t sideWall0;
        std::int32_t furtherLink1;
    };
    const Case cases[] = {
        {"a tread count of 0 reads as 1", currentStreamVersion,
         ByteBuilder().i16(0).i32(5).i32(6).i16(0).i32(1).i32(2).i32(3).i32(4).bytes(), 5, 1, 1, 4},
        {"links as int16 before 900", 899,
         ByteBuilder().i16(0).i16(5).i16(6).i16(3).i16(-1).i16(2).i16(3).i16(-1).bytes(), 5, 3, -1, -1},
        {"links as int32 from 900, values still int16", 902,
         ByteBuilder().i16(0).i16(-5).i16(6).i16(3).i32(-1).i32(2).i32(3).i32(70000).bytes(), -5, 3, -1, 70000},
        {"values as int32 from 903", 903,
         ByteBuilder().i16(0).i32(-70000).i32(6).i16(2).i32(8).i32(2).i32(3).i32(4).bytes(), -70000, 2, 8, 4},
        {"4 bytes before the record and after the tread count before 300", 299,
         ByteBuilder().u32(0xFFFFFFFF).i16(0).i16(5).i16(6).i16(7).u32(0xFFFFFFFF).i16(9).i16(2).i16(3).i16(4)
             .bytes(),
         5, 7, 9, 4},
    };
    for (const Case& c : cases) {
        Reader reader(c.bytes, c.version);
        lineBox box;
        box.read(reader.stream);
        EXPECT_EQ(box.getSecondValue(), c.second) << c.what;
        EXPECT_EQ(box.getTreadCount(), c.treads) << c.what;
        EXPECT_EQ(box.getSideWall(0), c.sideWall0) << c.what;
        EXPECT_EQ(box.getFurtherLink(1), c.furtherLink1) << c.what;
        EXPECT_TRUE(reader.atEnd()) << c.what;
    }
}

TEST(lineBoxTest, AnOwningLineShorterThanAHundredthIsMadeTenInchesLongOnReading)
{
    Units::UnitModeKeeper keeper;
    Units::changeUnits(false);
    const auto bytes = ByteBuilder().i16(0).i32(0).i32(0).i16(1).i32(-1).i32(-1).i32(-1).i32(-1).bytes();
    const struct
    {
        pvector segment;
        pvector expected;
    } cases[] = {
        {pvector(location(2, 3), vector(0.0, 0.005)), pvector(location(2, 3), vector(0.0, 10 * sm_in))},
        {pvector(location(2, 3), vector(0.0, 0.0)), pvector(location(2, 3), vector(10 * sm_in, 0.0))},
        {pvector(location(2, 3), vector(0.0, 0.01)), pvector(location(2, 3), vector(0.0, 0.01))},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Line> line(lineBox::newLineBox());
        line->setPvector(c.segment);
        Reader reader(bytes);
        line->getLineBox()->read(reader.stream);
        EXPECT_NEAR(line->getPvector().start.DistToLoc(c.expected.start), 0.0, 1e-9);
        EXPECT_NEAR(line->getPvector().getLoc(ENDV).DistToLoc(c.expected.getLoc(ENDV)), 0.0, 1e-9)
            << c.segment.vec.getVectorLength();
    }
}

TEST(lineBoxTest, CopiesTakeEveryValueAndNoLine)
{
    std::unique_ptr<Line> line(lineBox::newLineBox());
    lineBox* box = line->getLineBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getLinePtr(), line.get());
    const FilledBox filled;
    box->assignu(&filled);

    std::unique_ptr<utility> copy(box->makeCopy());
    auto* copiedBox = dynamic_cast<lineBox*>(copy.get());
    ASSERT_NE(copiedBox, nullptr);
    expectSameStoredValues(*copiedBox, filled);
    EXPECT_EQ(copiedBox->getTreadRun(), 10.5);
    EXPECT_EQ(copiedBox->getLinePtr(), nullptr);
}

TEST(lineBoxTest, TakingTheValuesOfAnotherKindOfRecordIsRefused)
{
    model_test_support::ShownMessages shown;
    FilledBox box;
    const landEdge other;
    box.assignu(&other);
    expectSameStoredValues(box, FilledBox());
    ASSERT_EQ(shown.all().size(), 1u);
    EXPECT_NE(shown.all()[0].mMessage.find("p != NULL"), std::string::npos) << shown.all()[0].mMessage;
}

TEST(lineBoxTest, TheSubSectionOutlineIsTheEdgesFourSides)
{
    FakePath path(2.0);
    path.createFrom({{0, 0}, {4, 0}, {4, 3}}, false, false);
    Line& edge = *path.getEdgePtr(0);
    edge.setUtilPtr(new lineBox());
    std::unique_ptr<polyLine> outline(edge.getLineBox()->defStairSubsectionPoly(2.0));
    ASSERT_EQ(outline->numEdges(), 4);
    EXPECT_TRUE(outline->isClosed());
    const std::vector<location> starts{{0, 1}, {4, 2}, {4, -1}, {0, -2}};
    for (long i = 0; i < 4; ++i)
        EXPECT_NEAR(outline->getEdgePtr(i)->getLoc(STARTV).DistToLoc(starts[i]), 0.0, 1e-12) << i;

    const lineBox freeBox;
    EXPECT_THROW(std::unique_ptr<polyLine>(freeBox.defStairSubsectionPoly(2.0)), ArtException);
}

} // namespace line_box_test
