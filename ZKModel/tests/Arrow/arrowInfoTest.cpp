#include "ZKModel/Arrow/arrowInfo.h"

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"

#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

namespace arrow_info_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using testsupport::ByteBuilder;

Bytes colourBytes(const ColorInfo& colour, int version = currentStreamVersion)
{
    return written([&](baseIOStream& stream) { colour.write(stream); }, version);
}

Bytes referenceBytes(const RelativeReference& reference, int version = currentStreamVersion)
{
    return written([&](baseIOStream& stream) { reference.write(stream); }, version);
}

TEST(ArrowInfo, DefaultsAndStreamLayout)
{
    arrowInfo arrow;
    EXPECT_EQ(arrow.getArrowType(), 11);
    EXPECT_EQ(arrow.getArrowSize(), 5 * sm_inch);
    EXPECT_EQ(arrow.getLineWeight(), 0xFFFF);
    EXPECT_EQ(arrow.which(), 131);

    arrow.setArrowType(7);
    arrow.setArrowSize(40);
    arrow.setLineWeight(3);
    arrow.setSpecialUseArrow(true);
    const Bytes bytes = written([&](baseIOStream& stream) { arrow.write(stream); });
    const RelativeReference empty;
    const Bytes expected = ByteBuilder()
                               .i16(7)
                               .i16(40)
                               .raw(colourBytes(arrow.getFillColor()))
                               .u16(3)
                               .raw(referenceBytes(empty))
                               .raw(referenceBytes(empty))
                               .u8(1)
                               .bytes();
    EXPECT_EQ(bytes, expected);

    Reader reader(bytes);
    arrowInfo back;
    back.read(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(back.getArrowType(), 7);
    EXPECT_EQ(back.getArrowSize(), 40);
    EXPECT_EQ(back.getLineWeight(), 3);
    EXPECT_TRUE(back.getSpecialUseArrow());
}

// An empty reference as streams between 1069 and 1235 store it: four unused bytes, a 4-byte identifier
// (none), the attach index, offset and direction, and the auto-position flag.
void appendOldEmptyReference(ByteBuilder& bytes)
{
    bytes.u32(0).u32(0xFFFFFFFF).i32(-1);
    bytes.f64(1).f64(0).f64(0);
    bytes.f64(1).f64(0).f64(0);
    bytes.u8(1);
}

// An arrow record of an old stream, hand-built: kind, size, the colour with its use-default flag (before
// 1028 with a padding byte), the line weight and, from 1062, the references and the flag byte.
Bytes oldArrowRecord(int version, std::int16_t kind, std::uint16_t weight)
{
    ByteBuilder bytes;
    bytes.i16(kind).i16(40).u8(0).u8(1).u8(2).u8(3);
    if (version < 1028)
        bytes.u8(0);
    if (version >= 354)
        bytes.u16(weight);
    if (version >= 1062) {
        appendOldEmptyReference(bytes);
        appendOldEmptyReference(bytes);
        bytes.u8(1);
    }
    return bytes.bytes();
}

TEST(ArrowInfo, ReadsOldVersions)
{
    struct Case
    {
        int version;
        std::int16_t storedKind;
        std::uint16_t storedWeight;
        std::int16_t kind;
        std::uint16_t weight;
        bool specialUse;
    };
    const Case cases[] = {
        {300, 4, 0, 5, 0xFFFF, false},   {300, 5, 0, 7, 0xFFFF, false},   {300, 255, 0, 255, 0xFFFF, false},
        {1000, 4, 0, 4, 0xFFFF, false},  {1000, 4, 2, 4, 2, false},       {1030, 4, 0, 4, 0xFFFF, false},
        {1100, 4, 0, 4, 0, true},        {1100, 6, 3, 6, 3, true},
    };
    for (const Case& item : cases) {
        Reader reader(oldArrowRecord(item.version, item.storedKind, item.storedWeight), item.version);
        arrowInfo arrow;
        arrow.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << item.version;
        EXPECT_EQ(arrow.getArrowType(), item.kind) << item.version << " kind " << item.storedKind;
        EXPECT_EQ(arrow.getArrowSize(), 40) << item.version;
        EXPECT_EQ(arrow.getLineWeight(), item.weight) << item.version << " weight " << item.storedWeight;
        EXPECT_EQ(arrow.getFillColor(), ColorInfo(RGBColor(1, 2, 3), false)) << item.version;
        EXPECT_EQ(arrow.getSpecialUseArrow(), item.specialUse) << item.version;
    }
}

TEST(ArrowInfo, ConvertsBothKindWidths)
{
    struct Case
    {
        long version;
        std::int16_t stored;
        std::int16_t expected;
    };
    const Case cases[] = {{300, 4, 5}, {300, 5, 7}, {300, 255, 255}, {300, 1, 1}, {335, 4, 4}};
    for (const Case& item : cases) {
        std::int16_t kind = item.stored;
        arrowInfo::arrowTypeConvert(kind, item.version);
        EXPECT_EQ(kind, item.expected) << item.version << " " << item.stored;
    }
    unsigned char small = 3;
    arrowInfo::arrowTypeConvert(small, 334);
    EXPECT_EQ(small, 4);
    unsigned char later = 5;
    arrowInfo::arrowTypeConvert(later, 100);
    EXPECT_EQ(later, 7);
}

TEST(ArrowInfo, ResizeLeavesTheDefaultMarker)
{
    arrowInfo arrow;
    arrow.setArrowSize(8);
    arrow.resize(2.0);
    EXPECT_EQ(arrow.getArrowSize(), 16);
    arrow.setArrowSize(arrowInfo::kDefaultSizeMarker);
    arrow.resize(2.0);
    EXPECT_EQ(arrow.getArrowSize(), 32766);
}

TEST(ArrowInfo, ReverseTwiceRestoresTheReferences)
{
    arrowInfo arrow;
    arrow.getHeadReference().setAutoPosition(false);
    EXPECT_FALSE(arrow.getHeadReference().getAutoPosition());
    EXPECT_TRUE(arrow.getTailReference().getAutoPosition());
    arrow.reverse();
    EXPECT_TRUE(arrow.getHeadReference().getAutoPosition());
    EXPECT_FALSE(arrow.getTailReference().getAutoPosition());
    arrow.reverse();
    EXPECT_FALSE(arrow.getHeadReference().getAutoPosition());
    EXPECT_TRUE(arrow.getTailReference().getAutoPosition());
}

TEST(ArrowInfo, CopiesEveryField)
{
    arrowInfo source;
    source.setArrowType(20);
    source.setArrowSize(30);
    source.setLineWeight(4);
    source.setSpecialUseArrow(true);
    source.setFillColor(ColorInfo(RGBColor(1, 2, 3), false));
    std::unique_ptr<OptionalDatum> clone(source.clone());
    const auto* copy = dynamic_cast<const arrowInfo*>(clone.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getArrowType(), 20);
    EXPECT_EQ(copy->getArrowSize(), 30);
    EXPECT_EQ(copy->getLineWeight(), 4);
    EXPECT_TRUE(copy->getSpecialUseArrow());
    EXPECT_EQ(copy->getFillColor(), source.getFillColor());
    EXPECT_EQ(copy->getManager(), nullptr);
}

} // namespace arrow_info_test
