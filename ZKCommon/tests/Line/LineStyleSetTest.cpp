#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"

#include "ZKCommon/GeneralUtils/StringTable.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Line/lineStyleSet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace line_style_set_test {

using messaging_test_support::OwnProgramFolder;
using stream_test_support::ReportRecorder;

constexpr int kRecentVersion = 1829;

std::vector<std::string> namesOf(const lineStyleSet& set)
{
    std::vector<std::string> names;
    for (std::size_t index = 0; index < set.size(); ++index)
        names.push_back(set.getLineStyle(static_cast<unsigned short>(index)).name);
    return names;
}

TEST(LineStyleSetTest, ANewPlanGetsTheBuiltInStyles)
{
    lineStyleSet set;
    set.initialize(kRecentVersion);
    EXPECT_EQ(namesOf(set), (std::vector<std::string>{"SOLID", "DASH", "CENTERLINE"}));
    EXPECT_EQ(set.getLineStyle(1).description, "Dash, (1x) __");
    EXPECT_TRUE(set.getLineStyle(0).spec.isSolid == false) << "the solid style holds a gap element of length 0";
}

TEST(LineStyleSetTest, EqualPatternsAreStoredOnce)
{
    lineStyleSet set;
    set.initialize(kRecentVersion);
    const lineStyle dashed = lineStyle::processLine("*DASHED,other name", "A,0.150,-0.075");
    EXPECT_EQ(set.addLineStyle(dashed), 1);
    EXPECT_EQ(set.size(), 3u);
    EXPECT_EQ(set.getLineStyle(1).name, "DASH");
    EXPECT_EQ(set.addLineStyle(lineStyle::processLine("*NEW", "A,1,-1")), 3);
    EXPECT_EQ(set.findLineStyle(lineStyle::processLine("*X", "A,2")), std::nullopt);
}

TEST(LineStyleSetTest, NumbersBeyondTheStylesAnswerTheFirstStyle)
{
    lineStyleSet set;
    set.initialize(kRecentVersion);
    EXPECT_EQ(&set.getLineStyle(5), &set.getLineStyle(0));
}

TEST(LineStyleSetTest, WritingAndReadingKeepsEveryStyle)
{
    lineStyleSet set;
    set.initialize(kRecentVersion);
    set.addLineStyle(lineStyle::processLine("*GAS,Gas line", "A,0.5,[\"GAS\",STANDARD,S=0.1],-0.25"));

    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    set.write(out);
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    lineStyleSet read;
    read.read(in);

    ASSERT_EQ(read.size(), set.size());
    for (unsigned short index = 0; index < set.size(); ++index) {
        SCOPED_TRACE(index);
        const lineStyle& expected = set.getLineStyle(index);
        const lineStyle& actual = read.getLineStyle(index);
        EXPECT_EQ(actual.spec, expected.spec);
        EXPECT_EQ(actual.name, expected.name);
        EXPECT_EQ(actual.description, expected.description);
        EXPECT_EQ(actual.getUniqueId(), expected.getUniqueId());
    }
}

TEST(LineStyleSetTest, StyleCountsThatCannotFitAreRefused)
{
    for (const std::int32_t count : {-1, 1, 1000000}) {
        SCOPED_TRACE(count);
        std::vector<unsigned char> bytes = {static_cast<unsigned char>(count), static_cast<unsigned char>(count >> 8),
                                            static_cast<unsigned char>(count >> 16),
                                            static_cast<unsigned char>(count >> 24)};
        Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
        lineStyleSet set;
        EXPECT_THROW(set.read(in), baseIOStream::exception);
        EXPECT_EQ(set.size(), 0u);
    }
}

// A program folder with the real string table and, when given, a legacy style file.
class LegacyStylesTest : public ::testing::Test
{
protected:
    static std::string realStringTable()
    {
        std::ifstream file(StringUtils::getProgramFolder() + "StringTable.txt", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), {});
    }

    void writeLegacyFile(const std::string& content)
    {
        std::ofstream(folder.folder() / "legacyLineStyles.dat", std::ios::binary) << content;
    }

    ReportRecorder reports;
    OwnProgramFolder folder{realStringTable()};
};

TEST_F(LegacyStylesTest, ThreeLegacyStylesTakeThePlaceOfTheBuiltIns)
{
    writeLegacyFile("*ONE\nA,1,-1\n*TWO\nA,2,-1\n*THREE\nA,3,-1\n");
    lineStyleSet set;
    set.initialize(1328);
    EXPECT_EQ(namesOf(set), (std::vector<std::string>{"ONE", "TWO", "THREE"}));
}

TEST_F(LegacyStylesTest, TwoLegacyStylesAreMergedWithTheBuiltIns)
{
    writeLegacyFile("*OLDDASH\nA,0.150,-0.075\n*TWO\nA,2,-1\n");
    lineStyleSet set;
    set.initialize(1000);
    EXPECT_EQ(namesOf(set), (std::vector<std::string>{"OLDDASH", "TWO", "SOLID", "CENTERLINE"}));
}

TEST_F(LegacyStylesTest, AMissingLegacyFileIsAWarningAndTheBuiltInsAreAdded)
{
    lineStyleSet set;
    set.initialize(1328);
    EXPECT_EQ(reports.ids(), std::vector<long>{272001045});
    EXPECT_EQ(set.size(), 3u);
}

} // namespace line_style_set_test
