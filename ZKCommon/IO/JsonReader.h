#pragma once
// json::parse: reads a JSON text whose top level is one object into a tree of std::any values.
//
// Every value is a ValuePtr (never null) whose content is one of:
//   string                       std::string, escapes resolved (\uXXXX becomes its UTF-8 form, each escape
//                                on its own, so a surrogate pair gives two three-byte sequences)
//   number with point/exponent   double
//   number without them          int (a number beyond the 32-bit range makes the text invalid)
//   true, false                  bool
//   null                         nothing (an empty std::any)
//   array                        json::Array, in text order
//   object                       json::Object: members ordered by name (byte-wise); a repeated name gives one
//                                member per occurrence, standing in the REVERSE of their order in the text
//
// A text that is not valid (including anything but white space after the object, a top level that is not
// an object, and nesting deeper than maxNestingDepth objects and arrays) gives an empty value: no exception,
// no message. Callers tell it from a real result by the content's type; those that report bad input pass
// whyNotValid, which receives where and why the text is not valid ("not valid JSON at line 3, column 14"),
// or an empty text when it is.

#include <any>
#include <cstddef>
#include <deque>
#include <map>
#include <memory>
#include <string>

namespace json {

using ValuePtr = std::shared_ptr<std::any>;
using Object = std::multimap<std::string, ValuePtr>;
using Array = std::deque<ValuePtr>;

// Objects and arrays nested deeper than this are refused, so that hostile or damaged files cannot exhaust
// the stack of the recursive grammar.
constexpr std::size_t maxNestingDepth = 512;

ValuePtr parse(const std::string& text, std::string* whyNotValid = nullptr);

} // namespace json
