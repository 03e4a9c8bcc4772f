#pragma once
// lineStyleSet: the numbered line styles of one plan. Objects, layers and drawing contexts refer to a style by
// its number (an unsigned 16-bit index); numbers start at 0 and never change, because styles are only
// appended. Equal patterns are stored once: adding a style whose pattern is already there answers the
// number of the style already there.
//
// Stream form: int32 style count, then each style as lineStyle::write writes it.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ZKCommon/Line/lineStyle.h"

class baseIOStream;

class lineStyleSet
{
public:
    // The most styles the user may give a plan (the user interface checks it before adding styles).
    static unsigned short getMaxAllowedLineStyles() { return 1024; }

    // The number of styles.
    std::size_t size() const { return mStyles.size(); }
    // The style of the number; numbers at or beyond the count answer style 0. Never ask an empty set.
    const lineStyle& getLineStyle(unsigned short index) const;
    // The number of the first style with an equal pattern.
    std::optional<unsigned short> findLineStyle(const lineStyle& style) const;
    // The number of an equal style already there, or of a copy of `style` appended. A set that already holds
    // a style for every 16-bit number throws std::length_error.
    unsigned short addLineStyle(const lineStyle& style);
    // Adds every style of the definition file, in file order.
    void addLineStylesFromFile(const std::string& path);
    // Fills a new set for a document of `version`: documents of version 1328 or lower first get the styles
    // of "legacyLineStyles.dat" in the program folder; then, unless the set holds more than two styles,
    // SOLID, DASH and CENTERLINE.
    void initialize(int version);

    baseIOStream& write(baseIOStream& stream);
    // Replaces every style with those stored. A count that is negative or cannot fit in the data left
    // throws badFormat.
    baseIOStream& read(baseIOStream& stream);

private:
    void addBuiltInStyles();

    std::vector<lineStyle> mStyles;
};
