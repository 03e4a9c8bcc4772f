#pragma once
// patternData: the line families of a fill pattern, held as parallel arrays indexed by family. Every array
// holds exactly `count` elements; resize changes them all together (new elements are zero).

#include <array>
#include <cstdint>
#include <vector>

// Where the points of a dotted family lie along a drawn stretch, as fractions from 0 to 1.
struct patternDotList
{
    static constexpr int maxDots = 10;
    std::int16_t count = 0;
    std::array<double, maxDots> fractions{};

    bool operator==(const patternDotList& other) const = default;
};

struct patternData
{
    // Patterns built from files or generators hold at most this many families.
    static constexpr int maxFamilies = 8192;

    enum LineKind : std::int16_t { continuous = 0, dashed = 1, dotted = 2 };

    std::int16_t count = 0;
    std::vector<double> angles;   // radians
    std::vector<double> periods;  // dash + gap
    std::vector<double> dashes;
    std::vector<double> gaps;
    std::vector<double> spacings; // perpendicular distance between neighbouring lines
    std::vector<std::int16_t> lineKinds;
    std::vector<double> originsX; // a point on line 0 where a dash begins
    std::vector<double> originsY;
    std::vector<double> shifts;   // along the line from one line of the family to the next
    std::vector<patternDotList> dotLists;

    void resize(int newCount);

    bool operator==(const patternData& other) const = default;
};
