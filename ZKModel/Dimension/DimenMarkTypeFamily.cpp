#include "ZKModel/Dimension/DimenMarkTypeFamily.h"

#include <initializer_list>
#include <utility>

#include "ZKCommon/IO/baseIOStream.h"

namespace dimen_mark_family_detail {

bool isOneOf(std::int32_t value, std::initializer_list<std::int32_t> values)
{
    for (const std::int32_t candidate : values)
        if (candidate == value)
            return true;
    return false;
}

std::pair<std::int32_t, std::int32_t> openingSidePart(std::int32_t kind)
{
    switch (kind) {
    case 0:
    case 1: return {-1, 0};
    case 4: return {0, 1};
    case 5: return {1, 1};
    case 6: return {0, 3};
    case 7: return {1, 3};
    case 8: return {0, 2};
    case 9: return {1, 2};
    case 11: return {2, 1};
    case 12: return {3, 1};
    default: return {-1, -1};
    }
}

std::int32_t cabinetSide(std::int32_t kind)
{
    if (isOneOf(kind, {4, 14, 104}))
        return 0;
    if (isOneOf(kind, {5, 15, 105}))
        return 1;
    if (isOneOf(kind, {6, 16, 106}))
        return 3;
    if (isOneOf(kind, {7, 17, 107, 401}))
        return 2;
    if (isOneOf(kind, {11, 400}))
        return 4;
    return kind == 12 ? 5 : -1;
}

std::int32_t cabinetPart(std::int32_t kind)
{
    if (kind == 1)
        return 0;
    if ((kind >= 4 && kind <= 7) || kind == 11 || kind == 12)
        return 1;
    if (kind >= 14 && kind <= 17)
        return 3;
    if (kind >= 104 && kind <= 107)
        return 2;
    return (kind == 400 || kind == 401) ? 4 : -1;
}

} // namespace dimen_mark_family_detail

// ---- Wall

std::unique_ptr<DimenMarkType> WallDimenMarkType::makeCopy() const
{
    return std::make_unique<WallDimenMarkType>(*this);
}

bool WallDimenMarkType::operator==(const DimenMarkType& other) const
{
    return dynamic_cast<const WallDimenMarkType*>(&other) != nullptr;
}

// ---- Side and part

baseIOStream& SidePartDimenMarkType::read(baseIOStream& stream)
{
    return stream >> mSide >> mPart;
}

baseIOStream& SidePartDimenMarkType::write(baseIOStream& stream)
{
    return stream << mSide << mPart;
}

bool SidePartDimenMarkType::sameSidePart(const SidePartDimenMarkType& other) const
{
    return mSide == other.mSide && mPart == other.mPart;
}

OpeningDimenMarkType::OpeningDimenMarkType(const LegacyDimenMarkType& legacy)
    : SidePartDimenMarkType(dimen_mark_family_detail::openingSidePart(legacy.getKind()).first,
                            dimen_mark_family_detail::openingSidePart(legacy.getKind()).second)
{
}

std::unique_ptr<DimenMarkType> OpeningDimenMarkType::makeCopy() const
{
    return std::make_unique<OpeningDimenMarkType>(*this);
}

bool OpeningDimenMarkType::operator==(const DimenMarkType& other) const
{
    const auto* opening = dynamic_cast<const OpeningDimenMarkType*>(&other);
    return opening != nullptr && sameSidePart(*opening);
}

CabinetDimenMarkType::CabinetDimenMarkType(const LegacyDimenMarkType& legacy)
    : SidePartDimenMarkType(dimen_mark_family_detail::cabinetSide(legacy.getKind()),
                            dimen_mark_family_detail::cabinetPart(legacy.getKind()))
{
}

std::unique_ptr<DimenMarkType> CabinetDimenMarkType::makeCopy() const
{
    return std::make_unique<CabinetDimenMarkType>(*this);
}

bool CabinetDimenMarkType::operator==(const DimenMarkType& other) const
{
    const auto* cabinet = dynamic_cast<const CabinetDimenMarkType*>(&other);
    return cabinet != nullptr && sameSidePart(*cabinet);
}

// ---- Room

std::unique_ptr<DimenMarkType> RoomDimenMarkType::makeCopy() const
{
    return std::make_unique<RoomDimenMarkType>(*this);
}

bool RoomDimenMarkType::operator==(const DimenMarkType& other) const
{
    return dynamic_cast<const RoomDimenMarkType*>(&other) != nullptr;
}

baseIOStream& RoomDimenMarkType::read(baseIOStream& stream)
{
    return stream >> mKind;
}

baseIOStream& RoomDimenMarkType::write(baseIOStream& stream)
{
    return stream << mKind;
}

// ---- Stair

// Bits 6 and 7 of an old kind are the two sub flags of a stair edge numbered from 4; below 4 the kind names
// the whole stair, kind 2 with the second sub value 0.
StairDimenMarkType::StairDimenMarkType(const LegacyDimenMarkType& legacy)
{
    const std::int32_t kind = legacy.getKind();
    const std::int32_t base = kind & ~std::int32_t{0xC0};
    if (base >= 4) {
        mKind = 1;
        mSub1 = (kind & 0x80) != 0 ? 1 : 0;
        mSub2 = (kind & 0x40) != 0 ? 1 : 0;
        mEdge = base - 4;
    } else {
        mKind = 2;
        mSub2 = base == 2 ? 0 : 1;
    }
}

std::unique_ptr<DimenMarkType> StairDimenMarkType::makeCopy() const
{
    return std::make_unique<StairDimenMarkType>(*this);
}

bool StairDimenMarkType::operator==(const DimenMarkType& other) const
{
    const auto* stair = dynamic_cast<const StairDimenMarkType*>(&other);
    return stair != nullptr && mKind == stair->mKind && mSub1 == stair->mSub1 && mSub2 == stair->mSub2 &&
           mEdge == stair->mEdge;
}

baseIOStream& StairDimenMarkType::read(baseIOStream& stream)
{
    return stream >> mKind >> mSub1 >> mSub2 >> mEdge;
}

baseIOStream& StairDimenMarkType::write(baseIOStream& stream)
{
    return stream << mKind << mSub1 << mSub2 << mEdge;
}
