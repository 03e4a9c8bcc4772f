// The record of a landing edge: its stored layout by version, copies that link nothing, and letting go of the
// path section it names before it is deleted.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/picture.h"
#include "ZKModel/Interfaces/PlanDLLInterface.h"
#include "ZKModel/Stairs/landEdge.h"
#include "ZKModel/Stairs/treadEdge.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "ZKModel/tests/support/ModelTestSupport.h"
#include "ZKModel/tests/support/StairRecordTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace land_edge_test {

using container_test_support::Reader;
using container_test_support::written;
using stair_record_test_support::FakePath;
using testsupport::ByteBuilder;

// A landing edge record with every value set (copies would name nothing).
struct NamingSection : landEdge
{
    NamingSection(std::int32_t section, std::int16_t end)
    {
        setWallNumber(7);
        setSectionNumber(section);
        setSectionEnd(end);
        setSpareValue(-2);
        setFurtherValue(0, 11);
        setFurtherValue(1, -12);
    }
};

TEST(landEdgeTest, WritesItsSixValuesFieldByField)
{
    NamingSection edge(70000, 1);
    const auto expected = ByteBuilder().i32(7).i32(70000).i16(1).i16(-2).i16(11).i16(-12).bytes();
    EXPECT_EQ(written([&](baseIOStream& stream) { edge.write(stream); }), expected);
}

TEST(landEdgeTest, ReadsTheNumbersByVersion)
{
    const struct
    {
        int version;
        std::vector<std::uint8_t> bytes;
        std::int32_t wall;
        std::int32_t section;
    } cases[] = {
        {899, ByteBuilder().i16(-1).i16(300).i16(1).i16(-2).i16(11).i16(-12).bytes(), -1, 300},
        {900, ByteBuilder().i32(-1).i32(70000).i16(1).i16(-2).i16(11).i16(-12).bytes(), -1, 70000},
    };
    for (const auto& c : cases) {
        Reader reader(c.bytes, c.version);
        landEdge edge;
        edge.read(reader.stream);
        EXPECT_EQ(edge.getWallNumber(), c.wall) << c.version;
        EXPECT_EQ(edge.getSectionNumber(), c.section) << c.version;
        EXPECT_EQ(edge.getSectionEnd(), 1) << c.version;
        EXPECT_EQ(edge.getSpareValue(), -2) << c.version;
        EXPECT_EQ(edge.getFurtherValue(0), 11) << c.version;
        EXPECT_EQ(edge.getFurtherValue(1), -12) << c.version;
        EXPECT_TRUE(reader.atEnd()) << c.version;
    }
}

TEST(landEdgeTest, CopiesNameNothingWhileAssigningTakesEveryValue)
{
    const NamingSection source(12, 1);
    std::unique_ptr<utility> copy(source.makeCopy());
    auto* copied = dynamic_cast<landEdge*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->getSectionNumber(), -1);
    EXPECT_EQ(copied->getWallNumber(), -1);
    EXPECT_EQ(copied->getSectionEnd(), 0);

    copied->assignu(&source);
    EXPECT_EQ(copied->getSectionNumber(), 12);
    EXPECT_EQ(copied->getSectionEnd(), 1);
    EXPECT_EQ(copied->getFurtherValue(1), -12);

    const treadEdge other;
    copied->assignu(&other);
    EXPECT_EQ(copied->getWallNumber(), 7) << "another kind of record changes nothing";
}

// A floor whose object numbers are the positions in its object list.
class NumberedPlan : public model_test_support::TestPlan, public PlanDLLInterface
{
public:
    using TestPlan::TestPlan;

    std::vector<WallDLLInterface*> findWallsAt(const location&) const override { return {}; }
    lobject* getNumberedObject(std::int32_t number) const override
    {
        return number >= 0 && number < static_cast<std::int32_t>(objects.size()) ? objects[number] : nullptr;
    }
};

class landEdgeInPlanTest : public ::testing::Test
{
protected:
    landEdgeInPlanTest()
    {
        section.setEndLink(0, 5);
        section.setEndLink(1, 5);
        plan.objects = {&notASection, &section};
        auto landing = std::make_unique<polyLine>();
        landing->createFrom({{0, 0}, {10, 0}, {10, 10}}, false, true);
        this->landing = landing.release();
        pic.addA(this->landing, -1, false);
    }

    model_test_support::TestDocument document;
    NumberedPlan plan{document};
    picture pic{plan};
    FakePath section;
    model_test_support::TestObject notASection;
    polyLine* landing = nullptr;
};

TEST_F(landEdgeInPlanTest, LettingGoUnlinksOnlyTheNamedEndOfTheNamedSection)
{
    const struct
    {
        std::int32_t number;
        std::int16_t end;
        std::int32_t link0;
        std::int32_t link1;
    } cases[] = {{1, 1, 5, -1}, {1, 0, -1, 5}, {0, 1, 5, 5}, {-1, 1, 5, 5}, {9, 1, 5, 5}};
    for (const auto& c : cases) {
        landEdge* edge = landing->getEdgePtr(0)->newLandEdge();
        section.setEndLink(0, 5);
        section.setEndLink(1, 5);
        edge->setSectionNumber(c.number);
        edge->setSectionEnd(c.end);
        edge->prepDelete();
        EXPECT_EQ(section.getEndLink(0), c.link0) << c.number << " " << c.end;
        EXPECT_EQ(section.getEndLink(1), c.link1) << c.number << " " << c.end;
    }
}

TEST_F(landEdgeInPlanTest, ReplacingTheRecordOfALandingEdgeUnlinksItsSection)
{
    for (int replaceBy = 0; replaceBy < 2; ++replaceBy) {
        section.setEndLink(1, 5);
        Line& edge = *landing->getEdgePtr(1);
        edge.newLandEdge()->setSectionNumber(1);
        edge.getLandEdge()->setSectionEnd(1);
        if (replaceBy == 0)
            edge.getTreadEdge();
        else
            edge.newLandEdge();
        EXPECT_EQ(section.getEndLink(1), -1) << replaceBy;
        EXPECT_EQ(section.getEndLink(0), 5) << replaceBy;
    }
}

TEST(landEdgeTest, AFreeRecordOrOneOutsideAPlanLetsGoOfNothing)
{
    NamingSection free(1, 0);
    free.prepDelete();
    Line line;
    line.newLandEdge()->setSectionNumber(1);
    line.getLandEdge()->prepDelete();
    EXPECT_EQ(line.getLandEdge()->getSectionNumber(), 1);
}

} // namespace land_edge_test
