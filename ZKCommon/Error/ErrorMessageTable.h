#pragma once
// The message table "ERROR.INT": texts keyed by message number.
//
// Format: a sequence of entries, each a line that begins with "-" directly followed by the decimal message
// number (spaces before the number are skipped) and optionally the first part of the text, then zero or more
// text lines up to the next line that begins with "-". The lines of an entry are joined with single spaces,
// every backslash-n becomes a line feed, and white space is trimmed from both ends. Reading stops at the end,
// at a line that does not begin with "-" where an entry should begin, or at a number that cannot be read
// (which leaves an empty text under number 0). When a number occurs twice, the first entry counts.

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>

namespace error {

class ErrorMessageTable
{
public:
    static ErrorMessageTable fromStream(std::istream& in);
    // An unreadable file gives an empty table.
    static ErrorMessageTable fromFile(const std::string& path);

    std::optional<std::string> find(long id) const;
    std::size_t size() const { return mTexts.size(); }

private:
    std::map<std::int32_t, std::string> mTexts;
};

} // namespace error
