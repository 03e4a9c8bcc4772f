#pragma once
// wallRoomObject: one side of a wall as seen from a room (or one 3-D face of a wall): which material that
// surface shows and where the material comes from. Short-lived, never stored, never copied.
//
// The material is the first that is set of: the wall's own surface material of the side (surface layers
// only), the room's material (surface layers only), the material of the wall type's layer, and the plan's
// default material for foundation walls, walls of living rooms or other walls.

#include <cstdint>
#include <utility>

#include "ZKModel/OtherObjects/DeprecatedLObject.h"

class genPlanInfo;
class RoomDLLInterface;
class WallDLLInterface;

// What a 3-D face of a wall tells about the surface it shows.
struct WallFaceFacts
{
    // 52: a face of the pony wall's lower part; 64: a face of the third definition.
    int kind = 0;
    // The wall-type layer the face belongs to.
    std::uint8_t layer = 0;
    bool sideFlag = false;
};

class wallRoomObject : public DeprecatedLObject
{
public:
    static constexpr std::int16_t kTypeCode = 78;
    static constexpr int kPonyLowerFaceKind = 52;
    static constexpr int kThirdDefinitionFaceKind = 64;
    // Default-material codes of the plan.
    static constexpr unsigned kDefaultWallMaterial = 0;
    static constexpr unsigned kDefaultFoundationMaterial = 7;
    static constexpr unsigned kDefaultLivingRoomWallMaterial = 32;

    // Where a material comes from: the wall, the room, or neither (both null).
    struct MaterialSource
    {
        WallDLLInterface const* wall = nullptr;
        RoomDLLInterface const* room = nullptr;
    };

    wallRoomObject() = default;
    ~wallRoomObject() override;

    std::int16_t which() const override { return kTypeCode; }

    // A side above 1 becomes 0.
    void setup(WallDLLInterface* wall, RoomDLLInterface* room, short typeIndex, short side);
    // A side above 1 becomes 1 when the face's side flag is set, else 0; the wall type follows the face's kind.
    void setup(WallFaceFacts const& face, WallDLLInterface* wall, RoomDLLInterface* room, short side);

    std::pair<std::int16_t, MaterialSource> getMaterialAndSource(const genPlanInfo* info, unsigned index) const;
    // The material of getMaterialAndSource; a non-zero index is reported (the answer is still given).
    std::int16_t getMaterial(const genPlanInfo* info, unsigned index, bool resolveDefault,
                             bool forDisplay) const override;
    // The lower part of a pony wall shows another surface than the upper part on this side.
    bool isPonyMaterialDifferent() const;

    short getSide() const { return mSide; }
    short getWallTypeIndex() const { return mWallTypeIndex; }

private:
    // The source when no surface material applies: a room of a kind other than 0, else the wall.
    MaterialSource fallbackSource() const;
    std::int16_t defaultMaterial(const genPlanInfo* info) const;
    bool facePositionsDiffer() const;
    bool surfaceLayerMaterialsDiffer() const;

    bool mHasFace = false;
    WallFaceFacts mFace;
    WallDLLInterface* mWall = nullptr;
    RoomDLLInterface* mRoom = nullptr;
    short mSide = 4;
    short mWallTypeIndex = 0;
};
