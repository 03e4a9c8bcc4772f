// The defaults of automatically generated dimensions: a new set, its locate bits and the opening switch of old
// files, its stored record at the current version and below 1813, and its visitors.

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/NumberTextTestSupport.h"
#include "ZKModel/Dimension/AutomaticDimensionDefaults.h"
#include "ZKModel/tests/support/DefaultsVisitorTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace automatic_dimension_defaults_test {

using Bytes = std::vector<unsigned char>;

// Layer 40, no overall dimension, depth 100, spacing 20, offset 30, area 5; the old form carries the
// mark-openings byte, the new one the locate word.
Bytes recordOf(int version, std::uint8_t markOpenings, std::uint32_t locate)
{
    testsupport::ByteBuilder bytes;
    bytes.i32(40).u8(0);
    if (version <= AutomaticDimensionDefaults::kLastWithMarkOpeningsByte)
        bytes.u8(markOpenings);
    bytes.f64(100).f64(20).f64(30).f64(5);
    if (version > AutomaticDimensionDefaults::kLastWithMarkOpeningsByte)
        bytes.u32(locate);
    return Bytes(bytes.bytes().begin(), bytes.bytes().end());
}

using AutomaticDimensionDefaultsTest = number_text_test_support::NumberTextTest;

TEST_F(AutomaticDimensionDefaultsTest, ANewSetHasTheBuiltInValues)
{
    AutomaticDimensionDefaults defaults;
    EXPECT_EQ(defaults.which(), 304);
    EXPECT_EQ(defaults.getRawLayerIndex().getValue(), kDefaultLayer);
    EXPECT_EQ(defaults.getLayerIndex().getValue(), -2);
    EXPECT_EQ(defaults.getDefaultLayerIndex().getValue(), -2);
    EXPECT_TRUE(defaults.getCreateOverallDimension());
    EXPECT_DOUBLE_EQ(defaults.getMaximumDepth(), 192 * sm_in);
    EXPECT_DOUBLE_EQ(defaults.getLineSpacing(), 18 * sm_in);
    EXPECT_DOUBLE_EQ(defaults.getFirstLineOffset(), 38 * sm_in);
    EXPECT_DOUBLE_EQ(defaults.getMinimumRoomArea(), 10.0);
    EXPECT_EQ(defaults.getLocateSettings(), 0x220u);
    EXPECT_TRUE(defaults.getMarkOpenings());
    defaults.setLayerIndex(LayerID(40));
    EXPECT_EQ(defaults.getLayerIndex().getValue(), 40);
}

TEST_F(AutomaticDimensionDefaultsTest, TheOpeningSwitchCoversAllFourOpeningBits)
{
    struct Case {
        DimensionBitIndex bit;
        bool marksOpenings;
    };
    for (const Case& c : {Case{kLocateOpeningsFirst, true}, Case{DimensionBitIndex(6), true},
                          Case{DimensionBitIndex(7), true}, Case{kLocateOpeningsLast, true},
                          Case{kLocateCabinetsLast, false}, Case{kLocateWallOptionsFirst, false}}) {
        AutomaticDimensionDefaults defaults;
        defaults.setLegacyMarkOpenings(false);
        defaults.setLocateObjectSetting(c.bit, true);
        EXPECT_EQ(defaults.getMarkOpenings(), c.marksOpenings) << c.bit;
    }
    AutomaticDimensionDefaults defaults;
    defaults.setLegacyMarkOpenings(true);
    EXPECT_EQ(defaults.getLocateSettings(), 0x3E0u);
    defaults.setLegacyMarkOpenings(false);
    EXPECT_EQ(defaults.getLocateSettings(), 0x200u);
    EXPECT_THROW(defaults.setLocateObjectSetting(DimensionBitIndex(32), true), std::out_of_range);
    EXPECT_THROW(std::as_const(defaults).getLocateObjectSetting(DimensionBitIndex(-1)), std::out_of_range);
}

TEST_F(AutomaticDimensionDefaultsTest, TheRecordIsWrittenWholeAndReadBack)
{
    AutomaticDimensionDefaults defaults;
    defaults.setRawLayerIndex(LayerID(40));
    defaults.setCreateOverallDimension(false);
    defaults.setMaximumDepth(100);
    defaults.setLineSpacing(20);
    defaults.setFirstLineOffset(30);
    defaults.setMinimumRoomArea(5);
    defaults.setLocateObjectSetting(kLocateFraming, true);
    Bytes written;
    Dyn_BuffIOStream out(written, currentStreamVersion, baseIOStream::out);
    defaults.write(out);
    EXPECT_EQ(written, recordOf(currentStreamVersion, 0, 0x80220));

    Dyn_BuffIOStream in(written, currentStreamVersion, baseIOStream::in);
    AutomaticDimensionDefaults read;
    read.read(in);
    EXPECT_EQ(read.getRawLayerIndex().getValue(), 40);
    EXPECT_FALSE(read.getCreateOverallDimension());
    EXPECT_DOUBLE_EQ(read.getMaximumDepth(), 100);
    EXPECT_DOUBLE_EQ(read.getLineSpacing(), 20);
    EXPECT_DOUBLE_EQ(read.getFirstLineOffset(), 30);
    EXPECT_DOUBLE_EQ(read.getMinimumRoomArea(), 5);
    EXPECT_EQ(read.getLocateSettings(), 0x80220u);
}

TEST_F(AutomaticDimensionDefaultsTest, OldRecordsCarryOnlyTheOpeningSwitch)
{
    struct Case {
        int version;
        std::uint8_t markOpenings;
        std::uint32_t locate;
        std::uint32_t expected;
    };
    for (const Case& c : {Case{1700, 0, 0, 0x200}, Case{1812, 1, 0, 0x3E0},
                          Case{1813, 0, 0x1234, 0x1234}}) {
        Bytes bytes = recordOf(c.version, c.markOpenings, c.locate);
        Dyn_BuffIOStream in(bytes, c.version, baseIOStream::in);
        AutomaticDimensionDefaults read;
        read.read(in);
        EXPECT_EQ(read.getLocateSettings(), c.expected) << c.version;
        EXPECT_DOUBLE_EQ(read.getMinimumRoomArea(), 5) << c.version;
        EXPECT_EQ(in.getPosition(), bytes.size()) << c.version;
    }
}

TEST_F(AutomaticDimensionDefaultsTest, VisitorsSeeTheSetAsItsOwnKindOrAsDefaultObject)
{
    AutomaticDimensionDefaults defaults;
    defaults_visitor_support::expectVisitedAsOwnKindAndAsDefaultObject(defaults);
}

} // namespace automatic_dimension_defaults_test
