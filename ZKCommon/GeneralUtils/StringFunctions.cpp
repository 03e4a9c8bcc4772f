#include "ZKCommon/GeneralUtils/StringFunctions.h"

#include "ZKCommon/DataTypes/InternationalData.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_set>

namespace string_functions_detail {

bool isSpace(char c)
{
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

bool isSpaceOrZero(char c)
{
    return c == '0' || isSpace(c);
}

// The value of a run of decimal digits, or nothing when it does not fit a 32-bit signed counter.
std::optional<std::int32_t> parseCounter(const std::string& digits)
{
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return value;
}

// A name split into the base that a counter is appended to and the counter it already carries.
struct CountedName
{
    std::string base;
    std::int64_t counter;
};

// "Wall_3" with '_' gives ("Wall", 3); a name without a counter after the separator gives (name, 1).
CountedName splitCounter(const std::string& name, char separator)
{
    const std::size_t lastNonDigit = name.find_last_not_of("0123456789");
    const bool hasDigitRun = lastNonDigit != std::string::npos && lastNonDigit + 1 < name.size();
    if (!hasDigitRun || name[lastNonDigit] != separator)
        return {name, 1};
    const std::optional<std::int32_t> counter = parseCounter(name.substr(lastNonDigit + 1));
    if (!counter)
        return {name, 1};
    return {name.substr(0, lastNonDigit), *counter};
}

} // namespace string_functions_detail

std::string toLower(const std::string& text)
{
    std::string result = text;
    for (char& c : result)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return result;
}

std::string toUpper(const std::string& text)
{
    std::string result = text;
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

bool eatWhiteSpace(const std::string& text, std::string& out)
{
    std::size_t first = 0;
    while (first < text.size() && string_functions_detail::isSpace(text[first]))
        ++first;
    out = text.substr(first);
    return first > 0;
}

void removeLeadingZeros(const std::string& text, std::string& out)
{
    std::size_t first = 0;
    while (first < text.size() && string_functions_detail::isSpaceOrZero(text[first]))
        ++first;
    out = text.substr(first);
}

void removeTrailingZeros(const std::string& text, std::string& out)
{
    const std::string& separator = getInternationalData().getDecimalSeparator();
    if (text.find_first_of(separator) == std::string::npos) {
        out = text;
        return;
    }
    std::size_t kept = text.size();
    while (kept > 0 && string_functions_detail::isSpaceOrZero(text[kept - 1]))
        --kept;
    if (kept > 0 && separator.size() == 1 && text[kept - 1] == separator[0])
        --kept;
    if (kept > 0)
        out = text.substr(0, kept);
}

void tokenizeString(const std::string& text, char delimiter, std::vector<std::string>& out)
{
    out.clear();
    std::size_t start = 0;
    for (std::size_t found = text.find(delimiter); found != std::string::npos; found = text.find(delimiter, start)) {
        out.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    if (start < text.size())
        out.push_back(text.substr(start));
}

std::string getUniqueName(const std::string& name, const std::set<std::string>& taken, bool underscore)
{
    const char separator = underscore ? '_' : ' ';
    string_functions_detail::CountedName counted = string_functions_detail::splitCounter(name, separator);
    std::string result = name;
    while (taken.count(toUpper(result)) != 0) {
        ++counted.counter;
        result = counted.base + separator + std::to_string(counted.counter);
    }
    return result;
}

void createUniqueName(std::string& name, const std::set<std::string>& taken)
{
    name = getUniqueName(name, taken, true);
}

const char* nameIntern(const std::string& text)
{
    // Nodes of an unordered_set never move, so the characters of a stored copy stay where they are.
    static std::mutex tableLock;
    static std::unordered_set<std::string> table;
    std::lock_guard<std::mutex> lock(tableLock);
    return table.insert(text).first->c_str();
}
