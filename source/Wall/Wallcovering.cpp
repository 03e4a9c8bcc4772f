#include "source/Wall/Wallcovering.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"

Wallcovering::Wallcovering() : mTopHeight(44.0 * sm_in), mBottomHeight(36.0 * sm_in) {}

Wallcovering::Wallcovering(const Wallcovering& other)
    : Streamable(other),
      ModelObject(other),
      mMaterial(other.mMaterial),
      mSideMask(other.mSideMask),
      mTopHeight(other.mTopHeight),
      mBottomHeight(other.mBottomHeight)
{
}

Wallcovering& Wallcovering::operator=(const Wallcovering& other)
{
    if (this != &other) {
        ModelObject::operator=(other);
        mMaterial = other.mMaterial;
        mSideMask = other.mSideMask;
        mTopHeight = other.mTopHeight;
        mBottomHeight = other.mBottomHeight;
    }
    return *this;
}

bool Wallcovering::operator==(const Wallcovering& other) const
{
    return mTopHeight == other.mTopHeight && mBottomHeight == other.mBottomHeight &&
           mMaterial == other.mMaterial && mSideMask == other.mSideMask;
}

void Wallcovering::setHeights(double bottom, double top)
{
    mBottomHeight = bottom;
    mTopHeight = top;
}

baseIOStream& Wallcovering::read(baseIOStream& stream)
{
    ModelObject::read(stream);
    stream >> mTopHeight >> mBottomHeight >> mMaterial;
    if (stream.getVersion() > kLastVersionWithoutSideMask) {
        std::uint8_t mask = 0;
        stream >> mask;
        setSideMask(mask);
    }
    return stream;
}

baseIOStream& Wallcovering::write(baseIOStream& stream)
{
    ModelObject::write(stream);
    return stream << mTopHeight << mBottomHeight << mMaterial << static_cast<std::uint8_t>(mSideMask & kSideBits);
}
