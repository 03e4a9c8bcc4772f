// Texts by number: the string table access of StringUtils.
#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/StringTable.h"
#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <algorithm>
#include <stdexcept>

namespace string_access_detail {

constexpr const char* sourcePath = "ZKCommon\\GeneralUtils\\strutils";
constexpr std::size_t maximumTextLength = 2047;
constexpr std::size_t listItemBudget = 512;
// Less room than this left in a list buffer counts as exhausted.
constexpr std::size_t minimumRoom = 20;
constexpr std::size_t largeBuffer = 1000;
constexpr long bufferExhausted = 314005511;
constexpr long tooManyItems = 314000698;

void reportInternalError(int line, long id)
{
    error::MessagingSystem::control().internalErrorDisplay(sourcePath, line, id);
}

bool roomIsShort(std::size_t used, std::size_t size)
{
    return size < minimumRoom || used > size - minimumRoom;
}

// The raw text of string `id` cut to `length` characters; "" when there is none.
std::string rawText(const StringUtils::StringTable& table, unsigned int id, std::size_t length)
{
    const std::optional<std::string> text = table.find(id);
    return text ? text->substr(0, length) : std::string();
}

// Splits one list text into items from items[next] on. Returns the characters kept (separators count as
// one each, as their place in a character buffer) and sets `dropped` when items beyond `count` were cut.
std::size_t splitListText(const std::string& text, int count, std::vector<std::string>& items, int& next,
                          char separator, bool& dropped)
{
    int current = next++;
    items[current].clear();
    std::size_t kept = 0;
    bool escaped = false;
    for (const char c : text) {
        if (c == '\r' || c == '\n')
            continue;
        ++kept;
        if (escaped || c != separator) {
            items[current] += c;
            escaped = !escaped && c == '\\';
            continue;
        }
        if (next >= count) {
            dropped = true;
            break;
        }
        current = next++;
        items[current].clear();
    }
    return kept;
}

} // namespace string_access_detail

namespace StringUtils {

std::string loadString_throws(unsigned int id)
{
    const std::shared_ptr<const StringTable> table = programStringTable();
    if (!table->isLoaded()) {
        error::assertionFailed(string_access_detail::sourcePath, 119, "theApp != NULL");
        return {};
    }
    const std::string text = string_access_detail::rawText(*table, id, string_access_detail::maximumTextLength);
    if (text.empty())
        throw std::runtime_error("stringID " + std::to_string(id) + " not found");
    return text;
}

std::string loadString(unsigned int id)
{
    try {
        return loadString_throws(id);
    } catch (const std::runtime_error&) {
        error::assertionFailed(string_access_detail::sourcePath, 109, "false");
        return {};
    }
}

std::int16_t genStringLoad(unsigned int& id, int count, std::vector<std::string>& items, std::size_t& used,
                           std::size_t size, char separator, bool quiet)
{
    using namespace string_access_detail;
    if (count > 0 && items.size() < static_cast<std::size_t>(count))
        items.resize(static_cast<std::size_t>(count));
    if (roomIsShort(used, size)) {
        reportInternalError(145, bufferExhausted);
        return 1;
    }
    const std::shared_ptr<const StringTable> table = programStringTable();
    if (!table->isLoaded())
        error::assertionFailed(sourcePath, 150, "theApp != NULL");
    int next = 0;
    while (next < count && used < size) {
        const std::size_t room = size - used;
        if (room < minimumRoom) {
            reportInternalError(156, bufferExhausted);
            return 1;
        }
        bool dropped = false;
        used += splitListText(rawText(*table, id, room - 1), count, items, next, separator, dropped) + 1;
        ++id;
        if (dropped && !quiet)
            reportInternalError(178, tooManyItems);
    }
    if (roomIsShort(used, size) && size > largeBuffer) {
        reportInternalError(189, bufferExhausted);
        return 1;
    }
    return 0;
}

void loadStringList(unsigned int id, int count, std::vector<std::string>& list, char separator)
{
    list.clear();
    if (count <= 0)
        return;
    std::size_t used = 0;
    genStringLoad(id, count, list, used, static_cast<std::size_t>(count) * string_access_detail::listItemBudget,
                  separator, true);
}

std::string loadStringListIndex(unsigned int id, int index, char separator)
{
    std::vector<std::string> list;
    loadStringList(id, index + 1, list, separator);
    if (index < 0 || list.size() <= static_cast<std::size_t>(index)) {
        error::assertionFailed(string_access_detail::sourcePath, 202, "list.size() > index");
        return {};
    }
    return list.back();
}

std::string loadFilter(unsigned int id, int count)
{
    std::string filter;
    for (int i = 0; i < count; ++i)
        filter += loadString(id + static_cast<unsigned int>(i)) + '\0';
    std::replace(filter.begin(), filter.end(), ',', '\0');
    return filter + '\0';
}

} // namespace StringUtils
