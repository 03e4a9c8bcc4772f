#include "ZKModel/Defaults/TrelmDefaultAssociatedData.h"

#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKCommon/Text/TextMacroManager.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "tests/support/ByteBuilder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace trelm_default_associated_data_test {

using testsupport::ByteBuilder;

lineStyle dashed(double dash)
{
    lineStyle style;
    for (double length : {dash, -0.25}) {
        lineSegment segment;
        segment.length = length;
        style.spec.addSegment(segment);
    }
    return style;
}

LayerSpecData layerNamed(const std::string& name, unsigned short lineType)
{
    LayerSpecData layer;
    layer.setName(name);
    layer.setLineType(lineType);
    return layer;
}

std::vector<std::int32_t> layerIds(const TrelmDefaultAssociatedData& data)
{
    std::vector<std::int32_t> ids;
    for (const auto& entry : data.getLayers())
        ids.push_back(entry.first.getValue());
    return ids;
}

std::vector<unsigned short> lineStyleNumbers(const TrelmDefaultAssociatedData& data)
{
    std::vector<unsigned short> numbers;
    for (const auto& entry : data.getLineStyles())
        numbers.push_back(entry.first);
    return numbers;
}

// The target holds layer 40 "Walls" (line style 7, a long dash) and line style 8 (a short dash); the source
// holds layers and styles that the cases take over.
class TrelmDefaultAssociatedDataTest : public ::testing::Test
{
protected:
    TrelmDefaultAssociatedDataTest()
    {
        target.setLineStyle(7, dashed(2.0));
        target.setLineStyle(8, dashed(0.5));
        target.setLayer(40, layerNamed("Walls", 7));
        source.setLineStyle(3, dashed(2.0));
        source.setLineStyle(7, dashed(1.0));
        source.setLayer(40, layerNamed("walls", 7));
        source.setLayer(50, layerNamed("Walls", 3));
        source.setLayer(60, layerNamed("Notes", 3));
    }

    TrelmDefaultAssociatedData target;
    TrelmDefaultAssociatedData source;
};

TEST_F(TrelmDefaultAssociatedDataTest, UnknownResourcesKeepTheirNumberAndChangeNothing)
{
    EXPECT_EQ(target.addLayer(source, 99), LayerID(99));
    EXPECT_EQ(target.addLineStyle(source, 99), 99);
    EXPECT_EQ(layerIds(target), (std::vector<std::int32_t>{40}));
    EXPECT_EQ(lineStyleNumbers(target), (std::vector<unsigned short>{7, 8}));
}

TEST_F(TrelmDefaultAssociatedDataTest, LayerOfAHeldNameAnswersTheHeldLayerAndAddsNoLineStyle)
{
    EXPECT_EQ(target.addLayer(source, 50), LayerID(40));
    EXPECT_EQ(layerIds(target), (std::vector<std::int32_t>{40}));
    EXPECT_EQ(lineStyleNumbers(target), (std::vector<unsigned short>{7, 8}));
}

TEST_F(TrelmDefaultAssociatedDataTest, NewLayerGoesToTheNextFreeIdWithItsLineStyleTranslated)
{
    // "walls" differs from "Walls" only in case: a different layer, stored above the taken id 40. Its line
    // style 7 (a 1.0 dash) is new here and 7 and 8 are taken, so it becomes 9.
    EXPECT_EQ(target.addLayer(source, 40), LayerID(41));
    EXPECT_EQ(layerIds(target), (std::vector<std::int32_t>{40, 41}));
    EXPECT_EQ(target.lookupLayer(41)->getName(), "walls");
    EXPECT_EQ(target.lookupLayer(41)->getLineType(), 9);
    EXPECT_EQ(target.lookupLineStyle(9), dashed(1.0));

    // "Notes" uses line style 3, equal to the target's 7: the layer refers to 7 and no style is added.
    EXPECT_EQ(target.addLayer(source, 60), LayerID(60));
    EXPECT_EQ(target.lookupLayer(60)->getLineType(), 7);
    EXPECT_EQ(lineStyleNumbers(target), (std::vector<unsigned short>{7, 8, 9}));
}

TEST_F(TrelmDefaultAssociatedDataTest, LineStylesMatchByPatternOrTakeTheNextFreeNumber)
{
    struct Case
    {
        unsigned short asked;
        unsigned short answer;
    };
    // 3 equals the held 7; the source's 7 is new and 7 and 8 are taken; asked again it is now held as 9.
    for (const Case test : {Case{3, 7}, Case{7, 9}, Case{7, 9}})
        EXPECT_EQ(target.addLineStyle(source, test.asked), test.answer) << test.asked;
    EXPECT_EQ(lineStyleNumbers(target), (std::vector<unsigned short>{7, 8, 9}));
}

TEST_F(TrelmDefaultAssociatedDataTest, WritesCountedTablesInAscendingOrder)
{
    TrelmDefaultAssociatedData empty;
    EXPECT_EQ(stream_test_support::objectBytes(empty), ByteBuilder().i32(0).i32(0).bytes());

    // A line style carries its own library identity: its bytes come from the style held.
    target.setLayer(35, layerNamed("Roof", 8));
    ByteBuilder expected;
    expected.i32(2).u16(7).raw(stream_test_support::objectBytes(*target.lookupLineStyle(7)));
    expected.u16(8).raw(stream_test_support::objectBytes(*target.lookupLineStyle(8)));
    expected.i32(2).i32(35).raw(stream_test_support::objectBytes(layerNamed("Roof", 8)));
    expected.i32(40).raw(stream_test_support::objectBytes(layerNamed("Walls", 7)));
    EXPECT_EQ(stream_test_support::objectBytes(target), expected.bytes());
}

TEST_F(TrelmDefaultAssociatedDataTest, ReadingReplacesBothTables)
{
    std::vector<unsigned char> bytes = stream_test_support::objectBytes(source);
    stream_test_support::readObjectBytes(target, bytes);
    EXPECT_EQ(layerIds(target), (std::vector<std::int32_t>{40, 50, 60}));
    EXPECT_EQ(lineStyleNumbers(target), (std::vector<unsigned short>{3, 7}));
    EXPECT_EQ(target.lookupLayer(50)->getName(), "Walls");
    EXPECT_EQ(target.lookupLineStyle(7), dashed(1.0));
}

TEST_F(TrelmDefaultAssociatedDataTest, RefusesNegativeOrOversizedCounts)
{
    for (std::int32_t count : {-1, 1000000}) {
        try {
            stream_test_support::readObjectBytes(target, ByteBuilder().i32(count).i32(0).bytes());
            ADD_FAILURE() << "count " << count << " accepted";
        } catch (baseIOStream::exception fault) {
            EXPECT_EQ(fault, baseIOStream::badFormat);
        }
    }
}

TEST(TrelmDefaultAssociatedDataMacroTest, HasNoMacrosAndSeparateSharedManagers)
{
    TrelmDefaultAssociatedData data;
    const TrelmDefaultAssociatedData& readOnly = data;
    EXPECT_EQ(&data.getTextMacroManager(), &TrelmDefaultAssociatedData().getTextMacroManager());
    EXPECT_NE(static_cast<const void*>(&data.getTextMacroManager()),
              static_cast<const void*>(&readOnly.getTextMacroManager()));
    EXPECT_EQ(readOnly.getTextMacroManager().getNumUserDefMacros(), 0u);
}

} // namespace trelm_default_associated_data_test
