// The members of materials-list records that the material code provides: the type/style suffix.

#include "ZKModel/MaterialsList/matRecord.h"

namespace mat_record_accessors_detail {

bool isCapital(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool isAsciiLetter(char c)
{
    return isCapital(c) || (c >= 'a' && c <= 'z');
}

} // namespace mat_record_accessors_detail

matRecord::~matRecord() = default;

void matRecord::addTypeStyleText(const std::string& text)
{
    using namespace mat_record_accessors_detail;
    std::string suffix = " - " + text;
    for (std::size_t i = 0; i < suffix.size(); ++i) {
        if (!isCapital(suffix[i]))
            continue;
        const bool letterBefore = i > 0 && isAsciiLetter(suffix[i - 1]);
        const bool letterAfter = i + 1 < suffix.size() && isAsciiLetter(suffix[i + 1]);
        if (letterBefore || letterAfter)
            suffix[i] = static_cast<char>(suffix[i] - 'A' + 'a');
    }
    typeStyle += suffix;
}
