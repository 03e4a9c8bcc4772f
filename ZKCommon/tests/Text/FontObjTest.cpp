#include "ZKCommon/DrawingContext/GDIObjects.h"
#include "ZKCommon/DrawingContext/LegacyDeviceContext.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Text/FontCreation.h"
#include "ZKCommon/Text/fontObj.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace font_obj_test {

using testsupport::ByteBuilder;

struct Style
{
    bool bold, italic, underline, strikeout, v9;
};

Style styleOf(const fontObj& font)
{
    return {font.getBold(), font.getItalic(), font.getUnderline(), font.getStrikeout(), font.getV9Compatible()};
}

bool operator==(const Style& a, const Style& b)
{
    return a.bold == b.bold && a.italic == b.italic && a.underline == b.underline && a.strikeout == b.strikeout &&
           a.v9 == b.v9;
}

std::ostream& operator<<(std::ostream& out, const Style& s)
{
    return out << "{bold " << s.bold << ", italic " << s.italic << ", underline " << s.underline << ", strikeout "
               << s.strikeout << ", v9 " << s.v9 << "}";
}

// Reads `bytes` at `version` into `font`; the whole data must be used.
void readAt(fontObj& font, int version, const std::vector<std::uint8_t>& bytes)
{
    std::vector<unsigned char> data(bytes.begin(), bytes.end());
    Dyn_BuffIOStream stream(data, version, baseIOStream::in);
    font.read(stream);
    EXPECT_EQ(stream.getPosition(), data.size()) << "version " << version;
}

fontObj underlinedAndStruck()
{
    fontObj font("Before", false, false, true, true, 7);
    return font;
}

TEST(FontObjTest, NewFontIsPlainArialInTheDefaultSet)
{
    const fontObj font;
    EXPECT_EQ(font.getName(), "Arial");
    EXPECT_EQ(styleOf(font), (Style{false, false, false, false, false}));
    EXPECT_EQ(font.getCharset(), 1);
    EXPECT_EQ(font.which(), 218);
}

TEST(FontObjTest, CurrentVersionWritesNameStyleByteAndCharsetAndReadsThemBack)
{
    fontObj font("Times New Roman", true, false, true, false, static_cast<char>(0xA1));
    font.setV9Compatible(true);
    std::vector<unsigned char> data;
    Dyn_BuffIOStream out(data, currentStreamVersion, baseIOStream::out);
    font.write(out);
    const std::vector<std::uint8_t> expected = ByteBuilder().str("Times New Roman").u8(0x15).u8(0xA1).bytes();
    EXPECT_EQ(std::vector<std::uint8_t>(data.begin(), data.end()), expected);

    fontObj back;
    readAt(back, currentStreamVersion, expected);
    EXPECT_EQ(back.getName(), "Times New Roman");
    EXPECT_EQ(styleOf(back), styleOf(font));
    EXPECT_EQ(back.getCharset(), static_cast<char>(0xA1));
}

TEST(FontObjTest, OlderVersionsReadTheirOwnForms)
{
    struct Case
    {
        int version;
        std::vector<std::uint8_t> bytes;
        std::string name;
        Style style;
        char charset;
    };
    const std::vector<std::uint8_t> sixteen{'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H',
                                            'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P'};
    std::vector<std::uint8_t> arial32(32, 'x');
    std::memcpy(arial32.data(), "Arial\0", 6);
    const std::vector<Case> cases{
        // Below 220: 16 raw bytes, no style: bold and italic cleared, V9-compatible.
        {219, sixteen, "ABCDEFGHIJKLMNOP", {false, false, true, true, true}, 7},
        {100, ByteBuilder().raw({'H', 'i', 0, 'z'}).raw(std::vector<std::uint8_t>(12, 'q')).bytes(), "Hi",
         {false, false, true, true, true}, 7},
        // 220 to 299: 32 raw bytes and a 16-bit style word.
        {220, ByteBuilder().raw(arial32).u16(0x0003).bytes(), "Arial", {true, true, true, true, true}, 7},
        // 300 to 1036: the name as a string.
        {1036, ByteBuilder().str("Serif").u16(0x0002).bytes(), "Serif", {false, true, true, true, true}, 7},
        // 1037 to 1043: a byte with bold and italic.
        {1037, ByteBuilder().str("Serif").u8(0x05).bytes(), "Serif", {true, false, true, true, true}, 7},
        // 1044: bit 2 is the V9-compatible bit.
        {1044, ByteBuilder().str("Serif").u8(0x07).bytes(), "Serif", {true, true, true, true, true}, 7},
        {1044, ByteBuilder().str("Serif").u8(0x01).bytes(), "Serif", {true, false, true, true, false}, 7},
        // 1045 on: the five style bits; bits 5 to 7 are not style.
        {1045, ByteBuilder().str("Serif").u8(0xE2).bytes(), "Serif", {false, true, false, false, false}, 7},
        {1463, ByteBuilder().str("Serif").u8(0x1F).bytes(), "Serif", {true, true, true, true, true}, 7},
        // 1464 on: the character set.
        {1464, ByteBuilder().str("Serif").u8(0x00).u8(0xEE).bytes(), "Serif", {false, false, false, false, false},
         static_cast<char>(0xEE)},
    };
    for (const Case& c : cases) {
        fontObj font = underlinedAndStruck();
        readAt(font, c.version, c.bytes);
        EXPECT_EQ(font.getName(), c.name) << "version " << c.version;
        EXPECT_EQ(styleOf(font), c.style) << "version " << c.version;
        EXPECT_EQ(font.getCharset(), c.charset) << "version " << c.version;
    }
}

TEST(FontObjTest, EqualityIgnoresTheCharacterSetAndOrderFollowsNameThenStyle)
{
    const fontObj arial("Arial", false, false, false, false, 0);
    EXPECT_TRUE(arial == fontObj("Arial", false, false, false, false, 2));
    EXPECT_FALSE(arial < fontObj("Arial", false, false, false, false, 2));
    EXPECT_FALSE(arial == fontObj("arial", false, false, false, false, 0));

    fontObj v9 = arial;
    v9.setV9Compatible(true);
    const fontObj boldArial("Arial", true, false, false, false, 0);
    struct Order
    {
        fontObj before, after;
    };
    const std::vector<Order> orders{
        {arial, boldArial},
        {boldArial, fontObj("Arial Black", false, false, false, false, 0)},
        {boldArial, fontObj("B", false, false, false, false, 0)},
        {fontObj("Arial", true, false, true, true, 0), fontObj("Arial", true, true, false, false, 0)},
        {fontObj("Arial", false, false, true, true, 0), v9},
        {fontObj("Arial", false, false, false, true, 0), fontObj("Arial", false, false, true, false, 0)},
    };
    for (std::size_t i = 0; i < orders.size(); ++i) {
        EXPECT_TRUE(orders[i].before < orders[i].after) << i;
        EXPECT_FALSE(orders[i].after < orders[i].before) << i;
        EXPECT_FALSE(orders[i].before == orders[i].after) << i;
    }
}

TEST(FontObjTest, MadeFromALogFontTakesFaceWeightAndFlags)
{
    LOGFONTA logFont = fonts::makeLogFont("Courier New", -12);
    logFont.lfWeight = 700;
    logFont.lfItalic = 255;
    logFont.lfStrikeOut = 1;
    logFont.lfCharSet = 161;
    const fontObj font(logFont);
    EXPECT_EQ(font.getName(), "Courier New");
    EXPECT_EQ(styleOf(font), (Style{true, true, false, true, false}));
    EXPECT_EQ(font.getCharset(), static_cast<char>(161));

    logFont.lfWeight = 699;
    std::memset(logFont.lfFaceName, 'Z', sizeof logFont.lfFaceName); // no terminating zero
    const fontObj unterminated(logFont);
    EXPECT_FALSE(unterminated.getBold());
    EXPECT_EQ(unterminated.getName(), std::string(32, 'Z'));
}

TEST(FontObjTest, DeviceFontsCarryTheRequestedDescription)
{
    fontObj font("Verdana", true, true, true, false, static_cast<char>(0xA1));
    const gdi::OwnedObject<gdi::Font> made(font.makeHFONT(20));
    ASSERT_NE(made, nullptr);
    const LOGFONTA& described = made->description();
    EXPECT_EQ(described.lfHeight, -20);
    EXPECT_EQ(described.lfWeight, 700);
    EXPECT_EQ(described.lfItalic, 1);
    EXPECT_EQ(described.lfUnderline, 1);
    EXPECT_EQ(described.lfStrikeOut, 0);
    EXPECT_EQ(described.lfCharSet, 1); // the default set, whatever the font's own
    EXPECT_EQ(described.lfQuality, 3);
    EXPECT_EQ(fonts::getFaceName(described), "Verdana");
    font.setBold(false);
    EXPECT_EQ(gdi::OwnedObject<gdi::Font>(font.makeHFONT(20))->description().lfWeight, 0);

    const gdi::OwnedObject<gdi::Font> fallback(createFont(0, 0, 0, nullptr));
    ASSERT_NE(fallback, nullptr);
    EXPECT_EQ(fallback->description().lfHeight, 15);
    EXPECT_EQ(fallback->description().lfWidth, 5);
    EXPECT_EQ(fallback->description().lfWeight, 400);
    EXPECT_EQ(fonts::getFaceName(fallback->description()), "Arial");
    const gdi::OwnedObject<gdi::Font> given(createFont(30, 7, 600, "Courier"));
    EXPECT_EQ(given->description().lfHeight, 30);
    EXPECT_EQ(given->description().lfWidth, 7);
    EXPECT_EQ(given->description().lfWeight, 600);
    EXPECT_EQ(fonts::getFaceName(given->description()), "Courier");
    EXPECT_EQ(fonts::getFaceName(gdi::OwnedObject<gdi::Font>(createFont(1, 1, 1, ""))->description()), "Arial");
}

TEST(FontObjTest, LongFaceNamesAreCutTo31Characters)
{
    const std::string longName(40, 'n');
    const gdi::OwnedObject<gdi::Font> made(fontObj(longName, false, false, false, false, 0).makeHFONT(10));
    EXPECT_EQ(fonts::getFaceName(made->description()), std::string(31, 'n'));
}

TEST(FontObjTest, FontTypeOfTheSelectedScalableFont)
{
    LegacyDeviceContext dc;
    const gdi::OwnedObject<gdi::Font> font(createFont(20, 0, 400, "DejaVu Sans"));
    dc.selectObject(font.get());
    EXPECT_EQ(isFontType(&dc, 0), 1);
    EXPECT_EQ(isFontType(&dc, 1), 1);
    EXPECT_EQ(isFontType(&dc, 2), 0);
    EXPECT_EQ(isFontType(&dc, 3), 0);
    EXPECT_EQ(isFontType(nullptr, 0), 0);
}

} // namespace font_obj_test
