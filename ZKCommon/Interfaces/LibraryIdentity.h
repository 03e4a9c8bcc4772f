#pragma once
// The identity of library objects as values: making unique identifiers and time stamps, their text forms,
// and the binary form of a time.
//
// Identifier text: 36 lower-case characters, the 16 bytes in order as two hexadecimal digits each, grouped
// 8-4-4-4-12 by hyphens. Time text: the ISO 8601 basic form YYYYMMDDTHHMMSS, followed by a point and exactly
// six digits of fraction when the fraction is not zero; the special times are "not-a-date-time",
// "+infinity" and "-infinity".

#include <array>
#include <cstdint>
#include <string>

#include <boost/date_time/posix_time/ptime.hpp>
#include <boost/uuid/uuid.hpp>

namespace Library {

// A new identifier from the system's generator; when that yields only zero bytes, a random (version 4) one
// from the process-wide fallback generator. Never fails; safe on any thread.
boost::uuids::uuid generateUniqueId();
// The version-4 identifier of four random 32-bit words: each word gives four bytes, most significant first;
// then the variant bits of byte 8 (10xxxxxx) and the version of byte 6 (0100xxxx) are set.
boost::uuids::uuid makeVersion4Id(const std::array<std::uint32_t, 4>& words);

// The current UTC time with microsecond resolution.
boost::posix_time::ptime getTimeNow();

template <class T>
std::string toString(const T& value);
template <class T>
T fromString(const std::string& text);

template <>
std::string toString<boost::uuids::uuid>(const boost::uuids::uuid& id);
template <>
std::string toString<boost::posix_time::ptime>(const boost::posix_time::ptime& time);

// The empty text gives the nil identifier. Otherwise: an optional opening brace, 32 hexadecimal digits of
// either case with a hyphen after the 4th, 6th, 8th and 10th byte, and a closing brace when an opening one
// was given; blanks before any character are skipped and what follows the identifier is ignored. Text of
// another form gives the nil identifier.
template <>
boost::uuids::uuid fromString<boost::uuids::uuid>(const std::string& text);
// The empty text gives not-a-date-time; the three special texts give their values. Otherwise the text is
// split at its first T into YYYYMMDD and [-]HHMMSS[.fraction] (up to six fraction digits are used). Text of
// another form throws std::invalid_argument.
template <>
boost::posix_time::ptime fromString<boost::posix_time::ptime>(const std::string& text);

// The stored form of a time: a signed count of microseconds since 1970-01-01 00:00:00 UTC; not-a-date-time is
// the largest value minus one, +infinity the largest and -infinity the smallest value.
std::int64_t toStoredTime(const boost::posix_time::ptime& time);
// The time of a stored count; throws std::invalid_argument for a count beyond the dates a time can hold.
boost::posix_time::ptime fromStoredTime(std::int64_t microseconds);

} // namespace Library
