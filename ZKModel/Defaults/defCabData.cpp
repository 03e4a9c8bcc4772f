#include "ZKModel/Defaults/defCabData.h"

#include "ZKCommon/IO/baseIOStream.h"
#include "ZKCommon/Numeric/Units.h"

namespace def_cab_data_detail {

constexpr int kBaseStreamVersion = 948;
constexpr int kInt16LengthsVersion = 362;
constexpr int kNoLegacyWordVersion = 299;
constexpr int kIncrementSwitchVersion = 1357;
constexpr int kSecondSwitchVersion = 1401;
constexpr int kSecondLengthVersion = 1415;
constexpr unsigned kLegacySpareBytes = 27;
constexpr std::int16_t kImperialUnit = 16;

bool isImperial() { return sm_unit == kImperialUnit; }

bool readFlag(baseIOStream& stream)
{
    std::uint8_t value = 0;
    stream >> value;
    return value != 0;
}

std::uint8_t readByte(baseIOStream& stream)
{
    std::uint8_t value = 0;
    stream >> value;
    return value;
}

} // namespace def_cab_data_detail

defCabData::defCabData()
    : mPlacementLength(def_cab_data_detail::isImperial() ? std::int16_t{144} : static_cast<std::int16_t>(20 * sm_unit)),
      mSizeIncrement(static_cast<std::int16_t>((def_cab_data_detail::isImperial() ? 3 : 5) * sm_unit)),
      mSecondLength(static_cast<std::int16_t>(3 * sm_unit))
{
}

bool defCabData::accept(BaseVisitor& guest) { return visitAs(*this, guest) || DefaultObject::accept(guest); }

bool defCabData::accept(BaseVisitor& guest) const { return visitAs(*this, guest) || DefaultObject::accept(guest); }

void defCabData::readLengths(baseIOStream& stream)
{
    namespace d = def_cab_data_detail;
    if (stream.getVersion() > d::kInt16LengthsVersion) {
        stream >> mPlacementLength >> mSizeIncrement;
        return;
    }
    const std::uint8_t placement = d::readByte(stream);
    if (stream.getVersion() <= d::kNoLegacyWordVersion)
        stream.skip(1);
    const std::uint8_t increment = d::readByte(stream);
    mPlacementLength = static_cast<std::int16_t>(placement * sm_unit);
    mSizeIncrement = increment;
}

baseIOStream& defCabData::read(baseIOStream& stream)
{
    namespace d = def_cab_data_detail;
    const int version = stream.getVersion();
    readLengths(stream);
    if (version > d::kNoLegacyWordVersion) {
        mLegacyWord = 0;
    } else {
        stream.skip(d::kLegacySpareBytes);
        stream >> mLegacyWord;
    }
    if (version > d::kIncrementSwitchVersion)
        mUseSizeIncrement = d::readFlag(stream);
    if (version > d::kSecondSwitchVersion)
        mSecondSwitch = d::readFlag(stream);
    if (version > d::kSecondLengthVersion)
        stream >> mSecondLength;
    return stream;
}

baseIOStream& defCabData::write(baseIOStream& stream)
{
    stream << mPlacementLength << mSizeIncrement << static_cast<std::uint8_t>(mUseSizeIncrement)
           << static_cast<std::uint8_t>(mSecondSwitch) << mSecondLength;
    return stream;
}
