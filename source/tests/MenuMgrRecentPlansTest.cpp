// The recent plans of the File menu: the list, its limit, the older-format files and the stored preference.
#include "source/MenuMgr.h"
#include "source/PreferenceRegistry.h"
#include "source/RecentFileList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

class RecentPlansTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerPreferences();
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // An existing file of the folder.
    fileString file(const std::string& name)
    {
        std::ofstream(folder / name) << "plan";
        return (folder / name).string();
    }
    void setCount(long count)
    {
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().setValue<long>(prefFileMenuCount, count);
    }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / "recent-plans";
    MenuMgr menus;
};

TEST_F(RecentPlansTest, NewestFirstWithoutDuplicatesUpToTheCount)
{
    setCount(2);
    const fileString a = file("a.plan");
    const fileString b = file("b.plan");
    const fileString c = file("c.plan");
    for (const fileString& path : {a, b, a, c})
        menus.addRecentPlan(path, false);
    EXPECT_EQ(menus.getRecentPlans(), (std::deque<fileString>{c, a}));
    menus.addRecentPlan((folder / "missing.plan").string(), false);
    EXPECT_EQ(menus.getRecentPlans(), (std::deque<fileString>{c, a}));
    EXPECT_EQ(menus.getRecentPlanPath(MenuMgr::kFirstRecentPlan + 1), a);
    EXPECT_EQ(menus.getRecentPlanPath(MenuMgr::kFirstRecentPlan + 2), "");
}

TEST_F(RecentPlansTest, ACountOfZeroKeepsOnlyTheNewest)
{
    setCount(0);
    menus.addRecentPlan(file("a.plan"), false);
    const fileString b = file("b.plan");
    menus.addRecentPlan(b, false);
    EXPECT_EQ(menus.getRecentPlans(), std::deque<fileString>{b});
    menus.storeRecentPlans();
    EXPECT_TRUE(PreferenceEngine::getThePrefs()
                    .getAllPreferencesDeprecated()
                    .getValue<RecentFileList>(prefRecentFileList)
                    .paths.empty());
}

TEST_F(RecentPlansTest, AMissingPlanComesBackAsItsOlderFormatFile)
{
    const fileString older = file("old.pl1");
    EXPECT_EQ(resolveRecentPlanPath((folder / "old.plan").string()), older);
    const fileString layout = file("sheet.la1");
    EXPECT_EQ(resolveRecentPlanPath((folder / "sheet.layout").string()), layout);
    EXPECT_EQ(resolveRecentPlanPath((folder / "other.txt").string()), "");
}

TEST_F(RecentPlansTest, LoadingKeepsTheNewestInTheirStoredOrder)
{
    setCount(2);
    const fileString a = file("a.plan");
    const fileString b = file("b.plan");
    const fileString c = file("c.plan");
    PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<RecentFileList>(prefRecentFileList).paths =
        {a, (folder / "gone.plan").string(), b, c};
    menus.loadRecentPlans();
    EXPECT_EQ(menus.getRecentPlans(), (std::deque<fileString>{a, b}));
    menus.storeRecentPlans();
    EXPECT_EQ(
        PreferenceEngine::getThePrefs().getAllPreferencesDeprecated().getValue<RecentFileList>(prefRecentFileList).paths,
        (std::vector<fileString>{a, b}));
}

} // namespace
