// The update check: its query, when it is due, and which replies count.
#include "source/AppMgr.h"
#include "source/PreferenceRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>

namespace {

PrefSet& preferenceSet()
{
    return PreferenceEngine::getThePrefs().getAllPreferencesDeprecated();
}

TEST(UpdateCheck, TheQueryNamesVersionBuildAndDate)
{
    EXPECT_EQ(updateQueryAddress(false), "https://updates.domiq.invalid/cgi-bin/updates?10+258+0+Dec 14 2010");
    EXPECT_EQ(updateQueryAddress(true), "https://updates.domiq.invalid/cgi-bin/upgrades?10+258+0+Dec 14 2010");
    EXPECT_EQ(applicationManager::getRedirectURL("maker=7"), "https://www.domiq.invalid/cgi-bin/redirect?maker=7");
}

TEST(UpdateCheck, OnlyOneLineOfAWebAddressCounts)
{
    struct Case {
        const char* reply;
        bool accepted;
    };
    for (Case c : {Case{"http://example.org/update", true}, Case{"https://example.org/update\n", true},
                   Case{"https://example.org/update\r\n", true}, Case{"ftp://example.org/update", false},
                   Case{"http://example.org/a\nhttp://example.org/b", false}, Case{"http://example.org/a b", false},
                   Case{"", false}, Case{"javascript:alert(1)", false}, Case{"http://example.org/\x07", false}})
        EXPECT_EQ(isAcceptableUpdateReply(c.reply), c.accepted) << c.reply;
}

TEST(UpdateCheck, IsDueAfterItsFrequencyInDays)
{
    registerPreferences();
    const long long now = std::time(nullptr);
    struct Case {
        long frequency;
        double daysAgo;
        bool due;
    };
    for (Case c : {Case{1, 2.0, true}, Case{1, 0.5, false}, Case{0, 30.0, false}, Case{-1, 30.0, false},
                   Case{7, 8.0, true}}) {
        preferenceSet().setValue<long>(prefCheckForUpdatesFrequency, c.frequency);
        const long long last = now - static_cast<long long>(c.daysAgo * 86400);
        preferenceSet().setValue<long long>(prefLastCheckForUpdatesDate, last);
        EXPECT_EQ(isUpdateCheckDue(), c.due) << c.frequency << " " << c.daysAgo;
        const long long stored = preferenceSet().getValue<long long>(prefLastCheckForUpdatesDate);
        EXPECT_EQ(stored, c.due ? std::max(stored, now) : last);
    }
}

} // namespace
