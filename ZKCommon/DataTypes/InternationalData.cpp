#include "ZKCommon/DataTypes/InternationalData.h"

#include <langinfo.h>
#include <locale.h>

namespace international_data_detail {

std::string orDefault(const std::string& text, const char* fallback)
{
    return text.empty() ? std::string(fallback) : text;
}

// The C library names metric 1 and U.S. 2; the settings use "0" for metric and "1" for U.S.
std::string measureText(locale_t locale)
{
    const char* measurement = nl_langinfo_l(_NL_MEASUREMENT_MEASUREMENT, locale);
    if (measurement == nullptr)
        return {};
    switch (measurement[0]) {
    case 1:
        return "0";
    case 2:
        return "1";
    default:
        return {};
    }
}

std::string item(nl_item which, locale_t locale)
{
    const char* text = nl_langinfo_l(which, locale);
    return text == nullptr ? std::string() : std::string(text);
}

} // namespace international_data_detail

internationalData::internationalData(const LocaleTexts& texts)
    : mCurrencySymbol(international_data_detail::orDefault(texts.currencySymbol, "$"))
    , mDecimalSeparator(international_data_detail::orDefault(texts.decimalSeparator, "."))
    , mThousandsSeparator(international_data_detail::orDefault(texts.thousandsSeparator, ","))
    , mMetric(texts.measure == "0")
{
}

LocaleTexts readUserLocaleTexts()
{
    locale_t locale = newlocale(LC_ALL_MASK, "", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    if (locale == static_cast<locale_t>(nullptr))
        return {};
    LocaleTexts texts;
    texts.currencySymbol = international_data_detail::item(CURRENCY_SYMBOL, locale);
    texts.decimalSeparator = international_data_detail::item(RADIXCHAR, locale);
    texts.thousandsSeparator = international_data_detail::item(THOUSEP, locale);
    texts.measure = international_data_detail::measureText(locale);
    freelocale(locale);
    return texts;
}

namespace international_data_detail {

internationalData& processInstance()
{
    static internationalData data(readUserLocaleTexts());
    return data;
}

} // namespace international_data_detail

const internationalData& getInternationalData()
{
    return international_data_detail::processInstance();
}

void setInternationalData(const LocaleTexts& texts)
{
    international_data_detail::processInstance() = internationalData(texts);
}
