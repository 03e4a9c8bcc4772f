#include "ZKCommon/GeneralUtils/LocaleSelection.h"

#include <clocale>
#include <strings.h>

namespace locale_selection_detail {

int toRunTimeCategory(int category)
{
    return category == localeSelector::AllCategories ? LC_ALL : category;
}

// Names that older callers pass but the C library does not know, mapped to what they mean.
const char* toRunTimeName(const std::string& name)
{
    if (strcasecmp(name.c_str(), "English") == 0)
        return "C";
    return name.c_str();
}

} // namespace locale_selection_detail

localeSelector::localeSelector(int category, const std::string& name)
    : mCategory(locale_selection_detail::toRunTimeCategory(category))
{
    // A category the run time does not know reports no name: there is then nothing to switch or restore.
    const char* current = std::setlocale(mCategory, nullptr);
    if (current == nullptr)
        return;
    mPreviousName = current;
    mHasPrevious = true;
    std::setlocale(mCategory, locale_selection_detail::toRunTimeName(name));
}

localeSelector::~localeSelector()
{
    if (mHasPrevious)
        std::setlocale(mCategory, mPreviousName.c_str());
}
