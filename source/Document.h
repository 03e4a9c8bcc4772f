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

#include <bitset>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class RelativeReferenceManager;
class coreWindow;
class drawingContext;
class fontObj;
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
    // The floors of a plan file by number (a number may stand without a floor).
    using FloorMap = std::map<std::int32_t, std::shared_ptr<plan>>;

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
    // Makes the plan information of a new plan (replacing an existing one): with the default materials, the
    // framing specification, the material categories and the materials of the material roles.
    genPlanInfo& makeDefaultPlanInfo();
    // makeDefaultPlanInfo when the document has no plan information.
    void ensurePlanInfo();
    // Replaces the plan information (deleting the one held) by the given one, which may be null.
    void setGenInfo(std::unique_ptr<genPlanInfo> info);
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
    // The two steps of the missing-font check over all objects: the fonts that objects carry are gathered,
    // then each object whose font has a replacement takes it.
    static void collectFontInUse(lobject* object, std::set<fontObj>& fonts);
    static void replaceMissingFont(lobject* object, const std::map<fontObj, fontObj>& replacements);
    // Readies a new document, or one made from a template file of the version: the layers a new document
    // starts with hidden are turned off, the designer and client records start afresh, and the default
    // objects of the plan information and the default rooms of the floors are brought up to the version.
    void prepareNewDocumentDefaults(std::int32_t version);

    // ---- Up-to-date bits of the plan information: setting does nothing and the tests answer false without
    // plan information.
    void setStatusBit0();
    void setStatusBit1();
    void setStatusBit2();
    bool isGenInfoStatusBit0Clear() const;
    // Clear bit 0 or 1 of the plan information's status (nothing without plan information).
    void clearGenInfoStatusBit0();
    void clearGenInfoStatusBit1();
    bool isStatusBit1Clear() const;
    // Decks are framed automatically.
    bool isStatusBit2Clear() const;
    // The directions drawing tools snap to: the multiples of 15 degrees, or with plan angles those of
    // 7.5 degrees followed by the document's own snap angles of more than 0.0174 radians (the document may be
    // null or without plan information).
    static void setupAllowedAngles(bool usePlanAngles, const Document* document);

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
    // Every floor from `firstFloor` up: each wall's own height records of kind 5 move both their end heights
    // by `difference` (the floor commands that insert and delete floors).
    void raiseWallHeights(std::int32_t firstFloor, double difference);
    // Every door in the walls of the floor updates itself, wall by wall in index order.
    static void updateDoorsOfFloor(plan& floor);
    // Shows floor `number` in the view (with `reference` as its reference floor, which is set even when
    // the floor is missing); nothing for a number outside the table.
    void setViewFloor(std::int32_t number, std::int16_t reference, TrelmViewBase& view, bool redraw);
    // Moves the view `step` floors up or down (0: back to its reference floor); false when there is no
    // floor there.
    bool stepViewFloor(TrelmViewBase& view, std::int16_t step);
    std::int32_t getCurrentFloor() const { return mCurrentFloor; }
    std::int32_t getFileVersion() const { return mFileVersion; }
    std::int32_t getModifiedCount() const { return mModifiedCount; }
    // Raises the change and modification counts; every floor computes its extent anew when next asked.
    void markModified();
    void resetViewTransform();
    const devTrans& getViewTransform() const { return mViewTransform; }
    std::int32_t getNextCadPlanID() const { return getAvailableCadPlanID(); }
    void setLayout(bool layout) { mIsLayout = layout; }
    void setCurrentFloor(std::int32_t floor) { mCurrentFloor = floor; }
    // A value the file keeps for the document; read and written back unchanged.
    std::int32_t getDocumentValue() const { return mDocumentValue; }
    void setDocumentValue(std::int32_t value) { mDocumentValue = value; }
    // 32 flags kept with the file; flag 0 marks an in-memory copy.
    const std::bitset<32>& getDocumentFlags() const { return mDocumentFlags; }
    void setDocumentFlags(const std::bitset<32>& flags) { mDocumentFlags = flags; }
    // An undo file is being written or read: the streams of the document then carry no markers or lengths.
    bool isUndoFileActive() const { return mUndoFileActive; }
    void setUndoFileActive(bool active) { mUndoFileActive = active; }
    // Puts the view transform back to its defaults when its scales or device extents are unusable.
    void checkViewTransform();

    // ---- Plan file stream (DocumentStream.cpp): magic 0x9E01, file version, kind, current page or floor,
    // optional plan information, view transform, floors, CAD plans, document value, document flags.
    static constexpr std::int16_t kFileMagic = static_cast<std::int16_t>(0x9E01);
    static constexpr std::int32_t kOldestFileVersion = 152;
    // Replaces the contents by the document read. Throws baseIOStream::wrongFileKind for another magic and
    // unsupportedVersion for a refused version; a fault inside the floor table is reported and the floors
    // read before it are kept; any later fault is thrown on.
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    // The CAD plan list of files of versions 1465 to 1504: int32 count, then per entry a presence byte and a
    // CAD plan record; entries of another class are reported and skipped.
    baseIOStream& readCadPlanList(baseIOStream& stream, const CadPlanInserter& inserter);
    // True when the CAD plan's camera is not found.
    bool hasNoCamera(cadPlan& item) const;

    // ---- File names and file probes (DocumentFiles.cpp)
    // Stores the name with the document's extension (".plan" or ".layout"); an empty name makes the document
    // untitled. A name too long for the file system is reported (272030122) and still stored.
    void setFileName(const fileString& name);
    // The file name without folder, with its extension when full; "Untitled n" for an untitled document.
    std::string getDisplayName(bool full);
    // The file name, or the full untitled name.
    std::string getFileNameOrUntitled();
    // The companion picture beside the named plan (the document's own file for an empty name).
    fileString getPictureFileName(const fileString& name) const;
    // Copies the companion picture of one plan file to that of another; false when it could not.
    bool copyPictureFile(const fileString& source, const fileString& target) const;
    // The archive folder that plans of version 1372 or less kept beside the plan file.
    static fileString getOldArchiveFolder(const fileString& planName);
    // The side file that older plans kept for one floor: ".pl" and the floor's suffix character.
    static fileString getLegacyFloorFileName(const fileString& planName, int floor);
    bool loadBackdropPicture(const fileString& name);
    void unloadBackdropPicture();
    // Draws the loaded backdrop picture into the rectangle (the whole window without one).
    void drawBackdropPicture(drawingContext& context, coreWindow* window, const tRect<long>* rectangle) const;
    imageObj& getBackdropPicture() const { return *mPicture; }
    // Probes: never throw; an unreadable file is not empty, not a plan file and has version -1.
    static bool isEmptyFile(const fileString& name);
    static bool isPlanFile(const fileString& name);
    static std::int32_t getFileVersion(const fileString& name);
    // True when the file lies on a removable device or a network file system (the folder of a file that
    // does not exist yet is asked).
    static bool isRemovableOrRemoteDrive(const fileString& name);
    // Refuses versions above 1829 (272011613) and below 152 (272011608); warns once in the document's life
    // about a version that no released program wrote (272011626); stores and accepts the others.
    bool acceptFileVersion(std::int32_t version);
    // Writes the document into the open stream, then flushes and closes it: 0 on success (the document is
    // then unmodified), -1 after a report on failure (272015531 not open, 272030009 write or close failed,
    // 272030118 any other failure).
    int writeToStream(baseIOStream& stream);
    // Saves the document to the named file through a temporary file beside it, which replaces the file only
    // once it was written and checked; 0 on success, when the document takes the name, the plan joins the
    // recent plans and the earlier-version flag clears. -1 (message 272030009 for a failed write, 272030008
    // for a failed replace) leaves the old file, the modification count, the recent plans and the flag as they
    // were; a save begun while another runs also gives -1.
    int saveToFile(const fileString& name);
    // The archive folder of a plan file: the archives directory, the plan's name, "_", the SHA-1 of its path
    // and name without extension, and '/'. Created when asked.
    static fileString getArchiveFolder(const fileString& planName, bool create);
    // Where the old file goes when a plan is saved over it: the archive folder, the plan's name, a suffix of
    // the old file's version ("" for the current one, "_v10" for 1104, else "_" and the version) and the
    // extension; without the plan's name when the whole would pass 260 characters.
    static fileString getBackupName(const fileString& planName, std::int32_t oldVersion);
    // The auto-save copy of the document (House_auto_save.plan in the archive folder); empty while its file
    // does not exist. The archive folder is created when asked.
    fileString getAutoSaveName(bool create) const;
    // Keeps a copy of the existing plan file under its backup name (unless "Backup Frequency" is below 0),
    // through a temporary name in the archive folder, leaving the file itself in place. True when there was
    // nothing to keep or the copy stands.
    static bool makeBackup(const fileString& planName);
    // The auto-save step of a view's timer: with the modification count still at `rememberedCount` nothing is
    // written (true); else the count is remembered and the document written to its auto-save name, which an
    // existing copy gives up only once the new one is complete. False for a document without a file or a
    // failed write. The modification count stays as it was: a copy does not make the document saved.
    bool writeAutoSave(std::int32_t& rememberedCount);
    // Moves the auto-save copy to its backup name (House_auto_save_bak.plan); nothing without a copy.
    void backupAutoSave() const;
    void setReadFromOlderVersion(bool older) { mEarlierVersion = older; }
    bool isReadFromOlderVersion() const { return mEarlierVersion; }

    // ---- Opening (DocumentOpen.cpp)
    // Reads the plan file into the document behind the "Reading File" progress dialog. Locked, empty and
    // layout files are refused with their messages; files without the document magic go to the older
    // formats' reader. `allowAutoSaveOffer` is kept for the recovery of auto-saved copies. False when nothing
    // was opened (the file on disk is never changed).
    bool open(const fileString& path, bool allowAutoSaveOffer, bool unused);
    // Reads the document from the open stream. A read that fails part-way keeps what was read, warns and
    // marks the document so that its next save asks for a new location. `stopped` is set when the user
    // stopped the read (the result is then false).
    bool readFromStream(baseIOStream& stream, bool& stopped);
    // Files that do not start with the document magic: the older record format (".pl1").
    bool openLegacyPlanFile(const fileString& path);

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
    // Collects, with forEachCadPlan, the CAD plans that neither are saved nor belong to a camera with an
    // open 3-D view: those that go when the views of the document are restored.
    struct AccumulateInactiveUnsavedCadPlans
    {
        void operator()(cadPlan* item);
        std::vector<cadPlan*> plans;
    };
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
    // The dimension lines that measure the object: those of the CAD plans, then those of every floor.
    void findDimensions(const DimensionableInterface* object, std::list<dimenLine*>& out) override;
    // The dimension lines of every floor (floor walk order) that measure the object.
    void collectFloorDimensionLines(const DimensionableInterface* object, std::list<dimenLine*>& out) const;
    // The watched objects that still exist, in the order of the watched set.
    void getWatchedObjects(std::vector<lobject*>& out) const;
    // The object joins the watched set (once); unwatching takes it out (nothing when it is not there).
    void watchObject(const ManagedObject& object) { mWatched.insert(SmartID(object)); }
    void unwatchObject(const ManagedObject& object) { mWatched.erase(SmartID(object)); }
    // The CAD plans (as forEachCadPlan gives them), then the floor plans by floor number.
    void forEachDimensionedPlan(const std::function<void(basePlan&)>& function) override;
    void forEachFloorPlan(const std::function<void(basePlan&)>& function) override;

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
    // The floor table of the stream, kept when a fault ends it early.
    void readFloorTable(baseIOStream& stream, FloorMap& floors);
    void readCadPlans(baseIOStream& stream);
    FloorMap collectFloors() const;
    // The untitled name, made on first need ("Untitled n" and the extension).
    const std::string& untitledName();
    const char* extension() const { return mIsLayout ? ".layout" : ".plan"; }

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
    std::bitset<32> mDocumentFlags;
};

// The open document for the path: the one a view already shows, or a new one read from the file. False (with
// `document` empty) when the path is refused or the file could not be read.
bool openDocumentFile(const fileString& path, std::shared_ptr<Document>& document);

// Moves a file, replacing the target: false (after message 272030128) when the move fails, false at once
// without a source; a target name too long for the file system is reported (272030122) and still tried.
bool moveFileChecked(const fileString& source, const fileString& target);
