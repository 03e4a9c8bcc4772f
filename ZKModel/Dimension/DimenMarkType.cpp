#include "ZKModel/Dimension/DimenMarkType.h"

#include "ZKCommon/IO/baseIOStream.h"

DimenMarkType::~DimenMarkType() = default;

void DimenMarkType::reverse() {}

baseIOStream& DimenMarkType::read(baseIOStream& stream)
{
    return stream;
}

baseIOStream& DimenMarkType::write(baseIOStream& stream)
{
    return stream;
}

std::unique_ptr<DimenMarkType> LegacyDimenMarkType::makeCopy() const
{
    return std::make_unique<LegacyDimenMarkType>(*this);
}

void LegacyDimenMarkType::reverse()
{
    switch (mKind) {
    case 4: mKind = 5; break;
    case 5: mKind = 4; break;
    case 6: mKind = 7; break;
    case 7: mKind = 6; break;
    default: break;
    }
}

bool LegacyDimenMarkType::operator==(const DimenMarkType& other) const
{
    const auto* legacy = dynamic_cast<const LegacyDimenMarkType*>(&other);
    return legacy != nullptr && mKind == legacy->mKind && mFlag1 == legacy->mFlag1 && mFlag2 == legacy->mFlag2 &&
           mIndex == legacy->mIndex && mValue == legacy->mValue;
}

baseIOStream& LegacyDimenMarkType::read(baseIOStream& stream)
{
    std::uint8_t flag1 = 0;
    std::uint8_t flag2 = 0;
    stream >> mKind >> flag1 >> flag2 >> mIndex >> mValue;
    mFlag1 = flag1 != 0;
    mFlag2 = flag2 != 0;
    return stream;
}

baseIOStream& LegacyDimenMarkType::write(baseIOStream& stream)
{
    stream << mKind << static_cast<std::uint8_t>(mFlag1 ? 1 : 0) << static_cast<std::uint8_t>(mFlag2 ? 1 : 0)
           << mIndex << mValue;
    return stream;
}
