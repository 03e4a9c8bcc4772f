#include "ZKModel/Arrow/arrowInfo.h"

#include <utility>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Interfaces/ArrowInterface.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/Arrow/ArrowDefaults.h"

namespace arrow_info_detail {

constexpr int kStreamablePartVersion = 1635;
constexpr int kLineWeightVersion = 354;
constexpr int kReferencesVersion = 1062;
constexpr int kZeroWeightIsDefaultBelow = 1031;
constexpr long kCurrentNumberingVersion = 335;

template <class Kind>
void convertOldKind(Kind& kind, long version)
{
    if (version >= kCurrentNumberingVersion)
        return;
    if (kind >= 2 && kind <= 4)
        kind = static_cast<Kind>(kind + 1);
    else if (kind >= 5 && kind <= 254)
        kind = static_cast<Kind>(kind + 2);
}

} // namespace arrow_info_detail

arrowInfo::arrowInfo(const ArrowInterface* source) : mArrowSize(static_cast<std::int16_t>(5 * sm_inch))
{
    if (source == nullptr)
        return;
    mArrowType = source->getArrowType(nullptr);
    mArrowSize = source->getArrowSize(nullptr);
    mFillColor = source->getArrowFillColor(nullptr);
    mLineWeight = source->getArrowLineWeight();
    mHeadReference.assign(source->getHeadReference(), false);
    mTailReference.assign(source->getTailReference(), false);
}

arrowInfo::arrowInfo(const ArrowDefaults& defaults)
    : mArrowType(defaults.getArrowTypeDefault(nullptr)),
      mArrowSize(defaults.getArrowSizeDefault(nullptr)),
      mFillColor(defaults.getArrowFillColorDefault(nullptr)),
      mTailReference(defaults.getTailReference(), false),
      mHeadReference(defaults.getHeadReference(), false),
      mSpecialUse(defaults.getSpecialUseArrow())
{
}

arrowInfo::arrowInfo(const arrowInfo& source)
    : BaseObject(source),
      OptionalDatum(source),
      mArrowType(source.mArrowType),
      mArrowSize(source.mArrowSize),
      mLineWeight(source.mLineWeight),
      mFillColor(source.mFillColor),
      mTailReference(source.mTailReference, false),
      mHeadReference(source.mHeadReference, false),
      mSpecialUse(source.mSpecialUse)
{
}

arrowInfo& arrowInfo::operator=(const arrowInfo& source)
{
    if (this == &source)
        return *this;
    mArrowType = source.mArrowType;
    mArrowSize = source.mArrowSize;
    mLineWeight = source.mLineWeight;
    mFillColor = source.mFillColor;
    mTailReference.assign(source.mTailReference, false);
    mHeadReference.assign(source.mHeadReference, false);
    mSpecialUse = source.mSpecialUse;
    return *this;
}

arrowInfo::~arrowInfo() = default;

managedDocument* arrowInfo::getManager() const
{
    if (mTailReference.getManager() != nullptr)
        return mTailReference.getManager();
    return mHeadReference.getManager();
}

void arrowInfo::setManager(managedDocument& document)
{
    mTailReference.setManager(document);
    mHeadReference.setManager(document);
}

void arrowInfo::unManage()
{
    mTailReference.unManage();
    mHeadReference.unManage();
}

void arrowInfo::setOwningObject(const RelativeReferenceOwner& owner)
{
    mTailReference.setOwningObject(owner);
    mHeadReference.setOwningObject(owner);
}

void arrowInfo::reverse()
{
    mHeadReference.swap(mTailReference);
}

void arrowInfo::resize(double factor)
{
    if (mArrowSize != kDefaultSizeMarker)
        mArrowSize = sRoundoff(mArrowSize * factor);
}

void arrowInfo::arrowTypeConvert(std::int16_t& kind, long version)
{
    arrow_info_detail::convertOldKind(kind, version);
}

void arrowInfo::arrowTypeConvert(unsigned char& kind, long version)
{
    arrow_info_detail::convertOldKind(kind, version);
}

baseIOStream& arrowInfo::write(baseIOStream& stream)
{
    Streamable::write(stream);
    stream << mArrowType << mArrowSize;
    mFillColor.write(stream);
    stream << mLineWeight;
    mHeadReference.write(stream);
    mTailReference.write(stream);
    stream << static_cast<std::uint8_t>(mSpecialUse ? 1 : 0);
    return stream;
}

baseIOStream& arrowInfo::read(baseIOStream& stream)
{
    using namespace arrow_info_detail;
    const int version = stream.getVersion();
    if (version >= kStreamablePartVersion)
        Streamable::read(stream);
    stream >> mArrowType >> mArrowSize;
    arrowTypeConvert(mArrowType, version);
    mFillColor.read(stream);
    if (version >= kLineWeightVersion) {
        stream >> mLineWeight;
        if (version < kZeroWeightIsDefaultBelow && mLineWeight == 0)
            mLineWeight = kDefaultLineWeight;
    }
    if (version >= kReferencesVersion) {
        mHeadReference.read(stream);
        mTailReference.read(stream);
        std::uint8_t flags = 0;
        stream >> flags;
        mSpecialUse = (flags & 0x01) != 0;
    }
    return stream;
}
