#pragma once
// The user's regional settings that number and currency formatting need.

#include <string>

// The raw texts the user's locale gives (any may be empty).
struct LocaleTexts
{
    std::string currencySymbol;
    std::string decimalSeparator;
    std::string thousandsSeparator;
    std::string measure; // "0" metric, "1" U.S.
};

class internationalData
{
public:
    // Empty texts become "$", "." and ","; metric exactly when measure is "0".
    explicit internationalData(const LocaleTexts& texts);

    const std::string& getCurrencySymbol() const { return mCurrencySymbol; }
    const std::string& getDecimalSeparator() const { return mDecimalSeparator; }
    const std::string& getThousandsSeparator() const { return mThousandsSeparator; }
    bool isMetric() const { return mMetric; }

private:
    std::string mCurrencySymbol;
    std::string mDecimalSeparator;
    std::string mThousandsSeparator;
    bool mMetric;
};

// The texts of the user's locale (LANG / LC_* environment); the C locale's when that locale cannot be loaded.
LocaleTexts readUserLocaleTexts();

// The one process-wide instance, made from the user's locale on the first call.
const internationalData& getInternationalData();

// Replaces the process-wide instance's values (references from getInternationalData stay valid). For tests,
// which pin the separators that every number text depends on; the program never calls it.
void setInternationalData(const LocaleTexts& texts);
