#include "ZKCommon/DataTypes/userInfo.h"

#include "ZKCommon/IO/baseIOStream.h"

#include <algorithm>

namespace user_info_detail {

// Streams after this version hold the second phone, cell phone, fax and web site.
constexpr int lastVersionWithoutPhones = 1266;

// Second phone, cell phone, fax and web site: the fields that old streams lack.
constexpr std::size_t firstNewField = 3;
constexpr std::size_t newFieldCount = 4;

bool isStored(std::size_t index, int version)
{
    const bool isNewField = index >= firstNewField && index < firstNewField + newFieldCount;
    return !isNewField || version > lastVersionWithoutPhones;
}

} // namespace user_info_detail

userInfo::~userInfo() = default;

std::span<const userInfo::Field> userInfo::storedFields()
{
    static constexpr Field fields[] = {&userInfo::mUserName, &userInfo::mCompanyName, &userInfo::mPhone,
                                       &userInfo::mPhone2,   &userInfo::mCellPhone,   &userInfo::mFax,
                                       &userInfo::mWebSite,  &userInfo::mEMail,       &userInfo::mStreet,
                                       &userInfo::mCity,     &userInfo::mState,       &userInfo::mZip,
                                       &userInfo::mCountry};
    return fields;
}

bool userInfo::isEmpty() const
{
    const std::span<const Field> fields = storedFields();
    return std::all_of(fields.begin(), fields.end(), [this](Field field) { return (this->*field).empty(); });
}

baseIOStream& userInfo::read(baseIOStream& stream)
{
    Streamable::read(stream);
    const int version = stream.getVersion();
    std::size_t index = 0;
    for (const Field field : storedFields()) {
        if (user_info_detail::isStored(index++, version))
            stream.readString(this->*field);
    }
    return stream;
}

baseIOStream& userInfo::write(baseIOStream& stream)
{
    Streamable::write(stream);
    for (const Field field : storedFields())
        stream.writeString(this->*field);
    return stream;
}

void userInfo::postReadObject()
{
}

void userInfo::postWriteObject()
{
}

bool userInfo::isPersistent() const
{
    return true;
}

std::int16_t userInfo::which() const
{
    return typeCode;
}

std::int16_t userInfo::whichIO() const
{
    return which();
}
