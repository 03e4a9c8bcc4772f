#include "ZKCommon/tests/support/StreamTestSupport.h"

#include "ZKCommon/Line/lineStyle.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace line_style_parser_test {

using stream_test_support::ReportRecorder;

constexpr long kBadDefinitionCode = 272032175;
constexpr long kFileNotOpenedCode = 272032178;

// The words that tell the three definition messages apart.
enum class Fault { none, header, body, parse };

std::string faultWords(Fault fault)
{
    switch (fault) {
    case Fault::header: return "does not appear to be a line style description";
    case Fault::body: return "does not appear to be line style data";
    case Fault::parse: return "Unable to parse line style";
    case Fault::none: break;
    }
    return "";
}

lineSegment length(double value)
{
    lineSegment segment;
    segment.length = value;
    return segment;
}

lineSegment text(const std::string& words, const std::string& font, double height, double rotation, double x,
                 double y)
{
    lineSegment segment;
    segment.text = words;
    segment.fontName = font;
    segment.height = height;
    segment.rotation = rotation;
    segment.xOffset = x;
    segment.yOffset = y;
    return segment;
}

// The fault processLine reports, with the offending line quoted in the message.
Fault faultOf(const std::string& header, const std::string& body)
{
    try {
        lineStyle::processLine(header, body);
    } catch (const std::invalid_argument& error) {
        const std::string message = error.what();
        for (const Fault fault : {Fault::header, Fault::body, Fault::parse})
            if (message.find(faultWords(fault)) != std::string::npos)
                return fault;
        ADD_FAILURE() << "unexpected message: " << message;
    }
    return Fault::none;
}

TEST(LineStyleParserTest, HeaderGivesNameAndDescription)
{
    const lineStyle dashed = lineStyle::processLine("*DASHED", "A,0.5");
    EXPECT_EQ(dashed.name, "DASHED");
    EXPECT_EQ(dashed.description, "");
    const lineStyle centre = lineStyle::centerlineStyle();
    EXPECT_EQ(centre.name, "CENTERLINE");
    EXPECT_EQ(centre.description, "Centerline, (1x) __");
    EXPECT_NE(centre.getUniqueId(), lineStyle::centerlineStyle().getUniqueId());
}

TEST(LineStyleParserTest, BodiesAndTheirElements)
{
    struct Case
    {
        std::string body;
        std::vector<lineSegment> elements;
    };
    const std::vector<Case> cases = {
        {"A,0.5,-0.25", {length(0.5), length(-0.25)}},
        {"A, 0.5 , -0.25", {length(0.5), length(-0.25)}},
        {"A,.5,5.,+1e-1,-2E2", {length(0.5), length(5), length(0.1), length(-200)}},
        {"A,0.5,[\" GAS \", STANDARD ,S=0.1,R=0.0,X=-0.1,Y=-0.05],-0.25",
         {length(0.5), text("GAS", "STANDARD", 0.1, 0, -0.1, -0.05), length(-0.25)}},
        {"A,[\"W\",ST,Y=-0.05,S=2],[\"X\",ST,S=0.2,S=0.3]",
         {text("W", "ST", 2, 0, 0, -0.05), text("X", "ST", 0.3, 0, 0, -0.05)}},
        {"A,[\"\",ST,S=1]", {text("", "ST", 1, 0, 0, 0)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        const lineStyle style = lineStyle::processLine("*S,d", c.body);
        EXPECT_EQ(style.spec.segments, c.elements);
    }
}

TEST(LineStyleParserTest, DefinitionsThatFail)
{
    struct Case
    {
        std::string header;
        std::string body;
        Fault fault;
    };
    const std::vector<Case> cases = {
        {"", "A,1", Fault::header},
        {"DASH,d", "A,1", Fault::header},
        {"*DASH", "", Fault::body},
        {"*DASH", "a,0.5", Fault::body},
        {"*DASH", " A,0.5", Fault::body},
        {"*DASH", "A,0.5,-0.25;", Fault::parse},
        {"*DASH", "A,0.5 ", Fault::parse},
        {"*DASH", "A", Fault::parse},
        {"*DASH", "A,", Fault::parse},
        {"*DASH", "A,0.5,", Fault::parse},
        {"*DASH", "A,.", Fault::parse},
        {"*DASH", "A,[\"GAS\",STANDARD]", Fault::parse},
        {"*DASH", "A,[\"GAS\",STANDARD,s=0.1]", Fault::parse},
        {"*DASH", "A,[\"GAS\",STANDARD,U=0.1]", Fault::parse},
        {"*DASH", "A,[GAS,STANDARD,S=0.1]", Fault::parse},
        {"*DASH", "A,0.5 ;comment", Fault::parse},
        {"*DASH", "A,[\"GAS\",STANDARD,S=0.1", Fault::parse},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.header + " / " + c.body);
        EXPECT_EQ(faultOf(c.header, c.body), c.fault);
    }
    EXPECT_EQ(faultOf("*DASH", "A,[\"GAS\",STANDARD,S=0.1]"), Fault::none);
}

TEST(LineStyleParserTest, MessagesQuoteTheOffendingLine)
{
    try {
        lineStyle::processLine("*DASH", "A,0.5;");
        FAIL() << "no failure";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to parse line style specified as \"A,0.5;\". Please verify the format.");
    }
}

class LineStyleFileTest : public ::testing::Test
{
protected:
    std::string fileWith(const std::string& content)
    {
        const std::filesystem::path path = std::filesystem::path(std::getenv("HOME")) / "styles.lin";
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }

    static std::vector<std::string> namesOf(const std::vector<lineStyle>& styles)
    {
        std::vector<std::string> names;
        for (const lineStyle& style : styles)
            names.push_back(style.name);
        return names;
    }

    ReportRecorder reports;
};

TEST_F(LineStyleFileTest, DefinitionsAreReadInOrderAndCommentsSkipped)
{
    const std::string path = fileWith("  *DASH,Dash  \r\n"
                                      "; a comment between header and body\r\n"
                                      "\r\n"
                                      "A,0.5,-0.25\r\n"
                                      "stray line\n"
                                      "*DOT,Dot\n"
                                      "A,0,-0.1\n");
    const std::vector<lineStyle> styles = lineStyle::readFile(path);
    EXPECT_EQ(namesOf(styles), (std::vector<std::string>{"DASH", "DOT"}));
    EXPECT_EQ(styles[0].description, "Dash");
    EXPECT_EQ(styles[0].spec.segments, (std::vector<lineSegment>{length(0.5), length(-0.25)}));
    EXPECT_TRUE(reports.ids().empty());
}

TEST_F(LineStyleFileTest, ASectionMarkerDropsWhatCameBeforeAndAnEmptyLineEndsIt)
{
    const std::string path = fileWith("*EARLY,e\nA,1\nLINESTYLES\n*DASH,d\nA,1,-1\n\n*LATE,l\nA,2\n");
    EXPECT_EQ(namesOf(lineStyle::readFile(path)), std::vector<std::string>{"DASH"});
}

TEST_F(LineStyleFileTest, ABadDefinitionIsReportedAndTheOthersRead)
{
    const std::string path = fileWith("*FIRST,f\n*SECOND,s\nA,1\n*GOOD,g\nA,1,-1\n*LAST,l\n");
    const std::vector<lineStyle> styles = lineStyle::readFile(path);
    EXPECT_EQ(namesOf(styles), std::vector<std::string>{"GOOD"});
    // The first header took the second as its body; the last header has no body line at all.
    EXPECT_EQ(reports.ids(), (std::vector<long>{kBadDefinitionCode, kBadDefinitionCode}));
}

TEST_F(LineStyleFileTest, AMissingFileIsAWarningAndNoStyles)
{
    const std::string path = std::string(std::getenv("HOME")) + "/missing.lin";
    EXPECT_TRUE(lineStyle::readFile(path).empty());
    EXPECT_EQ(reports.ids(), std::vector<long>{kFileNotOpenedCode});
}

} // namespace line_style_parser_test
