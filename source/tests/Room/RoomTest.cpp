#include "source/Room/Room.h"

#include <gtest/gtest.h>

namespace {

// The room type each room kind gives; kind 0 (a floor's default room) keeps the type it has.
TEST(Room, RoomKindsGiveTheirRoomTypes)
{
    struct Case
    {
        std::int16_t kind;
        std::int16_t type;
    };
    for (const Case& c : {Case{0, 0}, Case{1, 11}, Case{2, 4}, Case{3, 27}}) {
        Room room(1, 1);
        room.setRoomKind(c.kind);
        EXPECT_EQ(room.getRoomKind(), c.kind);
        EXPECT_EQ(room.getRoomType(), c.type) << c.kind;
    }
    Room room(1, 1);
    room.setRoomKind(3);
    room.setRoomKind(0);
    EXPECT_EQ(room.getRoomType(), 27);
    EXPECT_EQ(room.which(), 23);
}

} // namespace
