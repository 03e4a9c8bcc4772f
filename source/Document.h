#pragma once
// Document: one open plan file (or layout file): the owner of its floors (plan, numbered from 0 for the
// foundation level), its CAD plans, its general plan information (genPlanInfo), its view transform, its file
// name and lock, its undo state and the counters that say whether it has unsaved changes. It is always held
// by a std::shared_ptr. The libraries reach it only through its interface parts.
//
// Destruction and resetContents empty it in a fixed order: CAD plans, floors one by one, rooms, material list,
// plan information. Objects still registered in the identifier manager at the end are kept alive for ever,
// so that nothing that still points at them dangles.

#include "ZKCommon/FileUtils/FileObject.h"
#include "ZKCommon/FileUtils/fileLock.h"
#include "ZKCommon/FileUtils/fileString.h"
#include "ZKCommon/Geometry/devTrans.h"
#include "ZKCommon/IDManager/SmartID.h"
#include "ZKCommon/IDManager/managedDocument.h"
#include "ZKCommon/Interfaces/CommonDocumentInterface.h"
#include "ZKCommon/Layer/LayerSetDefaults.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Interfaces/AssociatedData.h"
#include "ZKModel/Interfaces/DocumentDLLInterface.h"
#include "ZKModel/Interfaces/DocumentDimensionDLLInterface.h"
#include "ZKModel/Interfaces/DocumentInterface.h"
#include "ZKModel/Plan/CadPlanOwner.h"
#include "ZKModel/Plan/cadPlan.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

class RelativeReferenceManager;
class Room;
class TrelmViewBase;
class genPlanInfo;
class imageObj;
class lobject;
class materialList;
class plan;

class Document : public managedDocument,
                 public CommonDocumentInterface,
                 public CadPlanOwner,
                 public AssociatedData,
                 public DocumentDimensionDLLInterface,
                 public DocumentDLLInterface,
                 public DocumentInterface,
                 public std::enable_shared_from_this<Document>
{
public:
    static constexpr std::int32_t kCurrentFileVersion = 1829;

    Document();
    ~Document() override;
    Document(const Document&) = delete;
    Document& operator=(const Document&) = delete;

    // A new document held by a shared pointer (the only way documents are held).
    static std::shared_ptr<Document> create();

    // ---- Contents
    genPlanInfo* getGenInfo() const { return mGenInfo.get(); }
    // Makes the plan information of the document; an existing one is replaced.
    genPlanInfo& createGenPlanInfo();
    // Replaces the plan information (deleting the one held) by the given one, which may be null.
    void setGenInfo(std::unique_ptr<genPlanInfo> info) { mGenInfo = std::move(info); }
    // Saves a changed document first (unless skipSave), empties it and gives it a new plan information.
    void resetContents(bool skipSave);
    // The floors, by number (the table may have empty numbers).
    const std::vector<std::shared_ptr<plan>>& getFloors() const { return mFloors; }
    // ---- Floor table (DocumentFloors.cpp)
    // The highest floor number: every floor walk counts the table as a signed 16-bit number, so the table
    // holds at most 32,767 entries.
    static constexpr std::int32_t kMaxFloorNumber = 32766;
    // Puts the floor (or nothing) at its number, growing the table (never shrinking it), then numbers every
    // floor. A number below 0 or above kMaxFloorNumber is refused (ArtException, invalid argument).
    void setFloor(std::int32_t number, std::shared_ptr<plan> floor);
    // Moves the floor at `from` to `to` (replacing what was there) and marks the document modified; the floor
    // at 0 becomes the foundation floor, a floor anywhere else stops being one. The view is where the
    // foundation is shown; it may be null.
    void moveFloor(TrelmViewBase* view, int from, int to);
    // Tells every floor its number.
    void renumberFloors();
    // Calls the function on each floor, numbers 0 up to the table size taken as int16, skipping empty entries.
    void forEachFloor(const std::function<void(plan&)>& function) const;
    // The enumerator calls its callback for each object of one kind on the given floor.
    using FloorObjectEnumerator = std::function<void(plan&, const std::function<void(lobject*)>&)>;
    // Redraws the enumerated objects on every floor; with mode 2 then each floor as a whole.
    void updateViewsOfAllFloors(const FloorObjectEnumerator& enumerator, int mode);
    void updateViewsOfAllWalls(int mode);
    void updateViewsOfAllCabinets(int mode);
    // Redraws every fence of every floor.
    void invalidateAllFences();

    // ---- Up-to-date bits of the plan information: setting does nothing and the tests answer false without
    // plan information.
    void setStatusBit0();
    void setStatusBit1();
    void setStatusBit2();
    bool isGenInfoStatusBit0Clear() const;
    bool isStatusBit1Clear() const;
    // Decks are framed automatically.
    bool isStatusBit2Clear() const;

    // ---- Floor names and lookups (DocumentFloors.cpp)
    // "Foundation", "Attic" (only with atticTest, for a floor marked as attic), else the number with its
    // ordinal suffix ("1st", "22nd", "111th").
    std::string getFloorNumberText(std::int32_t number, bool atticTest) const;
    // The number text, followed by " Floor" unless it is "Foundation" or "Attic".
    std::string getFloorName(std::int32_t number, bool atticTest) const;
    // The first floor from 1 upwards marked as attic, or null.
    plan* findAtticFloor() const;
    // The highest floor from 1 upwards below the attic, or null.
    plan* findTopLivingFloor() const;
    // The existing floor next to the number: downwards from number - 1 for 2 and more, else upwards from 1
    // (from 0 when floor 1 is missing and the number is 1); null when there is none that way.
    plan* findNearestFloor(std::int32_t number) const;
    // Only floor 0 is the foundation floor, only the highest floor can be the attic.
    void normaliseFloorFlags();
    // Gathers the CAD details of types 2, 3 and 4 of every floor on floor 1, when there is one.
    void gatherTypedCadDetails();
    // Shows floor `number` in the view (with `reference` as its reference floor, which is set even when
    // the floor is missing); nothing for a number outside the table.
    void setViewFloor(std::int32_t number, std::int16_t reference, TrelmViewBase& view, bool redraw);
    // Moves the view `step` floors up or down (0: back to its reference floor); false when there is no
    // floor there.
    bool stepViewFloor(TrelmViewBase& view, std::int16_t step);
    std::int32_t getCurrentFloor() const { return mCurrentFloor; }
    std::int32_t getFileVersion() const { return mFileVersion; }
    std::int32_t getModifiedCount() const { return mModifiedCount; }
    // Raises the change and modification counts.
    void markModified();
    void resetViewTransform();
    const devTrans& getViewTransform() const { return mViewTransform; }
    std::int32_t getNextCadPlanID() const { return getAvailableCadPlanID(); }
    void setLayout(bool layout) { mIsLayout = layout; }

    // ---- Layer sets (DocumentLayers.cpp); the layers live in the plan information's group, else in the
    // application's default group.
    const MainLayerGroup& getMainLayerGroup() const override;
    MainLayerGroup& getMainLayerGroup() override;
    // The plan information's name for the kind of layer set; empty without plan information.
    std::string getDefaultLayerSetName(defaultLayerSetType kind) const;
    // Makes the set of that kind in the group (when the group wants it) and makes it active.
    void createDefaultLayerSet(defaultLayerSetType kind, layerGroup& group) const;
    // Makes the set of that kind in the document's own group, the active set left as it is; nothing for a
    // layout.
    void createOwnDefaultLayerSet(defaultLayerSetType kind, bool replace);
    // The sets of kinds 1 to 10.
    void createOwnDefaultLayerSets();
    // Turns off, in the active set, the layers a new document starts with hidden.
    void hideNewDocumentLayers();

    // ---- LayerOwner and CommonDocumentInterface
    const layerGroup& getLayerGroup() const override;
    layerGroup& getLayerGroup() override;
    const std::string& getTitle() const override;
    bool isLayout() const override { return mIsLayout; }
    void setLegacyFile(bool legacy) override { mLegacyFile = legacy; }
    bool isLegacyFile() const { return mLegacyFile; }
    fileString getFileName() const override;
    const RelativeReferenceManager& getRelativeReferenceManager() const override { return *mRelativeReferences; }
    RelativeReferenceManager& getRelativeReferenceManager() override { return *mRelativeReferences; }
    void setupRelativeReference(RelativeReference& reference, RelativeReferenceable* object) override;
    void updateRelativeReferenceOwners(EditBehavior& behavior, RelativeReferenceable& object) override;
    double getCrossSize() const override;
    // Null for a number without a floor.
    plan* getFloorPlan(int floor) override;
    void forEachDocumentObject(std::function<void(cadPlan*)> function) override { forEachCadPlan(function); }
    void forEachCadPlan(const std::function<void(cadPlan*)>& function);
    void updatePlanInfoStatus() override;
    void clearPlanInfoStatus() override;
    roofParms* getDefaultRoofParms() override { return nullptr; }
    const roofParms* getDefaultRoofParms() const override { return nullptr; }

    // ---- CadPlanOwner
    std::optional<cadPlan*> findCadPlan(std::int32_t id) override;
    cadPlan& insertCadPlan(std::unique_ptr<cadPlan> item, bool assignID) override;
    std::unique_ptr<cadPlan> extractCadPlan(cadPlan& item) override { return releaseCadPlan(item); }
    std::unique_ptr<cadPlan> releaseCadPlan(cadPlan& item);
    const std::vector<cadPlan*>& getCadPlans() override { return mCadPlans; }

    // ---- AssociatedData
    LayerID addLayer(const AssociatedData& source, LayerID id) override;
    std::optional<LayerSpecData> lookupLayer(LayerID id) const override;
    // The number of an equal style of the plan information's set, else of the style added; the given number
    // without plan information (asserting "getGenInfo() != NULL").
    unsigned short addLineStyle(const AssociatedData& source, unsigned short lineType) override;
    // Empty without plan information or for a number at or past the end of the set.
    std::optional<lineStyle> lookupLineStyle(unsigned short lineType) const override;
    void getUserDefMacros(const MacroParsable& text, UserDefMacros& macros) const override;
    // The plan information's macros; the null-pointer exception "pGenPlanInfo" without one.
    const TextMacroManager& getTextMacroManager() const override;
    TextMacroManager& getTextMacroManager() override;

    // ---- DocumentDimensionDLLInterface
    void findDimensions(const DimensionableInterface* object, std::list<dimenLine*>& out) override;
    // The CAD plans (as forEachCadPlan gives them), then the floor plans by floor number.
    void forEachDimensionedPlan(const std::function<void(basePlan&)>& function) override;

    // ---- DocumentDLLInterface
    void updateAllViews(basePlan* plan, lobject* object, UpdateAllViewsState state, bool invalidate) override;
    // False without plan information; std::out_of_range for a bit outside 0 to 127.
    bool isPlanOptionSet(int bit) const override;
    void markDocumentChanged() override { markModified(); }

    // ---- DocumentInterface
    Document& getDocument() override { return *this; }
    genPlanInfo* getGenPlanInfo() const override { return getGenInfo(); }

private:
    // The first part of destruction and of a reset: CAD plans, floors, rooms, material list, plan
    // information.
    void clearContents();
    // Keeps every object still registered alive for ever and empties the identifier manager.
    void keepRegisteredObjectsAlive();
    void destroyContents();

    SparsePtrArray<Room*> mRooms;
    std::unique_ptr<materialList> mMaterialList;
    std::int16_t mKeptShort = 0;
    std::int8_t mKeptByte = static_cast<std::int8_t>(255);
    std::int32_t mKeptLong = -1;
    std::unique_ptr<imageObj> mPicture;
    bool mLegacyFile = true;
    fileString mAuxiliaryFileName;
    std::vector<std::shared_ptr<plan>> mFloors;
    std::int32_t mCurrentFloor = 1;
    std::vector<cadPlan*> mCadPlans;
    std::set<SmartID> mWatched;
    bool mSaving = false;
    std::unique_ptr<genPlanInfo> mGenInfo;
    fileString mUndoFileName;
    bool mCanUndo = false;
    bool mAfterSnapshot = false;
    bool mAfterUndo = false;
    bool mIsLayout = false;
    bool mKeptFlagA = false;
    bool mSnapshotPending = false;
    bool mSnapshotForced = false;
    bool mUndoFileActive = false;
    bool mUndoPosted = false;
    bool mRedoPosted = false;
    bool mSecondFlag = false;
    bool mKeptFlagB = false;
    std::weak_ptr<TrelmViewBase> mPostedView;
    std::int32_t mUndoIndex = 0;
    std::int32_t mUndoSerial = -1;
    std::int32_t mUndoLevels;
    std::int32_t mUndoEnd = 0;
    std::int32_t mUndoFirst = 0;
    std::int32_t mChangeCount = 0;
    std::int32_t mSnapshotChangeCount = 0;
    std::int32_t mModifiedCount = 0;
    bool mEarlierVersion = false;
    bool mVersionWarning = true;
    bool mPendingViewRefresh = false;
    std::int32_t mUndoStepDepth = 0;
    std::unique_ptr<fileObjectReference> mFileReference;
    std::string mTitleText;
    devTrans mViewTransform;
    fileString mThirdFileName;
    std::int32_t mFileVersion = kCurrentFileVersion;
    std::int32_t mDocumentValue = 0;
    bool mDocumentFlag = true;
    fileLock mFileLock;
    std::unique_ptr<RelativeReferenceManager> mRelativeReferences;
    std::uint32_t mDocumentFlags = 0;
};
