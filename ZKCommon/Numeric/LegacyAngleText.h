#pragma once
// The older angle and money text functions: writing (csc...) and reading (icn...) angles in degrees
// (degrees, minutes and seconds; decimal degrees; bearings such as "N30°W"; azimuths; roof pitches such as
// "6 in 12") and amounts of money in the user's currency format.
//
// All texts are UTF-8: the degree sign is the two bytes C2 B0. The minute mark is "'", the second mark '"'.
// Offsets are in seconds of arc; they turn the angle of a bearing or an azimuth (a plan's north need not
// point up the screen).

#include <cstddef>
#include <cstdint>
#include <string>

namespace LegacyFormatting {

// How cscAngle writes an angle.
enum AngleNumberStyle : std::uint8_t {
    DegreesMinutesSeconds = 0, // 45° 30' 14"
    DegreesMinutes = 1,        // 45° 30' (seconds rounded into the minutes)
    DecimalDegrees = 2,        // 45.5°
    Bearing = 3,               // N30°W
    RoofPitch = 4,             // 6 in 12 (imperial), 500.00 in 1000 (metric)
    Azimuth = 5,               // measured the other way round, in [0, 360)
};

// The angle entry style of the process (decimal degrees at start). icnAngle reads typed angles as azimuths
// when it is Azimuth.
extern AngleNumberStyle AngleEntryType;

} // namespace LegacyFormatting

// The angle in degrees as text in the given style; the offset (seconds of arc) applies to bearings and
// azimuths only. A style outside the table writes decimal degrees.
std::string cscAngle(double degrees, LegacyFormatting::AngleNumberStyle style, std::int32_t offset);
// The same written from the start of buffer: at most bufferSize - 1 bytes and a terminating zero byte
// (nothing when bufferSize is 0).
void cscAngle(char* buffer, std::size_t bufferSize, double degrees, LegacyFormatting::AngleNumberStyle style,
              std::int32_t offset);
template <std::size_t N>
void cscAngle(char (&buffer)[N], double degrees, LegacyFormatting::AngleNumberStyle style, std::int32_t offset)
{
    cscAngle(buffer, N, degrees, style, offset);
}

// Reads a typed angle and returns it in degrees in [0, 360) (a roof pitch such as "6 in 12" is returned as
// its angle, unchanged). Accepts "45 30 15", "45d30'15\"", "45°30'", "45.5", bearings "N30W" and
// "S 60° 15' E", and pitches. error is set to 1 (and 0 returned) for minutes or seconds of 60 or more and
// for an unexpected character, to 0 otherwise; a bearing without a final E or W gives 0 without an error.
// A null text is reported as a broken assumption and gives 0.
double icnAngle(const char* text, std::int16_t& error, std::int32_t offset);
// The same; an empty text gives 0 and leaves error as it was.
double icnAngle(const std::string& text, std::int16_t& error, std::int32_t offset);

// An amount of money with two decimals: "-" for a negative amount, the currency symbol when withSymbol, and
// the thousands separator between groups of three digits when withSeparators ("-$1,234,567.50").
std::string cscDollar(double value, bool withSymbol, bool withSeparators);
// Reads an amount written by cscDollar (or typed): the currency symbol and thousands separators are
// ignored. An empty text gives 0.
double icnDollar(const std::string& text);
