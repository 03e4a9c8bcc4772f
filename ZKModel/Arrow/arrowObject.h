#pragma once
// arrowObject: the arrows that older files kept inside a text box or a callout: up to two arrows that start at
// the text, may bend once and end at a tip, with one shared set of arrowhead settings. Such arrows are now
// separate CAD lines and polylines carrying an arrowInfo, so an arrowObject is only read from old records and
// converted; it is never written.
//
// Stored form (read only): the four points (from version 900 four location records: tip 0, tip 1, bend 0,
// bend 1; before, float32 pairs: tip 0, bend 0, tip 1, bend 1), two int16 flags, int16 count, then by version
// the special-use flag (131), the arrowhead kind and size (167), the fill colour (a ColorInfo record from 332,
// an int16 colour index 167-331) and the line weight (357).

#include <array>
#include <cstdint>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Geometry/location.h"

class CADObject;
class Document;
class basePlan;
class baseIOStream;
class cadBlock;
class rootTextObject;

class arrowObject
{
public:
    static constexpr short kMaxArrows = 2;

    // No arrows, both flags set, kind 11, size 5 inches, the default line weight and fill colour.
    arrowObject();
    arrowObject(const arrowObject& other) = default;
    arrowObject& operator=(const arrowObject& other) = default;

    baseIOStream& read(baseIOStream& stream);
    // Arrow objects are never written: reports the assertion "false" and leaves the stream alone.
    baseIOStream& write(baseIOStream& stream);

    // The tip and the bend of one arrow (element 0 or 1). A larger element is reported and answers the last
    // arrow's point.
    location& getTip(short element);
    const location& getTip(short element) const;
    location& getBend(short element);
    const location& getBend(short element) const;
    // Whether the text computes the arrow's start from its tip (true) or its bend. A larger element is reported
    // and answers false.
    bool getFlag(short element) const;
    void setFlag(short element, bool fromTip);

    std::int16_t getCount() const { return mCount; }
    void setCount(std::int16_t count) { mCount = count; }
    bool getSpecialUse() const { return mSpecialUse != 0; }
    std::int16_t getArrowType() const { return mArrowType; }
    void setArrowType(std::int16_t type) { mArrowType = type; }
    std::int16_t getArrowSize() const { return mArrowSize; }
    void setArrowSize(std::int16_t size) { mArrowSize = size; }
    std::int16_t getLineWeight() const { return mLineWeight; }
    const ColorInfo& getFillColor() const { return mFillColor; }
    void setFillColor(const ColorInfo& colour) { mFillColor = colour; }

    // An eighth of an inch in a layout document, six inches otherwise.
    void adjustDefaultsForDocType(Document& document);

    // Each arrow in use becomes a line (or a polyline when it bends) in the plan's picture: in its deferred-read
    // list when `deferred`, else at the end of its objects. A null plan is reported.
    void convertToPolyline(basePlan* plan, rootTextObject* text, bool deferred) const;
    // The same into a block. A null block is reported.
    void convertToPolyline(cadBlock* block, rootTextObject* text) const;

private:
    void readPoints(baseIOStream& stream, int version);
    void readLegacyPoints(baseIOStream& stream);
    void readArrowhead(baseIOStream& stream, int version);
    // The CAD object of arrow `element`, null when the text is no drawable object.
    CADObject* makeArrow(short element, basePlan* plan, rootTextObject& text) const;
    void applyArrowSettings(CADObject& arrow, basePlan* plan) const;
    short checkedElement(short element, const char* expression) const;

    std::array<location, kMaxArrows> mTips{};
    std::array<location, kMaxArrows> mBends{};
    bool mFlag0 = true;
    bool mFlag1 = true;
    std::int16_t mCount = 0;
    std::int16_t mSpecialUse = 0;
    std::int16_t mArrowType;
    std::int16_t mArrowSize;
    std::int16_t mLineWeight = -1;
    ColorInfo mFillColor;
};
