#pragma once
// RoomFloorCeiling, RoomFloor, RoomCeiling: the finish of a room's floor and of its ceiling, a stack of
// RoomLayers from top to bottom (the surface facing the room is a floor's first layer and a ceiling's last).
// A finish either holds the room's own layers or a copy of its defaults room's finish (mUsesDefault). It is
// created, copied, written and read only by its room, which must have its floor and type when it reads a
// finish of a file before version 1658.
//
// Stream form (inside the room's record): int32 layer count n, n layer records (ObjectLayer form; records
// before version 1747 carry no layer numbers and are numbered on reading), one byte mUsesDefault.

#include <vector>

#include "source/Room/RoomLayer.h"

class Room;
class baseIOStream;

class RoomFloorCeiling
{
public:
    // Materials of no material.
    static constexpr std::int16_t kNoMaterial = ObjectLayer::kNoMaterial;
    static constexpr int kFirstVersionWithLayerNumbers = 1747;
    static constexpr int kFirstVersionWithSettledDefaults = 1658;

    RoomFloorCeiling(const RoomFloorCeiling&) = delete;
    // Takes the other's layers (pointed at this finish) and mUsesDefault.
    RoomFloorCeiling& operator=(const RoomFloorCeiling& other);
    virtual ~RoomFloorCeiling() = default;

    virtual bool isFloor() const { return false; }
    virtual bool isCeiling() const { return false; }

    Room& getRoom() const { return *mRoom; }
    const std::vector<RoomLayer>& getLayers() const { return mLayers; }
    bool usesDefault() const { return mUsesDefault; }
    void setUsesDefault(bool usesDefault) { mUsesDefault = usesDefault; }
    // Replaces the layers, numbering them and pointing them at this finish.
    void replaceLayers(const std::vector<RoomLayer>& layers);
    // The material of the surface facing the room; -32768 without layers.
    std::int16_t getMaterial() const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;

protected:
    explicit RoomFloorCeiling(Room& room) : mRoom(&room) {}
    RoomFloorCeiling(const RoomFloorCeiling& other, Room& room);

private:
    void attachLayers();
    void settleOldDefault();

    Room* mRoom;
    std::vector<RoomLayer> mLayers;
    bool mUsesDefault = true;
};

class RoomFloor : public RoomFloorCeiling
{
public:
    explicit RoomFloor(Room& room) : RoomFloorCeiling(room) {}
    RoomFloor(const RoomFloor& other, Room& room) : RoomFloorCeiling(other, room) {}
    bool isFloor() const override { return true; }
};

class RoomCeiling : public RoomFloorCeiling
{
public:
    explicit RoomCeiling(Room& room) : RoomFloorCeiling(room) {}
    RoomCeiling(const RoomCeiling& other, Room& room) : RoomFloorCeiling(other, room) {}
    bool isCeiling() const override { return true; }
};
