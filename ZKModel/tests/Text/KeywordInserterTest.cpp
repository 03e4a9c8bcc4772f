// The keyword table: its entries and texts from the program's string table, kept as the stored bytes.

#include <string>

#include <gtest/gtest.h>

#include "ZKModel/Text/KeywordInserter.h"

namespace keyword_inserter_test {

TEST(KeywordInserter, TableHoldsTheKeywordsAndSpecialCharacters)
{
    const auto& table = KeywordInserter::getCommandTable();
    EXPECT_EQ(table.size(), 63u);
    struct Case
    {
        std::int32_t id;
        std::string text;
    };
    const Case cases[] = {
        {16002, "client.name"}, {16044, "scale"},       {16059, "\xA0"},         {16060, "%"},
        {16063, "\xAD"},        {16067, "time.24"},     {16076, "room.volume"},  {16052, "\xB1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const auto found = table.find(c.id);
        ASSERT_NE(found, table.end());
        EXPECT_EQ(found->second.text, c.text);
        EXPECT_EQ(found->second.id, c.id);
        EXPECT_TRUE(found->second.enabled);
    }
    EXPECT_EQ(table.count(16075), 0u);
    EXPECT_EQ(&table, &KeywordInserter::getCommandTable()) << "built once";
}

} // namespace keyword_inserter_test
