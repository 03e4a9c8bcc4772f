#include "ZKModel/Utility/wPolyEdge.h"

#include <array>

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"

namespace wpoly_edge_detail {

constexpr int kLegacyValueCount = 10;
constexpr std::uint8_t kFBit6 = 0x40;
constexpr std::uint8_t kFBit7 = 0x80;

int bitOf(std::uint8_t value, int bit)
{
    return (value >> bit) & 1;
}

} // namespace wpoly_edge_detail

wPolyEdge::~wPolyEdge()
{
    reportIfStillAttached(__FILE__, __LINE__, 314008117);
}

void wPolyEdge::assignu(const utility* other)
{
    const auto* source = dynamic_cast<const wPolyEdge*>(other);
    if (source == nullptr)
        return;
    setUtilityValue(source->getUtilityValue());
    mRunTimeValue = source->mRunTimeValue;
    mFirstLength = source->mFirstLength;
    mSecondLength = source->mSecondLength;
    mFlagsF = source->mFlagsF;
    mFlagsG = source->mFlagsG;
}

std::uint8_t wPolyEdge::packFlagByte1() const
{
    using namespace wpoly_edge_detail;
    return static_cast<std::uint8_t>((mFlagsF & 0x0F) | ((mFlagsF & 0x60) >> 1) | (bitOf(mFlagsF, 4) << 6) |
                                     (bitOf(mFlagsG, 0) << 7));
}

std::uint8_t wPolyEdge::packFlagByte2() const
{
    using namespace wpoly_edge_detail;
    return static_cast<std::uint8_t>((bitOf(mFlagsF, 7) << 1) | ((mFlagsG & 0x06) << 1));
}

void wPolyEdge::unpackFlagByte1(std::uint8_t packed)
{
    using namespace wpoly_edge_detail;
    mFlagsF = static_cast<std::uint8_t>((mFlagsF & kFBit7) | (packed & 0x0F) | ((packed & 0x30) << 1) |
                                        (bitOf(packed, 6) << 4));
    mFlagsG = static_cast<std::uint8_t>((mFlagsG & 0x06) | bitOf(packed, 7));
}

void wPolyEdge::unpackFlagByte2(std::uint8_t packed)
{
    using namespace wpoly_edge_detail;
    mFlagsF = static_cast<std::uint8_t>((mFlagsF & ~kFBit7) | (bitOf(packed, 1) << 7));
    mFlagsG = static_cast<std::uint8_t>((mFlagsG & 0x01) | ((packed & 0x0C) >> 1));
}

// Streams before 1259 hold ten int16 values: the first length in unit steps, then the value that tells F bit 6.
std::int16_t wPolyEdge::readLegacyLengths(baseIOStream& stream)
{
    std::array<std::int16_t, wpoly_edge_detail::kLegacyValueCount> values{};
    for (std::int16_t& value : values)
        stream >> value;
    mFirstLength = values[0] * sm_frac;
    return values[1];
}

baseIOStream& wPolyEdge::read(baseIOStream& stream)
{
    using namespace wpoly_edge_detail;
    utility::read(stream);
    const int version = stream.getVersion();
    std::int16_t legacyBit6Value = 0;
    if (version >= kFirstVersionWithLengthDouble)
        stream >> mFirstLength;
    else
        legacyBit6Value = readLegacyLengths(stream);
    if (version >= kFirstVersionWithFlagByte1)
        unpackFlagByte1(readFlagByte(stream));
    if (version < kFirstVersionWithLengthDouble)
        mFlagsF = static_cast<std::uint8_t>((mFlagsF & ~kFBit6) | (legacyBit6Value != 0 ? kFBit6 : 0));
    if (version > kLastVersionWithoutFlagByte2)
        unpackFlagByte2(readFlagByte(stream));
    if (version >= kFirstVersionWithSecondLength)
        stream >> mSecondLength;
    return stream;
}

baseIOStream& wPolyEdge::write(baseIOStream& stream)
{
    utility::write(stream);
    stream << mFirstLength << packFlagByte1() << packFlagByte2() << mSecondLength;
    return stream;
}

std::uint8_t wPolyEdge::readFlagByte(baseIOStream& stream)
{
    std::uint8_t packed = 0;
    stream >> packed;
    return packed;
}
