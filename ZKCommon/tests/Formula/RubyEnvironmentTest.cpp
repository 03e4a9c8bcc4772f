#include "ZKCommon/Formula/RubyEnvironment.h"

#include <gtest/gtest.h>

#include <any>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace ruby_environment_test {

class CollectingOutput : public RubyOutputStream
{
public:
    void write(const std::string& text) override { written += text; }
    std::string written;
};

// What a failed run throws, or "" when it did not throw.
std::string failureOf(RubyEnvironment& environment, const std::string& script)
{
    try {
        environment.runString(script);
    } catch (const std::domain_error& failure) {
        return failure.what();
    }
    return "";
}

RubyEnvironment fullAccess()
{
    RubyEnvironment environment;
    environment.setSafeLevel(RubySafeLevel(0));
    return environment;
}

TEST(RubyEnvironmentTest, ValuesConvertByTheirRubyKind)
{
    RubyEnvironment environment;
    EXPECT_EQ(2, std::any_cast<int>(environment.runString("1 + 1")));
    EXPECT_EQ(2.5, std::any_cast<double>(environment.runString("2.5")));
    EXPECT_EQ(0, std::any_cast<int>(environment.runString("nil")));
    EXPECT_TRUE(std::any_cast<bool>(environment.runString("true")));
    EXPECT_FALSE(std::any_cast<bool>(environment.runString("false")));
    EXPECT_EQ("ab", std::any_cast<std::string>(environment.runString("'ab'")));
    EXPECT_EQ(std::string("a\0b", 3), std::any_cast<std::string>(environment.runString("\"a\\0b\"")));
    EXPECT_EQ(4294967296.0, std::any_cast<double>(environment.runString("2**32")));
    EXPECT_EQ("Don't know how to handle conversion.", failureOf(environment, "[1, 2]"));
}

TEST(RubyEnvironmentTest, OutputFormatsMakeTextOrInspection)
{
    RubyEnvironment environment;
    environment.setOutputFormat(RubyEnvironment::AsInspect);
    EXPECT_EQ("\"ab\"", std::any_cast<std::string>(environment.runString("'ab'")));
    environment.setOutputFormat(RubyEnvironment::AsText);
    EXPECT_EQ("a\r\nb", std::any_cast<std::string>(environment.runString("\"a\\nb\"")));
    EXPECT_EQ("[1, 2]", std::any_cast<std::string>(environment.runString("[1, 2]")));
}

TEST(RubyEnvironmentTest, RubyErrorsCarryClassMessageAndBacktrace)
{
    RubyEnvironment environment;
    const std::string failure = failureOf(environment, "def fail_now\n  raise 'boom'\nend\nfail_now");
    EXPECT_EQ(0u, failure.find("Ruby RuntimeError: boom\n\tStack Trace:\tfrom ")) << failure;
    EXPECT_NE(std::string::npos, failure.find("in `fail_now'\n")) << failure;

    environment.setErrorHandler([](const std::domain_error& error) { return std::any(std::string(error.what())); });
    EXPECT_EQ(0u, std::any_cast<std::string>(environment.runString("raise 'boom'")).find("Ruby RuntimeError: boom\n"));
    const std::string syntaxError = std::any_cast<std::string>(environment.runString("1 +"));
    EXPECT_EQ(0u, syntaxError.find("Ruby SyntaxError: ")) << syntaxError;
}

TEST(RubyEnvironmentTest, GlobalsOfOneRunAreSeenByTheNext)
{
    RubyEnvironment environment;
    environment.runString("$ruby_environment_test = 41");
    EXPECT_EQ(42, std::any_cast<int>(RubyEnvironment().runString("$ruby_environment_test + 1")));
}

TEST(RubyEnvironmentTest, PrintedOutputGoesToTheOutputStreamForTheRunOnly)
{
    CollectingOutput output;
    RubyEnvironment environment = fullAccess();
    environment.setOutputStream(&output);
    environment.runString("puts 'hello'; $stderr.write 'warned'");
    EXPECT_EQ("hello\nwarned", output.written);
    EXPECT_TRUE(std::any_cast<bool>(fullAccess().runString("$stdout.equal?(STDOUT) && $stderr.equal?(STDERR)")));
}

TEST(RubyEnvironmentTest, RunFileGivesFalseAndKeepsWhatTheFileDefines)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / "ruby_environment_test.rb";
    std::ofstream(file) << "$ruby_file_value = File.basename('/a/b.rb')\n";
    EXPECT_FALSE(std::any_cast<bool>(RubyEnvironment().runFile(file.string())));
    EXPECT_EQ("b.rb", std::any_cast<std::string>(RubyEnvironment().runString("$ruby_file_value")));
    std::filesystem::remove(file);
    EXPECT_THROW(RubyEnvironment().runFile(file.string()), std::domain_error);
}

TEST(RubyEnvironmentTest, RestrictedRunsCannotReachProcessesFilesOrLoading)
{
    RubyEnvironment restricted;
    restricted.setSafeLevel(RubySafeLevel(2));
    for (const char* script : {"system('true')", "File.write('/tmp/ruby_restricted', 'x')", "`true`",
                               "require 'set'", "open('/etc/passwd')", "Kernel.exec('true')",
                               "Object.const_get(:IO)", "$stdout.class.popen('true')", "Process.pid"}) {
        const std::string failure = failureOf(restricted, script);
        EXPECT_EQ(0u, failure.find("Ruby ")) << script << ": " << failure;
    }
    EXPECT_EQ(2, std::any_cast<int>(restricted.runString("$SAFE")));
    // Full access is back for the user's own scripts, and the level applied before is restored.
    EXPECT_TRUE(std::any_cast<bool>(fullAccess().runString("File.exist?('/') && !system('true').nil?")));
    EXPECT_EQ(0, std::any_cast<int>(fullAccess().runString("$SAFE")));
}

TEST(RubyEnvironmentTest, ScriptsThatNeverEndStopAtTheTimeLimit)
{
    RubyEnvironment environment;
    environment.setTimeLimit(std::chrono::milliseconds(300));
    const auto start = std::chrono::steady_clock::now();
    const std::string failure = failureOf(environment, "loop { }");
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    EXPECT_EQ(0u, failure.find("Ruby ScriptTimeLimitExceeded: ")) << failure;
    EXPECT_EQ(3, std::any_cast<int>(environment.runString("1 + 2")));
}

} // namespace ruby_environment_test
