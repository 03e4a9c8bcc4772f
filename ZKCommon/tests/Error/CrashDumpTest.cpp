#include "ZKCommon/tests/support/MessagingTestSupport.h"

#include "ZKCommon/Error/ArtException.h"
#include "ZKCommon/Error/CrashDump.h"
#include "ZKCommon/Error/MessagingHooks.h"
#include "ZKCommon/Error/MessagingSystem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <sys/resource.h>
#include <thread>

namespace crash_dump_test {

namespace fs = std::filesystem;

std::set<fs::path> dumpFiles()
{
    std::set<fs::path> files;
    for (const auto& entry : fs::directory_iterator(error::getCrashDumpFolder()))
        files.insert(entry.path());
    return files;
}

std::string readAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ArtExceptionTest, EveryTypeButCancellationLeavesADumpReadableByItsOwnerOnly)
{
    EXPECT_EQ(ArtException(__FILE__, __LINE__, ExceptionUserCancelled, "").getDumpFile(), "");

    const ArtException exception(__FILE__, __LINE__, ExceptionNullPointer, "missing");
    const fs::path dump = exception.getDumpFile();
    ASSERT_TRUE(fs::is_regular_file(dump)) << dump;
    EXPECT_EQ(dump.parent_path().string() + "/", error::getCrashDumpFolder());
    EXPECT_EQ(dump.filename().string().rfind("zk_", 0), 0u) << dump;
    EXPECT_EQ(fs::status(dump).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(fs::status(dump.parent_path()).permissions(), fs::perms::owner_all);

    const std::string text = readAll(dump);
    for (const char* part : {"Domiq crash dump\n", "\nThread: ", "\nCall stack:\n", "\nMemory map:\n"})
        EXPECT_NE(text.find(part), std::string::npos) << part;
    EXPECT_EQ(text.find("Fault:"), std::string::npos);
}

TEST(ArtExceptionTest, DisplayWarningShowsTheTypesTextWithWhatAndTheDumpAsDetails)
{
    messaging_test_support::RecordingScene scene;
    const ArtException exception("ZKCommon\\Model\\wall", 77, ExceptionBadPointer, "Wall");
    exception.displayWarning();

    ASSERT_EQ(scene.shown().size(), 1u);
    const error::MessageInformation shown = scene.shown().front();
    EXPECT_EQ(shown.mFile, "ZKCommon\\Model\\wall");
    EXPECT_EQ(shown.mLine, 77);
    EXPECT_EQ(shown.mId, ExceptionBadPointer);
    EXPECT_EQ(shown.mSeverity.kind, error::KindInternalError);
    EXPECT_EQ(shown.mDetails, exception.getDumpFile());
    const std::string tableText = error::getErrorMessage(ExceptionBadPointer);
    EXPECT_EQ(shown.mMessage.substr(0, tableText.find(' ')), tableText.substr(0, tableText.find(' ')));
    EXPECT_NE(shown.mMessage.find("Wall"), std::string::npos) << shown.mMessage;
}

TEST(CrashDumpTest, OnlyTheNewestDumpsAreKept)
{
    std::string newest;
    for (int dump = 0; dump < error::keptCrashDumps + 5; ++dump)
        newest = error::writeCrashDump(nullptr);
    EXPECT_EQ(dumpFiles().size(), static_cast<std::size_t>(error::keptCrashDumps));
    EXPECT_TRUE(fs::exists(newest));
}

int* volatile nowhere = nullptr;
volatile int zero = 0;
volatile int quotient = 0;

// Recurses until the stack is exhausted (`zero` is never changed).
int recurseForever(int depth)
{
    volatile char frame[512];
    frame[0] = static_cast<char>(depth);
    return zero == 0 ? recurseForever(depth + 1) + frame[0] : 0;
}

struct FaultCase
{
    const char* name;
    int signal;
    const char* reason;
    std::function<void()> fault;
};

// Runs the fault on a new thread prepared for faults, without leaving a core file behind.
void faultOnPreparedThread(const FaultCase& fault)
{
    const rlimit noCoreFile = {0, 0};
    setrlimit(RLIMIT_CORE, &noCoreFile);
    std::thread worker([&fault] {
        setupThreadForExceptions();
        fault.fault();
    });
    worker.join();
}

TEST(CrashDumpDeathTest, FaultOnAPreparedThreadWritesADumpAndEndsTheProcessWithItsSignal)
{
    const FaultCase cases[] = {
        {"null pointer written", SIGSEGV, "Fault: SIGSEGV", [] { *nowhere = 1; }},
        {"division by zero", SIGFPE, "Fault: SIGFPE", [] { quotient = 7 / zero; }},
        {"stack overflow", SIGSEGV, "Fault: SIGSEGV", [] { recurseForever(0); }},
    };
    for (const FaultCase& fault : cases) {
        const std::set<fs::path> before = dumpFiles();
        EXPECT_EXIT(faultOnPreparedThread(fault), ::testing::KilledBySignal(fault.signal),
                    "crash dump written to .*zk_fault_")
            << fault.name;
        std::set<fs::path> added;
        for (const fs::path& path : dumpFiles())
            if (!before.count(path))
                added.insert(path);
        ASSERT_EQ(added.size(), 1u) << fault.name;
        const std::string text = readAll(*added.begin());
        EXPECT_NE(text.find(fault.reason), std::string::npos) << fault.name;
        for (const char* part : {"\nCall stack:\n", "\nMemory map:\n"})
            EXPECT_NE(text.find(part), std::string::npos) << fault.name << ": " << part;
#if defined(__x86_64__)
        EXPECT_NE(text.find("\n  RIP 0x"), std::string::npos) << fault.name;
#endif
    }
}

} // namespace crash_dump_test
