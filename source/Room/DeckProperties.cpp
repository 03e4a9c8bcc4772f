#include "source/Room/DeckProperties.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"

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

baseIOStream& DeckProperties::read(baseIOStream& stream)
{
    const int version = stream.getVersion();
    if (version < kFirstVersionWithRoomRecord)
        throw baseIOStream::badFormat;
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

baseIOStream& DeckProperties::write(baseIOStream& stream) const
{
    stream << automaticFraming << keepFramingOnRebuild << plankOverhang << plankWidth << plankGap
           << borderPlankCount << joistWidth << joistSpacing << joistAngle << automaticJoistDirection
           << supportDepth << supportWidth << supportSpacing << plankAngle << automaticPlankDirection
           << noBorderAgainstWalls << herringbone << supportKind << addSupports << addMidspanMembers
           << midspanMemberFlag;
    return stream;
}
