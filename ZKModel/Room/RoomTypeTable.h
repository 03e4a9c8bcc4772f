#pragma once
// The room types: the integer codes every room and room box carries, and their names. Codes 0-33 are named
// types (1, 5, 30 and 31 are unused and read as "Unknown"), 255 is "Unspecified", and 200 and 201 are two
// internal types without a name.

#include <cstdint>
#include <string>

enum RoomType : std::int16_t
{
    kLivingArea = 0,
    kUnknownRoom = 1,
    kCourt = 2,
    kPorch = 3,
    kDeck = 4,
    kBalcony = 6,
    kOpenBelow = 7,
    kLiving = 8,
    kDining = 9,
    kFamily = 10,
    kKitchen = 11,
    kNook = 12,
    kBath = 13,
    kMasterBath = 14,
    kMasterBedroom = 15,
    kBedroom = 16,
    kStudy = 17,
    kOffice = 18,
    kEntry = 19,
    kHall = 20,
    kCloset = 21,
    kDressing = 22,
    kStorage = 23,
    kLaundry = 24,
    kUtility = 25,
    kGarage = 26,
    kSlab = 27,
    kAttic = 28,
    kOtherRoom = 29,
    kStairs = 32,
    kStairwell = 33,
    kInternalRoomA = 200,
    kInternalRoomB = 201,
    kUnspecifiedRoom = 255
};

// 0, 2-4, 6-29, 32, 33, 200, 201 and 255 are themselves; every other value is kUnknownRoom.
RoomType shortToRoomType(std::int16_t value);
// The name of the type: "Unspecified" for 255, the table name for 0-33, empty for anything else.
std::string getRoomTypeName(std::int16_t type);
// The category of a type: 0 for 0-4, 6 and 29; 1 garage and slab; 2 open below; 3 closets and storage; 4 entry
// and hall; 5 baths; 7 laundry and utility; 9 attic; 11 the internal types; 6 every other type.
int roomTypeCategory(int type);
