// The text comparison of materials-list records.

#include "ZKModel/MaterialsList/matRecord.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"

bool matRecord::compareStrings(const std::string& a, const std::string& b)
{
    return StringUtils::makeCompareStr(a, true) == StringUtils::makeCompareStr(b, true);
}
