#include "ZKCommon/Pattern/patIO.h"
#include "ZKCommon/Pattern/pattern.h"

#include <cmath>
#include <fstream>
#include <numbers>

#include <gtest/gtest.h>

#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"

namespace {

struct Family
{
    double angle, dash, gap, spacing, originX, originY, shift;
    std::int16_t kind;
};

std::vector<Family> familiesOf(const std::string& line)
{
    PatternFamilyArrays arrays;
    arrays.resize(patternData::maxFamilies);
    const int produced = patIO::convertLine(line, arrays, 0);
    std::vector<Family> families;
    for (int i = 0; i < produced; ++i) {
        const auto at = static_cast<std::size_t>(i);
        families.push_back({arrays.angles[at], arrays.dashes[at], arrays.gaps[at], arrays.spacings[at],
                            arrays.originsX[at], arrays.originsY[at], arrays.shifts[at], arrays.lineKinds[at]});
    }
    return families;
}

void expectFamily(const Family& actual, const Family& expected, const std::string& label)
{
    EXPECT_NEAR(actual.angle, expected.angle, 1e-12) << label;
    EXPECT_NEAR(actual.dash, expected.dash, 1e-12) << label;
    EXPECT_NEAR(actual.gap, expected.gap, 1e-12) << label;
    EXPECT_NEAR(actual.spacing, expected.spacing, 1e-12) << label;
    EXPECT_NEAR(actual.originX, expected.originX, 1e-12) << label;
    EXPECT_NEAR(actual.originY, expected.originY, 1e-12) << label;
    EXPECT_NEAR(actual.shift, expected.shift, 1e-12) << label;
    EXPECT_EQ(actual.kind, expected.kind) << label;
}

std::filesystem::path writePatternFile(const std::string& name, const std::string& text)
{
    const std::filesystem::path path = stream_test_support::scratchPath(name);
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

const char* const sampleFile = "; sample patterns\n"
                               "*ANSI31, ANSI Iron, Brick, Stone masonry\n"
                               "45, 0,0, 0,.125\n"
                               "; inside a pattern\n"
                               "\n"
                               "*ANSI32, ANSI Steel\n"
                               "45, 0,0, 0,.375\n"
                               "45, .176776695,0, 0,.375, .125,-.125\n";

// Makes a fresh scratch folder the pattern folder.
std::filesystem::path usePatternFolder(const std::string& name)
{
    const std::filesystem::path folder = stream_test_support::scratchPath(name);
    std::filesystem::create_directories(folder);
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(prefPatternPath, "Pattern Path", std::any(fileString(folder.string() + "/"))));
    return folder;
}

} // namespace

TEST(PatternFileTest, DataLinesBecomeOneFamilyPerDash)
{
    const double pi = std::numbers::pi;
    struct Case
    {
        const char* line;
        std::vector<Family> expected;
    };
    const Case cases[] = {
        {"45, 0,0, 0,.125", {{pi / 4, 1, 0, 0.125, 0, 0, 0, 0}}},
        {"0, 0,0, 0,.5, .25,-.25", {{0, 0.25, 0.25, 0.5, 0, 0, 0, 1}}},
        {"0, 0,0, 0,1, .5,-.25,.25,-.25", {{0, 0.5, 0.75, 1, 0, 0, 0, 1}, {0, 0.25, 1.0, 1, 0.75, 0, 0, 1}}},
        {"90, 1,2, .5,1, 1", {{pi / 2, 1, 0, 1, 1, 2, 0.5, 0}}},
        {"0, 0,0, 0,1, .5,-.25,0", {{0, 0.5, 0.25, 1, 0, 0, 0, 1}}},
        {"0, 0,0, 0,1, 0,-.5", {}},
        {"0, 0,0, 0", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const std::vector<Family> actual = familiesOf(c.line);
        ASSERT_EQ(actual.size(), c.expected.size()) << c.line;
        for (std::size_t i = 0; i < actual.size(); ++i)
            expectFamily(actual[i], c.expected[i], std::string(c.line) + " #" + std::to_string(i));
    }
}

TEST(PatternFileTest, OnlyTheFirstNineteenValuesAndEightDashesOfALineCount)
{
    std::string longLine = "0, 0,0, 0,1";
    for (int i = 0; i < 10; ++i)
        longLine += ", .1,-.1";
    EXPECT_EQ(familiesOf(longLine).size(), 7u); // 25 values: the first 19 hold 7 dashes
    std::string manyDashes = "0, 0,0, 0,1";
    for (int i = 0; i < 14; ++i)
        manyDashes += ", .1";
    const std::vector<Family> capped = familiesOf(manyDashes); // 14 dashes, 8 kept
    ASSERT_EQ(capped.size(), 8u);
    EXPECT_NEAR(capped[7].originX, 0.7, 1e-12);
    EXPECT_NEAR(capped[7].gap, 1.3, 1e-12);
}

TEST(PatternFileTest, PatternsAreFoundByTheirDescriptionAndEndAtTheNextHeader)
{
    const auto path = writePatternFile("sample.pat", sampleFile);
    patIO reader;
    ASSERT_GE(reader.open(fileString(path.string()), 0, 0), 0);
    EXPECT_EQ(reader.loadAllNames(), 2);
    EXPECT_EQ(reader.getName(0), "ANSI31");
    EXPECT_EQ(reader.getName(1), "ANSI32");

    pattern first;
    first.setupPattern("ANSI3", reader);
    ASSERT_EQ(first.getPatternData().count, 1);
    EXPECT_EQ(first.getPatternData().spacings[0], 0.125);
    EXPECT_EQ(first.getPatternData().periods[0], 1);

    pattern second;
    second.setupPattern("ANSI32", reader);
    ASSERT_EQ(second.getPatternData().count, 2);
    EXPECT_EQ(second.getPatternData().periods[1], 0.25);

    pattern missing;
    EXPECT_EQ(missing.setupPattern("NOSUCH", reader), 1);
    EXPECT_EQ(missing.getPatternData().count, 0);
}

TEST(PatternFileTest, CustomPatternsComeFromTheirFileOrThePatternFolder)
{
    usePatternFolder("empty-pattern-folder");
    const auto path = writePatternFile("custom.pat", sampleFile);
    const std::unique_ptr<pattern> direct = patIO::loadCustomPat(patternName("ANSI32", path.string()));
    EXPECT_EQ(direct->getPatternData().count, 2);

    const std::unique_ptr<pattern> none = patIO::loadCustomPat(patternName("ANSI32", "/no/such/folder/missing.pat"));
    EXPECT_EQ(none->getPatternData().count, 0);
}

TEST(PatternFileTest, WindowsPathsOfOldPlansAreLookedForInThePatternFolder)
{
    usePatternFolder("pattern-folder");
    writePatternFile("pattern-folder/MY.PAT", "*MINE\n0, 0,0, 0,1, 1,-1\n90, 0,0, 0,1\n");
    writePatternFile("pattern-folder/trelmdox.pat", sampleFile);

    const std::unique_ptr<pattern> moved = patIO::loadCustomPat(patternName("MINE", "C:\\Old\\Patterns\\MY.PAT"));
    EXPECT_EQ(moved->getPatternData().count, 2);
    const std::unique_ptr<pattern> fallback = patIO::loadCustomPat(patternName("ANSI31", "D:\\gone\\GONE.PAT"));
    EXPECT_EQ(fallback->getPatternData().count, 1);
}
