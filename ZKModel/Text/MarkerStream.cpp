// Marker: the stored form, written at the newest version and read with the gates of every older one.

#include <array>
#include <cstdint>
#include <string>

#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Text/Marker.h"

namespace marker_stream_detail {

constexpr int kFirstVersionWithTexts = 300;
constexpr int kLastVersionWithSmallHeight = 204;
constexpr int kFirstVersionWithLongText = 182;
constexpr std::size_t kShortTextBytes = 32;
constexpr std::size_t kLongTextBytes = 80;
constexpr int kFirstVersionWithDoubleHeight = 900;
constexpr int kFirstVersionWithDroppedFields = 1719;
constexpr int kFirstVersionWithoutDroppedFields = 1725;
constexpr int kFirstVersionSizedToText = 1342;
constexpr int kFirstVersionWithOption = 1362;

bool isQuartered(CalloutStyle style)
{
    return style == QuadrantMarker || style == DiamondMarker;
}

bool isMarkerStyle(CalloutStyle style)
{
    return style >= QuadrantMarker && style <= DiamondMarker;
}

// The stream's document when it is the program's document: whether it is one, and whether it is a layout.
bool streamHasDocument(const baseIOStream& stream, bool& layout)
{
    managedDocument* const document = stream.getManagedDocumentPtr();
    if (document == nullptr || getDocumentInterface(*document) == nullptr)
        return false;
    const auto* const common = dynamic_cast<const CommonDocumentInterface*>(document);
    layout = common != nullptr && common->isLayout();
    return true;
}

} // namespace marker_stream_detail

baseIOStream& Marker::write(baseIOStream& stream)
{
    CalloutBase::write(stream);
    return stream << height << static_cast<std::uint8_t>(markerOption ? 1 : 0);
}

baseIOStream& Marker::read(baseIOStream& stream)
{
    namespace detail = marker_stream_detail;
    CalloutBase::read(stream);
    const int version = stream.getVersion();
    if (version >= detail::kFirstVersionWithDroppedFields && version < detail::kFirstVersionWithoutDroppedFields) {
        std::string dropped;
        std::uint8_t droppedByte = 0;
        stream.readString(dropped);
        stream >> droppedByte;
        stream.readString(dropped);
    }
    if (version < detail::kFirstVersionWithTexts)
        readLegacyText(stream, version);
    if (version >= detail::kFirstVersionWithDoubleHeight) {
        stream >> height;
    } else if (version > detail::kLastVersionWithSmallHeight) {
        std::int32_t sixteenths = 0;
        stream >> sixteenths;
        height = sixteenths * sm_frac;
    }
    convertStoredStyle(stream, version);
    std::uint8_t option = 0;
    if (version >= detail::kFirstVersionWithOption)
        stream >> option;
    markerOption = option != 0;
    return stream;
}

// Records before 300: a small height and the texts in a fixed field.
void Marker::readLegacyText(baseIOStream& stream, int version)
{
    namespace detail = marker_stream_detail;
    std::int16_t sixteenths = 0;
    stream >> sixteenths;
    if (version <= detail::kLastVersionWithSmallHeight)
        height = sixteenths * sm_frac;
    std::array<char, detail::kLongTextBytes> field{};
    const std::size_t size = version < detail::kFirstVersionWithLongText ? detail::kShortTextBytes
                                                                         : detail::kLongTextBytes;
    for (std::size_t i = 0; i < size; ++i) {
        std::uint8_t byte = 0;
        stream >> byte;
        field[i] = static_cast<char>(byte);
    }
    field[detail::kLongTextBytes - 1] = '\0';
    translateOldText(std::string(field.data()), version);
}

// Old callout styles become marker styles; markers that were sized by their texts are sized again.
void Marker::convertStoredStyle(baseIOStream& stream, int version)
{
    namespace detail = marker_stream_detail;
    if (getStyle() == LegacyCircleWithLine || getStyle() == LegacyHexagonWithLine) {
        setStyle(getStyle() == LegacyCircleWithLine ? CircleCallout : HexagonCallout);
        setHasCrossSectionLine(true);
    }
    const bool storedQuartered = detail::isQuartered(getStyle());
    if (!detail::isMarkerStyle(getStyle())) {
        setStyle(QuadrantMarker);
        bool layout = false;
        if (detail::streamHasDocument(stream, layout))
            setDocumentRadius(layout);
    }
    if (storedQuartered)
        return;
    if (version < detail::kFirstVersionWithDoubleHeight)
        setupSpCallout();
    if (version < detail::kFirstVersionSizedToText)
        setLineLen(2.0 * trueRadius() + 0.5 * getTextWidth(AboveLineWidth));
}
