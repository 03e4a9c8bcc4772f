#include "ZKModel/Stairs/treadEdge.h"

#include "ZKCommon/IO/baseIOStream.h"

void treadEdge::assignu(const utility* other)
{
    if (const auto* const source = dynamic_cast<const treadEdge*>(other))
        mFlags = source->mFlags;
}

void treadEdge::setFlag(std::uint8_t flag, bool on)
{
    mFlags = static_cast<std::uint8_t>(on ? (mFlags | flag) : (mFlags & ~flag));
}

baseIOStream& treadEdge::read(baseIOStream& stream)
{
    utility::read(stream);
    std::uint8_t packed = 0;
    stream >> packed;
    mFlags = packed & (kNoseEdge | kTreadBackEdge);
    return stream;
}

baseIOStream& treadEdge::write(baseIOStream& stream)
{
    utility::write(stream);
    return stream << mFlags;
}
