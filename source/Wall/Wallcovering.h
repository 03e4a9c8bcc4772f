#pragma once
// Wallcovering: a band of finish material laid on the face of a wall between a bottom height and a top
// height above the floor (wallpaper, wainscoting, a tile band). It lives by value in the list of a room (which
// dresses every wall of the room that faces it) or of a wall (one or both sides), and points back at that
// owner; neither owner pointer is copied or stored.
//
// Record (object type 117): the ModelObject part, then topHeight and bottomHeight (doubles), material
// (int16; 0x8000: the default material applies) and the side mask byte (bits 0-1; read only from versions
// after 1072, older records keep 1).

#include <cstdint>

#include "ZKModel/OtherObjects/ModelObject.h"

class Room;
class Wall;

class Wallcovering : public ModelObject
{
public:
    static constexpr std::int16_t kTypeCode = 117;
    // "Wall Covering".
    static constexpr short kObjectNameIndex = 8794;
    static constexpr std::int16_t kDefaultMaterial = static_cast<std::int16_t>(0x8000);
    static constexpr int kLastVersionWithoutSideMask = 1072;
    // Bit 0 covers side 1 of a wall, bit 1 side 0.
    static constexpr std::uint8_t kSideBits = 0x03;

    Wallcovering();
    // Copies the band and material; the copy has no owner.
    Wallcovering(const Wallcovering& other);
    Wallcovering& operator=(const Wallcovering& other);

    // Equal heights, material and side mask.
    bool operator==(const Wallcovering& other) const;

    std::int16_t which() const override { return kTypeCode; }
    lobject* makeCopy() const override { return new Wallcovering(*this); }
    short getObjectNameIndex() const override { return kObjectNameIndex; }

    std::int16_t getMaterialNumber() const { return mMaterial; }
    void setMaterialNumber(std::int16_t material) { mMaterial = material; }
    std::uint8_t getSideMask() const { return mSideMask; }
    void setSideMask(std::uint8_t mask) { mSideMask = mask & kSideBits; }
    double getTopHeight() const { return mTopHeight; }
    double getBottomHeight() const { return mBottomHeight; }
    void setHeights(double bottom, double top);
    Room* getOwnerRoom() const { return mOwnerRoom; }
    void setOwnerRoom(Room* room) { mOwnerRoom = room; }
    Wall* getOwnerWall() const { return mOwnerWall; }
    void setOwnerWall(Wall* wall) { mOwnerWall = wall; }

    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

private:
    std::int16_t mMaterial = kDefaultMaterial;
    std::uint8_t mSideMask = 1;
    double mTopHeight;
    double mBottomHeight;
    Room* mOwnerRoom = nullptr;
    Wall* mOwnerWall = nullptr;
};
