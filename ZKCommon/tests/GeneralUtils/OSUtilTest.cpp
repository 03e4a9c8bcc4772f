#include "ZKCommon/GeneralUtils/OSUtil.h"

#include "ZKCommon/tests/support/DesktopOpenerTestSupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

using desktop_opener_test_support::FakeOpener;

TEST(OSUtilTest, LinuxIsAnUnknownNewerSystem)
{
    EXPECT_EQ(OSUtil::getOSVersion(), 12);
    EXPECT_EQ(OSUtil::getOSVersionDescription(), "Unknown");
    EXPECT_TRUE(OSUtil::isVista());
    EXPECT_EQ(OSUtil::getServicePack(), std::make_pair(0u, 0u));
    EXPECT_FALSE(OSUtil::isDWMCompositionEnabled());

    const auto start = std::chrono::steady_clock::now();
    OSUtil::waitForMenuFade();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
}

TEST(OSUtilTest, EveryVersionHasItsDescription)
{
    const char* expected[] = {"95", "98", "ME", "NT4", "2k", "XP", "2003 Server", "XP 64", "Vista", "7",
                              "2008 Server", "2008 Server R2", "Unknown"};
    for (int version = OSUtil::Win95; version <= OSUtil::UnknownVersion; ++version)
        EXPECT_EQ(OSUtil::getOSVersionDescription(static_cast<OSUtil::OSVersion>(version)), expected[version]);
}

TEST(OSUtilTest, AnAddressReachesTheOpenerAsOneArgumentWithoutAShell)
{
    FakeOpener opener;
    const std::string address = "https://example.com/a b;$(touch pwned)&c=`id`";
    ASSERT_TRUE(OSUtil::shellExecute(address, nullptr, "--extra", ""));
    EXPECT_EQ(opener.startedWith(), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(OSUtilTest, APathIsOpenedAbsoluteOnlyWhenItExists)
{
    FakeOpener opener;
    const std::filesystem::path document = opener.folder() / "-plan notes.txt";
    std::ofstream(document) << "notes";
    EXPECT_FALSE(OSUtil::shellExecute("no such file.txt", nullptr, "", opener.folder().string()));
    ASSERT_TRUE(OSUtil::shellExecute("-plan notes.txt", nullptr, "", opener.folder().string()));
    EXPECT_EQ(opener.startedWith(), "1\n" + document.string() + "\n");
}

TEST(OSUtilTest, SchemesThatCanStartProgramsAreNotOpened)
{
    FakeOpener opener;
    for (const char* address : {"javascript:alert(1)", "vbscript:x", "smb://host/share/run.exe", ""})
        EXPECT_FALSE(OSUtil::shellExecute(address, nullptr, "", "")) << address;
    EXPECT_TRUE(opener.notStarted());
}

TEST(OSUtilTest, StartingWithRaisedPrivilegesIsRefused)
{
    FakeOpener opener;
    EXPECT_FALSE(OSUtil::shellExecuteAs(fileString("/usr/bin/true"), nullptr, ""));
    EXPECT_FALSE(OSUtil::shellExecuteAs(fileString("/usr/bin/true"), nullptr, "--flag"));
}
