#include "ZKModel/Plan/legacyPlanIOInfo.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Dimension/DimensionDefaults.h"

namespace legacy_plan_io_detail {

constexpr const char* kSource = "Plan/legacyPlanIOInfo";
constexpr int kSetLayerColorLine = 134;
constexpr int kLayerColorLine = 147;
constexpr int kLayerWeightLine = 169;
constexpr int kLayerTypeLine = 191;
constexpr int kDefaultColorLine = 214;
constexpr int kTakeElectricalLine = 262;
constexpr int kColorLine = 244;
constexpr const char* kLayerCheck = "layer >= 0 && layer < kNumLegacyLayers";

constexpr std::array<std::uint8_t, legacyPlanIOInfo::kNumLegacyDefaultColors> kDefaultColors = {
    0, 1, 21, 2, 26, 3, 4, 0, 0, 5, 6, 25, 7, 8, 9, 10, 11, 12, 13, 24, 23, 24, 20, 17, 22, 0, 0, 0, 0, 0, 0, 0};

struct Rgb { std::uint8_t red, green, blue; };
constexpr std::array<Rgb, legacyPlanIOInfo::kNumLegacyColors> kColors = {{
    {255, 249, 218}, {224, 174, 100}, {176, 124, 30}, {244, 188, 151}, {255, 255, 162}, {137, 193, 68},
    {238, 214, 168}, {193, 255, 224}, {0, 193, 224}, {255, 255, 255}, {181, 181, 181}, {199, 155, 112},
    {100, 100, 100}, {170, 90, 0}, {180, 180, 180}, {117, 137, 174}, {199, 139, 79}, {158, 187, 168},
    {255, 255, 255}, {129, 136, 152}, {117, 117, 130}, {255, 249, 218}, {193, 144, 75}, {255, 255, 255},
    {193, 144, 75}, {238, 214, 168}, {176, 124, 30}, {255, 249, 218}, {192, 192, 192}, {165, 221, 143},
    {218, 192, 192}, {192, 218, 192}, {187, 187, 149}, {220, 255, 220}, {129, 136, 152}, {192, 255, 255},
    {81, 224, 211}, {255, 205, 0}, {25, 187, 187}, {255, 255, 255},
}};

bool isInRange(int index, int count) { return index >= 0 && index < count; }

void reportBadIndex(int line, const char* expression)
{
    error::MessagingSystem::control().notifyAssert(kSource, line, -1, expression);
}

template <std::size_t Count>
void readTable(baseIOStream& stream, std::array<std::uint8_t, Count>& table)
{
    for (std::uint8_t& entry : table)
        stream >> entry;
}

} // namespace legacy_plan_io_detail

legacyPlanIOInfo::Settings::Settings()
    : planByteA(7), planByteB(static_cast<std::uint8_t>(sRoundoff(3.5 * sm_inch))), length1(7.5 * sm_in),
      planLength2(sRoundoff(12 * sm_in)), planLength3(sRoundoff(18 * sm_in)), length4(sm_inch),
      length5(sRoundoff(24 * sm_in)), dimensionSetting2(sRoundoff(192 * sm_in)),
      dimensionSetting3(sRoundoff(38 * sm_in)), dimensionSetting4(sRoundoff(18 * sm_in)),
      length6(static_cast<std::int16_t>(2 * sm_inch)), setting3(sRoundoff(2.0 * sm_inch)), snapDistance(5.5 * sm_in),
      arrowSize(static_cast<std::int16_t>(5 * sm_inch)), arrowLength(sRoundoff(5 * sm_in * sm_unit)),
      calloutSize(16 * sm_in)
{
}

legacyPlanIOInfo::legacyPlanIOInfo(std::unique_ptr<DefaultObject> electricalMap)
    : mDefaultColors(legacy_plan_io_detail::kDefaultColors), mServiceMap(std::move(electricalMap))
{
    for (std::size_t i = 0; i < mColors.size(); ++i) {
        const legacy_plan_io_detail::Rgb& rgb = legacy_plan_io_detail::kColors[i];
        mColors[i] = RGBColor(rgb.red, rgb.green, rgb.blue);
    }
    mSubDocInfo.getLegacyDimensionDefaults();
    setGSnapDist(mSettings.snapDistance);
}

legacyPlanIOInfo::~legacyPlanIOInfo() = default;

void legacyPlanIOInfo::readLegacyLayerLineColors(baseIOStream& stream)
{
    legacy_plan_io_detail::readTable(stream, mLayerLineColors);
}

void legacyPlanIOInfo::readLegacyLayerLineWeights(baseIOStream& stream)
{
    legacy_plan_io_detail::readTable(stream, mLayerLineWeights);
}

void legacyPlanIOInfo::readLegacyLayerLineTypes(baseIOStream& stream)
{
    legacy_plan_io_detail::readTable(stream, mLayerLineTypes);
}

void legacyPlanIOInfo::readLegacyDefaultColors(baseIOStream& stream)
{
    legacy_plan_io_detail::readTable(stream, mDefaultColors);
}

void legacyPlanIOInfo::readLegacyColors(baseIOStream& stream)
{
    for (RGBColor& color : mColors) {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        stream >> red >> green >> blue;
        color.setColor(red, green, blue);
    }
}

void legacyPlanIOInfo::readElectricalDefaults(baseIOStream& stream)
{
    if (stream.getVersion() >= kFirstVersionWithElectricalDefaults && mServiceMap)
        mServiceMap->read(stream);
}

std::uint8_t legacyPlanIOInfo::layerEntry(const std::array<std::uint8_t, kNumLegacyLayers>& table, int layer,
                                          int line) const
{
    if (legacy_plan_io_detail::isInRange(layer, kNumLegacyLayers))
        return table[layer];
    legacy_plan_io_detail::reportBadIndex(line, legacy_plan_io_detail::kLayerCheck);
    return table[0];
}

std::uint8_t legacyPlanIOInfo::getLegacyLayerLineColor(int layer) const
{
    return layerEntry(mLayerLineColors, layer, legacy_plan_io_detail::kLayerColorLine);
}

std::uint8_t legacyPlanIOInfo::getLegacyLayerLineWeight(int layer) const
{
    return layerEntry(mLayerLineWeights, layer, legacy_plan_io_detail::kLayerWeightLine);
}

std::uint8_t legacyPlanIOInfo::getLegacyLayerLineType(int layer) const
{
    return layerEntry(mLayerLineTypes, layer, legacy_plan_io_detail::kLayerTypeLine);
}

void legacyPlanIOInfo::setLegacyLayerLineColor(int layer, std::uint8_t color)
{
    if (!legacy_plan_io_detail::isInRange(layer, kNumLegacyLayers)) {
        legacy_plan_io_detail::reportBadIndex(legacy_plan_io_detail::kSetLayerColorLine,
                                              legacy_plan_io_detail::kLayerCheck);
        return;
    }
    mLayerLineColors[layer] = color;
}

std::uint8_t legacyPlanIOInfo::getLegacyDefaultColor(int index) const
{
    if (legacy_plan_io_detail::isInRange(index, kNumLegacyDefaultColors))
        return mDefaultColors[index];
    legacy_plan_io_detail::reportBadIndex(legacy_plan_io_detail::kDefaultColorLine,
                                          "index >= 0 && index < kNumLegacyDefaultColors");
    return mDefaultColors[0];
}

const RGBColor& legacyPlanIOInfo::legacyColor(int index) const
{
    if (legacy_plan_io_detail::isInRange(index, kNumLegacyColors))
        return mColors[index];
    legacy_plan_io_detail::reportBadIndex(legacy_plan_io_detail::kColorLine, "index >= 0 && index < kNumLegacyColors");
    return mColors[0];
}

RGBColor legacyPlanIOInfo::convertOldColor(std::int16_t color) const
{
    const auto number = static_cast<std::uint16_t>(color);
    if (number >= kNumLegacyColors)
        return RGBColor(255, 255, 0);
    return legacyColor(number);
}

std::unique_ptr<DefaultObject> legacyPlanIOInfo::takeDefaultFoundation() { return std::move(mDefaultFoundation); }

std::unique_ptr<defCabData> legacyPlanIOInfo::takeDefaultCabData() { return std::move(mDefaultCabData); }

std::unique_ptr<DefaultObject> legacyPlanIOInfo::takeElectricalMap()
{
    if (!mServiceMap)
        error::MessagingSystem::control().notifyAssert(legacy_plan_io_detail::kSource,
                                                       legacy_plan_io_detail::kTakeElectricalLine, -1,
                                                       "lpiServiceMap.get() != NULL");
    return std::move(mServiceMap);
}
