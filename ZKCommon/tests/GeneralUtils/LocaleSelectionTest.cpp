#include "ZKCommon/GeneralUtils/LocaleSelection.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace locale_selection_test {

std::string currentLocale(int category)
{
    return std::setlocale(category, nullptr);
}

std::string formatOneAndAHalf()
{
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", 1.5);
    return text;
}

class LocaleSelectionTest : public ::testing::Test
{
protected:
    void SetUp() override { std::setlocale(LC_ALL, "C"); }
    void TearDown() override { std::setlocale(LC_ALL, "C"); }
};

TEST_F(LocaleSelectionTest, NestedSelectorsRestoreInReverseOrder)
{
    {
        localeSelector outer(localeSelector::AllCategories, "C.UTF-8");
        EXPECT_EQ(currentLocale(LC_NUMERIC), "C.UTF-8");
        {
            localeSelector inner(LC_NUMERIC, "C");
            EXPECT_EQ(currentLocale(LC_NUMERIC), "C");
            EXPECT_EQ(currentLocale(LC_CTYPE), "C.UTF-8");
        }
        EXPECT_EQ(currentLocale(LC_NUMERIC), "C.UTF-8");
    }
    EXPECT_EQ(currentLocale(LC_NUMERIC), "C");
    EXPECT_EQ(currentLocale(LC_CTYPE), "C");
}

TEST_F(LocaleSelectionTest, CategoryZeroSwitchesEveryCategory)
{
    localeSelector all(0, "C.UTF-8");
    for (int category : {LC_CTYPE, LC_NUMERIC, LC_TIME, LC_COLLATE, LC_MONETARY, LC_MESSAGES})
        EXPECT_EQ(currentLocale(category), "C.UTF-8") << "category " << category;
}

TEST_F(LocaleSelectionTest, EnglishSelectsTheClassicLocale)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    {
        localeSelector english(0, "English");
        EXPECT_EQ(currentLocale(LC_ALL), "C");
    }
    EXPECT_EQ(currentLocale(LC_ALL), "C.UTF-8");
}

TEST_F(LocaleSelectionTest, EmptyNameSelectsTheEnvironmentsLocale)
{
    const char* saved = std::getenv("LC_ALL");
    const std::string savedValue = saved ? saved : "";
    setenv("LC_ALL", "C.UTF-8", 1);
    {
        localeSelector user(0, "");
        EXPECT_EQ(currentLocale(LC_NUMERIC), "C.UTF-8");
    }
    EXPECT_EQ(currentLocale(LC_NUMERIC), "C");
    if (saved)
        setenv("LC_ALL", savedValue.c_str(), 1);
    else
        unsetenv("LC_ALL");
}

TEST_F(LocaleSelectionTest, UnknownNameLeavesTheLocaleAndRestoresAllTheSame)
{
    std::setlocale(LC_ALL, "C.UTF-8");
    {
        localeSelector unknown(0, "xx_NOWHERE.ISO-0000");
        EXPECT_EQ(currentLocale(LC_ALL), "C.UTF-8");
        EXPECT_EQ(formatOneAndAHalf(), "1.5");
        std::setlocale(LC_ALL, "C"); // whatever happens meanwhile, the selector puts back what it found
    }
    EXPECT_EQ(currentLocale(LC_ALL), "C.UTF-8");
}

TEST_F(LocaleSelectionTest, UnknownCategoryChangesNothing)
{
    {
        localeSelector bogus(12345, "C.UTF-8");
        EXPECT_EQ(currentLocale(LC_ALL), "C");
    }
    EXPECT_EQ(currentLocale(LC_ALL), "C");
}

} // namespace locale_selection_test
