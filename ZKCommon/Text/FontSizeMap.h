#pragma once
// FontSizeMap: converts text sizes between twips (1/1440 inch, the rich-text editor's unit) and inches so
// that a size converted one way and back keeps its value. Each conversion is remembered under the twips
// value rounded to a multiple of 10 (halves up; negative values cut toward zero); the map is logically
// const, so the conversions are const although they may add an entry.
//
// Stream form: count (int32), then per entry in ascending key order the key (int32) and the inches (double).

#include <cstdint>
#include <map>

class baseIOStream;

class FontSizeMap
{
public:
    void clear();

    // The remembered inches of the twips value's key, or twips / 1440 (then remembered).
    double getInchesFromTwips(long twips) const;
    // The key of the first entry within 1/720 inch of `inches`; otherwise the rounded twips of `inches` are
    // remembered and their key returned.
    long getTwipsFromInches(double inches) const;

    // A negative count throws baseIOStream::badFormat; a repeated key keeps its last value.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

    bool operator!=(const FontSizeMap& other) const;

    // The key a twips value is remembered under (64-bit: keys beyond 32 bits are not remembered).
    static std::int64_t keyOf(long twips);

private:
    // Remembers the value when the key fits the stored 32-bit form.
    void remember(std::int64_t key, double inches) const;

    mutable std::map<std::int32_t, double> mSizes;
};
