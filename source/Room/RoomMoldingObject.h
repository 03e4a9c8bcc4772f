#pragma once
// RoomMoldingObject: the molding runs that follow a room's walls (base moldings, chair rails, crown moldings),
// each a moldingObject, with the flag that ties them to the floor's default room.
//
// Stream form (inside the room's record): the molding array (int32 count, per slot a presence byte and the
// molding's object record), then mUseDefault as one byte (read from version 1823 on). Rooms of type 0 read
// from versions before 1822 carry no moldings.
//
// Ownership: owns its moldings; the room owns the object.

#include <cstdint>

#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Molding/moldingObject.h"

class Room;
class baseIOStream;

class RoomMoldingObject
{
public:
    using Moldings = SparsePtrArray<moldingObject*>;

    static constexpr int kFirstVersionWithUseDefault = 1823;
    static constexpr int kFirstVersionKeepingLivingAreaMoldings = 1822;

    // Empty; the moldings follow the floor's default room unless this is the floor's default room.
    RoomMoldingObject(Room& room, bool makeDefault);
    // A copy for a copied room: the flag and deep copies of the moldings.
    RoomMoldingObject(Room& room, const RoomMoldingObject& other);
    RoomMoldingObject(const RoomMoldingObject&) = delete;
    RoomMoldingObject& operator=(const RoomMoldingObject& other);
    ~RoomMoldingObject();

    const Moldings& getMoldings() const { return mRuns; }
    Moldings& getMoldings() { return mRuns; }
    bool usesDefault() const { return mUseDefault; }
    void setUseDefault(bool useDefault) { mUseDefault = useDefault; }
    // Deletes every molding; the runs no longer follow the default.
    void clear();
    // Deletes every molding, keeping the flag.
    void deleteMoldings() { mRuns.deleteAll(); }

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

private:
    void copyMoldings(const Moldings& source);

    Room* mRoom;
    bool mUseDefault;
    Moldings mRuns;
};
