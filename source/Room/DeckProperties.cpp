#include "source/Room/DeckProperties.h"

#include "ZKCommon/IO/StreamReading.h"
#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"

#include <climits>
#include <numbers>

DeckProperties::DeckProperties()
    : plankOverhang(0.5 * sm_in),
      plankWidth(5.5 * sm_in),
      plankGap(0.1875 * sm_in),
      joistWidth(1.5 * sm_in),
      joistSpacing(16.0 * sm_in),
      supportDepth(7.25 * sm_in),
      supportWidth(3.5 * sm_in),
      supportSpacing(96.0 * sm_in),
      legacyJoistDepth(7.5 * sm_in)
{
}

namespace deck_properties {

constexpr int kFirstVersionWithJoistAngle = 1338;
constexpr int kFirstVersionWithSupportKind = 1513;
constexpr int kFirstVersionWithBorderOptions = 1671;
constexpr int kFirstVersionWithoutJoistKind = 1705;
constexpr std::int32_t kUnsetLength = INT_MAX;
constexpr std::int16_t kUnsetKind = 32766;
constexpr int kDroppedValueCount = 10;

using stream_reading::readValue;

// A fixed-point length; the unset marker keeps the current value.
void readFixedLength(baseIOStream& stream, double& length)
{
    const auto steps = readValue<std::int32_t>(stream);
    if (steps != kUnsetLength)
        length = steps * sm_frac;
}

double readDegreesAsRadians(baseIOStream& stream)
{
    return readValue<double>(stream) * std::numbers::pi / 180.0;
}

std::int16_t readKind(baseIOStream& stream)
{
    const auto kind = readValue<std::int16_t>(stream);
    return kind == kUnsetKind ? 0 : kind;
}

} // namespace deck_properties

baseIOStream& DeckProperties::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version < kFirstVersionWithRoomRecord)
        return readOldLayout(stream);
    stream >> automaticFraming;
    if (version >= kFirstVersionWithKeepFraming)
        stream >> keepFramingOnRebuild;
    stream >> plankOverhang >> plankWidth >> plankGap >> borderPlankCount >> joistWidth >> joistSpacing >>
        joistAngle >> automaticJoistDirection >> supportDepth >> supportWidth >> supportSpacing >> plankAngle >>
        automaticPlankDirection >> noBorderAgainstWalls >> herringbone >> supportKind;
    if (version >= kFirstVersionWithSupportFlags)
        stream >> addSupports >> addMidspanMembers >> midspanMemberFlag;
    return stream;
}

baseIOStream& DeckProperties::readOldLayout(baseIOStream& stream)
{
    using namespace deck_properties;
    const int version = stream.getVersion();
    if (version >= kFirstVersionWithoutJoistKind)
        stream >> automaticFraming;
    readFixedLength(stream, plankOverhang);
    readFixedLength(stream, plankWidth);
    readFixedLength(stream, plankGap);
    borderPlankCount = readValue<std::int32_t>(stream);
    if (borderPlankCount == kUnsetLength)
        borderPlankCount = 0;
    if (version < kFirstVersionWithoutJoistKind)
        readFixedLength(stream, legacyJoistDepth);
    readFixedLength(stream, joistWidth);
    readFixedLength(stream, joistSpacing);
    if (version >= kFirstVersionWithJoistAngle) {
        joistAngle = readDegreesAsRadians(stream);
        stream >> automaticJoistDirection;
    }
    readFixedLength(stream, supportDepth);
    readFixedLength(stream, supportWidth);
    readFixedLength(stream, supportSpacing);
    plankAngle = readDegreesAsRadians(stream);
    stream >> automaticPlankDirection;
    if (version >= kFirstVersionWithBorderOptions)
        stream >> noBorderAgainstWalls >> herringbone;
    if (version >= kFirstVersionWithSupportKind) {
        if (version < kFirstVersionWithoutJoistKind)
            legacyJoistKind = readKind(stream);
        supportKind = readKind(stream);
    } else {
        stream.skip(kDroppedValueCount * sizeof(std::int32_t));
    }
    return stream;
}

baseIOStream& DeckProperties::write(baseIOStream& stream) const
{
    stream << automaticFraming << keepFramingOnRebuild << plankOverhang << plankWidth << plankGap
           << borderPlankCount << joistWidth << joistSpacing << joistAngle << automaticJoistDirection
           << supportDepth << supportWidth << supportSpacing << plankAngle << automaticPlankDirection
           << noBorderAgainstWalls << herringbone << supportKind << addSupports << addMidspanMembers
           << midspanMemberFlag;
    return stream;
}
