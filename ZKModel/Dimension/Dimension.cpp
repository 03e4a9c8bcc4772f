#include "ZKModel/Dimension/Dimension.h"

#include "ZKCommon/IO/StreamFlags.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"

namespace dimension_mixin_detail {

constexpr int kFirstWithArrows = 1431;
constexpr int kFirstWithLayer = 1458;
constexpr int kFirstWithNumberSettings = 1473;
constexpr int kFirstWithTextSwitches = 1478;
constexpr int kFirstWithoutDroppedBytes = 1492;
constexpr int kFirstWithNumberHeight = 1681;

using stream_flags::readFlag;
using stream_flags::writeFlag;

} // namespace dimension_mixin_detail

Dimension::Dimension() = default;

Dimension::Dimension(const std::uint8_t& type, std::int16_t size, bool followDefaults)
    : arrowType(type), arrowSize(size), arrowFillColor(RGBColor(0, 0, 0), false),
      firstFormatFromDefaults(followDefaults), secondFormatFromDefaults(followDefaults),
      textSwitchesFromDefaults(followDefaults)
{
}

Dimension::~Dimension() = default;

bool Dimension::operator==(const Dimension& other) const
{
    return rawDimLayerIndex == other.rawDimLayerIndex && arrowType == other.arrowType &&
           arrowSize == other.arrowSize && arrowFillColor == other.arrowFillColor &&
           firstNumberFormat == other.firstNumberFormat && secondNumberFormat == other.secondNumberFormat &&
           hasSecondFormat == other.hasSecondFormat && textLocation == other.textLocation &&
           usePlusMinus == other.usePlusMinus && useTilde == other.useTilde &&
           firstFormatFromDefaults == other.firstFormatFromDefaults &&
           secondFormatFromDefaults == other.secondFormatFromDefaults &&
           textSwitchesFromDefaults == other.textSwitchesFromDefaults && numberHeight == other.numberHeight;
}

std::uint8_t Dimension::getArrowType(basePlan* plan) const
{
    if (arrowType == kDefaultArrowType && plan != nullptr)
        return getArrowTypeDefault(plan);
    return arrowType;
}

void Dimension::setArrowType(basePlan* plan, std::uint8_t type)
{
    arrowType = (plan != nullptr && isDefaultType(plan, type)) ? kDefaultArrowType : type;
}

std::int16_t Dimension::getArrowSize(basePlan* plan) const
{
    if (arrowSize == kDefaultArrowSize && plan != nullptr)
        return getArrowSizeDefault(plan);
    return arrowSize;
}

void Dimension::setArrowSize(basePlan* plan, std::int16_t size)
{
    arrowSize = (plan != nullptr && isDefaultSize(plan, size)) ? kDefaultArrowSize : size;
}

const ColorInfo& Dimension::getArrowFillColor(basePlan* plan) const
{
    if (arrowFillColor.isDefaultColor() && plan != nullptr)
        return getArrowFillColorDefault(plan);
    return arrowFillColor;
}

void Dimension::setArrowFillColor(basePlan* plan, const ColorInfo& colour)
{
    arrowFillColor = colour;
    if (plan != nullptr)
        arrowFillColor.setDefaultColor(isDefaultFillColor(plan, colour));
}

bool Dimension::getHasSecondFormat(const basePlan*) const
{
    return hasSecondFormat;
}

numberFormatter Dimension::getFirstNumberFormat(const basePlan*) const
{
    return firstNumberFormat;
}

numberFormatter Dimension::getSecondNumberFormat(const basePlan*) const
{
    return secondNumberFormat;
}

Dimension::TextLocation Dimension::getTextLocation(const basePlan*) const
{
    return textLocation;
}

bool Dimension::getUsePlusMinus(const basePlan*) const
{
    return usePlusMinus;
}

bool Dimension::getUseTilde(const basePlan*) const
{
    return useTilde;
}

double Dimension::getNumberHeight() const
{
    return numberHeight.value_or(6.0 * sm_exact);
}

bool Dimension::isDefaultType(basePlan* plan, const std::uint8_t& type)
{
    return type == getArrowTypeDefault(plan);
}

bool Dimension::isDefaultSize(basePlan* plan, std::int16_t size)
{
    return size == getArrowSizeDefault(plan);
}

bool Dimension::isDefaultFillColor(basePlan* plan, const ColorInfo& colour)
{
    return colour.getColorRGB() == getArrowFillColorDefault(plan).getColorRGB();
}

baseIOStream& Dimension::write(baseIOStream& stream) const
{
    using namespace dimension_mixin_detail;
    rawDimLayerIndex.write(stream);
    stream << arrowType << arrowSize;
    arrowFillColor.write(stream);
    firstNumberFormat.write(stream);
    secondNumberFormat.write(stream);
    writeFlag(stream, hasSecondFormat);
    stream << static_cast<std::int32_t>(textLocation);
    writeFlag(stream, usePlusMinus);
    writeFlag(stream, useTilde);
    writeFlag(stream, firstFormatFromDefaults);
    writeFlag(stream, secondFormatFromDefaults);
    writeFlag(stream, textSwitchesFromDefaults);
    writeFlag(stream, numberHeight.has_value());
    if (numberHeight)
        stream << *numberHeight;
    return stream;
}

baseIOStream& Dimension::read(baseIOStream& stream)
{
    using namespace dimension_mixin_detail;
    const int version = stream.getVersion();
    if (version < kFirstWithArrows)
        return stream;
    if (version >= kFirstWithLayer)
        rawDimLayerIndex.read(stream);
    stream >> arrowType >> arrowSize;
    arrowFillColor.read(stream);
    if (version >= kFirstWithNumberSettings)
        readNumberSettings(stream);
    if (version >= kFirstWithNumberHeight)
        readNumberHeight(stream);
    return stream;
}

void Dimension::readNumberSettings(baseIOStream& stream)
{
    using namespace dimension_mixin_detail;
    const int version = stream.getVersion();
    firstNumberFormat.read(stream);
    secondNumberFormat.read(stream);
    hasSecondFormat = readFlag(stream);
    std::int32_t where = 0;
    stream >> where;
    textLocation = static_cast<TextLocation>(where);
    usePlusMinus = readFlag(stream);
    useTilde = readFlag(stream);
    firstFormatFromDefaults = readFlag(stream);
    secondFormatFromDefaults = readFlag(stream);
    if (version >= kFirstWithTextSwitches && version < kFirstWithoutDroppedBytes) {
        std::int32_t droppedNumber = 0;
        std::uint8_t droppedByte = 0;
        stream >> droppedNumber >> droppedByte >> droppedByte;
    }
    if (version >= kFirstWithTextSwitches)
        textSwitchesFromDefaults = readFlag(stream);
}

void Dimension::readNumberHeight(baseIOStream& stream)
{
    if (!dimension_mixin_detail::readFlag(stream))
        return;
    double height = 0.0;
    stream >> height;
    numberHeight = height;
}
