#include "ZKCommon/Text/fontObj.h"

#include "ZKCommon/DrawingContext/GDITypes.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Text/FontCreation.h"

#include <cstring>
#include <tuple>

namespace font_obj_detail {

constexpr const char* defaultFace = "Arial";

// Stream versions at which the stored form changed.
constexpr int firstStyleWord = 220;      // 32-byte name, 16-bit style word
constexpr int firstStringName = 300;     // the name as a string
constexpr int firstStyleByte = 1037;     // bold and italic in a byte
constexpr int onlyV9Bit = 1044;          // the byte's bit 2 is the V9-compatible bit
constexpr int firstFullStyleByte = 1045; // the five style bits
constexpr int firstCharset = 1464;

// A name kept in `size` raw bytes: up to the first zero byte, at most all of them.
std::string readRawName(baseIOStream& stream, unsigned size)
{
    char bytes[32] = {};
    stream.readByteArray(bytes, size);
    return std::string(bytes, strnlen(bytes, size));
}

} // namespace font_obj_detail

fontObj::fontObj() : mName(font_obj_detail::defaultFace), mCharset(static_cast<char>(fonts::DEFAULT_CHARSET)) {}

fontObj::fontObj(const std::string& name, bool bold, bool italic, bool underline, bool strikeout, char charset)
    : mName(name), mCharset(charset)
{
    setBold(bold);
    setItalic(italic);
    setUnderline(underline);
    setStrikeout(strikeout);
}

fontObj::fontObj(const LOGFONTA& logFont)
    : fontObj(fonts::getFaceName(logFont), logFont.lfWeight >= fonts::FW_BOLD, logFont.lfItalic != 0,
              logFont.lfUnderline != 0, logFont.lfStrikeOut != 0, static_cast<char>(logFont.lfCharSet))
{
}

fontObj::fontObj(const fontObj& other)
    : Streamable(other), PictIOStreamable(other), mName(other.mName), mStyle(other.mStyle),
      mCharset(other.mCharset)
{
}

fontObj::~fontObj() = default;

fontObj& fontObj::operator=(const fontObj& other)
{
    assign(other);
    return *this;
}

void fontObj::assign(const fontObj& other)
{
    mName = other.mName;
    mStyle = other.mStyle;
    mCharset = other.mCharset;
}

bool fontObj::operator==(const fontObj& other) const
{
    return mName == other.mName && mStyle == other.mStyle;
}

bool fontObj::operator<(const fontObj& other) const
{
    const auto key = [](const fontObj& font) {
        return std::make_tuple(std::cref(font.mName), font.getBold(), font.getItalic(), font.getV9Compatible(),
                               font.getUnderline(), font.getStrikeout());
    };
    return key(*this) < key(other);
}

gdi::Font* fontObj::makeHFONT(int height) const
{
    LOGFONTA logFont = fonts::makeLogFont(mName, -height);
    logFont.lfWeight = getBold() ? fonts::FW_BOLD : 0;
    logFont.lfItalic = getItalic() ? 1 : 0;
    logFont.lfUnderline = getUnderline() ? 1 : 0;
    logFont.lfStrikeOut = getStrikeout() ? 1 : 0;
    return gdi::createFontIndirect(logFont);
}

std::int16_t fontObj::which() const
{
    return typeCode;
}

baseIOStream& fontObj::write(baseIOStream& stream)
{
    Streamable::write(stream);
    stream.writeString(mName);
    stream << static_cast<std::uint8_t>(mStyle & allStyleBits) << mCharset;
    return stream;
}

baseIOStream& fontObj::read(baseIOStream& stream)
{
    readName(stream);
    readStyle(stream);
    if (stream.getVersion() >= font_obj_detail::firstCharset)
        stream >> mCharset;
    return stream;
}

void fontObj::readName(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version >= font_obj_detail::firstStringName)
        stream.readString(mName);
    else
        mName = font_obj_detail::readRawName(stream, version >= font_obj_detail::firstStyleWord ? 32 : 16);
}

// Underline and strikeout keep their values when the stored form has no place for them.
void fontObj::readStyle(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version >= font_obj_detail::firstFullStyleByte) {
        std::uint8_t style = 0;
        stream >> style;
        mStyle = style & allStyleBits;
        return;
    }
    std::uint16_t bits = 0;
    if (version >= font_obj_detail::firstStyleByte) {
        std::uint8_t style = 0;
        stream >> style;
        bits = style;
    } else if (version >= font_obj_detail::firstStyleWord) {
        stream >> bits;
    }
    setBold((bits & boldBit) != 0);
    setItalic((bits & italicBit) != 0);
    setV9Compatible(version != font_obj_detail::onlyV9Bit || (bits & 0x04) != 0);
}
