#include "ZKModel/Room/RoomTypeTable.h"

#include "ZKCommon/GeneralUtils/StringUtils.h"

namespace room_type_table_detail {

// The names of types 0-33 are one comma-separated list that continues over consecutive texts.
constexpr unsigned int kNameListText = 2265;
constexpr unsigned int kUnspecifiedText = 2297;
constexpr std::int16_t kLastNamedType = 33;

} // namespace room_type_table_detail

RoomType shortToRoomType(std::int16_t value)
{
    const bool named = value == 0 || (value >= 2 && value <= 4) || (value >= 6 && value <= 29) || value == 32 ||
                       value == 33;
    const bool special = value == kInternalRoomA || value == kInternalRoomB || value == kUnspecifiedRoom;
    return named || special ? static_cast<RoomType>(value) : kUnknownRoom;
}

std::string getRoomTypeName(std::int16_t type)
{
    using room_type_table_detail::kLastNamedType;
    if (type == kUnspecifiedRoom)
        return StringUtils::loadString(room_type_table_detail::kUnspecifiedText);
    if (type < 0 || type > kLastNamedType)
        return {};
    return StringUtils::loadStringListIndex(room_type_table_detail::kNameListText, type);
}

int roomTypeCategory(int type)
{
    switch (type) {
    case 0: case 1: case 2: case 3: case 4: case 6: case 29: return 0;
    case 26: case 27: return 1;
    case 7: return 2;
    case 21: case 22: case 23: return 3;
    case 19: case 20: return 4;
    case 13: case 14: return 5;
    case 24: case 25: return 7;
    case 28: return 9;
    case 200: case 201: return 11;
    default: return 6;
    }
}
