#include "ZKModel/CAD/CadDefaults.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"

#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

namespace cad_defaults_test {

using container_test_support::Bytes;
using container_test_support::Reader;
using container_test_support::written;
using testsupport::ByteBuilder;

class CadDefaultsTest : public number_text_test_support::NumberTextTest
{
};

Bytes formatBytes(const numberFormatter& format, int version = currentStreamVersion)
{
    return written([&](baseIOStream& stream) { format.write(stream); }, version);
}

TEST_F(CadDefaultsTest, SetupValuesTakesTheOldSettingsWord)
{
    CadDefaults defaults;
    defaults.setupValues(96, 0x13);
    EXPECT_EQ(defaults.getNumberSize(), 96);
    EXPECT_TRUE(defaults.getDecimalFeet());
    EXPECT_TRUE(defaults.getShowArcCenters());
    EXPECT_EQ(defaults.getAngleStyle(), 3);
    EXPECT_FALSE(defaults.getFlag5());

    // Without bit 0 the angle style stays as it was.
    defaults.setAngleStyle(7);
    defaults.setupValues(10, 0x60);
    EXPECT_EQ(defaults.getAngleStyle(), 7);
    EXPECT_FALSE(defaults.getDecimalFeet());
    EXPECT_TRUE(defaults.getFlag5());
    EXPECT_TRUE(defaults.getFlag6());
}

TEST_F(CadDefaultsTest, DefaultFormatsFollowTheUnitMode)
{
    CadDefaults imperial;
    EXPECT_EQ(imperial.getNumberSize(), 4 * sm_inch);
    EXPECT_EQ(imperial.getLineLengthFormat().formatNumber(66.5), "5'-6 1/2\"");
    EXPECT_EQ(imperial.getLineLengthFormat().formatNumber(66.0 + 1.0 / 16.0), "5'-6 1/16\"");

    imperial.setDecimalFeet(true);
    imperial.setupCadLineLengthFormat(1519);
    EXPECT_EQ(imperial.getLineLengthFormat().formatNumber(66), "5.50'");

    useMetric();
    CadDefaults metric;
    EXPECT_EQ(metric.getLineLengthFormat().formatNumber(12.34), "123");
}

TEST_F(CadDefaultsTest, StoredFormatIsKeptFromVersion1520)
{
    CadDefaults defaults;
    numberFormatter custom;
    custom.setPrimaryUnit("m");
    defaults.setLineLengthFormat(custom);
    defaults.setupCadLineLengthFormat(1520);
    EXPECT_EQ(defaults.getLineLengthFormat().getPrimaryUnit(), "m");
    defaults.setupCadLineLengthFormat(1519);
    EXPECT_EQ(defaults.getLineLengthFormat().getPrimaryUnit(), "'");
}

TEST_F(CadDefaultsTest, WritesItsFieldsInOrder)
{
    CadDefaults defaults;
    defaults.setupValues(96, 0x33);
    const Bytes bytes = written([&](baseIOStream& stream) { defaults.write(stream); });
    const Bytes expected = ByteBuilder()
                               .raw(formatBytes(defaults.getLineLengthFormat()))
                               .i16(96)
                               .u8(1)
                               .u8(1)
                               .i32(3)
                               .u8(1)
                               .bytes();
    EXPECT_EQ(bytes, expected);
}

TEST_F(CadDefaultsTest, ReadsTheFormsOfOlderVersions)
{
    struct Case
    {
        int version;
        Bytes angleAndTail;
        std::int32_t expectedStyle;
    };
    const Case cases[] = {
        // One angle byte before 1688; any value other than 0 selects style 3; one extra byte before 1773.
        {1687, ByteBuilder().u8(1).u8(1).u8(0xEE).bytes(), 3},
        {1687, ByteBuilder().u8(0).u8(1).u8(0xEE).bytes(), 0},
        {1688, ByteBuilder().i32(5).u8(1).u8(0xEE).bytes(), 5},
        {1772, ByteBuilder().i32(2).u8(1).u8(0xEE).bytes(), 2},
        {1773, ByteBuilder().i32(2).u8(1).bytes(), 2},
    };
    for (const Case& item : cases) {
        const numberFormatter format;
        const Bytes data = ByteBuilder()
                               .raw(formatBytes(format, item.version))
                               .i16(40)
                               .u8(1)
                               .u8(0)
                               .raw(item.angleAndTail)
                               .bytes();
        Reader reader(data, item.version);
        CadDefaults defaults;
        defaults.read(reader.stream);
        EXPECT_TRUE(reader.atEnd()) << "version " << item.version;
        EXPECT_EQ(defaults.getAngleStyle(), item.expectedStyle) << "version " << item.version;
        EXPECT_EQ(defaults.getNumberSize(), 40);
        EXPECT_TRUE(defaults.getDecimalFeet());
        EXPECT_FALSE(defaults.getShowArcCenters());
        EXPECT_TRUE(defaults.getFlag5());
    }
}

TEST_F(CadDefaultsTest, CopiesEveryField)
{
    CadDefaults source;
    source.setupValues(50, 0x73);
    source.setDecimalFeet(true);
    const CadDefaults copy(source);
    CadDefaults assigned;
    assigned = source;
    for (const CadDefaults* target : {&copy, static_cast<const CadDefaults*>(&assigned)}) {
        EXPECT_EQ(target->getNumberSize(), 50);
        EXPECT_TRUE(target->getFlag6());
        EXPECT_EQ(target->getLineLengthFormat().formatNumber(66.5), source.getLineLengthFormat().formatNumber(66.5));
    }
}

} // namespace cad_defaults_test
