#include "ZKCommon/IO/JsonReader.h"
#include "ZKCommon/IO/JsonWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ios>
#include <iterator>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

namespace json_test {

using json_writer::write_string;

// A copy of the content of a reader value that must hold an object (the members share their values).
json::Object objectOf(const json::ValuePtr& value)
{
    return std::any_cast<const json::Object&>(*value);
}

bool isEmptyResult(const json::ValuePtr& value)
{
    return value && !value->has_value();
}

std::string nested(std::size_t depth)
{
    std::string text = "{\"a\": ";
    for (std::size_t level = 1; level < depth; ++level)
        text += "[";
    text += "1";
    for (std::size_t level = 1; level < depth; ++level)
        text += "]";
    return text + "}";
}

TEST(JsonWriter, EmptyObjectIsBraceLineFeedBrace)
{
    EXPECT_EQ(write_string(json_writer::Object()), "{\n}");
}

TEST(JsonWriter, EmptyArrayMemberIsIndentedLikeAnObject)
{
    json_writer::Object root;
    root.append("A", json_writer::Array());
    EXPECT_EQ(write_string(root), "{\n    \"A\": [\n    ]\n}");
}

TEST(JsonWriter, MembersEndInCommaSpaceExceptTheLastAndNoFinalLineFeed)
{
    json_writer::Object root;
    root.append("Version", 1);
    root.append("Name", "Hall");
    EXPECT_EQ(write_string(root), "{\n    \"Version\": 1, \n    \"Name\": \"Hall\"\n}");
}

TEST(JsonWriter, NestedBlocksIndentFourSpacesPerLevelAndNamesMayRepeat)
{
    json_writer::Array list;
    list.append(true);
    list.append(false);
    json_writer::Object inner;
    inner.append("L", list);
    json_writer::Object root;
    root.append("M", inner);
    root.append("M", std::string("x"));
    EXPECT_EQ(write_string(root), "{\n"
                                  "    \"M\": {\n"
                                  "        \"L\": [\n"
                                  "            true, \n"
                                  "            false\n"
                                  "        ]\n"
                                  "    }, \n"
                                  "    \"M\": \"x\"\n"
                                  "}");
}

TEST(JsonWriter, NumbersAreFixedPointWithSixDigits)
{
    const std::vector<std::pair<double, std::string>> cases = {
        {1.5, "1.500000"}, {2.0, "2.000000"}, {0.0000004, "0.000000"}, {2.5e-3, "0.002500"}, {-12.25, "-12.250000"}};
    for (const auto& [number, text] : cases) {
        json_writer::Object root;
        root.append("n", number);
        EXPECT_EQ(write_string(root), "{\n    \"n\": " + text + "\n}") << number;
    }
}

TEST(JsonWriter, NumbersKeepThePointUnderAnyGlobalLocale)
{
    struct CommaDecimal : std::numpunct<char>
    {
        char do_decimal_point() const override { return ','; }
    };
    auto stream = std::make_shared<std::ostringstream>();
    stream->imbue(std::locale(std::locale::classic(), new CommaDecimal));
    json_writer::Object root;
    root.append("n", 1.5);
    json_writer::write_file(stream, root);
    EXPECT_EQ(stream->str(), "{\n    \"n\": 1.500000\n}");
}

TEST(JsonWriter, StringsAreWrittenWithoutAddedEscapes)
{
    json_writer::Object root;
    root.append("s", "a\\\"b\tc");
    EXPECT_EQ(write_string(root), "{\n    \"s\": \"a\\\"b\tc\"\n}");
}

TEST(JsonWriter, WriteFileReplacesTheFileAndFailsForAMissingFolder)
{
    const auto path = std::filesystem::temp_directory_path() / "json-writer-test.json";
    {
        std::ofstream old(path);
        old << "older and longer content";
    }
    json_writer::Object root;
    root.append("Version", 2);
    json_writer::write_file(path.string(), root);
    std::ifstream in(path);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "{\n    \"Version\": 2\n}");

    const auto missing = std::filesystem::temp_directory_path() / "no-such-folder" / "x.json";
    EXPECT_THROW(json_writer::write_file(missing.string(), root), std::ios_base::failure);
}

TEST(JsonReader, RepeatedNamesStandInReverseTextOrder)
{
    const json::Object object = objectOf(json::parse("{\"b\": 0, \"a\": 1, \"a\": 2}"));
    ASSERT_EQ(object.size(), 3u);
    auto member = object.begin();
    EXPECT_EQ(member->first, "a");
    EXPECT_EQ(std::any_cast<int>(*member->second), 2);
    ++member;
    EXPECT_EQ(member->first, "a");
    EXPECT_EQ(std::any_cast<int>(*member->second), 1);
    ++member;
    EXPECT_EQ(member->first, "b");
}

TEST(JsonReader, ArrayKeepsTextOrderAndEveryScalarKind)
{
    const json::Object object = objectOf(json::parse("{\"a\": [1, 2.5, \"x\", true, null, false]}"));
    const auto& array = std::any_cast<const json::Array&>(*object.find("a")->second);
    ASSERT_EQ(array.size(), 6u);
    EXPECT_EQ(std::any_cast<int>(*array[0]), 1);
    EXPECT_EQ(std::any_cast<double>(*array[1]), 2.5);
    EXPECT_EQ(std::any_cast<std::string>(*array[2]), "x");
    EXPECT_EQ(std::any_cast<bool>(*array[3]), true);
    EXPECT_FALSE(array[4]->has_value());
    EXPECT_EQ(std::any_cast<bool>(*array[5]), false);
}

TEST(JsonReader, NumbersSplitIntoIntAndDouble)
{
    struct Case
    {
        std::string text;
        const std::type_info& type;
        double value;
    };
    const std::vector<Case> cases = {
        {"-7", typeid(int), -7},           {"+7", typeid(int), 7},
        {"2147483647", typeid(int), 2147483647.0}, {"-2147483648", typeid(int), -2147483648.0},
        {"3000000000.0", typeid(double), 3e9}, {"1e3", typeid(double), 1000},
        {"-2.5E-1", typeid(double), -0.25}, {".5", typeid(double), 0.5},
        {"5.", typeid(double), 5},         {"0.000000", typeid(double), 0},
        // Too small for a double: the nearest one, a subnormal or zero.
        {"1e-400", typeid(double), 0},     {"-1e-400", typeid(double), -0.0},
        {"1e-99999", typeid(double), 0},   {"1e-320", typeid(double), 1e-320},
        {"4e-324", typeid(double), 4.9406564584124654e-324}};
    for (const Case& c : cases) {
        const json::Object object = objectOf(json::parse("{\"n\": " + c.text + "}"));
        const std::any& number = *object.find("n")->second;
        ASSERT_EQ(number.type(), c.type) << c.text;
        const double value = c.type == typeid(int) ? std::any_cast<int>(number) : std::any_cast<double>(number);
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(JsonReader, EscapesAreResolvedAndRawControlCharactersStay)
{
    const json::Object& object =
        objectOf(json::parse("{\"s\": \"q\\\" r\\\\ s\\/ \\b\\f\\n\\r\\t \\u0041\\u00e9\\u20ac\\ud83d x\ny\"}"));
    EXPECT_EQ(std::any_cast<std::string>(*object.find("s")->second),
              "q\" r\\ s/ \b\f\n\r\t A\xC3\xA9\xE2\x82\xAC\xED\xA0\xBD x\ny");
}

TEST(JsonReader, WriterOutputReadsBack)
{
    json_writer::Array list;
    list.append(3);
    list.append(0.0000004);
    json_writer::Object inner;
    inner.append("t", "caller \\\"escaped\\\"\\ttext");
    json_writer::Object root;
    root.append("list", list);
    root.append("inner", inner);
    root.append("flag", true);

    const json::Object object = objectOf(json::parse(write_string(root)));
    const auto& array = std::any_cast<const json::Array&>(*object.find("list")->second);
    EXPECT_EQ(std::any_cast<int>(*array.at(0)), 3);
    EXPECT_EQ(std::any_cast<double>(*array.at(1)), 0.0);
    const auto& innerRead = std::any_cast<const json::Object&>(*object.find("inner")->second);
    EXPECT_EQ(std::any_cast<std::string>(*innerRead.find("t")->second), "caller \"escaped\"\ttext");
    EXPECT_TRUE(std::any_cast<bool>(*object.find("flag")->second));
}

TEST(JsonReader, WhiteSpaceIncludingCarriageReturnsIsSkipped)
{
    const json::Object object = objectOf(json::parse(" \r\n\t{\v\"a\"\f:\r\n[ ]\t}\r\n \t"));
    EXPECT_TRUE(std::any_cast<const json::Array&>(*object.find("a")->second).empty());
    EXPECT_TRUE(objectOf(json::parse("{}")).empty());
}

TEST(JsonReader, InvalidTextsGiveAnEmptyResult)
{
    const std::vector<std::string> invalid = {
        "",
        "   ",
        "{\"a\": 3000000000}",
        "{\"a\": -2147483649}",
        "{\"a\": 1} {\"b\": 2}",
        "{\"a\": 1} x",
        "[1, 2]",
        "\"text\"",
        "12",
        "null",
        "{\"a\": 1,}",
        "{\"a\" 1}",
        "{a: 1}",
        "{\"a\": [1, 2}",
        "{\"a\": {\"b\": 1}",
        "{\"a\": \"unterminated}",
        "{\"a\": \"\\x\"}",
        "{\"a\": \"\\u12\"}",
        "{\"a\": True}",
        "{\"a\": nan}",
        "{\"a\": inf}",
        "{\"a\": 1e999}",
        "{\"a\": 1.5e}",
        "{\"a\": -}",
        "{\"a\": 01x}",
    };
    for (const std::string& text : invalid)
        EXPECT_TRUE(isEmptyResult(json::parse(text))) << text;
    EXPECT_TRUE(isEmptyResult(json::parse(std::string("{\"a\": 1}\0", 9))));
}

TEST(JsonReader, NestingIsCappedWithoutExhaustingTheStack)
{
    EXPECT_FALSE(isEmptyResult(json::parse(nested(json::maxNestingDepth))));
    EXPECT_TRUE(isEmptyResult(json::parse(nested(json::maxNestingDepth + 1))));
    EXPECT_TRUE(isEmptyResult(json::parse(nested(200000))));
    EXPECT_TRUE(isEmptyResult(json::parse(std::string(200000, '{'))));
}

TEST(JsonReader, ReportsWhereAndWhyATextIsNotValid)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"{\"a\": 1,\n  \"b\" 2}", "not valid JSON at line 2, column 7"},
        {"{\"a\": 3000000000}", "not valid JSON at line 1, column 7"},
        {"{\"a\": \"x\\q\"}", "not valid JSON at line 1, column 10"},
        {"{\"a\": \"open", "not valid JSON at line 1, column 12"},
        {"[1]", "not a JSON object at line 1, column 1"},
        {"", "not a JSON object at line 1, column 1"},
        {"  \n {} x", "text after the end of the JSON object at line 2, column 5"},
        {nested(json::maxNestingDepth + 1), "JSON objects and arrays nested deeper than 512 levels at line 1, column 518"},
        {nested(json::maxNestingDepth), ""},
    };
    for (const auto& [text, problem] : cases) {
        std::string whyNotValid = "not set";
        json::parse(text, &whyNotValid);
        EXPECT_EQ(whyNotValid, problem) << text.substr(0, 40);
    }
}

TEST(JsonReader, MalformedFileContentNeverThrows)
{
    // Every prefix of a valid text is itself invalid (except the whole), and must fail quietly.
    const std::string valid = "{\"Version\": 2, \"UserDefinedMacro\": {\"Name\": \"a\\u00e9\", \"Value\": [1.5, -2, "
                              "true, null]}}";
    for (std::size_t length = 0; length < valid.size(); ++length)
        EXPECT_TRUE(isEmptyResult(json::parse(valid.substr(0, length)))) << length;
    EXPECT_FALSE(isEmptyResult(json::parse(valid)));

    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes.push_back(static_cast<char>(byte));
    EXPECT_TRUE(isEmptyResult(json::parse(bytes)));
    const json::Object object = objectOf(json::parse("{\"" + bytes.substr(0x80) + "\": 1}"));
    EXPECT_EQ(object.begin()->first, bytes.substr(0x80));
}

} // namespace json_test
