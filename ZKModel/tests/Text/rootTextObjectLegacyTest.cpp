// The text attributes of records older than version 1200: what the reader keeps itself and the owner's fields
// it hands on.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/IO/pictIO.h"
#include "ZKModel/Text/rootTextObject.h"
#include "ZKModel/tests/support/MaterialTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace root_text_object_legacy_test {

using Bytes = std::vector<std::uint8_t>;
using testsupport::ByteBuilder;

// Keeps the owner's fields it is handed.
class RecordingText : public rootTextObject
{
public:
    void readObjectIdentity(baseIOStream& stream) override { stream.skip(4); }
    LegacyTextFields fields;

protected:
    void applyLegacyTextFields(const LegacyTextFields& given, baseIOStream&) override { fields = given; }
};

// A record of version 131-331: text length 2, size 10, callout radius 3, angle code 1, line length 7, style 12,
// the colour byte, layer 40, no font, the flag word, then the text's characters (before version 300 they are
// the record's tail, which the owner reads later).
Bytes oldRecord(int version, std::uint8_t colour, std::uint32_t flagWord)
{
    ByteBuilder bytes;
    if (version < 300)
        bytes.u32(0);
    bytes.i16(2).f32(10);
    bytes.f32(3).i16(1).i16(7).u8(12);
    if (version < 300)
        bytes.u8(0);
    bytes.u8(colour).u8(40);
    if (version < 300)
        bytes.u32(0);
    bytes.i16(-1).u32(flagWord);
    if (version < 300)
        bytes.raw(Bytes(6, 0));
    return bytes.raw({'H', 'i', 0}).bytes();
}

TEST(rootTextObjectLegacy, RecordsBeforeVersion332)
{
    struct Case
    {
        int version;
        std::uint8_t colour;
        std::uint32_t flagWord;
        std::uint8_t colourIndex;
        bool roomLabel;
        std::uint8_t textBoxFlags;
        std::string text;
    };
    const Case cases[] = {
        // Up to 152 the colour bytes 17 to 253 mean palette index 255.
        {150, 20, 0x0040, 255, false, 0x01, "  "},
        {153, 20, 0x0040, 20, false, 0x01, "  "},
        // Colour 254 marked a room label.
        {300, 254, 0x0000, 254, true, 0x00, "Hi"},
        // Flag word bits 6, 7, 8, 9, 10, 1 and 11 become the text box's flag bits 0 to 6.
        {300, 1, 0x0F82, 1, false, 0x7E, "Hi"},
    };
    for (const Case& c : cases) {
        const Bytes stored = oldRecord(c.version, c.colour, c.flagWord);
        std::vector<unsigned char> data(stored.begin(), stored.end());
        Dyn_BuffIOStream stream(data, c.version, baseIOStream::in);
        RecordingText text;
        text.read(stream);
        const std::size_t tail = c.version < 300 ? 3 : 0;
        EXPECT_EQ(stream.getPosition(), stream.size() - tail) << c.version;
        const LegacyTextFields& fields = text.fields;
        EXPECT_EQ(fields.version, c.version);
        EXPECT_EQ(fields.colourIndex, c.colourIndex) << c.version;
        EXPECT_EQ(fields.roomLabel, c.roomLabel);
        EXPECT_EQ(fields.textBoxFlags, c.textBoxFlags) << c.version;
        EXPECT_EQ(fields.text, c.text) << "before 300 only placeholders; the characters come in the tail";
        EXPECT_EQ(fields.calloutRadius, 3.0);
        EXPECT_EQ(fields.angleCode, 1);
        EXPECT_EQ(fields.lineLength, 7);
        EXPECT_EQ(fields.styleCode, 12);
        EXPECT_FALSE(fields.colour.has_value());
        EXPECT_FALSE(fields.page.has_value());
        EXPECT_DOUBLE_EQ(text.getCharSize(), 10);
        EXPECT_TRUE(text.getV9Compatible()) << "a font by index takes the older size rule";
    }
}

TEST(rootTextObjectLegacy, FlagWordStyleBits)
{
    // Bold is bit 2, italic bit 3, transparent bit 4, level in view bit 5.
    const Bytes stored = oldRecord(300, 1, 0x0004 | 0x0008 | 0x0010 | 0x0020);
    std::vector<unsigned char> data(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(data, 300, baseIOStream::in);
    RecordingText text;
    text.read(stream);
    EXPECT_TRUE(text.getBoldText());
    EXPECT_TRUE(text.getItalicText());
    EXPECT_TRUE(text.getLevelInView());
    EXPECT_EQ(text.fields.transparent, true);
}

TEST(rootTextObjectLegacy, TinySizesBecomeATenth)
{
    const Bytes stored = ByteBuilder().u32(0).i16(0).f32(0.0005F).bytes();
    std::vector<unsigned char> data(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(data, 120, baseIOStream::in);
    RecordingText text;
    text.read(stream);
    EXPECT_NEAR(text.getCharSize(), 0.1, 1e-12);
    EXPECT_FALSE(text.fields.colourIndex.has_value()) << "records before 131 hold no more than the size";
}

TEST(rootTextObjectLegacy, ALengthBeyondTheRecordIsRefused)
{
    ByteBuilder bytes;
    bytes.i32(100000).f64(10).f64(3).i16(1).i16(7).u8(12).i32(40).i16(-1).u32(0);
    const Bytes stored = bytes.bytes();
    std::vector<unsigned char> data(stored.begin(), stored.end());
    Dyn_BuffIOStream stream(data, 1000, baseIOStream::in);
    RecordingText text;
    EXPECT_THROW(text.read(stream), baseIOStream::exception);
}

// A record file's stream may go on in continuation records, but never beyond the file: a stored length that
// the file cannot hold is refused before anything is sized by it.
TEST(rootTextObjectLegacy, ALengthBeyondTheRecordFileIsRefusedBeforeAnythingIsSized)
{
    ByteBuilder body;
    body.i32(0x7FFFFFF0).f64(10).f64(3).i16(1).i16(7).u8(12).i32(40).i16(-1).u32(0);
    body.raw(Bytes(572 - body.bytes().size(), 'x'));
    ByteBuilder records;
    records.i16(static_cast<std::int16_t>(body.bytes().size() + 4)).i16(50).raw(body.bytes()).i16(0);
    material_test_support::RecordFile file(records.bytes(), 1000);
    file.next();
    pictIOStreamIn stream(&file.io, 1000);
    RecordingText text;
    try {
        text.read(stream);
        ADD_FAILURE() << "the record was read";
    } catch (baseIOStream::exception fault) {
        EXPECT_EQ(fault, baseIOStream::badFormat);
    }
}

} // namespace root_text_object_legacy_test
