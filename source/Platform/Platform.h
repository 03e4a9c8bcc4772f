#pragma once
// Platform: a horizontal slab of the building - the floor of a floor, the ceiling of the floor below seen from
// the floor above, the ceiling of the top storey, or the floor or ceiling structure a room keeps. Its outline
// is a closed polyline (holes are platforms in its containment chain) whose edges carry platEd records; it
// carries the elevation of its top surface, a stack of material layers (first on top), the floor it belongs
// to, the rooms it serves and the parameters of its framing.
//
// Ownership: a floor plan owns its platforms through shared pointers in its platform list; a container owns
// the platforms of its containment chain. A platform owns its layers and its trimmed-outline cache, refers to
// its rooms by identifier and to its plan without owning it.
//
// Stream form after the polyline part: float64 elevation; int32 layer count, then each layer (ObjectLayer
// form); the reference point; int16 floor; uint8 kind; eleven flag bytes; int32 room count, then each room
// identifier; int32 source sequence; the framing direction. Older versions: see Platform::read.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "ZKModel/Platform/PlatformDLLInterface.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Utility/ProxySmartID.h"
#include "source/Platform/PlatformLayer.h"

class PlatformFloorPlan;
class RoomDLLInterface;

class Platform : public polyLine, public FaceObject, public PlatformDLLInterface
{
public:
    static constexpr std::int16_t kPlatformType = 52;
    // The object name and help entry: "Floor or Ceiling Platform".
    static constexpr int kObjectNameIndex = 6052;
    static constexpr long kNoStructuralLayerError = 272008800;
    // Floors below this number (and the unset floor -1) have no floor below in the document.
    static constexpr std::int16_t kUnsetFloor = -1;

    enum Kind : std::int32_t {
        kCeilingBelowKind = 1, // the ceiling of the floor below, kept in the floor above
        kFloorKind = 2,
        kTopCeilingKind = 3, // the ceiling of the top storey, kept in its own floor
    };

    // The eleven flags, in stream order.
    enum Flag : std::size_t {
        noSurface,
        noRoomSurface,
        roomCheck,
        mergeSource,
        mergeSourceAbove,
        slabFoundation,
        keepFramingDirection,
        deckFloor,
        openBelowFloor,
        trimToRoof,
        framedAsFloor,
        kFlagCount
    };
    using Flags = std::array<bool, kFlagCount>;
    using OutlineCache = std::vector<std::shared_ptr<polyLine>>;

    Platform();
    // A platform of the outline; every edge not carrying a utility record of type 1 gets a new platEd record.
    explicit Platform(const polyLine& outline);
    // Copies the platform; with copyContained the platforms of a container's chain too, with copyLines the
    // edges. The copy's outline cache is empty.
    Platform(const Platform& other, bool copyContained, bool copyLines);
    Platform& operator=(const Platform&) = delete;
    ~Platform() override;

    bool operator==(const Platform& other) const;
    bool operator!=(const Platform& other) const { return !(*this == other); }

    std::int16_t which() const override { return kPlatformType; }
    short getObjectNameIndex() const override { return kObjectNameIndex; }
    int getObjectHelpIndex() const override { return kObjectNameIndex; }

    // ---- Copies
    Platform* makeCopy() const override;
    Platform* makeCopyNoLines() const override;
    // From another platform: elevation, layers, floor, kind, flags, rooms and plan; anything else changes
    // nothing.
    void transferInfo(const polyLine* other) override;
    // Gives the edge a platEd record (replacing a record of another kind).
    void makeLineConsistent(Line* line) override;

    // ---- Fields
    double getElevation() const { return elevation; }
    void setElevation(double value) { elevation = value; }
    const std::vector<PlatformLayer>& getLayers() const { return layers; }
    // Replaces the layers by a copy, owned by and numbered for this platform.
    void setLayers(const std::vector<PlatformLayer>& newLayers);
    const location& getReferencePoint() const { return referencePoint; }
    void setReferencePoint(const location& point) { referencePoint = point; }
    std::int16_t getPlatformFloor() const { return platformFloor; }
    void setPlatformFloor(std::int16_t floor) { platformFloor = floor; }
    std::int32_t getPlatformKind() const { return platformKind; }
    void setPlatformKind(std::int32_t kind) { platformKind = kind; }
    bool getFlag(Flag flag) const { return flags[flag]; }
    void setFlag(Flag flag, bool on) { flags[flag] = on; }
    const Flags& getFlags() const { return flags; }
    // noSurface or noRoomSurface: the platform stands for a surface that is not there.
    bool hasNoSurface() const { return flags[noSurface] || flags[noRoomSurface]; }
    std::int32_t getSourceSequence() const { return sourceSequence; }
    void setSourceSequence(std::int32_t value) { sourceSequence = value; }
    const vector& getFramingDirection() const { return framingDirection; }
    void setFramingDirection(const vector& direction) { framingDirection = direction; }
    PlatformFloorPlan* getPlatformPlan() const { return platformPlan; }

    // ---- Layers
    double getThickness() const override;
    // The first layer whose material is structural (kind 0); a shared empty layer owned by this platform when
    // there is none.
    const PlatformLayer& getStructuralLayer() const;
    // Sets the thickness of the structural layer; reported (272008800) and nothing changed without one.
    void setStructuralThickness(double thickness);
    const PlatformLayer* getFirstLayer() const;
    // The first structural layer after the first layer; null when none.
    const PlatformLayer* getFramingLayer() const;
    bool areAllLayersFramed() const;
    void setAllLayersFramed(bool framed);
    bool hasLayerOfType7() const;
    // Forgets the built solids of every layer.
    void invalidateLayerSolids();

    // ---- Rooms
    RoomDLLInterface* getRoom() const override;
    // The room identifiers, the platform's room first.
    const std::vector<ProxySmartID>& getRooms() const { return rooms; }
    void addRoom(const RoomDLLInterface& room);
    void setRooms(const std::vector<const RoomDLLInterface*>& newRooms);
    // Drops the rooms whose reference point lies outside the outline, keeping the order of the others.
    void removeRoomsOutside();

    // ---- Floors
    // The floor plan below (direction 1) or above (any other direction); null when that floor does not exist.
    PlatformFloorPlan* getFloorPlanBeside(int direction) const;
    // A floor platform of a deck room (room type 4) of an existing floor.
    bool isOnDeckRoom() const;
    // The next platform of the containment chain, and the container; null (reported) when a link of the chain
    // is not a platform.
    Platform* getNext() const;
    Platform* getContainerPlatform() const;
    // Whether a platform of the containment chain (a hole) contains the point.
    bool holeContains(const location& point) const;

    // ---- Point queries
    enum FindMode { kFindCeiling = 1, kFindFloor = 2, kFindTopCeiling = 3 };
    // The platform under the point (mode 2: the lowest floor or ceiling platform of the plan, the highest
    // with reverse) or over it (modes 1 and 3: the ceiling of the top floor or the platforms of the floor
    // above). A platform with a hole at the point is dropped with skipHoles and otherwise yields to any
    // unholed candidate; list order breaks ties. Empty when there is none.
    static std::shared_ptr<Platform> findAtPoint(PlatformFloorPlan* plan, const location& point, int mode,
                                                 bool reverse, bool skipHoles);

    // ---- Trimmed outline (the outline cut back to where roof planes meet the underside)
    const OutlineCache& getOutlineCache();
    bool isOutlineCacheValid() const { return outlineCacheValid; }

    // ---- Stream
    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;
    // Record files before version 404: the edges follow as line and arc records of their own.
    void readRelatedObjects(pictIO& io) override;
    void unManage() override;
    void setManager(managedDocument& document) override;

    // ---- Plan object
    void setValid3D(bool valid) override;
    // The faces of every layer, top layer first.
    void make3DFaces(Build3D& builder) override;
    LayerObject* getLayerObject() override { return this; }
    MaterialInterface* getMaterialInterface() override { return this; }

protected:
    void readAfterContained(baseIOStream& stream) override;
    // Stores the plan for this platform and every platform of its container's chain.
    void setBasePlanPtrImpl(basePlan* plan) override;
    void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from) override;

public:
    bool hasBasePlanPtr() const override { return true; }
    basePlan* getBasePlanPtr() const override;

private:
    void renumberLayers();
    void readPlatformFields(baseIOStream& stream);
    void readLayers(baseIOStream& stream);
    void readFlags(baseIOStream& stream, int version);
    void readRooms(baseIOStream& stream, int version);
    void readLegacyLayers(baseIOStream& stream, int version, std::int16_t legacyThickness);
    void copyContainedPlatforms(const Platform& other);

    double elevation = 0.0;
    std::vector<PlatformLayer> layers;
    location referencePoint;
    std::int16_t platformFloor = kUnsetFloor;
    std::int32_t platformKind = kFloorKind;
    Flags flags{};
    std::vector<ProxySmartID> rooms;
    std::int32_t sourceSequence = 0;
    vector framingDirection{1.0, 0.0, 0.0};
    PlatformFloorPlan* platformPlan = nullptr;
    bool outlineCacheValid = false;
    OutlineCache outlineCache;
};
