#pragma once
// Small text functions shared by the whole system: case conversion, trimming, splitting, unique and interned names.

#include <set>
#include <string>
#include <vector>

// Each byte through the C run-time tolower (under the C locale only A to Z change).
std::string toLower(const std::string& text);
// Only the ASCII letters a to z become A to Z; every other byte is kept.
std::string toUpper(const std::string& text);

// out = text without its leading white space; true when at least one character was removed.
// text and out may be the same string.
bool eatWhiteSpace(const std::string& text, std::string& out);
// out = text from the first character that is neither white space nor '0' ("007" -> "7", "0" -> "").
void removeLeadingZeros(const std::string& text, std::string& out);
// Trailing zeros of a decimal number removed, then the decimal separator when it is reached
// ("12.500" -> "12.5", "12.000" -> "12"). A text without the separator is copied unchanged; when nothing
// would be left, out is left as it was.
void removeTrailingZeros(const std::string& text, std::string& out);

// out = the pieces of text between delimiter characters; empty pieces are kept, except a last empty one
// ("a,,b," -> "a", "", "b").
void tokenizeString(const std::string& text, char delimiter, std::vector<std::string>& out);

// A name whose upper-case form is not in taken (a set of upper-case names). A counter after the separator
// (" ", or "_" with the underscore flag) is counted up; otherwise the separator and 2 are added
// ("Wall" -> "Wall 2", "Layer 9" -> "Layer 10").
std::string getUniqueName(const std::string& name, const std::set<std::string>& taken, bool underscore);
// name = getUniqueName(name, taken, true).
void createUniqueName(std::string& name, const std::set<std::string>& taken);

// The one stored copy of the text: equal texts give the same pointer, valid until the process ends.
const char* nameIntern(const std::string& text);
