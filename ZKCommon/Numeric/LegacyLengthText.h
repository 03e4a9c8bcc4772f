#pragma once
// The older length text functions: writing (csc...) and reading (icn...) lengths held as integers of the
// smallest legacy step (sixteenths of an inch in the imperial mode, millimetres in the metric mode, see
// sm_unit), lengths as doubles in a chosen number style, areas, and decimal numbers with a given separator.
//
// Text is built in std::string; new code calls the overloads that return a string. The overloads that write
// into a character buffer are bounded: they take the buffer's size (or deduce it from an array) and cut the
// text short rather than write past the end. The foot mark is "'", the inch mark '"'.

#include <cstddef>
#include <cstdint>
#include <string>

namespace LegacyFormatting {

// Length number styles: the entry style, the style argument of cscAll and the style icnfAll reports.
enum LengthStyle : std::uint8_t {
    FractionalInches = 0, // imperial: inches and sixteenths; metric: whole millimetres
    FeetAndInches = 1,    // imperial: feet, inches and sixteenths; metric: whole millimetres
    DecimalFeet = 2,      // imperial: decimal feet; metric: metres
    DecimalInches = 3,    // imperial: decimal inches; metric: decimal millimetres
    Percent = 4,
};

// The length entry style of the process (0 at start); the dialogs set it from the user's preferences. It
// picks the unit of a number typed without a unit and the form of formatDoubleAsLength.
extern std::uint8_t LengthEntryType;

} // namespace LegacyFormatting

// --- Integers -------------------------------------------------------------------------------------------------

// The value in decimal ("-" and digits).
std::string csc0(std::int32_t value);
// Writes csc0(value) into buffer at position and a terminating zero byte after it; position advances past the
// digits (it points at the zero byte). At most bufferSize - position - 1 characters are written; nothing when
// position is not inside the buffer.
void csc0(std::int32_t value, char* buffer, std::size_t bufferSize, std::int16_t& position);
void csc0(std::int32_t value, char* buffer, std::size_t bufferSize, std::uint32_t& position);
template <std::size_t N>
void csc0(std::int32_t value, char (&buffer)[N], std::int16_t& position)
{
    csc0(value, buffer, N, position);
}
template <std::size_t N>
void csc0(std::int32_t value, char (&buffer)[N], std::uint32_t& position)
{
    csc0(value, buffer, N, position);
}

// --- Legacy lengths (integers of legacy steps) ----------------------------------------------------------------

// A legacy length: unit 16 writes inches with a reduced sixteenths fraction (296 -> 18 1/2"), with feet when
// feetMode is not 0 and the length is a foot or more (1'6 1/2"); any other unit writes the integer, with
// " mm" when withUnits. Unit 0 means sm_unit.
std::string csc16(std::int32_t value, std::int16_t feetMode, std::int16_t unit, bool withUnits);
// The same with the unit of the mode (unit 0).
std::string csc16(std::int32_t value, std::int16_t feetMode, bool withUnits);
// Bounded buffer writers, placed as csc0 places its text.
void csc16(std::int32_t value, char* buffer, std::size_t bufferSize, std::int16_t& position, std::int16_t feetMode,
           std::int16_t unit, bool withUnits);
void csc16(std::int32_t value, char* buffer, std::size_t bufferSize, std::uint32_t& position, std::int16_t feetMode,
           std::int16_t unit, bool withUnits);
template <std::size_t N>
void csc16(std::int32_t value, char (&buffer)[N], std::int16_t& position, std::int16_t feetMode, std::int16_t unit,
           bool withUnits)
{
    csc16(value, buffer, N, position, feetMode, unit, withUnits);
}
template <std::size_t N>
void csc16(std::int32_t value, char (&buffer)[N], std::uint32_t& position, std::int16_t feetMode, std::int16_t unit,
           bool withUnits)
{
    csc16(value, buffer, N, position, feetMode, unit, withUnits);
}

// A legacy length without feet or unit marks; in the metric mode a blank separates the last three digits
// ("12 345"). s16String returns the text; s16 returns it in one of four 64-character buffers of the calling
// thread, used in turn (valid until the fourth following call on that thread).
std::string s16String(std::int32_t value);
const char* s16(std::int32_t value);

// --- Reading legacy lengths -----------------------------------------------------------------------------------
// A cursor points at a text pointer: reading starts where it points and it is moved past what was read. Null
// texts read as empty ones. Results beyond the int32 range are clamped.

// Whole inches read by icnX from the text (error ignored).
std::int32_t icn(const char* text);
// A decimal integer (strtol, base 10); the cursor moves past it.
std::int32_t icn2(const char** cursor);
// Whole inches, feet allowed ("5'6" -> 66, "5' - 6 1/2" -> 66 with the cursor at "1/2"). A text that does not
// start with a digit (blanks skipped) gives -1 with error set, except an empty one, which gives 0.
std::int32_t icnX(const char** cursor, bool& error);
// A legacy length (unit 0 means sm_unit). Unit 16 reads sixteenths: "5 3" -> 83, "5 1/2" -> 88,
// "5.03125" -> 80; a denominator other than 2, 4, 8 or 16 gives -1 (error not set, cursor not moved).
// Other units read icnX without moving the cursor.
std::int32_t icn16(const char** cursor, bool& error, std::int16_t unit);

// --- Decimal numbers ------------------------------------------------------------------------------------------

// A fixed-form number with `precision` decimals written with the number locale, trailing zeros removed down to
// minDecimals decimals ((2.5, 6, 1) -> "2.5", (3, 6, 1) -> "3.0"); the scientific form with 6 digits when the
// fixed form would take 40 characters or more.
std::string cscf(double value, std::int16_t precision, std::int16_t minDecimals);
// The same written from the start of buffer (bounded, always terminated when bufferSize > 0).
void cscf(double value, char* buffer, std::size_t bufferSize, std::int16_t precision, std::int16_t minDecimals);
template <std::size_t N>
void cscf(double value, char (&buffer)[N], std::int16_t precision, std::int16_t minDecimals)
{
    cscf(value, buffer, N, precision, minDecimals);
}

// A decimal number with the given separator: blanks skipped, an optional "-", the integer part, then the
// fraction digits (a blank inside them moves the place on: "1.2 5" -> 1.205). Null reads as 0.
double parseDecimal(const char* text, char separator);
// parseDecimal with ".".
double atofUSA(const char* text);
// parseDecimal with the user's decimal separator (first character of internationalData's).
double atofInternational(const char* text);

// --- Lengths in the internal unit -----------------------------------------------------------------------------

// A length held in the internal unit (inches, or centimetres in the metric mode) in a LengthStyle; styles 0 and 1
// fall back to 3 and 2 when the length in legacy steps is beyond the int32 range.
std::string cscAll(double value, std::uint8_t style, bool withUnits);

// Reads a length typed in any style; returns it in the internal unit and reports the style typed. error is 1
// when part of the number could not be read (what was read is still returned). Mode 1 removes all blanks
// first; in the metric mode the mode is also the unit code of a number without a unit (0 or 1 millimetres,
// 2 centimetres, 4 metres); in the imperial mode 4 reads decimals as feet.
double icnfAll(const char* text, std::uint8_t& style, std::int16_t& error, std::int16_t mode);
double icnfAll(const std::string& text, std::uint8_t& style, std::int16_t& error, std::int16_t mode);

// --- Areas ----------------------------------------------------------------------------------------------------

// An area in internal square units: the rounded integer in the imperial mode, square metres with two decimals
// (area x 0.01) in the metric mode. sqftString returns the text; sqftStr returns it in a 64-character buffer of
// the calling thread (valid until its next call on that thread).
std::string sqftString(double area);
const char* sqftStr(double area);
