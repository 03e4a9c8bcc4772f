#pragma once
// Wall: a wall, railing or other wall-like object of a floor: a run between two end joints (WallVertex,
// shared with the walls that meet there) along its base line, built of a main part, an optional second part
// (the lower wall of a pony wall) and an optional footing, each wearing a wall type of the document's list.
// It owns its line, its parts, its openings and attached objects, and carries its height profile, roof
// options, option bits of the legacy option word and the flag word (wallFlags: 0x2000 and 0x4000 mark a
// fence, 0x20000 with the railing option a deck railing).
//
// The floor that holds the wall in its wall array is its base plan; planIndex is its slot there. A wall carries
// railing data; its rail width and newel width follow its thickness from the start (railing flags 0x60).

#include "ZKModel/Material/MaterialObject.h"
#include "ZKModel/Material/materialListComponentObj.h"
#include "ZKModel/OtherObjects/ModelObject.h"
#include "ZKModel/Railings/RailingObject.h"
#include "ZKModel/Wall/WallDLLInterface.h"
#include "ZKModel/Wall/WallHigh.h"
#include "source/Wall/Wallcovering.h"
#include "ZKCommon/IDManager/SmartID.h"
#include "ZKCommon/Layer/LayerID.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <set>
#include <vector>

class FootingWallPart;
class Line;
class MaterialLayers;
class RoomWallSection;
class WallPart;
class WallVertex;
class genPlanInfo;
class location;
class plan;

// The stored settings of a wall that a copy and an attribute copy take over as a whole (names after the
// options of the legacy option word where the role lies with other code).
struct WallSettings
{
    std::uint32_t wallFlags = 0;
    std::optional<std::int16_t> optionalWallType;
    bool roofOption0 = true;
    bool fullGableWall = false;
    bool highShedGableWall = false;
    bool kneeWall = false;
    bool extendSlopeDownward = false;
    bool optionBit12 = false;
    bool optionBit22 = false;
    bool optionBit23 = false;
    bool optionBit24 = false;
    std::int16_t roofPitchLower = -1;
    std::int16_t roofPitchUpper = -1;
    std::int32_t roofValueA = -1;
    std::int32_t roofValueB = -1;
    std::int32_t roofLength = 36; // plan inches, set by the wall
    std::int32_t roofValueC = 0;
    std::int32_t roofValueD = 0;
    bool roofFlag = false;
    std::int16_t surfaceMaterial0 = -32768;
    std::int16_t surfaceMaterial1 = -32768;
    bool optionBit13 = false;
    bool optionBit14 = false;
    bool optionBit26 = false;
    bool optionBit27 = false;
    bool optionBit28 = false;
    bool beam = false;
    bool oneSided = true;
    bool optionBit2 = false;
    bool noRoomDefinition = false;
    bool optionBit4 = false;
    bool optionBit9 = false;
    bool optionBit7 = false;
    bool optionBit11 = false;
    bool optionBit15 = false;
    bool optionBit16 = false;
    bool optionBit17 = false;
    bool optionBit19 = false;
    bool optionBit25 = false;
    bool extraOptionA = false;
    bool extraOptionB = false;
    bool roofOptionExtra = false;
    std::int32_t triStateSetting = 2;
    bool optionBit29 = false;
    bool optionBit30 = false;
    LayerID secondLayer{-55};
    bool retainingWall = false;
    std::int32_t displayedPart = 0;
    std::int32_t valueF = -1;
    bool updateSuspended = false;
    bool foundationWall = false;
    bool invisible = false;
    bool railing = false;
};

class Wall : public ModelObject,
             public materialListComponentObj,
             public RailingObject,
             public MaterialObject,
             public WallDLLInterface
{
public:
    static constexpr std::int16_t kTypeCode = 6;
    static constexpr std::uint32_t kFenceBits = 0x6000;
    static constexpr std::uint32_t kDeckRailingBit = 0x20000;
    // A footing's answers for a wall without one.
    static constexpr double kNoFootingWidthInches = 16.0;
    static constexpr double kNoFootingDepthInches = 8.0;

    using ObjectList = std::list<std::unique_ptr<lobject>>;

    Wall();
    // A copy with the source's attributes, parts and height lists, new unconnected end joints, no plan slot
    // and copies of the source's openings and attached objects.
    Wall(const Wall& other);
    // Takes the other wall's line, height profile and attributes; new unconnected end joints.
    Wall& operator=(const Wall& other);
    ~Wall() override;

    lobject* makeCopy() const override;
    std::int16_t which() const override { return kTypeCode; }
    bool hasBasePlanPtr() const override { return true; }
    basePlan* getBasePlanPtr() const override { return mPlan; }

    // The attributes of another wall: parts, roof block, options, materials, layer (openings and joints stay).
    void copyWallAttributes(const Wall& other);

    // ---- Kind and options
    std::uint32_t getKindBits() const { return settings.wallFlags; }
    void setKindBits(std::uint32_t bits) { settings.wallFlags = bits; }
    bool isFence() const { return (settings.wallFlags & kFenceBits) != 0; }
    bool isDeckRailing() const { return settings.railing && (settings.wallFlags & kDeckRailingBit) != 0; }
    void setDeckRailing(bool on);
    bool isRailing() const override { return settings.railing; }
    void setRailing(bool on) { settings.railing = on; }
    bool isInvisible() const override { return settings.invisible; }
    void setInvisible(bool on) override { settings.invisible = on; }
    bool isFoundation() const override { return settings.foundationWall; }
    void setFoundation(bool on) { settings.foundationWall = on; }
    bool isMarkedForDeletion() const { return mDeletionMarker != 0; }
    void setMarkedForDeletion(bool on) { mDeletionMarker = on ? 1 : 0; }
    bool isRetainingWall() const { return settings.retainingWall; }
    Wall* getOwnerWall() const { return ownerWall; }

    // ---- RailingObject
    // The wall has no 3-D faces of its own yet.
    FaceObject* getFaceObject() override { return nullptr; }
    long getOwnerNumber() const override { return planIndex; }
    // The document's default deck railing, fencing or railing, by the wall's kind.
    RailingObject* getDefaultRailingObject() const override;
    basePlan* getPlan() const override { return getBasePlanPtr(); }
    // Fences and deck railings stand outside.
    bool isExterior() const override { return isFence() || isDeckRailing(); }

    // ---- Floor
    plan* getFloorPlan() const;
    std::int32_t getPlanIndex() const { return planIndex; }
    // The wall's floor holds it in its wall array at planIndex.
    bool isRegistered() const;

    // ---- Line and joints
    const Line& getBaseLine() const { return *baseLine; }
    double getLength() const override;
    std::shared_ptr<WallVertex> getWallVertex(std::size_t n) const
    {
        return n < vertices.size() ? vertices[n] : nullptr;
    }
    std::size_t getVertexCount() const { return vertices.size(); }
    // Appends the joint and lists the wall at it (without notifying the walls there).
    void addWallVertex(const std::shared_ptr<WallVertex>& vertex);
    double getEndOffset(short end) const override { return endOffsets[end != 0 ? 1 : 0]; }
    void setEndOffset(short end, double value) override { endOffsets[end != 0 ? 1 : 0] = value; }
    // Sets the line from `from` to `to`, gives each end without a joint a new one, and registers the wall in
    // the floor's wall array when a floor is given.
    void setEndsAndVertices(const location& from, const location& to, plan* floor);
    // Two new joints at the line's end points; the end offsets become 0.
    void detachEnds();

    // ---- Parts
    WallPart& getMainPart() const { return *mainPart; }
    WallPart* getSecondPart() const { return secondPart.get(); }
    FootingWallPart* getFooting() const { return footing.get(); }
    // Kind 3 the footing, kind 2 the second part, else (or when missing) the main part.
    WallPart& getPart(short kind) const;
    void setSecondPart(std::unique_ptr<WallPart> part);
    void setFooting(std::unique_ptr<FootingWallPart> part);
    // The footing's foundation drawing flag; false without a footing.
    bool getFootingDrawMode() const;
    // The footing's width and depth; 16 in and 8 in without a footing.
    double getFootingWidth() const;
    double getFootingDepth() const;
    // The offset from the base line of line `line` (past the last: the last) of the part of that kind.
    double getLayerLineOffset(unsigned line, short partKind) const;
    // The offset of a line counted from a type's main layer (side 0 outwards, side 1 inwards, count 100: to
    // the surface), for a part of the given width and offset; asserts "pln != NULL" without plan information
    // and then uses the default build-up.
    static double getLayerLineOffsetInPlan(const genPlanInfo* info, std::int16_t typeIndex, short side,
                                           unsigned count, double width, double offset);
    static double layerLineOffset(const MaterialLayers& type, unsigned line, double width, double offset);

    // ---- Openings and attached objects
    const ObjectList& getOpenings() const { return openings; }
    void addOpening(std::unique_ptr<lobject> opening) { openings.push_back(std::move(opening)); }
    const ObjectList& getAttachedObjects() const { return attachedObjects; }
    void addAttachedObject(std::unique_ptr<lobject> object) { attachedObjects.push_back(std::move(object)); }
    void deleteOpenings();
    void deleteAttachedObjects();
    // Every opening updates itself.
    void refreshOpenings();

    // ---- Railing library objects: the baluster (0), the post (1) and the second post (2)
    lobject* getRailingPartObject(short part) const;
    void setRailingPartObject(short part, std::unique_ptr<lobject> object);

    // ---- Heights
    WallHighList& getWallHighs() { return wallHighs; }
    // Clamps the kind-5 entries to the limits above and below them, orders the list, and drops kind-5 pieces
    // within max(4 in, half the thickness) + 0.2 of either end.
    void normalizeWallHighs();
    double getThickness() const override;

    // ---- WallDLLInterface: joints
    void insertVertex(std::shared_ptr<WallVertex> const& vertex) override;
    long getVertexIndex(WallVertex const* vertex) const override;
    std::shared_ptr<WallVertex> getVertex(short end) const override;
    bool isEndVertex(WallVertex const* vertex) const override { return whichEnd(vertex) != 2; }
    short whichEnd(WallVertex const* vertex) const override;
    VertexList& getVertexList() override { return vertices; }
    bool isAtVertex(WallVertex const& vertex) const override;
    std::shared_ptr<WallVertex> findCloseVertex(std::shared_ptr<WallVertex> const& vertex) const override;
    void attachVertex(std::shared_ptr<WallVertex> const& vertex) override;
    // An end joint first loses that end's offset; a joint left with one wall hands it its end.
    void removeVertex(std::shared_ptr<WallVertex> const& vertex) override;
    // Leaves every joint and takes two new unconnected end joints at the line's ends.
    void disconnect() override;
    std::vector<WallDLLInterface*> getJoinedWalls() const override;

    // ---- WallDLLInterface: the line
    double distAlong(short end, location const& p) const override;
    double distanceToSide(location const& p) const override;
    double distAlong2(short& end, location const& p) const override;
    location projectOntoPvect(location const& p) const override;
    bool parallelTo(WallDLLInterface const& other, double tolerance) const override;
    location getLoc(short end) const override;
    // Both curved about centres close by Epsilons with the same sense, or both straight on one line within
    // 0.0001.
    bool isCollinearWith(WallDLLInterface const& other, bool& sameDirection) const override;
    double distanceAlongNearest(location const& p, short& end) const override;
    double distAlongCPositive(short end, location const& p) const override;
    location locAlong(double distance) const override;
    vector getDirectionAt(short end, location const& p) const override;
    vector unitVector(short end) const override;
    std::vector<location> intersect(WallDLLInterface const& other) const override;
    bool isArc() const override;
    double getArcRadius() const override;
    location getCenter() const override;
    bool canMoveEnd(short end, location const& to) const override;
    void moveEnd(short end, location const& to) override;
    bool canExtendEnd(short end, location const& to) const override;
    void setBaseLine(location const& from, location const& to) override;
    // Replaces the line by a copy of the given straight line or arc.
    void setCurve(const Line& line);
    const Line& getLine() const { return *baseLine; }

    // The index of the joint nearest p within the tolerance (the later of equally near ones); -1 when none.
    int nearestVertex(location const& p, double tolerance) const;
    // The signed sine from the wall's direction to the other wall's.
    double sineWithWall(WallDLLInterface const& other) const;
    // p projects onto the line within its ends.
    bool isInSegment(location const& p) const;
    bool isDirectionParallelTo(vector const& direction, double tolerance) const;
    // Unit vectors square to the wall's direction at its start.
    vector getLeftVector() const;
    vector getRightVector() const;
    // The code of the standard direction within 0.0001 of the wall's, or 0.
    std::int16_t getCloseAngle() const;

    // ---- WallDLLInterface: kind and parts
    bool isFurred() const override { return false; }
    bool getNoRoomDefinition() const override { return settings.noRoomDefinition; }
    bool isRailingHost() const override { return !settings.railing && !settings.invisible; }
    bool hasNoSharedGeometry() const override { return settings.beam || settings.invisible; }
    bool isAutomatic() const override { return automatic; }
    void setAutomatic(bool on) override { automatic = on; }
    bool getJoinFlag() const override { return settings.optionBit30; }
    double getMainDefinitionThickness() const override { return getThickness(); }
    std::optional<double> getPonyLowerThickness() const override;
    short getWallTypeIndex() const override;
    void setWallTypeIndex(short index) override;
    std::int16_t getSurfaceMaterial(short side) const override;
    std::int16_t getWallMaterial(const genPlanInfo* info, unsigned index) const override;
    std::optional<short> getPonyLowerTypeIndex() const override;
    std::optional<short> getThirdDefinitionTypeIndex() const override;
    double getDefinitionFacePosition(short selector, short code) const override;
    const MaterialLayers* getWallTypeLayers(short typeIndex) const override;
    double getLayerSideOffset(short side, short layer, short partKind) const override;
    bool isBeam() const override { return settings.beam; }
    double getSideOffset(short side, short partKind) const override;

    // ---- WallDLLInterface: floor, rooms and joining
    WallFloorInterface* getFloor() const override;
    TrelmUUID getWallID() const override { return wallID; }
    void invalidateObject() override;
    void releaseRoomSections() override { clearRoomSections(); }
    bool hasRoomSectionEndingAt(WallVertex const& vertex) const override;
    bool matchesForSplice(WallDLLInterface const& other, WallDLLInterface const* third, bool flag) const override;
    short compareForJoin(WallDLLInterface const& a, WallDLLInterface const& b) const override;
    void spliceWith(WallDLLInterface& other, std::shared_ptr<WallVertex> const& vertex) override;
    WallDLLInterface* splitAt(location const& p) override;
    WallDLLInterface* getFurredBaseAt(location const& p) const override;

    // ---- Layers and the shown part
    // By the first that applies: invisible or beam -11, optionBit4 -18, a fence -65, a railing -24, a
    // foundation wall -33 with its footing shown as a footing else -28, optionBit2 without optionBits 7 and 12
    // -38, any other wall -23.
    LayerID getDefaultLayerIndex() const override;
    // Adds -17, -75 and, with a footing, -33.
    void getAllLayerIndices(std::set<LayerID>& layers) const override;
    // The part shown and edited: 1 the main part, 2 the second part, 3 the footing; 2 for a wall without a
    // plan.
    short getCurrentPartKind() const;

    // ---- Neighbourhood
    // The wall that draws a joint among the walls meeting there: the thickest (this wall when none is
    // thicker than 0); of three walls, when the two others share a wall type the winner lacks, the first of
    // those two.
    const Wall* getThickestWall(const std::vector<const Wall*>& walls) const;

    // ---- Placement, deletion and update
    // Takes a slot in the floor's wall array; nothing when it holds one there already.
    void enterFloor(plan& floor);
    // Leaves every joint (taking two new free ones) and its slot.
    void removeFromPlanList() override;
    // Leaves its slot; planIndex becomes -1.
    void removeFromPlanIndex();
    // A wall joined end to end to another at a joint left with that wall alone extends it to the joint.
    void doEditDelete() override;
    // With bit 0x2, for a wall registered in its floor whose updates are not suspended: openings are updated
    // (unless bit 0x8), the wall joins the walls it meets (unless skipConnectOnce was set) and the floor's
    // rooms are marked out of date.
    short updateObject(short how) override;

    // ---- Record (object type 6; see WallStream.cpp)
    baseIOStream& write(baseIOStream& stream) override;
    // Streams before kFirstReadableVersion are refused (badFormat); stored counts are checked before use.
    baseIOStream& read(baseIOStream& stream) override;
    static constexpr int kFirstReadableVersion = 1803;

    // ---- Default walls
    // The default wall of kind 0 to 5 (see the table in Wall.cpp); null for any other kind.
    static std::unique_ptr<Wall> makeDefaultWall(genPlanInfo* info, int kind);

    // ---- Stored settings, copied with the wall and its attributes
    WallSettings settings;
    bool useTopHeightList = false;
    bool useBottomHeightList = false;
    WallHighList topHeightList;
    WallHighList bottomHeightList;
    // Stored with the wall but not copied with it: references to the walls it overlaps, and the finish bands
    // on its faces (each pointing back at the wall).
    std::vector<SmartID> overlappingWalls;
    std::vector<Wallcovering> wallcoverings;

    void clearRoomSections();

    // ---- Transient state (never copied or written)
    std::array<std::vector<std::shared_ptr<RoomWallSection>>, 2> roomSections;
    std::array<std::int32_t, 2> roomBelow{-1, -1};
    bool transientFlag = true;
    bool skipConnectOnce = false;
    bool pendingPostUpdate = false;
    bool automatic = false;

protected:
    void setBasePlanPtrImpl(basePlan* plan) override { mPlan = plan; }
    // A foundation wall showing its footing as a footing is on -33; any other on its stored layer.
    LayerID getRawLayerIndex() const override;
    void setRawLayerIndex(LayerID layer) override;
    // Enters the target's floor and places its openings and attached objects there; parts coming from
    // another document take their wall types there.
    void placeInPlanImpl(basePlan& target, const AssociatedData& data, basePlan* from) override;

private:
    // The stored settings of another wall (everything copyWallAttributes and the copy constructor share).
    void copyParts(const Wall& other);
    void copyAttachments(const Wall& other);
    void copyRailingParts(const Wall& other);
    std::unique_ptr<lobject>& railingPartHolder(short part);
    void writeParts(baseIOStream& stream);
    void writeOptions(baseIOStream& stream);
    void writeAttachments(baseIOStream& stream);
    void readLineAndHeights(baseIOStream& stream);
    void readParts(baseIOStream& stream);
    void readOptions(baseIOStream& stream);
    void readRoofAndMaterials(baseIOStream& stream);
    void readAttachments(baseIOStream& stream);
    void readJoints(baseIOStream& stream);
    // Leaves every joint; the end offsets become 0.
    void releaseVertices();
    // A new joint at the point, listing only this wall, after the wall's joints.
    void addEndJoint(const location& at);
    void leavePlan();

    std::unique_ptr<Line> baseLine;
    std::int32_t planIndex = -1;
    std::unique_ptr<WallPart> mainPart;
    std::unique_ptr<WallPart> secondPart;
    std::unique_ptr<FootingWallPart> footing;
    std::vector<std::shared_ptr<WallVertex>> vertices;
    ObjectList openings;
    ObjectList attachedObjects;
    std::unique_ptr<lobject> railingBaluster;
    std::unique_ptr<lobject> railingPost;
    std::unique_ptr<lobject> railingPostB;
    WallHighList wallHighs;
    std::array<double, 2> endOffsets{0.0, 0.0};
    Wall* ownerWall = nullptr;
    std::uint8_t mDeletionMarker = 0;
    TrelmUUID wallID;
    basePlan* mPlan = nullptr;
};
