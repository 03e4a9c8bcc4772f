#include "ZKCommon/Text/TextMacroManager.h"

#include "ZKCommon/Cursor/WaitCursorManager.h"
#include "ZKCommon/GeneralUtils/DebugStream.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace text_macro_test {

// A macro text of the given version member (empty: none) and macro objects.
std::string macroText(const std::string& version, const std::vector<std::string>& macros)
{
    std::string text = "{";
    std::string separator;
    if (!version.empty()) {
        text += "\"Version\": " + version;
        separator = ", ";
    }
    for (const std::string& macro : macros) {
        text += separator + "\"UserDefinedMacro\": " + macro;
        separator = ", ";
    }
    return text + "}";
}

std::filesystem::path scratchFile(const std::string& name)
{
    return std::filesystem::temp_directory_path() / name;
}

std::string fileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios_base::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeFileText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios_base::binary);
    out << text;
}

class TextMacroManagerTest : public ::testing::Test
{
protected:
    TextMacroManager mManager;
};

TEST_F(TextMacroManagerTest, EmptyManagerWritesOnlyTheVersion)
{
    EXPECT_EQ(mManager.write(), "{\n    \"Version\": 2\n}");
}

TEST_F(TextMacroManagerTest, MacroIsWrittenInTheWritersLayoutAndReadsBackEqual)
{
    const UserDefMacro macro("12 ft", true, UserDefMacro::ContextOwner);
    mManager.addUserDefMacro("Height", macro);
    const std::string text = mManager.write();
    EXPECT_EQ(text, "{\n"
                    "    \"Version\": 2, \n"
                    "    \"UserDefinedMacro\": {\n"
                    "        \"Name\": \"Height\", \n"
                    "        \"Value\": \"12 ft\", \n"
                    "        \"ShouldEval\": true, \n"
                    "        \"Context\": \"owner\"\n"
                    "    }\n"
                    "}");

    TextMacroManager readBack;
    readBack.read(text);
    ASSERT_EQ(readBack.getNumUserDefMacros(), 1u);
    EXPECT_EQ(readBack.getUserDefMacro("Height"), macro);
}

TEST_F(TextMacroManagerTest, NamesAndValuesAreEscapedAndReadBackUnchanged)
{
    const std::string value = "say \"hi\" \\ a/b\nnext\r\t\b\f \x01 \xC3\xA9";
    mManager.addUserDefMacro("odd \"name\"/", UserDefMacro(value));
    const std::string text = mManager.write();
    EXPECT_NE(text.find(R"("Value": "say \"hi\" \\ a\/b\nnext\r\t\b\f )" "\x01 \xC3\xA9\""), std::string::npos) << text;
    EXPECT_NE(text.find(R"("Name": "odd \"name\"\/")"), std::string::npos) << text;

    TextMacroManager readBack;
    readBack.read(text);
    const auto macro = readBack.getUserDefMacro("odd \"name\"/");
    ASSERT_TRUE(macro);
    EXPECT_EQ(macro->getValue(), value);
}

TEST_F(TextMacroManagerTest, ManyMacrosRoundTripInAnyOrder)
{
    const std::vector<UserDefMacro::ContextType> contexts = {UserDefMacro::ContextNone, UserDefMacro::ContextOwner,
                                                             UserDefMacro::ContextHere};
    for (int index = 0; index < 30; ++index)
        mManager.addUserDefMacro("m" + std::to_string(index),
                                 UserDefMacro("v" + std::to_string(index), index % 2 == 0, contexts[index % 3]));
    TextMacroManager readBack;
    readBack.read(mManager.write());
    ASSERT_EQ(readBack.getNumUserDefMacros(), 30u);
    for (int index = 0; index < 30; ++index)
        EXPECT_EQ(readBack.getUserDefMacro("m" + std::to_string(index)),
                  mManager.getUserDefMacro("m" + std::to_string(index)));
}

TEST_F(TextMacroManagerTest, UnknownContextNumberIsWrittenAsNone)
{
    mManager.addUserDefMacro("m", UserDefMacro("v", false, static_cast<UserDefMacro::ContextType>(7)));
    EXPECT_NE(mManager.write().find("\"Context\": \"none\""), std::string::npos);
}

TEST_F(TextMacroManagerTest, VersionDecidesWhetherShouldEvalAndContextAreRead)
{
    const std::string macro = R"({"Name": "m", "Value": "v", "ShouldEval": true, "Context": "here"})";
    struct Case
    {
        std::string version;
        UserDefMacro expected;
    };
    const UserDefMacro plain("v");
    const UserDefMacro full("v", true, UserDefMacro::ContextHere);
    const std::vector<Case> cases = {
        {"", full}, {"2", full}, {"3", full}, {"1", plain}, {"\"2\"", plain}, {"2.0", plain}, {"null", plain}};
    for (const Case& c : cases) {
        mManager.read(macroText(c.version, {macro}));
        EXPECT_EQ(mManager.getUserDefMacro("m"), c.expected) << "version " << c.version;
    }
}

TEST_F(TextMacroManagerTest, VersionOneIgnoresWronglyShapedShouldEvalAndContext)
{
    mManager.read(macroText("1", {R"({"Name": "m", "Value": "v", "ShouldEval": "yes", "Context": 3})"}));
    EXPECT_EQ(mManager.getUserDefMacro("m"), UserDefMacro("v"));
}

TEST_F(TextMacroManagerTest, MacroWithoutNameOrValueIsSkipped)
{
    mManager.read(macroText("2", {R"({"Name": "noValue"})", R"({"Value": "noName"})",
                                  R"({"Name": "kept", "Value": "v"})"}));
    EXPECT_EQ(mManager.getNumUserDefMacros(), 1u);
    EXPECT_TRUE(mManager.getUserDefMacro("kept"));
}

TEST_F(TextMacroManagerTest, ContextNamesMatchExactly)
{
    const std::vector<std::pair<std::string, UserDefMacro::ContextType>> cases = {
        {"none", UserDefMacro::ContextNone},  {"owner", UserDefMacro::ContextOwner},
        {"here", UserDefMacro::ContextHere},  {"Owner", UserDefMacro::ContextNone},
        {"HERE", UserDefMacro::ContextNone},  {"elsewhere", UserDefMacro::ContextNone}};
    for (const auto& [name, context] : cases) {
        mManager.read(macroText("2", {R"({"Name": "m", "Value": "v", "Context": ")" + name + "\"}"}));
        EXPECT_EQ(mManager.getUserDefMacro("m")->getContext(), context) << name;
    }
}

TEST_F(TextMacroManagerTest, OfTwoMacrosWithOneNameTheFirstInTheTextWins)
{
    mManager.read(macroText("2", {R"({"Name": "m", "Value": "first"})", R"({"Name": "m", "Value": "second"})"}));
    EXPECT_EQ(mManager.getNumUserDefMacros(), 1u);
    EXPECT_EQ(mManager.getUserDefMacro("m")->getValue(), "first");
}

TEST_F(TextMacroManagerTest, InvalidTextOrNonObjectTopEmptiesTheManager)
{
    for (const std::string& text : {std::string("{\"Version\": 2,"), std::string("[1]"), std::string(""),
                                    std::string("not json at all")}) {
        mManager.addUserDefMacro("old", UserDefMacro("v"));
        mManager.read(text);
        EXPECT_EQ(mManager.getNumUserDefMacros(), 0u) << text;
    }
}

TEST_F(TextMacroManagerTest, WronglyShapedMacrosThrowBadAnyCastAndKeepWhatWasRead)
{
    // Repeated macros are read from the last in the text to the first, so the good macro after the bad one
    // has been stored when the bad one throws.
    const std::string good = R"({"Name": "good", "Value": "v"})";
    const std::vector<std::string> bad = {
        R"("not an object")",
        R"({"Name": 1, "Value": "v"})",
        R"({"Name": "n", "Value": 2.5})",
        R"({"Name": "n", "Value": "v", "ShouldEval": 1})",
        R"({"Name": "n", "Value": "v", "Context": 1})",
    };
    for (const std::string& macro : bad) {
        EXPECT_THROW(mManager.read(macroText("2", {macro, good})), std::bad_any_cast) << macro;
        EXPECT_TRUE(mManager.getUserDefMacro("good")) << macro;
        EXPECT_FALSE(mManager.getUserDefMacro("n")) << macro;
    }
}

TEST_F(TextMacroManagerTest, LookUpIsCaseSensitiveAndAddReplaces)
{
    mManager.addUserDefMacro("Area", UserDefMacro("1"));
    EXPECT_FALSE(mManager.getUserDefMacro("area"));
    mManager.addUserDefMacro("Area", UserDefMacro("2"));
    EXPECT_EQ(mManager.getNumUserDefMacros(), 1u);
    EXPECT_EQ(mManager.getUserDefMacro("Area")->getValue(), "2");
    mManager.removeUserDefMacro("AREA");
    EXPECT_EQ(mManager.getNumUserDefMacros(), 1u);
    mManager.removeUserDefMacro("Area");
    EXPECT_EQ(mManager.getNumUserDefMacros(), 0u);
}

TEST_F(TextMacroManagerTest, FilesRoundTripAndUnreadableFilesEmptyTheManager)
{
    const auto path = scratchFile("macros-roundtrip.json");
    mManager.addUserDefMacro("m", UserDefMacro("v\n", true, UserDefMacro::ContextHere));
    mManager.writeToFile(path);
    EXPECT_EQ(fileText(path), mManager.write());
    TextMacroManager readBack;
    readBack.readFromFile(path);
    EXPECT_EQ(readBack.getUserDefMacro("m"), mManager.getUserDefMacro("m"));

    readBack.readFromFile(scratchFile("no-such-macros.json"));
    EXPECT_EQ(readBack.getNumUserDefMacros(), 0u);

    readBack.addUserDefMacro("old", UserDefMacro("v"));
    readBack.readFromFile(std::filesystem::temp_directory_path());
    EXPECT_EQ(readBack.getNumUserDefMacros(), 0u);

    EXPECT_NO_THROW(mManager.writeToFile(scratchFile("no-such-folder") / "macros.json"));
}

TEST_F(TextMacroManagerTest, FilesWrittenWithCarriageReturnsStillRead)
{
    const auto path = scratchFile("macros-crlf.json");
    writeFileText(path, "{\r\n    \"Version\": 2, \r\n    \"UserDefinedMacro\": {\r\n        \"Name\": \"m\", \r\n"
                        "        \"Value\": \"v\"\r\n    }\r\n}\r\n");
    mManager.readFromFile(path);
    EXPECT_EQ(mManager.getUserDefMacro("m"), UserDefMacro("v"));
}

TEST_F(TextMacroManagerTest, MalformedFilesGiveAnEmptyManagerWithoutCrashing)
{
    const auto path = scratchFile("macros-malformed.json");
    const std::string valid = macroText("2", {R"({"Name": "m", "Value": "v"})"});
    const std::vector<std::string> contents = {valid.substr(0, valid.size() / 2), std::string(100000, '['),
                                               std::string(100000, '{'), std::string("\xFF\xFE{\0}", 5),
                                               valid + valid};
    for (const std::string& content : contents) {
        writeFileText(path, content);
        mManager.addUserDefMacro("old", UserDefMacro("v"));
        EXPECT_NO_THROW(mManager.readFromFile(path));
        EXPECT_EQ(mManager.getNumUserDefMacros(), 0u) << content.substr(0, 40);
    }
}

TEST_F(TextMacroManagerTest, InvalidFilesAreNamedInTheDebugOutput)
{
    std::string debugOutput;
    const DebugSink previous = setDebugSink([&](const std::string& text) { debugOutput += text; });
    const auto path = scratchFile("macros-invalid.json");
    writeFileText(path, "{\n    \"Version\": 2,\n    \"UserDefinedMacro\": {\"Name\": \"m\" \"Value\": \"v\"}\n}");
    mManager.readFromFile(path);
    mManager.readFromFile(scratchFile("no-such-macros.json"));
    mManager.read("[]");
    setDebugSink(previous);
    EXPECT_EQ(debugOutput, "Text macros not read from " + path.string() +
                               ": not valid JSON at line 3, column 38.\n"
                               "Text macros not read: not a JSON object at line 1, column 1.\n");
}

TEST_F(TextMacroManagerTest, WriteRestoresTheIdleCheckOfTheWaitCursor)
{
    WaitCursorManager& waitCursor = WaitCursorManager::getWaitCursorManager();
    for (const bool idleCheck : {true, false})
    {
        waitCursor.setCheckForIdle(idleCheck);
        mManager.write();
        EXPECT_EQ(waitCursor.getCheckForIdle(), idleCheck);
    }
    waitCursor.setCheckForIdle(true);
}

} // namespace text_macro_test
