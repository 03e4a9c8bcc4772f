#pragma once
// BlockTextItem: what block code asks of a text object (type code 25) among a block's items: its string,
// character size, text flags and box width. The text object kinds implement it; block code finds it by a
// cross cast from the item.

#include <cstdint>
#include <string>

class CADObject;

class BlockTextItem
{
public:
    // The text is laid out in a box of its own width.
    static constexpr std::uint32_t kBoxedTextFlag = 0x4;
    // The box width follows the text.
    static constexpr std::uint32_t kAutoWidthFlag = 0x2;

    virtual ~BlockTextItem();

    virtual std::string getTextString() const = 0;
    virtual double getCharSize() const = 0;
    virtual std::uint32_t getTextFlags() const = 0;
    virtual double getBoxWidth() const = 0;

    // The text part of an item; null for an item that is no text object.
    static const BlockTextItem* of(const CADObject* item);
    // Text objects and callouts: the kinds that older block streams kept among the angular dimensions.
    static bool isTextOrCalloutType(std::int16_t type);

protected:
    BlockTextItem() = default;
    BlockTextItem(const BlockTextItem&) = default;
    BlockTextItem& operator=(const BlockTextItem&) = default;
};
