#include <gtest/gtest.h>

#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKCommon/tests/support/StreamTestSupport.h"
#include "ZKModel/Plan/legacyPlanIOInfo.h"
#include "ZKModel/tests/support/ContainerTestSupport.h"
#include "tests/support/ByteBuilder.h"

namespace legacy_plan_io_test {

using container_test_support::Reader;
using testsupport::ByteBuilder;

// Electrical defaults that read one int32.
class FakeElectricalDefaults : public DefaultObject
{
public:
    std::int16_t which() const override { return 24; }
    baseIOStream& read(baseIOStream& stream) override { return stream >> value; }
    std::int32_t value = 0;
};

std::unique_ptr<legacyPlanIOInfo> makeInfo()
{
    return std::make_unique<legacyPlanIOInfo>(std::make_unique<FakeElectricalDefaults>());
}

TEST(LegacyPlanIOInfoTest, OldColourNumbersTranslateThroughThePalette)
{
    const auto info = makeInfo();
    struct Case { std::int16_t number; RGBColor color; };
    const Case cases[] = {
        {0, RGBColor(255, 249, 218)}, {19, RGBColor(129, 136, 152)}, {37, RGBColor(255, 205, 0)},
        {39, RGBColor(255, 255, 255)}, {40, RGBColor(255, 255, 0)}, {-1, RGBColor(255, 255, 0)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(info->convertOldColor(c.number), c.color) << c.number;
}

TEST(LegacyPlanIOInfoTest, ReadsThePaletteAndTheLayerTables)
{
    const auto info = makeInfo();
    ByteBuilder bytes;
    for (int i = 0; i < 40; ++i)
        bytes.u8(i).u8(2 * i).u8(3 * i);
    for (int i = 0; i < 32; ++i)
        bytes.u8(100 + i);
    Reader reader(bytes.bytes());
    info->readLegacyColors(reader.stream);
    info->readLegacyLayerLineWeights(reader.stream);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(info->convertOldColor(5), RGBColor(5, 10, 15));
    EXPECT_EQ(info->getLegacyLayerLineWeight(31), 131);
}

TEST(LegacyPlanIOInfoTest, BadIndicesAssertAndAnswerEntryZero)
{
    stream_test_support::ReportRecorder reports;
    const auto info = makeInfo();
    EXPECT_EQ(info->getLegacyDefaultColor(2), 21);
    info->setLegacyLayerLineColor(0, 9);
    info->setLegacyLayerLineColor(32, 4);
    EXPECT_EQ(info->getLegacyDefaultColor(32), info->getLegacyDefaultColor(0));
    EXPECT_EQ(info->getLegacyLayerLineColor(-1), 9);
    EXPECT_EQ(reports.assertionTexts(),
              (std::vector<std::string>{"Assertion failed:  layer >= 0 && layer < kNumLegacyLayers",
                                        "Assertion failed:  index >= 0 && index < kNumLegacyDefaultColors",
                                        "Assertion failed:  layer >= 0 && layer < kNumLegacyLayers"}));
}

TEST(LegacyPlanIOInfoTest, OwnedDefaultsAreHandedOverOnce)
{
    stream_test_support::ReportRecorder reports;
    const auto info = makeInfo();
    info->setDefaultCabData(std::make_unique<defCabData>());
    EXPECT_NE(info->takeDefaultCabData(), nullptr);
    EXPECT_EQ(info->takeDefaultCabData(), nullptr);
    EXPECT_EQ(info->takeDefaultFoundation(), nullptr);
    EXPECT_NE(info->takeElectricalMap(), nullptr);
    EXPECT_TRUE(reports.assertionTexts().empty());
    EXPECT_EQ(info->takeElectricalMap(), nullptr);
    EXPECT_EQ(reports.assertionTexts(), std::vector<std::string>{"Assertion failed:  lpiServiceMap.get() != NULL"});
}

TEST(LegacyPlanIOInfoTest, ElectricalDefaultsArriveWithVersion347)
{
    for (int version : {346, 347}) {
        auto electrical = std::make_unique<FakeElectricalDefaults>();
        FakeElectricalDefaults* const seen = electrical.get();
        legacyPlanIOInfo info(std::move(electrical));
        Reader reader(ByteBuilder().i32(42).bytes(), version);
        info.readElectricalDefaults(reader.stream);
        EXPECT_EQ(seen->value, version == 346 ? 0 : 42);
    }
}

TEST(LegacyPlanIOInfoTest, ConstructionAssumesTheOldDefaults)
{
    Units::UnitModeKeeper keeper;
    Units::changeUnits(false);
    setGSnapDist(1.0);
    const auto info = makeInfo();
    const legacyPlanIOInfo::Settings& settings = info->getSettings();
    EXPECT_EQ(settings.planByteA, 7);
    EXPECT_EQ(settings.planByteB, 56);
    EXPECT_EQ(settings.planLength2, 12);
    EXPECT_EQ(settings.arrowSize, 80);
    EXPECT_EQ(settings.arrowLength, 80);
    EXPECT_EQ(settings.dimensionSetting2, 192);
    EXPECT_DOUBLE_EQ(getGSnapDist(), 5.5);
    EXPECT_TRUE(info->getSubDocInfo().hasLegacyDimensionDefaults());
}

} // namespace legacy_plan_io_test
