// The command line takes one file and the switches; a second start hands its file to the running program.
#include "source/AppMgr.h"
#include "source/SingleInstance.h"
#include "source/tests/support/AppTestSupport.h"
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>
#include <wx/cmdline.h>

#include <filesystem>
#include <sys/stat.h>

namespace {

struct Parsed
{
    bool accepted;
    std::string file;
    bool stopped;
};

Parsed parse(std::vector<const char*> arguments)
{
    app_test_support::ProgramApplication program;
    arguments.insert(arguments.begin(), "Domiq");
    wxCmdLineParser parser(static_cast<int>(arguments.size()), const_cast<char**>(arguments.data()));
    program.get().OnInitCmdLine(parser);
    const bool parsed = parser.Parse(false) == 0;
    const bool accepted = parsed && program.get().OnCmdLineParsed(parser);
    program.get().cleanCommandLineFile();
    return {accepted, program.get().getCommandLineFile(), program.get().isStopped()};
}

TEST(CommandLine, TakesOneFileWithoutItsQuotes)
{
    SKIP_WITHOUT_DISPLAY();
    struct Case {
        std::vector<const char*> arguments;
        bool accepted;
        std::string file;
        bool stopped;
    };
    const std::vector<Case> cases{
        {{"house.plan"}, true, "house.plan", false},
        {{"\"/plans/my house.plan\""}, true, "/plans/my house.plan", false},
        {{"a.plan", "b.plan"}, true, "", false},
        {{}, true, "", false},
        {{"-multi", "house.plan"}, true, "house.plan", false},
        {{"-reg", "house.plan"}, false, "", true},
        {{"-register_file_extensions"}, false, "", true},
    };
    for (const Case& c : cases) {
        const Parsed parsed = parse(c.arguments);
        EXPECT_EQ(parsed.accepted, c.accepted) << c.arguments.size();
        EXPECT_EQ(parsed.file, c.file);
        EXPECT_EQ(parsed.stopped, c.stopped);
    }
}

TEST(SingleInstance, APathHandedOverArrivesOnceAndIntact)
{
    const std::string folder = single_instance::runtimeFolder();
    ASSERT_FALSE(folder.empty());
    struct stat status {};
    ASSERT_EQ(stat(folder.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    const std::string socket = folder + "test-" + std::to_string(getpid());
    EXPECT_FALSE(single_instance::sendPath(socket, "/plans/a.plan"));
    single_instance::PathReceiver receiver(socket);
    ASSERT_TRUE(receiver.isListening());
    EXPECT_TRUE(single_instance::sendPath(socket, "/plans/a.plan"));
    EXPECT_TRUE(single_instance::sendPath(socket, "/plans/b & c.plan"));
    EXPECT_EQ(receiver.takePaths(), (std::vector<std::string>{"/plans/a.plan", "/plans/b & c.plan"}));
    EXPECT_TRUE(receiver.takePaths().empty());
}

TEST(SingleInstance, OversizedOrZeroBytePathsAreRefused)
{
    const std::string socket = single_instance::runtimeFolder() + "test-size-" + std::to_string(getpid());
    single_instance::PathReceiver receiver(socket);
    single_instance::sendPath(socket, std::string(257, 'a'));
    single_instance::sendPath(socket, std::string(258, 'a'));
    single_instance::sendPath(socket, std::string("a\0b", 3));
    EXPECT_EQ(receiver.takePaths(), std::vector<std::string>{std::string(257, 'a')});
}

} // namespace
