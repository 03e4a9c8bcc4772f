// Callout: the stored form, written at the newest version and read with the gates of every older one.

#include <array>

#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/IO/StoredCount.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKModel/Arrow/arrowObject.h"
#include "ZKModel/Text/Callout.h"

namespace callout_stream_detail {

constexpr int kFirstVersionWithDroppedFields = 1714;
constexpr int kLastVersionWithDroppedFields = 1724;
constexpr int kFirstVersionWithHatAngles = 1242;
constexpr int kFirstVersionWithHatSettings = 1625;
constexpr int kFirstVersionWithTexts = 300;
constexpr int kFirstVersionWithoutArrows = 1071;
constexpr int kLastVersionWithFixedArrows = 194;
constexpr std::size_t kLegacyHatCodes = 6;
constexpr std::size_t kLegacyTrailingBytes = 6;
constexpr std::size_t kOldTextBytes = 16;
constexpr std::size_t kHatFlagBytes = 4;

} // namespace callout_stream_detail

baseIOStream& Callout::write(baseIOStream& stream)
{
    CalloutBase::write(stream);
    stream << static_cast<std::int32_t>(hatAnglesRad.size());
    for (double angle : hatAnglesRad)
        stream << angle;
    stream << hatWidthFactor << hatDepthFactor;
    for (std::size_t k = 0; k < callout_stream_detail::kHatFlagBytes; ++k)
        stream << static_cast<std::uint8_t>((hatFlags.to_ulong() >> (8 * k)) & 0xFFu);
    hatFill.write(stream);
    return stream;
}

baseIOStream& Callout::read(baseIOStream& stream)
{
    namespace detail = callout_stream_detail;
    CalloutBase::read(stream);
    const int version = stream.getVersion();
    if (version >= detail::kFirstVersionWithDroppedFields && version <= detail::kLastVersionWithDroppedFields) {
        std::string dropped;
        std::uint8_t droppedByte = 0;
        stream.readString(dropped);
        stream >> droppedByte;
        stream.readString(dropped);
    }
    if (version >= detail::kFirstVersionWithHatAngles) {
        hatAnglesRad.clear();
        std::int32_t count = 0;
        stream >> count;
        stored_count::checkStoredCount(stream, count, sizeof(double));
        for (std::int32_t i = 0; i < count; ++i) {
            double angle = 0.0;
            stream >> angle;
            hatAnglesRad.push_back(angle);
        }
    } else {
        readLegacyHatCodes(stream);
    }
    if (version >= detail::kFirstVersionWithHatSettings) {
        stream >> hatWidthFactor >> hatDepthFactor;
        std::uint32_t flags = 0;
        for (std::size_t k = 0; k < detail::kHatFlagBytes; ++k) {
            std::uint8_t byte = 0;
            stream >> byte;
            flags |= static_cast<std::uint32_t>(byte) << (8 * k);
        }
        hatFlags = std::bitset<32>(flags);
        hatFill.read(stream);
    } else {
        setHatType(hatAnglesRad.size() == 1 ? WideHat : NarrowHat);
    }
    if (version < detail::kFirstVersionWithHatAngles)
        stream.skip(static_cast<unsigned>(detail::kLegacyTrailingBytes));
    readLegacyTextAndArrows(stream, version);
    convertLegacyStyle();
    return stream;
}

// Six allowed-angle codes; the hats are the valid codes before the first 0.
void Callout::readLegacyHatCodes(baseIOStream& stream)
{
    std::array<std::int16_t, callout_stream_detail::kLegacyHatCodes> codes{};
    for (std::int16_t& code : codes) {
        stream >> code;
        if (!angleX::validAngle(code))
            code = 0;
    }
    hatAnglesRad.clear();
    for (std::int16_t code : codes) {
        if (code == 0)
            break;
        hatAnglesRad.push_back(vector(angleX::getAngleRad(code)).angleRad());
    }
}

// The old text field and the arrows that callouts of old files carried.
void Callout::readLegacyTextAndArrows(baseIOStream& stream, int version)
{
    namespace detail = callout_stream_detail;
    if (version < detail::kFirstVersionWithTexts) {
        std::array<char, detail::kOldTextBytes> text{};
        stream.readBytes(text.data(), static_cast<unsigned>(text.size()));
        text.back() = '\0';
        translateOldText(std::string(text.data()), version);
    }
    if (version >= detail::kFirstVersionWithoutArrows)
        return;
    arrowObject arrows;
    if (version > detail::kLastVersionWithFixedArrows) {
        arrows.read(stream);
    } else {
        arrows.setArrowType(8);
        arrows.setArrowSize(50);
    }
    const ReadingContext& context = stream.getReadingContext();
    if (context.currentBasePlan != nullptr)
        arrows.convertToPolyline(context.currentBasePlan, this, true);
    else if (context.currentCadBlock != nullptr)
        arrows.convertToPolyline(context.currentCadBlock, this);
}

// Styles 1 and 14 were the circle and the hexagon with their cross-section line shown.
void Callout::convertLegacyStyle()
{
    if (getStyle() == LegacyCircleWithLine)
        setStyle(CircleCallout);
    else if (getStyle() == LegacyHexagonWithLine)
        setStyle(HexagonCallout);
    else
        return;
    setHasCrossSectionLine(true);
}
