// Stair sections: defaults, options and flags, joins alongside, material kinds and their defaults, copies and
// the height along the flight.

#include "source/Stairs/stairSection.h"

#include <gtest/gtest.h>

#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "source/tests/support/PathSectionTestSupport.h"

namespace stair_section_test {

using stream_test_support::ReportRecorder;

// Plan information whose default material of id n is 100 + n, without a defaults owner.
class PlanDefaults : public material_test_support::FakePlanInfo
{
public:
    std::int16_t getDefaultMaterial(unsigned id) const override { return static_cast<std::int16_t>(100 + id); }
};

// Sections make their default rail molding through the object factory.
class stairSectionTest : public ::testing::Test
{
protected:
    path_section_test_support::SymbolFactory factory;
};

TEST_F(stairSectionTest, NewSectionsHoldTheStairDefaults)
{
    Units::UnitModeKeeper units;
    Units::changeUnits(false);
    const stairSection section;
    EXPECT_EQ(section.which(), 46);
    EXPECT_EQ(section.getObjectHelpIndex(), 6046);
    for (int bit = 0; bit < StairSectionDLLInterface::kOptionBits; ++bit) {
        const bool expected = bit == 19 || bit == 21 || bit == 23 || bit == 25 || bit == 33 || bit == 34 ||
                              bit == 35 || bit == 36 || bit == 39 || bit == 42;
        EXPECT_EQ(section.hasOption(bit), expected) << bit;
    }
    EXPECT_DOUBLE_EQ(section.getTreadDepth(), 11.0);
    EXPECT_DOUBLE_EQ(section.getRiserHeight(), 6.75);
    EXPECT_DOUBLE_EQ(section.getRailHeight(), 34.0);
    EXPECT_EQ(section.getBalusterWidth(), 19) << "1.2 in in sixteenths";
    EXPECT_EQ(section.getRailBuildLength(), 48);
    EXPECT_EQ(section.getLandingRailHeight(), 576);
    EXPECT_DOUBLE_EQ(section.getWalkLineOffset(), 12.0) << "option 25 puts the walk line 12 in from side 0";
    EXPECT_TRUE(section.hasRailing());
    EXPECT_FALSE(section.isExterior());
    EXPECT_TRUE(section.needsNetworkRefresh()) << "no network rise yet";
    EXPECT_EQ(section.getStoredSideNeighbour(0), -1);
    EXPECT_EQ(section.getMaterial(nullptr, 0, false), stairSection::kUnsetMaterial);
}

TEST_F(stairSectionTest, OptionsUseTwoWordsAndBitsOutOfRangeAreIgnored)
{
    stairSection section;
    section.setOption(40, true);
    EXPECT_TRUE(section.hasOption(40));
    section.setOption(19, false);
    EXPECT_FALSE(section.hasOption(19));
    section.setOption(64, true);
    section.setOption(-1, true);
    EXPECT_FALSE(section.hasOption(64));
    section.setFlag(31, true);
    section.setFlag(32, true);
    EXPECT_TRUE(section.testFlag(31));
    EXPECT_FALSE(section.testFlag(32));
    EXPECT_EQ(section.getFlags(), 0x80000000U);
}

TEST_F(stairSectionTest, JoinsAlongsideSetTheirFlagAndNeverNameTheSectionItself)
{
    ReportRecorder reports;
    stairSection section;
    section.setSequence(5);
    section.setSideNeighbour(1, 12);
    EXPECT_TRUE(section.testJoinFlag(1));
    EXPECT_TRUE(section.testFlag(5));
    EXPECT_FALSE(section.testJoinFlag(0));
    section.setSideNeighbour(0, section.getSequence());
    EXPECT_EQ(section.getStoredSideNeighbour(0), -1);
    EXPECT_FALSE(section.testJoinFlag(0));
    EXPECT_EQ(reports.assertionTexts(),
              std::vector<std::string>{"Assertion failed:  secNo < 0 || secNo != getSequence()"});
    section.setSideNeighbour(1, -1);
    EXPECT_FALSE(section.testJoinFlag(1));
    section.setFlag(4, true);
    EXPECT_EQ(section.getSideNeighbour(0), nullptr) << "a section in no plan has no neighbours";
    EXPECT_EQ(section.getSideNeighbour(2), nullptr);
}

TEST_F(stairSectionTest, MaterialsNotSetFallBackOnThePlanDefaultsOfTheKind)
{
    PlanDefaults info;
    stairSection section;
    const struct
    {
        int kind;
        std::int16_t interior;
        std::int16_t exterior;
    } cases[] = {{0, 121, 121}, {2, 120, 119}, {3, 100, 119}, {4, 119, 119},
                 {5, 119, 119}, {6, 120, 119}, {7, -32768, 119}};
    for (const auto& c : cases) {
        section.setOption(stairSection::kExteriorOption, false);
        EXPECT_EQ(section.getMaterial(&info, c.kind, true), c.interior) << c.kind;
        section.setOption(stairSection::kExteriorOption, true);
        EXPECT_EQ(section.getMaterial(&info, c.kind, true), c.exterior) << c.kind;
    }
    section.setMaterial(&info, 6, 7);
    section.setMaterial(&info, 2, 8);
    EXPECT_EQ(section.getMaterial(&info, 6, true), 7);
    EXPECT_EQ(section.getRailMaterial(2), 7) << "balusters live in the railing's slots";
    EXPECT_EQ(section.getMaterial(&info, 2, false), 8);
    EXPECT_EQ(section.getMaterial(&info, 9, false), stairSection::kUnsetMaterial);
    EXPECT_EQ(section.getMaterial(nullptr, 3, true), stairSection::kUnsetMaterial);
    section.clearMaterials();
    EXPECT_EQ(section.getMaterial(&info, 6, false), stairSection::kUnsetMaterial);
}

TEST_F(stairSectionTest, SideThicknessIsBoundByOpenRisersOrHalfTheWidth)
{
    stairSection section;
    section.setWidth(36.0);
    EXPECT_DOUBLE_EQ(section.getSideThickness(), 1.0);
    section.setStoredSideThickness(16 * 30);
    EXPECT_DOUBLE_EQ(section.getSideThickness(), 18.0);
    section.setOption(stairSection::kOpenRisersOption, true);
    EXPECT_DOUBLE_EQ(section.getSideThickness(), 0.75);
}

TEST_F(stairSectionTest, CopiesTakeTheStyleAndTreadsButNoJoins)
{
    stairSection source;
    source.setNumTreads(9);
    source.setTreadDepth(10.0);
    source.setRiserHeight(7.0);
    source.setNetworkRise(63.0);
    source.setRunnerWidth(300);
    source.setOption(0, true);
    source.setFlag(stairSection::kChainLeaderFlag, true);
    source.setSideNeighbour(0, 40);
    source.setMaterial(nullptr, 0, 3);
    for (const bool withLines : {true, false}) {
        std::unique_ptr<polyLine> made(withLines ? source.makeCopy() : source.makeCopyNoLines());
        const auto* const copy = dynamic_cast<const stairSection*>(made.get());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->getNumTreads(), 9);
        EXPECT_DOUBLE_EQ(copy->getTreadDepth(), 10.0);
        EXPECT_DOUBLE_EQ(copy->getRiserHeight(), 7.0);
        EXPECT_DOUBLE_EQ(copy->getNetworkRise(), 63.0);
        EXPECT_EQ(copy->getRunnerWidth(), 300);
        EXPECT_TRUE(copy->hasOption(0));
        EXPECT_EQ(copy->getMaterial(nullptr, 0, false), 3);
        EXPECT_EQ(copy->getStoredSideNeighbour(0), -1) << "a copy is joined to nothing";
        EXPECT_TRUE(copy->testFlag(4)) << "the flags are part of the style";
        EXPECT_EQ(copy->numEdges(), withLines ? source.numEdges() : 0);
    }
}

TEST_F(stairSectionTest, TheStyleCarriesACopyOfTheLibrarySymbolOnlyWhenItIsChosen)
{
    using path_section_test_support::TestSymbol;
    stairSection source;
    source.setLibrarySymbol(new TestSymbol(8));
    for (const std::int16_t choice : {std::int16_t{1}, std::int16_t{0}}) {
        source.setSymbolChoice(choice);
        stairSection target;
        target.setLibrarySymbol(new TestSymbol(2));
        stairSection::copyStairStyle(source, &target);
        const auto* const copied = dynamic_cast<const TestSymbol*>(target.getLibrarySymbol());
        if (choice == 1) {
            ASSERT_NE(copied, nullptr);
            EXPECT_EQ(copied->value, 8);
            EXPECT_NE(target.getLibrarySymbol(), source.getLibrarySymbol());
        } else {
            EXPECT_EQ(copied, nullptr) << "the target's own symbol is dropped";
        }
    }
}

TEST_F(stairSectionTest, HeightsAlongTheFlightAndBeyondItsEnds)
{
    stairSection section;
    section.getEdgePtr(0)->setPvector(pvector(location(0, 0), location(120, 0)));
    section.setBottomHeight(0.0);
    section.setTopHeight(112.0);
    section.setRiserHeight(7.0);
    EXPECT_DOUBLE_EQ(section.getHeightAt(location(60, 0), true), 63.0);
    EXPECT_DOUBLE_EQ(section.getHeightAt(location(130, 0), true), 0.0) << "beyond the top: the bottom height";
    EXPECT_DOUBLE_EQ(section.getHeightAt(location(-5, 0), false), 0.0);
    EXPECT_DOUBLE_EQ(section.getHeightAt(location(60, 0), false), 0.0) << "no steps yet";
}

} // namespace stair_section_test
