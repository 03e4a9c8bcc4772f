#include "ZKModel/Utility/trussPolyEdge.h"

#include "ZKCommon/IO/baseIOStream.h"

trussPolyEdge::~trussPolyEdge() = default;

void trussPolyEdge::assignu(const utility* other)
{
    const auto* source = dynamic_cast<const trussPolyEdge*>(other);
    if (source == nullptr)
        return;
    setUtilityValue(source->getUtilityValue());
    mFlags = source->mFlags;
    mValue = source->mValue;
}

baseIOStream& trussPolyEdge::read(baseIOStream& stream)
{
    utility::read(stream);
    std::uint8_t flags = 0;
    stream >> flags;
    mFlags = flags & kFlagMask;
    if (stream.getVersion() >= kFirstVersionWithValue)
        stream >> mValue;
    return stream;
}

baseIOStream& trussPolyEdge::write(baseIOStream& stream)
{
    utility::write(stream);
    stream << static_cast<std::uint8_t>(mFlags & kFlagMask);
    stream << mValue;
    return stream;
}
