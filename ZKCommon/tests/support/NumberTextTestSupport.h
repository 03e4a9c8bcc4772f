#pragma once
// A fixture for tests of number and length text. Every such text depends on the locale's separators, the unit
// mode, the length entry style and the unit table, so the fixture pins them: the C locale for the number
// locale, "." and "," as the user's separators, the imperial mode, entry style 0 and the built-in units. It puts
// the separators, the mode and the entry style back afterwards.

#include "ZKCommon/DataTypes/InternationalData.h"
#include "ZKCommon/Numeric/LegacyLengthText.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/Numeric/unitconv.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace number_text_test_support {

class NumberTextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The number locale is made on its first use; each test runs in a process of its own.
        setenv("LC_ALL", "C", 1);
        const internationalData& data = getInternationalData();
        mSavedTexts = {data.getCurrencySymbol(), data.getDecimalSeparator(), data.getThousandsSeparator(),
                       data.isMetric() ? "0" : "1"};
        useSeparators(".", ",");
        mSavedEntryType = LegacyFormatting::LengthEntryType;
        LegacyFormatting::LengthEntryType = LegacyFormatting::FractionalInches;
        Units::changeUnits(false);
        theUnitConverter().loadConversions(
            (std::filesystem::temp_directory_path() / "no units file here.dat").string());
    }

    void TearDown() override
    {
        setInternationalData(mSavedTexts);
        LegacyFormatting::LengthEntryType = mSavedEntryType;
    }

    static void useSeparators(const std::string& decimal, const std::string& thousands)
    {
        setInternationalData(LocaleTexts{"$", decimal, thousands, "1"});
    }

    static void useMetric() { Units::changeUnits(true); }

private:
    Units::UnitModeKeeper mModeKeeper;
    LocaleTexts mSavedTexts;
    std::uint8_t mSavedEntryType = 0;
};

} // namespace number_text_test_support
