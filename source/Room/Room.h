#pragma once
// Room: the plan object for one room of one floor, the area that room finding encloses with a closed loop of
// wall sections. Besides that geometry it carries the room's settings: type and name, floor elevation,
// ceiling height and stem wall height (each its own value or inherited), whether it has a floor, a ceiling
// and a roof, floor and ceiling finishes and structures, moldings, fill, deck properties and the link to its
// label text.
//
// Every floor owns a floor default room (built with floorDefault true) and, made on first request, a
// defaults room for each of the kinds 1 (kitchen/bath), 2 (deck) and 3 (concrete); the document's defaults
// owner owns four more (default object types 43 to 46). Ordinary rooms inherit their unset settings from them.
//
// Stream form (object type 23): see RoomStream.cpp.
//
// Ownership: the room owns its finishes, structures, deck properties, label link, legacy flag and vectors; it
// does not own its floor. Wall sections are shared with the walls, which keep the sections that their rooms
// registered. The outline cache is touched only under mOutlineCacheMutex.

#include <cstdint>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/IDManager/SmartID.h"
#include "ZKCommon/Interfaces/FillInterface.h"
#include "ZKModel/Material/materialListComponentObj.h"
#include "ZKModel/OtherObjects/ModelObject.h"
#include "ZKModel/Room/RoomDLLInterface.h"
#include "ZKModel/Room/RoomTypeTable.h"
#include "ZKModel/Schedule/scheduleInfo.h"
#include "source/Room/DeckProperties.h"
#include "source/Room/LegacyRoomParam.h"
#include "source/Room/RoomFloorCeiling.h"
#include "source/Room/RoomMoldingObject.h"
#include "source/Wall/Wallcovering.h"

class DefaultsOwner;
class Platform;
class plan;
class polyLine;
enum class DefaultObjectType : std::int32_t;

class Room : public ModelObject, public FillInterface, public RoomDLLInterface, public ScheduleObject
{
public:
    static constexpr std::int16_t kTypeCode = 23;
    // "Room", the name of every room; "Exterior room", the kind name of the floor's exterior room (type 0).
    static constexpr short kObjectNameIndex = 6023;
    static constexpr int kExteriorKindNameIndex = 6225;
    // Notice of a label link that names an object no longer there.
    static constexpr long kDeadLabelNotice = 272032275;
    // Internal error of a type outside the known ones given to setRoomType.
    static constexpr long kBadTypeInternalError = 314006866;
    // The room's default layer (built-in layer -50).
    static constexpr int kDefaultLayer = -50;
    // Defaults kinds.
    enum DefaultsKind : std::int16_t { kNormalKind = 0, kKitchenBathKind = 1, kDeckKind = 2, kConcreteKind = 3 };
    // The three-state living-area setting as stored.
    enum class LivingArea : std::int32_t { excluded = 0, included = 1, undecided = 2 };
    using OutlineList = std::vector<std::shared_ptr<polyLine>>;

    // A room with the defaults; a floor default room holds its own heights, any other room inherits them.
    explicit Room(bool floorDefault);
    // Copies every setting and the geometry: structures, deck properties and legacy data deeply, wall
    // sections as new section objects of this room; the label link starts empty; the source's outline cache
    // is taken under the source's mutex. The copy ends on the source's floor.
    Room(const Room& other);
    Room& operator=(const Room&) = delete;
    // Leaves the floor's room list (when the slot holds this very room), lets the walls forget the sections
    // this room registered, and removes a label that lives in the floor's drawing list.
    ~Room() override;

    std::int16_t which() const override { return kTypeCode; }
    lobject* makeCopy() const override { return new Room(*this); }
    short getObjectNameIndex() const override { return kObjectNameIndex; }
    int getKindNameId() const;
    LayerID getDefaultLayerIndex() const override;
    long getRoomNumber(plan* floor) const override;
    std::int32_t getRoomNumber() const { return mRoomNumber; }
    void setRoomNumber(std::int32_t number) { mRoomNumber = number; }
    scheduleInfo& getScheduleInfo() override { return mScheduleInfo; }

    // ---- Floor
    bool hasBasePlanPtr() const override { return true; }
    basePlan* getBasePlanPtr() const override { return mPlan; }
    // The floor as a program floor plan; null outside one.
    plan* getFloor() const;

    // ---- Geometry (room finding)
    // Takes the other room's identity, geometry and outline cache, then its settings.
    void copyGeometry(const Room& other);
    // Swaps the sections in (the caller's list is left empty) and points each at this room.
    void setWallSections(SectionList& sections);
    // The label is hidden, every wall forgets the sections this room registered, the list is emptied.
    void detachFromWalls();
    // Forgets the sections without asking the walls (the floor deletes its walls before its rooms).
    void releaseWallSections();
    // Settings: what copyGeometry takes after the geometry.
    void copySettings(const Room& other);
    const OutlineList& getFloorOutlines() const { return mFloorOutlines; }
    void setFloorOutlines(OutlineList outlines) { mFloorOutlines = std::move(outlines); }
    // The outline cache: the outlines at one elevation (the largest double: nothing cached).
    void setOutlineCache(OutlineList outlines, double elevation);
    std::pair<OutlineList, double> getOutlineCache() const;
    void clearOutlineCache() { setOutlineCache({}, std::numeric_limits<double>::max()); }

    // ---- Type, kind and defaults rooms
    RoomType getType() const { return mRoomType; }
    void setType(RoomType type) { mRoomType = type; }
    // 0 normal, 1 kitchen/bath, 2 deck, 3 concrete, from the type and its category.
    std::int16_t getDefaultsKind() const;
    // Prepares a defaults room of a kind: its type, and for a deck new default deck properties.
    void setDefaultsKind(std::int16_t kind);
    bool isFloorDefault() const { return mIsFloorDefault; }
    bool isKindDefault() const { return mIsKindDefault; }
    void setKindDefault(bool kindDefault) { mIsKindDefault = kindDefault; }
    void setFloorDefault(bool floorDefault) { mIsFloorDefault = floorDefault; }
    // The floor's defaults room of this room's kind (for a defaults room the floor default room); without a
    // floor the shared fallback room.
    const Room& getFloorKindDefault() const;
    // The room whose floor-side or ceiling-side setting (finish or structure) this room inherits.
    const Room& getInheritSource(bool floorSide, bool structure) const;
    // The room every room without a floor or document defaults inherits from: built once, kept for the
    // program's life, handed out read-only.
    static const Room& getSharedDefaultRoom();

    // ---- Settings
    const std::string& getRoomName() const { return mRoomName; }
    void setRoomName(const std::string& name) { mRoomName = name; }
    bool usesTypeName() const { return mUseTypeName; }
    void setUseTypeName(bool use) { mUseTypeName = use; }
    LivingArea getIncludeInLivingArea() const { return mIncludeInLivingArea; }
    void setIncludeInLivingArea(bool include) { mIncludeInLivingArea = include ? LivingArea::included : LivingArea::excluded; }
    void resetIncludeInLivingArea() { mIncludeInLivingArea = LivingArea::undecided; }
    void setHasFloor(bool on) { mHasFloor = on; }
    void setHasCeilingFlag(bool on) { mHasCeiling = on; }
    void setHasRoofFlag(bool on) { mHasRoof = on; }
    bool hasFloorSuppliedByRoomBelow() const { return mHasFloorSuppliedByRoomBelow; }
    // The ceiling takes the soffit surface. A change with notify marks the document's rooms and roofs as
    // changed.
    bool getSettingFlagE() const { return mSettingFlagE; }
    void setSettingFlagE(bool on, bool notify);
    void setFloorSuppliedByRoomBelowFlag(bool on) { mHasFloorSuppliedByRoomBelow = on; }
    bool usesDefaultCeilingHeight() const { return mUseDefaultCeilingHeight; }
    bool usesDefaultFloorElevation() const { return mUseDefaultFloorElevation; }
    bool usesDefaultStemWallHeight() const { return mUseDefaultStemWallHeight; }
    double getOwnCeilingHeight() const { return mCeilingHeight; }
    double getOwnFloorElevation() const { return mFloorElevation; }
    double getOwnStemWallHeight() const { return mStemWallHeight; }
    void setCeilingHeight(bool useDefault, double height);
    void setFloorElevation(bool useDefault, double elevation);
    void setStemWallHeight(bool useDefault, double height);
    std::int16_t getWallMaterial() const { return mWallMaterial; }
    void setWallMaterial(std::int16_t material) { mWallMaterial = material; }
    std::int16_t getRoofGroup() const { return mRoofGroup; }
    void setRoofGroup(std::int16_t group) { mRoofGroup = group; }
    RoomFloor& getRoomFloor() const { return *mRoomFloor; }
    RoomCeiling& getRoomCeiling() const { return *mRoomCeiling; }
    Platform* getOwnFloorPlatform() const { return mFloorPlatform.get(); }
    Platform* getOwnCeilingPlatform() const { return mCeilingPlatform.get(); }
    void setFloorPlatform(const Platform& platform);
    void setCeilingPlatform(const Platform& platform);
    // The room inherits its structure again.
    void clearFloorPlatform();
    void clearCeilingPlatform();
    DeckProperties* getOwnDeckProperties() const { return mDeckProperties.get(); }
    // The parameters of a file before version 1710, made on first use (with defaults for a floor default
    // room); null until then.
    LegacyRoomParam& getLegacyParams();
    const LegacyRoomParam* getLegacyParamsIfAny() const { return mLegacyParam.get(); }
    RoomMoldingObject& getMoldings() { return mMoldings; }
    const std::vector<Wallcovering>& getWallcoverings() const { return mWallcoverings; }
    // Takes the coverings, each pointing back at this room.
    void setWallcoverings(const std::vector<Wallcovering>& coverings);
    const RoomMoldingObject& getMoldings() const { return mMoldings; }

    // ---- Geometry values
    const location& getReferencePointValue() const { return mReferencePoint; }
    void setReferencePoint(const location& point) { mReferencePoint = point; }
    double getStandardArea() const { return mStandardArea; }
    void setStandardArea(double area) { mStandardArea = area; }
    double getInternalArea() const { return mInternalArea; }
    void setInternalArea(double area) { mInternalArea = area; }
    bool isValid() const { return mIsValid; }
    void markForRebuild() { mIsValid = false; }
    bool getDeckFlag() const { return mDeckFlag; }

    // ---- Label and parts
    // The label text object, or empty; a link naming a deleted object is cleared and reported once.
    std::shared_ptr<lobject> getLinkedObject();
    void setRoomText(const lobject& label);
    const SmartID& getRoomTextLink() const { return *mRoomText; }
    // Names material part `index`: molding runs first ("Base Molding (text)"), then wall coverings (the
    // covering's name and its number among them); any other index leaves the text unchanged.
    void getPartName(std::string& text, int index) const;
    void getEditableChildren(Edit& edit, std::vector<lobject*>& children) override;

    // ---- FillInterface
    const FillObject& getFillObject() const override { return mFill; }
    void setFillObject(const FillObject& fill) override { mFill = fill; }

    // ---- RoomDLLInterface
    // Material slots: 0 the walls, 1 the floor covering, 2 the ceiling covering.
    static constexpr unsigned kWallSlot = 0;
    static constexpr unsigned kFloorSlot = 1;
    static constexpr unsigned kCeilingSlot = 2;
    std::int16_t getMaterial(const genPlanInfo* info, unsigned index, bool resolveDefault,
                             bool forDisplay) const override;
    // The top of the floor finish, else of the floor structure in effect; -32768 without either.
    std::int16_t getFloorSurfaceMaterial() const;
    // The bottom of the ceiling finish, else of the ceiling structure in effect; -32768 without either.
    std::int16_t getCeilingSurfaceMaterial() const;
    int getRoomType() const override { return mRoomType; }
    void setRoomType(int type) override;
    int getRoomKind() const override { return ::roomTypeCategory(mRoomType); }
    SectionList& getWallSections() override { return mWallSections; }
    const SectionList& getWallSections() const { return mWallSections; }
    double getFloorElevation() const override { return floorElevation(false); }
    // With the floor finish on top when asked.
    double floorElevation(bool withFinish) const;
    double getCeilingElevation() const override;
    bool hasFloor() const override { return mHasFloor; }
    bool hasCeiling() const override { return mHasCeiling; }
    bool hasRoof() const override { return mHasRoof; }
    bool hasMonolithicSlab() const override;
    std::vector<std::int32_t> getLevelKey() const override { return {}; }
    bool roomOption7() const override { return mSettingFlagA; }
    bool roomOption8() const override { return mSettingFlagC; }
    location getReferencePoint() const override { return mReferencePoint; }
    bool isFloorLevelExplicit() const override { return !mUseDefaultFloorElevation; }
    void setFloorLevel(double level) override;
    bool isCeilingHeightExplicit() const override { return !mUseDefaultCeilingHeight; }
    double getCeilingHeight() const override;
    void setCeilingHeight(double height) override { setCeilingHeight(false, height); }
    const PlatformDLLInterface* getFloorStructure() const override;
    const PlatformDLLInterface* getCeilingStructure() const override;
    // The own ceiling structure, or the first own one found walking the ceiling-structure inheritance.
    const Platform* resolveInheritedDefaults() const;

    // ---- Persistence
    // Defaults rooms always; other rooms with at least three wall sections, or two with a curved wall.
    bool isPersistent() const override;
    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;
    // After the whole plan was read: brings a room of an older file up to date.
    void upgradeAfterLoad(int version);
    void finishObjectIO(int version) override;
    // Set by rooms read from files before version 939; the record-file reader takes and clears it.
    bool takeLegacyPictFlag() { return std::exchange(mLegacyPictFlag, false); }

protected:
    void setBasePlanPtrImpl(basePlan* plan) override { mPlan = plan; }

private:
    void readIdentity(baseIOStream& stream);
    void readOldBlock(baseIOStream& stream);
    void readFillAndFlags(baseIOStream& stream);
    void readSettings(baseIOStream& stream);
    void readLegacyBlockAndLabel(baseIOStream& stream);
    void readLabelObject(baseIOStream& stream);
    void readLabelIdentifier(baseIOStream& stream);
    void takeOldRoomNumber(baseIOStream& stream);
    void readListsAndName(baseIOStream& stream);
    void readWallcoverings(baseIOStream& stream);
    void readFinishesAndStructures(baseIOStream& stream);
    void moveDefaultsToDocument(int version);
    void settleOldDeck();
    void takeLegacyDeck();
    void settleOldElevations();
    void copySectionsFrom(const SectionList& sections);
    void copyCacheFrom(const Room& other);
    void leaveFloorRoomList();
    void removeLabelFromDocument();
    const Room* floorDefaultRoom() const;
    const Room* documentDefaultRoom(DefaultObjectType kind) const;
    const Platform* floorPlatformInEffect() const;

    SectionList mWallSections;
    RoomType mRoomType = kUnspecifiedRoom;
    std::int32_t mRoomNumber = -1;
    basePlan* mPlan = nullptr;
    std::unique_ptr<RoomFloor> mRoomFloor;
    std::unique_ptr<RoomCeiling> mRoomCeiling;
    std::unique_ptr<Platform> mFloorPlatform;
    std::unique_ptr<Platform> mCeilingPlatform;
    bool mHasFloor = true;
    bool mHasCeiling = true;
    bool mHasRoof = true;
    bool mIsFloorDefault;
    bool mIsKindDefault = false;
    bool mIsValid = true;
    bool mDeckFlag = false;
    bool mTransientFlagA = true;
    bool mTransientFlagB = false;
    bool mGeometryFlag = false;
    bool mSettingFlagA = false;
    bool mHasFloorSuppliedByRoomBelow = false;
    bool mSettingFlagC = false;
    bool mSuppliedFloorSameLevel = false;
    bool mSettingFlagE = false;
    bool mUseDefaultCeilingHeight;
    double mCeilingHeight;
    bool mUseDefaultFloorElevation;
    double mFloorElevation = 0.0;
    bool mUseDefaultStemWallHeight;
    double mStemWallHeight;
    double mStandardArea = 0.0;
    double mInternalArea = 0.0;
    location mReferencePoint;
    std::int16_t mAreaAdjusted = 0;
    std::int16_t mRoofGroup = 0;
    std::int16_t mWallMaterial = -32768;
    std::unique_ptr<DeckProperties> mDeckProperties;
    std::int32_t mLivingArea = 0;
    std::int32_t mExtents[2] = {0, 0};
    OutlineList mFloorOutlines;
    mutable std::mutex mOutlineCacheMutex;
    OutlineList mOutlineCache;
    double mOutlineCacheElevation = std::numeric_limits<double>::max();
    std::unique_ptr<SmartID> mRoomText;
    bool mLegacyPictFlag = false;
    FillObject mFill;
    RoomMoldingObject mMoldings;
    std::vector<Wallcovering> mWallcoverings;
    scheduleInfo mScheduleInfo;
    std::string mRoomName;
    double mSize[2] = {0.0, 0.0};
    bool mUseTypeName = true;
    LivingArea mIncludeInLivingArea = LivingArea::undecided;
    std::unique_ptr<LegacyRoomParam> mLegacyParam;
};

// The defaults owner's factory of its four rooms (default object types 43 to 46); null for any other type.
std::unique_ptr<Room> makeDefaultRoom(DefaultObjectType type, managedDocument& document);
