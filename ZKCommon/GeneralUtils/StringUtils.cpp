#include "ZKCommon/GeneralUtils/StringUtils.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <limits>
#include <locale>
#include <strings.h>

namespace string_utils_detail {

bool isAsciiSpace(unsigned char c)
{
    return c < 128 && std::isspace(c);
}

bool isAsciiLower(unsigned char c)
{
    return c >= 'a' && c <= 'z';
}

bool isAsciiUpper(unsigned char c)
{
    return c >= 'A' && c <= 'Z';
}

char toAsciiLower(char c)
{
    return isAsciiUpper(static_cast<unsigned char>(c)) ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string withNulsForCommas(std::string text)
{
    std::replace(text.begin(), text.end(), ',', '\0');
    return text;
}

std::int16_t asIndex(std::size_t position)
{
    return position == std::string::npos || position > static_cast<std::size_t>(std::numeric_limits<std::int16_t>::max())
               ? std::int16_t(-1)
               : static_cast<std::int16_t>(position);
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

bool isFolderSeparator(char c)
{
    return c == '\\' || c == '/';
}

// Wrapping: the position at which the line starting at `start` (wider than `width`, ending at `lineEnd`) is
// broken, after turning a space into a line feed or inserting one.
std::size_t breakLine(std::string& text, std::size_t start, std::size_t lineEnd, std::size_t width,
                      std::size_t extra)
{
    const std::size_t widthEnd = start + width;
    const std::size_t limit = start + width + extra + 1;
    if (lineEnd <= limit)
        return lineEnd;
    std::size_t space = text.find(' ', widthEnd);
    if (space == std::string::npos || space > limit) {
        space = text.rfind(' ', widthEnd);
        if (space == std::string::npos || space <= start)
            space = std::string::npos;
    }
    if (space != std::string::npos) {
        text[space] = '\n';
        return space;
    }
    text.insert(widthEnd, 1, '\n');
    return widthEnd;
}

} // namespace string_utils_detail

namespace StringUtils {

std::string makeFilter(const std::string& text)
{
    return string_utils_detail::withNulsForCommas(text + '\0');
}

std::string getFilterString(const char* list)
{
    if (!list)
        return {};
    std::size_t end = 0;
    while (list[end] != '\0' || list[end + 1] != '\0')
        ++end;
    return std::string(list, end + 2);
}

std::string duplicateCharacters(const std::string& text, const std::string& chars)
{
    std::string result;
    for (const char c : text) {
        result += c;
        if (chars.find(c) != std::string::npos)
            result += c;
    }
    return result;
}

std::string removeAllOf(const std::string& text, const std::string& chars)
{
    std::string result;
    std::copy_if(text.begin(), text.end(), std::back_inserter(result),
                 [&chars](char c) { return chars.find(c) == std::string::npos; });
    return result;
}

std::string makeCompareStr(const std::string& text, bool lower)
{
    using string_utils_detail::isAsciiSpace;
    std::string key;
    bool afterSpace = true; // drops leading white space
    for (const char c : text) {
        const bool space = isAsciiSpace(static_cast<unsigned char>(c));
        if (space && afterSpace)
            continue;
        key += c;
        afterSpace = space;
    }
    if (!key.empty() && isAsciiSpace(static_cast<unsigned char>(key.back())))
        key.pop_back();
    if (lower) {
        const std::locale locale;
        for (char& c : key)
            if (static_cast<unsigned char>(c) < 128)
                c = std::tolower(c, locale);
    }
    return key;
}

int compareStrings(const std::string& a, const std::string& b, bool ignoreCase)
{
    if (a.empty() || b.empty())
        return 0;
    if (ignoreCase)
        return strcasecmp(a.c_str(), b.c_str());
    const int order = a.compare(b); // std::char_traits<char>::compare compares as unsigned char
    return (order > 0) - (order < 0);
}

std::size_t titleCase(char* text)
{
    const char* source = text;
    while (*source == ' ')
        ++source;
    char* target = text;
    bool wordStart = true;
    while (*source) {
        const unsigned char c = static_cast<unsigned char>(*source++);
        if (c == ' ') {
            *target++ = ' ';
            while (*source == ' ')
                ++source;
            wordStart = true;
        } else if (c == '-' || c == '/') {
            *target++ = static_cast<char>(c);
            wordStart = true;
        } else if (wordStart) {
            *target++ = static_cast<char>(string_utils_detail::isAsciiLower(c) ? c - 'a' + 'A' : c);
            wordStart = false;
        } else {
            *target++ = string_utils_detail::toAsciiLower(static_cast<char>(c));
        }
    }
    *target = '\0';
    return static_cast<std::size_t>(target - text);
}

std::string titleCase(const std::string& text)
{
    std::string copy = text;
    copy.resize(titleCase(copy.data()));
    return copy;
}

std::size_t upCase(char* text)
{
    std::size_t length = 0;
    for (; text[length]; ++length)
        text[length] = upCaseCh(text[length]);
    return length;
}

char upCaseCh(char c)
{
    return string_utils_detail::isAsciiLower(static_cast<unsigned char>(c)) ? static_cast<char>(c - 'a' + 'A') : c;
}

std::int16_t srchfrst(const char* text, char c)
{
    return text ? string_utils_detail::asIndex(std::string_view(text).find(c)) : std::int16_t(-1);
}

std::int16_t srchlast(const char* text, char c)
{
    return text ? string_utils_detail::asIndex(std::string_view(text).rfind(c)) : std::int16_t(-1);
}

PathParts splitPathname(const char* path)
{
    PathParts parts;
    if (!path || !*path)
        return parts;
    const std::string_view whole(path);
    // Only the "X:" form is a drive: a colon elsewhere belongs to a folder or file name.
    const std::size_t afterDrive = whole.size() >= 2 && whole[1] == ':' ? 2 : 0;
    parts.drive = whole.substr(0, afterDrive);
    std::size_t nameStart = afterDrive;
    for (std::size_t i = afterDrive; i < whole.size(); ++i)
        if (string_utils_detail::isFolderSeparator(whole[i]))
            nameStart = i + 1;
    parts.dir = whole.substr(afterDrive, nameStart - afterDrive);
    const std::string_view fileName = whole.substr(nameStart);
    const std::size_t point = fileName.rfind('.');
    parts.name = fileName.substr(0, point);
    if (point != std::string_view::npos)
        parts.ext = fileName.substr(point);
    return parts;
}

void splitPathname(const char* path, std::string* drive, std::string* dir, std::string* name, std::string* ext)
{
    PathParts parts = splitPathname(path);
    if (drive)
        *drive = std::move(parts.drive);
    if (dir)
        *dir = std::move(parts.dir);
    if (name)
        *name = std::move(parts.name);
    if (ext)
        *ext = std::move(parts.ext);
}

std::string buildPathname(std::string_view drive, std::string_view dir, std::string_view name,
                          std::string_view ext)
{
    std::string path;
    path.reserve(drive.size() + dir.size() + name.size() + ext.size());
    path.append(drive).append(dir).append(name).append(ext);
    return path;
}

std::int16_t suffixFloor(char c)
{
    if (c >= '0' && c <= '9')
        return static_cast<std::int16_t>(c - '0');
    if (c == 'A' || c == 'a')
        return 10;
    if (c == 'B' || c == 'b')
        return 11;
    return -1;
}

char suffixChar(int n)
{
    if (n >= 0 && n <= 9)
        return static_cast<char>('0' + n);
    if (n >= 10 && n <= 30)
        return static_cast<char>('A' + n - 10);
    return '0';
}

std::string toHexString(const std::vector<std::uint8_t>& bytes)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        text += digits[byte >> 4];
        text += digits[byte & 0x0F];
    }
    return text;
}

std::vector<std::uint8_t> fromHexString(const std::string& text)
{
    std::vector<std::uint8_t> bytes;
    std::uint8_t previous = 0;
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        const int high = string_utils_detail::hexDigit(text[i]);
        const int low = string_utils_detail::hexDigit(text[i + 1]);
        if (high >= 0 && low >= 0)
            previous = static_cast<std::uint8_t>(high * 16 + low);
        bytes.push_back(previous);
    }
    return bytes;
}

std::u16string StringToWString(const std::string& text)
{
    std::u16string wide;
    wide.reserve(text.size());
    for (const char c : text)
        wide += static_cast<char16_t>(static_cast<unsigned char>(c));
    return wide;
}

std::string WStringToStringLossy(const std::u16string& text)
{
    std::string narrow;
    narrow.reserve(text.size());
    for (const char16_t unit : text)
        narrow += static_cast<char>(unit & 0xFF);
    return narrow;
}

std::string getTimeString(std::int64_t time)
{
    const std::time_t moment = static_cast<std::time_t>(time);
    std::tm local{};
    if (!localtime_r(&moment, &local))
        return {};
    char text[64];
    const std::size_t length = std::strftime(text, sizeof text, "%-m/%-d/%Y %-I:%M:%S %p", &local);
    return std::string(text, length);
}

const std::string& getMoneyPrefix()
{
    static const std::string prefix = "$";
    return prefix;
}

void expandNewlineEscapes(std::string& text)
{
    std::size_t position = 0;
    while ((position = text.find("\\n", position)) != std::string::npos)
        text.replace(position, 2, 1, '\n');
}

std::string wrapText(const std::string& text, std::size_t width, std::size_t extra)
{
    if (width == 0)
        return text;
    std::string wrapped = text + '\n';
    std::size_t lineStart = 0;
    std::size_t searchFrom = 0; // the first line has no line feed before it
    std::size_t lineEnd;
    while ((lineEnd = wrapped.find('\n', searchFrom)) != std::string::npos) {
        lineStart = lineEnd - lineStart <= width
                        ? lineEnd
                        : string_utils_detail::breakLine(wrapped, lineStart, lineEnd, width, extra);
        searchFrom = lineStart + 1;
    }
    wrapped.pop_back();
    return wrapped;
}

} // namespace StringUtils
