#include "ZKModel/Utility/utility.h"

#include "ZKCommon/Error/MessagingSystem.h"
#include "ZKCommon/GeneralUtils/Raisers.h"

std::int16_t whichTypeFromUtilityType(utilityType kind)
{
    switch (kind) {
    case kPlatformEdge: return 216;
    case kRoomLineKind: return 127;
    case kWallPolyEdge: return 220;
    case kStairLineBox: return 225;
    case kLandingEdge: return 226;
    case kRoofEdge: return 262;
    case kTreadEdge: return 279;
    case kTrussPolyEdge: return 280;
    case kTrussInfo: return 230;
    case kRoadEdge: return 250;
    case kSoffitEdge: return 128;
    default: return -1;
    }
}

utility::~utility() = default;

utility::utility(const utility& source)
    : BaseObject(source), OptionalDatum(source), PictIOStreamable(source), mValue(source.mValue)
{
}

utility& utility::operator=(const utility& source)
{
    mValue = source.mValue;
    return *this;
}

Line* utility::getLinePtrChecked()
{
    if (mLinePtr == nullptr)
        NullPointerRaiser::Throw("m_linePtr", __FILE__, __LINE__);
    return mLinePtr;
}

const Line* utility::getLinePtrChecked() const
{
    return const_cast<utility*>(this)->getLinePtrChecked();
}

baseIOStream& utility::read(baseIOStream& stream)
{
    return Streamable::read(stream);
}

baseIOStream& utility::write(baseIOStream& stream)
{
    return stream;
}

void utility::reportIfStillAttached(const char* file, int line, long id) const
{
    if (mLinePtr != nullptr)
        error::MessagingSystem::control().internalErrorDisplay(file, line, id);
}
