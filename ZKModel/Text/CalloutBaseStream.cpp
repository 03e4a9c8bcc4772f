// CalloutBase: the stored form shared by callouts and markers, written at the newest version and read with
// the gates of every older one.

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Geometry/AngleX.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Layer/LayerID.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Text/CalloutBase.h"

namespace callout_base_stream_detail {

constexpr int kFirstVersionWithSegment = 1037;
constexpr int kFirstVersionWithCadPart = 1226;
constexpr int kFirstVersionWithOwnSegment = 1413;
constexpr int kFirstVersionWithTexts = 300;
constexpr int kFirstVersionWithDiameter = 318;
constexpr int kFirstVersionWithDoubleDiameter = 1611;
constexpr int kFirstVersionWithLineFlag = 373;
constexpr int kFirstVersionWithDoubleLineLength = 1242;
constexpr int kFirstVersionWithCrossSectionVector = 1631;
constexpr int kFirstVersionWithStyleWord = 1611;
constexpr int kFirstVersionWithLineAttributes = 1054;
constexpr int kFirstVersionWithTransparentByte = 1200;
constexpr int kFirstVersionWithFlags = 1630;
constexpr int kFirstVersionWithLineStyle = 1650;
// Before 1031 a layout's callout kept its page in the layer field.
constexpr int kFirstVersionWithPage = 1031;
constexpr std::int32_t kTextLayer = -4;

} // namespace callout_base_stream_detail

baseIOStream& CalloutBase::write(baseIOStream& stream)
{
    rootTextObject::write(stream);
    CADObject::write(stream);
    calloutPVector.write(stream);
    stream.writeString(textAboveLine);
    stream.writeString(textBelowLine);
    stream << fixedDiameter << useFixedDiameter << showCrossSectionLine << static_cast<std::int32_t>(style)
           << static_cast<std::uint8_t>(transparent ? 1 : 0) << calloutFlags;
    crossSectionVector.write(stream);
    return stream << static_cast<std::int16_t>(crossSectionLineStyle)
                  << static_cast<std::int16_t>(crossSectionLineWeight);
}

baseIOStream& CalloutBase::read(baseIOStream& stream)
{
    namespace detail = callout_base_stream_detail;
    const int version = stream.getVersion();
    if (version < detail::kFirstVersionWithSegment)
        calloutPVector.start.read(stream);
    else if (version < detail::kFirstVersionWithCadPart)
        calloutPVector.read(stream);
    rootTextObject::read(stream);
    if (version >= detail::kFirstVersionWithCadPart)
        CADObject::read(stream);
    if (version >= detail::kFirstVersionWithOwnSegment)
        calloutPVector.read(stream);
    if (version >= detail::kFirstVersionWithTexts) {
        stream.readString(textAboveLine);
        stream.readString(textBelowLine);
    }
    if (version >= detail::kFirstVersionWithDoubleDiameter) {
        stream >> fixedDiameter >> useFixedDiameter;
    } else if (version >= detail::kFirstVersionWithDiameter) {
        std::int32_t sixteenths = 0;
        stream >> sixteenths;
        if (sixteenths >= 0)
            fixedDiameter = sixteenths * sm_frac;
        stream >> useFixedDiameter;
    }
    if (version >= detail::kFirstVersionWithLineFlag)
        stream >> showCrossSectionLine;
    else
        showCrossSectionLine = false;
    readLegacyFigure(stream, version);
    if (version >= detail::kFirstVersionWithStyleWord) {
        std::int32_t stored = 0;
        stream >> stored;
        style = static_cast<CalloutStyle>(stored);
    } else if (version >= detail::kFirstVersionWithSegment) {
        std::uint8_t stored = 0;
        stream >> stored;
        style = toCalloutStyle(stored);
    }
    if (version >= detail::kFirstVersionWithLineAttributes && version < detail::kFirstVersionWithCadPart)
        readLegacyLineAttributes(stream);
    if (version >= detail::kFirstVersionWithTransparentByte) {
        std::uint8_t stored = 0;
        stream >> stored;
        transparent = (stored & 0x01) != 0;
    }
    if (version >= detail::kFirstVersionWithFlags)
        stream >> calloutFlags;
    if (version >= detail::kFirstVersionWithCrossSectionVector)
        crossSectionVector.read(stream);
    if (version >= detail::kFirstVersionWithLineStyle) {
        std::int16_t lineStyle = 0;
        std::int16_t weight = 0;
        stream >> lineStyle >> weight;
        crossSectionLineStyle = static_cast<std::uint16_t>(lineStyle);
        crossSectionLineWeight = static_cast<std::uint16_t>(weight);
    }
    return stream;
}

// The radius and line length of versions 1037-1630.
void CalloutBase::readLegacyFigure(baseIOStream& stream, int version)
{
    namespace detail = callout_base_stream_detail;
    if (version < detail::kFirstVersionWithSegment || version >= detail::kFirstVersionWithCrossSectionVector)
        return;
    if (version < detail::kFirstVersionWithDoubleLineLength) {
        double radius = 0.0;
        std::int16_t lineLength = 0;
        stream >> radius >> lineLength;
        setRadius(radius);
        setLineLen(lineLength);
        return;
    }
    double lineLength = 0.0;
    stream >> lineLength;
    setLineLen(lineLength);
}

// The layer, colour and layout page that versions 1054-1225 kept with the callout.
void CalloutBase::readLegacyLineAttributes(baseIOStream& stream)
{
    LayerID layer;
    layer.read(stream);
    ColorInfo colour;
    colour.read(stream);
    std::int16_t page = 0;
    stream >> page;
    setLayerIndex(layer);
    setColorInfo(colour);
    setLayoutPage(page, true);
}

void CalloutBase::readCADObjectpvector(baseIOStream& stream)
{
    calloutPVector.read(stream);
}

void CalloutBase::readObjectIdentity(baseIOStream& stream)
{
    Manageable<managedDocument, TrelmUUID>::read(stream);
}

void CalloutBase::applyLegacyTextFields(const LegacyTextFields& fields, baseIOStream& stream)
{
    if (fields.calloutRadius)
        setRadius(*fields.calloutRadius);
    if (fields.angleCode)
        calloutPVector.vec.setangle(angleX::getAngleRad(*fields.angleCode));
    if (fields.lineLength)
        setLineLen(*fields.lineLength);
    if (fields.styleCode)
        style = toCalloutStyle(*fields.styleCode);
    if (fields.colourIndex) {
        ColorInfo colour;
        colour.setColorByIndex(*fields.colourIndex, false);
        setColorInfo(colour);
    }
    if (fields.layer)
        setRawLayerIndex(*fields.layer);
    if (fields.transparent)
        transparent = *fields.transparent;
    if (fields.colour)
        setColorInfo(*fields.colour);
    if (fields.page)
        setLayoutPage(*fields.page, true);
    else if (fields.version < callout_base_stream_detail::kFirstVersionWithPage)
        takeOldLayoutPage(fields.layer, stream, LayerID(callout_base_stream_detail::kTextLayer));
}
