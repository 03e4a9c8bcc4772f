#include "ZKCommon/Error/ErrorMessageTable.h"
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringTable.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <gtest/gtest.h>

#include <sstream>

namespace messaging_table_test {

error::ErrorMessageTable tableOf(const std::string& text)
{
    std::istringstream in(text);
    return error::ErrorMessageTable::fromStream(in);
}

TEST(MessagingTableTest, FirstEntryOfANumberWins)
{
    const auto table = tableOf("-100 first\n-100 second\n");
    EXPECT_EQ(table.find(100), "first");
    EXPECT_EQ(table.size(), 1u);
}

TEST(MessagingTableTest, EntriesJoinLinesAndExpandLineFeeds)
{
    const auto table = tableOf("-272000001 Internal error %1%.\\nSave\n  your work\n\nnow.  \r\n"
                               "-   272000002\r\n  Second.\n");
    EXPECT_EQ(table.find(272000001), "Internal error %1%.\nSave   your work  now.");
    EXPECT_EQ(table.find(272000002), "Second.");
}

TEST(MessagingTableTest, ReadingStopsWhereNoEntryBegins)
{
    EXPECT_EQ(tableOf("; comment\n-1 one\n").size(), 0u);
    const auto table = tableOf("-1 one\n-x broken\n-2 two\n");
    EXPECT_EQ(table.find(1), "one");
    EXPECT_EQ(table.find(0), "");
    EXPECT_FALSE(table.find(2));
}

TEST(MessagingTableTest, UnknownNumberYieldsTheFallbackText)
{
    const std::string fallback = error::getErrorMessage(999999999);
    EXPECT_EQ(fallback, StringUtils::loadString(2031));
    EXPECT_EQ(fallback.find("No message available for this error number."), 0u);
}

TEST(MessagingTableTest, ShippedTableHoldsTheInternalErrorText)
{
    const auto table = error::ErrorMessageTable::fromFile(StringUtils::getProgramFolder() + "ERROR.INT");
    const auto text = table.find(272000001);
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("%1%"), std::string::npos);
    EXPECT_TRUE(table.find(272030113));
}

} // namespace messaging_table_test
