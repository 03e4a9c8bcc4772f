#include "ZKCommon/Numeric/NumberLocale.h"

#include <stdexcept>

namespace number_locale_detail {

const std::numpunct<char>& basePunctuation(const std::locale& base)
{
    return std::use_facet<std::numpunct<char>>(base);
}

// The locale the environment names; an environment naming a locale that is not installed makes the
// constructor throw, and numbers are then written as in the classic locale.
std::locale userDefaultLocale()
{
    try {
        return std::locale("");
    } catch (const std::runtime_error&) {
        return std::locale::classic();
    }
}

} // namespace number_locale_detail

NoNumberGroupings::NoNumberGroupings(const std::locale& base) : mBase(base) {}

char NoNumberGroupings::do_decimal_point() const
{
    return number_locale_detail::basePunctuation(mBase).decimal_point();
}

char NoNumberGroupings::do_thousands_sep() const
{
    return number_locale_detail::basePunctuation(mBase).thousands_sep();
}

std::string NoNumberGroupings::do_grouping() const
{
    return {};
}

std::string NoNumberGroupings::do_truename() const
{
    return number_locale_detail::basePunctuation(mBase).truename();
}

std::string NoNumberGroupings::do_falsename() const
{
    return number_locale_detail::basePunctuation(mBase).falsename();
}

const std::locale& numberLocale()
{
    static const std::locale locale = [] {
        const std::locale user = number_locale_detail::userDefaultLocale();
        return std::locale(user, new NoNumberGroupings(user));
    }();
    return locale;
}

void imbueNumberLocale(std::ios_base& stream)
{
    stream.imbue(numberLocale());
}
