#include "ZKCommon/Layer/LayerSpecData.h"

#include "ZKCommon/IO/baseIOStream.h"

void LayerSpecData::setName(const std::string& name)
{
    if (!name.empty())
        mName = name;
}

void LayerSpecData::copyStyle(const LayerSpecData& other)
{
    mLineAttributes = other.mLineAttributes;
    mFlags = other.mFlags;
}

void LayerSpecData::resetStyle()
{
    mLineAttributes = LineAttributes();
    mFlags = kDefaultFlags;
}

baseIOStream& LayerSpecData::read(baseIOStream& stream)
{
    std::string name;
    stream.readString(name);
    setName(name);
    mLineAttributes.read(stream);
    std::uint8_t flags = 0;
    stream >> flags;
    mFlags = flags & kStoredFlags;
    return stream;
}

baseIOStream& LayerSpecData::write(baseIOStream& stream) const
{
    stream.writeString(mName);
    mLineAttributes.write(stream);
    return stream << static_cast<std::uint8_t>(mFlags & kStoredFlags);
}

void LayerSpecData::setFlag(std::uint8_t flag, bool on)
{
    mFlags = static_cast<std::uint8_t>(on ? (mFlags | flag) : (mFlags & ~flag));
}
