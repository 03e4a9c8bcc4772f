#include "ZKCommon/Formula/RubyEnvironment.h"
#include "ZKCommon/Formula/RubyLoadPathMgr.h"
#include "ZKCommon/Formula/RubySafeLevel.h"
#include "ZKCommon/GeneralUtils/StringTable.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Preferences/PreferenceEngine.h"
#include "ZKCommon/Preferences/PreferenceIds.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <any>
#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace ruby_load_path_test {

std::vector<unsigned char> writeFolders(const RubyLoadPathMgr& folders)
{
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    folders.write(out);
    return bytes;
}

RubyLoadPathMgr readFolders(std::vector<unsigned char> bytes)
{
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    RubyLoadPathMgr folders;
    folders.read(in);
    return folders;
}

void registerPreference(unsigned id, const std::string& description, const std::any& value)
{
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().insert(
        std::make_shared<SinglePref>(id, description, value));
}

TEST(RubyLoadPathTest, TextSplitsAtEverySeparatorAndJoinsBack)
{
    const RubyLoadPathMgr folders("a;;b");
    EXPECT_EQ((std::vector<std::string>{"a", "", "b"}), folders.getPaths());
    EXPECT_EQ("a;;b", folders.getPathsAsString());

    const RubyLoadPathMgr windowsFolders("C:\\scripts;D:\\more scripts");
    EXPECT_EQ((std::vector<std::string>{"C:\\scripts", "D:\\more scripts"}), windowsFolders.getPaths());
    EXPECT_EQ("C:\\scripts;D:\\more scripts", windowsFolders.getPathsAsString());
    EXPECT_EQ("", RubyLoadPathMgr().getPathsAsString());
}

TEST(RubyLoadPathTest, StreamsCountLengthsTextsAndNuls)
{
    const RubyLoadPathMgr folders("x;yz");
    const std::vector<unsigned char> expected = testsupport::ByteBuilder().i32(2).str("x").str("yz").bytes();
    const std::vector<unsigned char> written = writeFolders(folders);
    EXPECT_EQ(17u, written.size());
    EXPECT_EQ(expected, written);
    EXPECT_EQ(folders, readFolders(written));
    EXPECT_TRUE(readFolders(testsupport::ByteBuilder().i32(0).bytes()).getPaths().empty());
}

TEST(RubyLoadPathTest, MalformedStoredListsAreRefused)
{
    const std::vector<std::vector<unsigned char>> malformed = {
        testsupport::ByteBuilder().i32(-1).bytes(),
        testsupport::ByteBuilder().i32(INT_MAX).bytes(),
        testsupport::ByteBuilder().i32(1).i32(INT_MAX).u8('a').u8(0).bytes(),
        testsupport::ByteBuilder().i32(1).i32(-2).bytes(),
        testsupport::ByteBuilder().i32(1).i32(10).u8('a').u8(0).bytes(),
    };
    for (const std::vector<unsigned char>& bytes : malformed) {
        try {
            readFolders(bytes);
            ADD_FAILURE() << "read accepted malformed data of " << bytes.size() << " bytes";
        } catch (baseIOStream::exception failure) {
            EXPECT_EQ(baseIOStream::badFormat, failure);
        }
    }
}

TEST(RubyLoadPathTest, SafeLevelsOutsideZeroToThreeAreFour)
{
    const std::vector<std::pair<int, int>> cases = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {7, 4}, {-1, 4}};
    for (const auto& [number, level] : cases) {
        const RubySafeLevel safeLevel(number);
        EXPECT_EQ(level, safeLevel.to_int()) << number;
        EXPECT_FALSE(safeLevel.getInherit());
        EXPECT_EQ(level != 0, safeLevel.isRestricted()) << number;
    }
    const std::vector<RubySafeLevel> levels = RubySafeLevel::getAllPossibleLevels();
    ASSERT_EQ(5u, levels.size());
    for (int index = 0; index < 5; ++index)
        EXPECT_EQ(index, levels[index].to_int());
    EXPECT_EQ(2, getRubySafeLevelPreference().to_int());
}

TEST(RubyLoadPathTest, WrongTypedPreferenceIsReportedAndGivesNoFolders)
{
    stream_test_support::ReportRecorder reports;
    registerPreference(prefRubyLoadPath, "Ruby loadpath", std::any(42));
    EXPECT_TRUE(getRubyLoadPathPreference().getPaths().empty());
    EXPECT_EQ((std::vector<long>{272032175}), reports.ids());
}

TEST(RubyLoadPathTest, InterpreterSearchesConfiguredFoldersThenTheScriptFolder)
{
    registerPreference(prefRubyLoadPath, "Ruby loadpath", std::any(RubyLoadPathMgr("C:\\x\\y;rel\\dir")));
    RubyEnvironment environment;
    environment.setSafeLevel(RubySafeLevel(0));
    const std::any loadPath = environment.runString("$:.join('|')");
    EXPECT_EQ("C:/x/y|rel/dir|" + StringUtils::getProgramFolder() + "resources/scripts",
              std::any_cast<std::string>(loadPath));
}

} // namespace ruby_load_path_test
