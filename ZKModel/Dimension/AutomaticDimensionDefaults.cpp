#include "ZKModel/Dimension/AutomaticDimensionDefaults.h"

#include "ZKCommon/IO/StreamFlags.h"
#include "ZKCommon/Interfaces/Visitor.h"
#include "ZKCommon/Numeric/Units.h"

AutomaticDimensionDefaults::AutomaticDimensionDefaults()
    : maximumDepth(192.0 * sm_in), lineSpacing(18.0 * sm_in), firstLineOffset(38.0 * sm_in)
{
}

AutomaticDimensionDefaults::~AutomaticDimensionDefaults() = default;

LayerID AutomaticDimensionDefaults::getDefaultLayerIndex() const { return LayerID(kAutomaticDimensionLayer); }

bool AutomaticDimensionDefaults::accept(BaseVisitor& guest)
{
    return visitAs(*this, guest) || DefaultObject::accept(guest);
}

bool AutomaticDimensionDefaults::accept(BaseVisitor& guest) const
{
    return visitAs(*this, guest) || DefaultObject::accept(guest);
}

bool AutomaticDimensionDefaults::getLocateObjectSetting(DimensionBitIndex bit) const
{
    return locateSettings.test(locateBitPosition(bit));
}

void AutomaticDimensionDefaults::setLocateObjectSetting(DimensionBitIndex bit, bool on)
{
    locateSettings.set(locateBitPosition(bit), on);
}

bool AutomaticDimensionDefaults::getMarkOpenings() const
{
    for (int bit = kLocateOpeningsFirst; bit <= kLocateOpeningsLast; ++bit)
        if (locateSettings.test(static_cast<std::size_t>(bit)))
            return true;
    return false;
}

void AutomaticDimensionDefaults::setLegacyMarkOpenings(bool mark)
{
    for (int bit = kLocateOpeningsFirst; bit <= kLocateOpeningsLast; ++bit)
        locateSettings.set(static_cast<std::size_t>(bit), mark);
}

baseIOStream& AutomaticDimensionDefaults::write(baseIOStream& stream)
{
    rawLayerIndex.write(stream);
    stream_flags::writeFlag(stream, createOverallDimension);
    stream << maximumDepth << lineSpacing << firstLineOffset << minimumRoomArea << getLocateSettings();
    return stream;
}

baseIOStream& AutomaticDimensionDefaults::read(baseIOStream& stream)
{
    const bool oldRecord = stream.getVersion() <= kLastWithMarkOpeningsByte;
    rawLayerIndex.read(stream);
    createOverallDimension = stream_flags::readFlag(stream);
    if (oldRecord)
        setLegacyMarkOpenings(stream_flags::readFlag(stream));
    stream >> maximumDepth >> lineSpacing >> firstLineOffset >> minimumRoomArea;
    if (!oldRecord) {
        std::uint32_t bits = 0;
        stream >> bits;
        locateSettings = bits;
    }
    return stream;
}
