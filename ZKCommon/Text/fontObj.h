#pragma once
// fontObj: the font of every object that shows text: a face name, five style bits and a character set. A
// value; objects copy it freely. A font marked V9-compatible keeps the older text sizing (a text size is the
// font's cell height rather than the height of a capital letter).
//
// Persistent with type code 218. Stream form (current version):
//   face name   int32 length L, the L characters, a zero byte
//   style       1 byte: bit 0 bold, bit 1 italic, bit 2 underline, bit 3 strikeout, bit 4 V9-compatible
//   charset     1 byte, the Windows character-set code
// Older versions kept the name in 16 (below 220) or 32 (below 300) raw bytes and fewer style bits.

#include "ZKCommon/IO/PictIOStreamable.h"
#include "ZKCommon/IO/Streamable.h"

#include <cstdint>
#include <string>

struct LOGFONTA;
namespace gdi {
class Font;
}

class fontObj : public Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t typeCode = 218;

    // "Arial", no style bits, character set 1 (the default set).
    fontObj();
    fontObj(const std::string& name, bool bold, bool italic, bool underline, bool strikeout, char charset);
    // Bold when the weight is 700 or more; italic, underline and strikeout when their bytes are non-zero.
    explicit fontObj(const LOGFONTA& logFont);
    fontObj(const fontObj& other);
    ~fontObj() override;

    fontObj& operator=(const fontObj& other);
    void assign(const fontObj& other);

    // Name (case-sensitive) and the five style bits; the character set takes no part.
    bool operator==(const fontObj& other) const;
    bool operator!=(const fontObj& other) const { return !(*this == other); }
    // By name (byte-wise), then bold, italic, V9-compatible, underline and strikeout, false before true.
    bool operator<(const fontObj& other) const;

    const std::string& getName() const { return mName; }
    void setName(const std::string& name) { mName = name; }
    bool getBold() const { return hasStyle(boldBit); }
    void setBold(bool on) { setStyle(boldBit, on); }
    bool getItalic() const { return hasStyle(italicBit); }
    void setItalic(bool on) { setStyle(italicBit, on); }
    bool getUnderline() const { return hasStyle(underlineBit); }
    void setUnderline(bool on) { setStyle(underlineBit, on); }
    bool getStrikeout() const { return hasStyle(strikeoutBit); }
    void setStrikeout(bool on) { setStyle(strikeoutBit, on); }
    bool getV9Compatible() const { return hasStyle(v9CompatibleBit); }
    void setV9Compatible(bool on) { setStyle(v9CompatibleBit, on); }
    char getCharset() const { return mCharset; }
    void setCharset(char charset) { mCharset = charset; }

    // A device font of character height `height` with the font's face and style bits, in the default
    // character set, without anti-aliasing. The caller owns it (gdi::deleteObject).
    gdi::Font* makeHFONT(int height) const;

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    std::int16_t which() const override;

private:
    static constexpr std::uint8_t boldBit = 0x01;
    static constexpr std::uint8_t italicBit = 0x02;
    static constexpr std::uint8_t underlineBit = 0x04;
    static constexpr std::uint8_t strikeoutBit = 0x08;
    static constexpr std::uint8_t v9CompatibleBit = 0x10;
    static constexpr std::uint8_t allStyleBits = 0x1F;

    bool hasStyle(std::uint8_t bit) const { return (mStyle & bit) != 0; }
    void setStyle(std::uint8_t bit, bool on) { mStyle = on ? (mStyle | bit) : (mStyle & ~bit); }

    void readName(baseIOStream& stream);
    void readStyle(baseIOStream& stream);

    std::string mName;
    std::uint8_t mStyle = 0;
    char mCharset;
};
