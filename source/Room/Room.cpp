#include "source/Room/Room.h"

void Room::setRoomKind(std::int16_t kind)
{
    static constexpr std::int16_t kTypeOfKind[] = {-1, 11, 4, 27};
    mRoomKind = kind;
    if (kind > 0 && kind < 4)
        mRoomType = kTypeOfKind[kind];
}
