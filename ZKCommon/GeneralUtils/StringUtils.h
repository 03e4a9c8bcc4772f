#pragma once
// Texts by number from the program's string table, and the small string functions the system shares.
// Texts hold the stored 8-bit bytes; bytes of 0x80 and above are never changed by the case functions.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class wxString;

namespace StringUtils {

// ---------------------------------------------------------------------------------------------------------
// Text access

// The text of string `id`, at most 2047 characters. A missing number is reported as an assertion and gives "".
std::string loadString(unsigned int id);
// The same; a missing number throws std::runtime_error("stringID <id> not found").
std::string loadString_throws(unsigned int id);
// loadString as a wxString (decoded as toWXString does).
wxString loadWXString(unsigned int id);
// Stored text for the user interface: decoded as UTF-8 when it is valid UTF-8, else as Windows-1252.
wxString toWXString(const std::string& text);

// Replaces `list` with exactly `count` items of the list text starting at string `id`: items are separated by
// `separator`; a backslash keeps the next character from separating (both stay in the item); carriage returns
// and line feeds are dropped; a text with too few items continues in the next number. Missing items are "".
void loadStringList(unsigned int id, int count, std::vector<std::string>& list, char separator = ',');
// Item `index` (from 0) of the list text starting at string `id`.
std::string loadStringListIndex(unsigned int id, int index, char separator = ',');
// The `count` texts from number `id` on, each followed by a NUL, every "," made a NUL, plus a final NUL.
std::string loadFilter(unsigned int id, int count = 1);

// The loader under the list functions. Reads items of the list text from string `id` on (advancing `id` past
// every string read) into items[0 .. count-1] (grown to `count` when shorter; items never reached keep their
// value). `used` and `size` keep the budget of a character buffer of `size` bytes: each string read costs its
// kept length + 1. Returns 0 on success and 1 when the budget is exhausted (reported as an internal error).
// Extra items are dropped, and reported unless `quiet`.
std::int16_t genStringLoad(unsigned int& id, int count, std::vector<std::string>& items, std::size_t& used,
                           std::size_t size, char separator, bool quiet);

// ---------------------------------------------------------------------------------------------------------
// Filters and character sets

// `text` with a NUL appended and every "," replaced by a NUL.
std::string makeFilter(const std::string& text);
// The NUL-separated list at `list` up to and including the second NUL of its end; "" for null.
std::string getFilterString(const char* list);
// `text` with every character that occurs in `chars` written twice.
std::string duplicateCharacters(const std::string& text, const std::string& chars);
// `text` without any character that occurs in `chars`.
std::string removeAllOf(const std::string& text, const std::string& chars);

// ---------------------------------------------------------------------------------------------------------
// Comparison and case

// A key for comparing names regardless of spacing: leading white space dropped, runs of white space kept as
// their first character, a trailing white space dropped; lower case when `lower`.
std::string makeCompareStr(const std::string& text, bool lower);
// 0 when either is empty; else strcasecmp's result when `ignoreCase`, else -1, 0 or 1 by unsigned bytes.
int compareStrings(const std::string& a, const std::string& b, bool ignoreCase);
// Title case in place ("  the  two-car/garage" -> "The Two-Car/Garage"); returns the new length.
std::size_t titleCase(char* text);
std::string titleCase(const std::string& text);
inline std::string titleCase(const char* text)
{
    return titleCase(std::string(text ? text : ""));
}
// ASCII "a" to "z" made capitals in place; returns the length.
std::size_t upCase(char* text);
char upCaseCh(char c);
// Index of the first (last) `c` in the NUL-terminated `text`; -1 when absent or `text` is null.
std::int16_t srchfrst(const char* text, char c);
std::int16_t srchlast(const char* text, char c);

// ---------------------------------------------------------------------------------------------------------
// Paths (Windows-style paths as stored in files: drive, backslash-separated folders)

struct PathParts
{
    std::string drive; // "X:" when the path starts with a drive letter and a colon
    std::string dir;   // after the drive, up to and including the last backslash or slash
    std::string name;  // after the last separator, up to (not including) the last point
    std::string ext;   // from the last point, the point included
};

// "C:\Plans\house.plan" -> "C:", "\Plans\", "house", ".plan". A null `path` gives empty parts.
PathParts splitPathname(const char* path);
// Each non-null output receives its part.
void splitPathname(const char* path, std::string* drive, std::string* dir, std::string* name, std::string* ext);
// The concatenation of the parts in this order.
std::string buildPathname(std::string_view drive, std::string_view dir, std::string_view name,
                          std::string_view ext);

// ---------------------------------------------------------------------------------------------------------
// Floor suffixes, hex, wide strings, time, money

// "0".."9" give 0..9, "A"/"a" and "B"/"b" give 10 and 11, anything else -1.
std::int16_t suffixFloor(char c);
// 0..9 give "0".."9", 10..30 give "A".."U", any other value "0".
char suffixChar(int n);

// Two capital hex digits per byte, no separators.
std::string toHexString(const std::vector<std::uint8_t>& bytes);
// Bytes from consecutive pairs of hex digits; a last odd character is ignored; a pair that is not hex gives
// the previous byte again (0 for the first pair).
std::vector<std::uint8_t> fromHexString(const std::string& text);

// Each byte as a 16-bit unit of the same value (0 to 255); no code page is applied.
std::u16string StringToWString(const std::string& text);
// The low 8 bits of each 16-bit unit.
std::string WStringToStringLossy(const std::u16string& text);

// Local time as "month/day/year hour:minute:second AM|PM" without leading zeros on month, day and hour
// ("3/7/2024 9:05:01 PM"); "" when the time cannot be converted.
std::string getTimeString(std::int64_t time);
// The currency prefix ("$"), kept for the life of the process.
const std::string& getMoneyPrefix();

// ---------------------------------------------------------------------------------------------------------
// Message texts

// Every backslash followed by "n" becomes one line feed.
void expandNewlineEscapes(std::string& text);
// A copy of `text` wrapped at `width` columns: a line longer than `width` breaks at a line feed or the first
// space within `extra` + 1 columns past the width, else at the last space before it, else at the width.
std::string wrapText(const std::string& text, std::size_t width, std::size_t extra);

} // namespace StringUtils
