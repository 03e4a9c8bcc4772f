#pragma once
// RoomDLLInterface: what the model library may ask of a room. The program's Room implements it; room wall
// sections, wall room objects and platforms reach rooms only through it (tests use fakes). Keep it small:
// add a query when a caller needs it.

#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/Geometry/location.h"

class PlatformDLLInterface;
class genPlanInfo;
class RoomWallSection;

class RoomDLLInterface
{
public:
    using SectionList = std::vector<std::shared_ptr<RoomWallSection>>;

    // Room type codes with a fixed meaning to the library.
    static constexpr int kUnspecifiedType = 255;
    // Room kinds (groupings of types).
    static constexpr int kLivingKind = 0;

    virtual ~RoomDLLInterface() = default;

    // The room's material of the slot; -32768 when it has none.
    virtual std::int16_t getMaterial(const genPlanInfo* info, unsigned index, bool resolveDefault,
                                     bool forDisplay) const = 0;
    // The room type code: 0-33 named types, 200 and 201 internal types, 255 unspecified.
    virtual int getRoomType() const = 0;
    virtual void setRoomType(int type) = 0;
    // The grouping of the room's type (kind 0 holds types 0-4, 6 and 29; kind 11 types 200 and 201).
    virtual int getRoomKind() const = 0;
    // The room's boundary, in order.
    virtual SectionList& getWallSections() = 0;
    virtual double getFloorElevation() const = 0;
    virtual double getCeilingElevation() const = 0;
    virtual bool hasFloor() const = 0;
    virtual bool hasCeiling() const = 0;
    virtual bool hasRoof() const = 0;
    virtual bool hasMonolithicSlab() const = 0;
    // The room's level sequence (the platform key compares it).
    virtual std::vector<std::int32_t> getLevelKey() const = 0;
    virtual bool roomOption7() const = 0;
    virtual bool roomOption8() const = 0;

    // ---- Floor level, ceiling height and the floor and ceiling structures (floor elevations, platforms)
    // The room's own location point.
    virtual location getReferencePoint() const = 0;
    // The floor level and the ceiling height (measured from the floor level) are settings: explicit, or
    // following the room's defaults. Setting one makes it explicit.
    virtual bool isFloorLevelExplicit() const = 0;
    virtual void setFloorLevel(double level) = 0;
    virtual bool isCeilingHeightExplicit() const = 0;
    virtual double getCeilingHeight() const = 0;
    virtual void setCeilingHeight(double height) = 0;
    // The platforms that define the room's floor structure (kind 2) and ceiling structure (kind 1), its own or
    // inherited from its defaults; null when there is none.
    virtual const PlatformDLLInterface* getFloorStructure() const = 0;
    virtual const PlatformDLLInterface* getCeilingStructure() const = 0;
};
