#include "ZKCommon/DataTypes/DataType.h"
#include "ZKCommon/DataTypes/InternationalData.h"
#include "ZKCommon/DataTypes/WhichSide.h"

#include "ZKCommon/Error/ArtException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace international_data_test {

TEST(InternationalData, EmptyLocaleTextsTakeTheDefaults)
{
    const internationalData data(LocaleTexts{});
    EXPECT_EQ(data.getCurrencySymbol(), "$");
    EXPECT_EQ(data.getDecimalSeparator(), ".");
    EXPECT_EQ(data.getThousandsSeparator(), ",");
    EXPECT_FALSE(data.isMetric());
}

TEST(InternationalData, LocaleTextsAreKept)
{
    const internationalData metric(LocaleTexts{"EUR", ",", ".", "0"});
    EXPECT_EQ(metric.getCurrencySymbol(), "EUR");
    EXPECT_EQ(metric.getDecimalSeparator(), ",");
    EXPECT_EQ(metric.getThousandsSeparator(), ".");
    EXPECT_TRUE(metric.isMetric());
    EXPECT_FALSE(internationalData(LocaleTexts{"$", ".", ",", "1"}).isMetric());
}

TEST(InternationalData, CLocaleGivesPointSeparatorAndDefaults)
{
    // The C locale has no currency symbol and no thousands separator.
    const char* saved = std::getenv("LC_ALL");
    const std::string previous = saved ? saved : "";
    setenv("LC_ALL", "C", 1);
    const LocaleTexts texts = readUserLocaleTexts();
    saved ? setenv("LC_ALL", previous.c_str(), 1) : unsetenv("LC_ALL");

    const internationalData data(texts);
    EXPECT_EQ(data.getDecimalSeparator(), ".");
    EXPECT_EQ(data.getCurrencySymbol(), "$");
    EXPECT_EQ(data.getThousandsSeparator(), ",");
}

TEST(InternationalData, TheProcessHasOneInstance)
{
    EXPECT_EQ(&getInternationalData(), &getInternationalData());
}

TEST(InternationalData, TestsCanReplaceTheProcessValues)
{
    const internationalData& data = getInternationalData();
    const internationalData saved = data;
    setInternationalData(LocaleTexts{"EUR", ",", " ", "0"});
    EXPECT_EQ(&getInternationalData(), &data);
    EXPECT_EQ(data.getDecimalSeparator(), ",");
    EXPECT_EQ(data.getThousandsSeparator(), " ");
    EXPECT_TRUE(data.isMetric());
    setInternationalData(LocaleTexts{saved.getCurrencySymbol(), saved.getDecimalSeparator(),
                                     saved.getThousandsSeparator(), saved.isMetric() ? "0" : "1"});
}

TEST(DataType, Descriptions)
{
    EXPECT_EQ(DataType().getDescription(), "uninitialized");
    EXPECT_FALSE(DataType().hasType());
    const std::pair<std::int32_t, const char*> cases[] = {
        {1, "unknown"}, {2, "bool"}, {3, "int"}, {4, "double"}, {5, "long"}, {6, "short"}, {7, "string"}, {8, "error"},
    };
    for (const auto& [kind, description] : cases) {
        DataType type;
        type.setType(static_cast<DataTypes::kDataType>(kind));
        EXPECT_EQ(type.getDescription(), description) << "kind " << kind;
        EXPECT_TRUE(type.hasType());
        EXPECT_TRUE(type.isType(static_cast<DataTypes::kDataType>(kind)));
    }
}

TEST(WhichSide, OppositeEndsAndSides)
{
    EXPECT_EQ(otherEnd(0), 1);
    EXPECT_EQ(otherEnd(1), 0);
    EXPECT_EQ(otherEnd(2), -1);
    const std::pair<short, short> sides[] = {{0, 1}, {1, 0}, {2, 3}, {3, 2}, {4, 4}};
    for (const auto& [side, opposite] : sides)
        EXPECT_EQ(otherSide(side), opposite) << "side " << side;
}

TEST(WhichSide, OtherSideRefusesUnknownSides)
{
    for (short side : {short(5), short(-1)}) {
        try {
            otherSide(side);
            FAIL() << "no exception for side " << side;
        } catch (const ArtException& raised) {
            EXPECT_EQ(raised.getExceptionType(), ExceptionType(272000008));
            EXPECT_STREQ(raised.what(), "");
        }
    }
}

} // namespace international_data_test
