#include "ZKModel/Arrow/arrowInfo.h"

#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/tests/ContainerTestSupport.h"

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
