// Test main of every test program: each run gets its own home, config, data, cache and temporary folders,
// so no test reads or writes the user's real settings.
#include "tests/support/WxTestApp.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class UserFoldersInTemporaryPlace : public ::testing::Environment {
public:
    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "domiq-test-XXXXXX").string();
        char* made = mkdtemp(pattern.data());
        ASSERT_NE(made, nullptr) << "cannot create the temporary user folder";
        mRoot = made;
        point("HOME", "home");
        point("XDG_CONFIG_HOME", "config");
        point("XDG_DATA_HOME", "data");
        point("XDG_CACHE_HOME", "cache");
        point("TMPDIR", "tmp");
    }

    void TearDown() override
    {
        std::error_code ignored;
        std::filesystem::remove_all(mRoot, ignored);
    }

private:
    void point(char const* variable, char const* folder)
    {
        std::filesystem::path const path = mRoot / folder;
        std::filesystem::create_directories(path);
        setenv(variable, path.c_str(), 1);
    }

    std::filesystem::path mRoot;
};

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    testsupport::keepMessagesOffScreen();
    ::testing::AddGlobalTestEnvironment(new UserFoldersInTemporaryPlace);
    return RUN_ALL_TESTS();
}

// A document that goes while objects are still registered keeps those objects alive on purpose (nothing that
// still points at them may dangle); the leak checker is told so.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:Document::keepRegisteredObjectsAlive\n";
}
