// The stored body of a box, byte for byte in the newest layout, and read back from older layouts: the flag
// byte in its three forms, the legacy flag word, the float radius and the fields of damaged records.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/Box/CadRect.h"
#include "ZKModel/tests/support/LegacyCadRecordBytes.h"
#include "ZKCommon/tests/support/MessagingTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace box_interface_stream_test {

using testsupport::ByteBuilder;
using Bytes = std::vector<std::uint8_t>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

Bytes written(CadRect& box)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    box.write(stream);
    return bytes;
}

Bytes cadPartOf(CadRect& box)
{
    Bytes bytes;
    Dyn_BuffIOStream stream(bytes, currentStreamVersion, baseIOStream::out);
    box.CADObject::write(stream);
    return bytes;
}

void readInto(CadRect& box, Bytes bytes, int version)
{
    Dyn_BuffIOStream stream(bytes, version, baseIOStream::in);
    box.read(stream);
}

// A fill colour: the by-layer flag, red, green, blue, and a pad byte before version 1028.
void colour(ByteBuilder& bytes, int version, std::uint8_t byLayer = 1)
{
    bytes.u8(byLayer).u8(0).u8(0).u8(0);
    if (version < 1028)
        bytes.u8(0);
}

// The newest fill layout: spacing, angle, style, colour, flags, and the pen weight after version 1102.
void fill(ByteBuilder& bytes, int version, std::int16_t spacing, std::uint16_t style)
{
    bytes.i16(spacing).i16(0).u16(style);
    colour(bytes, version);
    bytes.u8(0);
    if (version > 1102)
        bytes.i16(1);
}

TEST(BoxInterfaceStreamTest, ADefaultBoxWritesItsBodyAfterTheCadObjectPart)
{
    CadRect box;
    ByteBuilder body;
    body.f64(0).f64(0).f64(1).f64(0).f64(0); // axis: start, unit direction, length
    body.f64(1.0).f64(0.0).u8(0x10);          // width, radius, flags: outline shown
    fill(body, currentStreamVersion, 32, 0);
    Bytes expected = cadPartOf(box);
    expected.insert(expected.end(), body.bytes().begin(), body.bytes().end());
    EXPECT_EQ(written(box), expected);

    CadRect back;
    back.setWidth(5.0);
    back.setOutlineShown(false);
    readInto(back, written(box), currentStreamVersion);
    EXPECT_EQ(written(back), expected);
}

TEST(BoxInterfaceStreamTest, EveryFieldComesBackInTheNewestLayout)
{
    CadRect box;
    box.setAxis(location(3, 4), location(3, 24));
    box.setWidth(7.5);
    box.setCornerRadius(1.25);
    box.setBoxFlag(BoxInterface::slantedBox | BoxInterface::oldCadBit, true);
    box.setOutlineShown(false);
    box.setFillType(23);
    box.setPatternSpacing(48);
    box.setTransparentPattern(true);
    CadRect back;
    readInto(back, written(box), currentStreamVersion);
    EXPECT_EQ(back.getObjectPVector().start, location(3, 4));
    EXPECT_NEAR(back.getLength(), 20.0, 1e-12);
    EXPECT_EQ(back.getWidth(), 7.5);
    EXPECT_EQ(back.getCornerRadius(), 1.25);
    EXPECT_EQ(back.getBoxFlags(), BoxInterface::slantedBox | BoxInterface::oldCadBit);
    EXPECT_EQ(back.getFillObject(), box.getFillObject());
}

// Older bodies of one box: axis (1, 2) along (0.6, 0.8) of length 5 (inside the CAD object part before
// version 1413), width 12, radius 2.5.
struct OldBody
{
    std::string name;
    int version;
    Bytes bytes;
    std::uint8_t flags;       // expected box flags
    bool displayFlag1;        // expected CAD display flags
    bool displayFlag2;
    std::uint16_t fillType;
    bool transparent;
};

Bytes bodyWithFlagByte(int version, std::uint8_t stored)
{
    ByteBuilder bytes;
    bytes.raw(legacy_cad_record::legacyRecordBytes({version, 0, 1, 0, 0, 0, 0}));
    bytes.f64(12.0).f64(2.5).u8(stored);
    if (version >= 929) {
        fill(bytes, version, 32, 1);
        return bytes.bytes();
    }
    bytes.i16(0).i16(32).i16(1);
    colour(bytes, version);
    bytes.u8(0x01);
    return bytes.bytes();
}

Bytes bodyWithFlagWord(int version, std::int32_t oldBits, std::int16_t word)
{
    ByteBuilder bytes;
    bytes.raw(legacy_cad_record::legacyRecordBytes({version, 0, 1, oldBits, 0, 0, 0}));
    bytes.f64(12.0);
    if (version >= 900)
        bytes.f64(2.5);
    else
        bytes.f32(2.5F);
    bytes.i16(0).i16(32).i16(word);
    if (version >= 900)
        bytes.i16(6);
    else
        bytes.u8(6);
    colour(bytes, version);
    return bytes.bytes();
}

TEST(BoxInterfaceStreamTest, OlderBodiesKeepTheirFlagsAndFill)
{
    using B = BoxInterface;
    const std::vector<OldBody> bodies = {
        {"1400: all five flags from the byte", 1400, bodyWithFlagByte(1400, 0x0B), 0x0B, false, false, 1, false},
        {"1200: the four low flags, the outline flag kept", 1200, bodyWithFlagByte(1200, 0x1F), 0x1F, false, false,
         1, false},
        {"1200: a cleared outline bit does not hide the outline", 1200, bodyWithFlagByte(1200, 0x00), B::outlineShown,
         false, false, 1, false},
        {"1000: the old byte layout", 1000, bodyWithFlagByte(1000, 0x27),
         B::insulationBox | B::drawDiagonals | B::slantedBox | B::oldCadBit | B::outlineShown, false, false, 1,
         false},
        {"927: old byte with both display bits and the old fill fields", 927, bodyWithFlagByte(927, 0x18),
         B::outlineShown, true, true, 1, true},
        {"920: the legacy flag word", 920, bodyWithFlagWord(920, 0, 0x0936),
         B::insulationBox | B::drawDiagonals | B::slantedBox | B::outlineShown, true, true, 6, true},
        {"899: the old CAD bit from the CAD object part", 899, bodyWithFlagWord(899, 0x10, 0),
         B::oldCadBit | B::outlineShown, false, false, 6, false},
    };
    for (const OldBody& body : bodies) {
        CadRect box;
        box.setFlagB(CADObject::kModelFlag1 | CADObject::kModelFlag2, true);
        readInto(box, body.bytes, body.version);
        EXPECT_EQ(box.getBoxFlags(), body.flags) << body.name;
        EXPECT_EQ(box.hasFlagB(CADObject::kModelFlag1), body.displayFlag1) << body.name;
        EXPECT_EQ(box.hasFlagB(CADObject::kModelFlag2), body.displayFlag2) << body.name;
        EXPECT_EQ(box.getFillType(), body.fillType) << body.name;
        EXPECT_EQ(box.getTransparentPattern(), body.transparent) << body.name;
        EXPECT_EQ(box.getPatternSpacing(), 32) << body.name;
        EXPECT_EQ(box.getWidth(), 12.0) << body.name;
        EXPECT_EQ(box.getCornerRadius(), 2.5) << body.name << ": a float radius below version 900";
        EXPECT_EQ(box.getObjectPVector().start, location(1, 2)) << body.name;
        EXPECT_NEAR(box.getLength(), 5.0, 1e-12) << body.name;
    }
}

TEST(BoxInterfaceStreamTest, AnOldBoxIsWrittenBackInTheNewestLayout)
{
    CadRect old;
    readInto(old, bodyWithFlagWord(899, 0x10, 0x0002), 899);
    CadRect back;
    readInto(back, written(old), currentStreamVersion);
    EXPECT_EQ(written(back), written(old));
    EXPECT_EQ(back.getBoxFlags(), BoxInterface::insulationBox | BoxInterface::oldCadBit | BoxInterface::outlineShown);
    EXPECT_EQ(back.getCornerRadius(), 2.5);
}

// A damaged record: the sizes that are not numbers become their initial values and the fault is reported;
// finite values, negative ones too, stay as read.
TEST(BoxInterfaceStreamTest, SizesThatAreNotNumbersBecomeTheirInitialValues)
{
    struct Case
    {
        std::string name;
        double width;
        double radius;
        double length;
        double expectedWidth;
        double expectedRadius;
        double expectedLength;
        bool reported;
    };
    const std::vector<Case> cases = {
        {"finite, negative width kept", -4.0, 1.0, 20.0, -4.0, 1.0, 20.0, false},
        {"width not a number", kNaN, 1.0, 20.0, 1.0, 1.0, 20.0, true},
        {"infinite radius", 6.0, kInfinity, 20.0, 6.0, 0.0, 20.0, true},
        {"infinite length", 6.0, 1.0, kInfinity, 6.0, 1.0, 0.0, true},
    };
    for (const Case& c : cases) {
        CadRect stored;
        ByteBuilder bytes;
        bytes.raw(cadPartOf(stored));
        bytes.f64(5).f64(6).f64(0).f64(1).f64(c.length);
        bytes.f64(c.width).f64(c.radius).u8(0x10);
        fill(bytes, currentStreamVersion, 32, 0);
        messaging_test_support::RecordingScene reports;
        CadRect box;
        readInto(box, bytes.bytes(), currentStreamVersion);
        EXPECT_EQ(box.getWidth(), c.expectedWidth) << c.name;
        EXPECT_EQ(box.getCornerRadius(), c.expectedRadius) << c.name;
        EXPECT_EQ(box.getLength(), c.expectedLength) << c.name;
        EXPECT_EQ(box.getObjectPVector().start, location(5, 6)) << c.name;
        EXPECT_EQ(reports.shownIds(), c.reported ? std::vector<long>{272030113} : std::vector<long>{}) << c.name;
    }
}

} // namespace box_interface_stream_test
