#pragma once
// Reading what a user typed into a length or number field: a number with an optional fraction, an optional unit
// after it and an optional second part joined by a sign ("5' 6 1/2\"", "3.5 m", "1/2", "10 ft -6 in",
// "1.2e3 mm"). Decimal separators are the user's (internationalData); unit names are those of theUnitConverter().

#include <cstdint>
#include <string>

// The value in the internal unit (inches, or centimetres in the metric mode). A part without a unit is in the
// unit of the length entry style (inches or feet; millimetres or metres). True when every unit name met was
// known; value receives the sum even when false (an unknown unit leaves its part unconverted). rest receives
// the text left after the parts that were read. Empty text gives 0 and true.
bool parseNumberWithUnits(const std::string& text, double& value, std::string& rest);

// One number with an optional fraction and no unit ("3 1/2" -> 3.5, "-3 1/2" -> -3.5, "1/2" -> 0.5,
// "1.5e3" -> 1500); a zero denominator drops the fraction; no number gives 0. rest receives the text after it.
double parseFraction(const std::string& text, std::string& rest);

// An optional sign and a run of decimal digits at the start of text: integer = sign and digits, rest = what
// follows; true when there was a digit. Without digits a sign is still consumed (integer = the sign).
bool extractInteger(const std::string& text, std::string& integer, std::string& rest);

// A plain count: the decimal digits of the text are kept and everything else dropped (so "-12" gives 12 and
// "1,234" gives 1234). False (value 0) when there is no digit or the number is beyond the int32 range.
bool parseIntegerWithoutUnits(const std::string& text, std::int32_t& value);
