#pragma once
// cadBlock: a named, reusable group of CAD objects held as one definition (type code 97). The definition
// stands in no plan's object list: block instances (cadBlockInst, type code 41) refer to it by its sequence,
// its index in the document's block list kept by the general plan information, and draw its items moved to
// their own position. Blocks nest through instances; the recursion repair keeps a block from containing
// itself.
//
// Ownership: the block owns its items, its dimension lines and its angular dimensions; all three are managed
// by the block's own identity registry (the block manager), never by the document, and belong to no picture.
// An item's sequence is its index in the items. The box inherited from BoxInterface frames the items: its
// axis runs vertically through the centre of the items' extent from bottom to top, its width is the extent's
// width, both at least 0.01.
//
// Stream body (written at version 1829): int16 block version; privilegedObject part; box part (which starts
// with the CAD object part); library-object part; origin offset (vector); insertion point offset (two
// doubles); imperial (bool); angular dimensions, dimension lines and items, each an int32 count of
// non-empty slots followed by that many object records; bool manufacturer information present, then the
// information when present. The reader accepts every older form back to the record files that kept a
// block's objects in the records after its own (closed by an endCadBlock record, type 217).
//
// The operations of the library form (symbol data, data owner, preview, placing from the library, copy of
// associated data) live in cadBlockLibrary.cpp.

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/vector.h"
#include "ZKCommon/Interfaces/EqualityTraits.h"
#include "ZKCommon/Interfaces/LibraryObject.h"
#include "ZKModel/Box/BoxInterface.h"
#include "ZKModel/CAD/SequencedArray.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Defaults/privilegedObject.h"
#include "ZKModel/Material/ManufacturerObjectInfo.h"

class AssociatedData;
class Document;
class RGBColor;
class SpacePartitionManager;
class SymbolData;
class basePlan;
class cadBlockInst;
class dimenLine;
class genPlanInfo;
class libElement;
class managedDocument;
class pictIO;

class __attribute__((visibility("default"))) cadBlock : public BoxInterface,
                                                        public privilegedObject,
                                                        public ManufacturerInterface,
                                                        public LibraryObject,
                                                        public traits::equality_comparable<cadBlock>
{
public:
    static constexpr std::int16_t kCadBlockType = 97;
    // The library category of blocks ("CAD Blocks").
    static constexpr libType kBlockLibraryType = 12;
    // The string-table name of the kind, "Cad Block".
    static constexpr short kObjectNameIndex = 6071;
    // The number of display classes the items are ordered by when a block is built.
    static constexpr int kDisplayClassCount = 13;
    static constexpr double kMinimumExtent = 0.01;

    // Messages and internal errors of blocks.
    static constexpr long kNothingToBlockMessage = 272032190;
    static constexpr long kEmptyNameMessage = 272011638;
    static constexpr long kNameTakenMessage = 272011624;
    static constexpr long kConfirmMergeMessage = 272011945;
    static constexpr long kMergeContainsMessage = 272011946;
    static constexpr long kRecursionFixedMessage = 272032149;
    static constexpr long kRecursionFoundMessage = 272032150;
    static constexpr long kSkipFailedMessage = 272030113;
    static constexpr long kNoBlockToTestError = 314004622;
    static constexpr long kNestedInItselfError = 314007937;
    static constexpr long kBadMarkKindError = 314010021;

    using ItemList = SequencedArray<CADObject*>;
    using AngularDimensionList = SparsePtrArray<lobject*>;
    using DimensionList = SparsePtrArray<dimenLine*>;
    using DeepObjectMap = std::vector<std::pair<CADObject*, cadBlock*>>;

    // ---- Construction and building
    // An empty block at the newest block version; managed by the document when one is given.
    explicit cadBlock(Document* document = nullptr);
    // An empty block (block version 0), managed by the document when one is given, built from the objects:
    // the usable ones move into the block (they leave the plan), framed and moved so that the box's axis
    // starts at the origin. With an insertion point the origin offset is the axis start minus that point.
    cadBlock(basePlan& plan, Document* document, const std::vector<lobject*>& objects, location* insertion);
    // Reads a block from the current record of an old record file, with the records that follow it.
    cadBlock(pictIO& io, short recordType);
    // Copies the definition and every object; the copy has its own, new block manager.
    cadBlock(const cadBlock& source);
    cadBlock& operator=(const cadBlock&) = delete;
    ~cadBlock() override;

    // A block made from the objects with the plan's document.
    static std::unique_ptr<cadBlock> create(basePlan& plan, std::vector<CADObject*>& objects, location* insertion);
    // Replaces the whole content by the objects (no insertion point).
    void setFrom(basePlan& plan, const std::vector<lobject*>& objects);

    // ---- Items
    const ItemList& getItems() const { return mBlockList; }
    const AngularDimensionList& getAngularDimensions() const { return mAngularDimensions; }
    const DimensionList& getDimensionLines() const { return mDimensionLines; }
    // Appends an object without a sequence (it takes its index); every object joins the block manager.
    void addToBlock(CADObject* object);
    // Puts the object (sequence -1, or null) into the slot; the former item leaves with sequence -1 and is
    // not deleted (the caller takes it).
    void replaceItem(CADObject* object, long index);
    // Appends a dimension line or an angular dimension (taken over, managed by the block manager).
    void addDimensionLine(dimenLine* dimension);
    void addAngularDimension(lobject* dimension);
    // True when any item is a block instance.
    bool containsBlocks() const;
    // Text objects, callouts, markers and elevation points: the kinds that older block streams kept among the
    // angular dimensions.
    static bool isTextOrCalloutType(std::int16_t type);
    managedDocument& getBlockManager() const { return *mBlockManager; }
    bool isImperial() const { return mImperial; }
    void setImperial(bool imperial) { mImperial = imperial; }
    std::int16_t getBlockVersion() const { return mBlockVersion; }
    const vector& getOriginOffset() const { return mOriginOffset; }
    location getInsertionPointOffset() const { return mInsertionPointOffset; }
    vector getInsertionPointOffsetVector() const;
    void setInsertionPointOffset(const location& offset) { mInsertionPointOffset = offset; }
    void setDoc(Document& document);
    // The cached spatial index of the items, null until built.
    SpacePartitionManager* getSpacePartition() const { return mSpacePartition.get(); }
    // Builds the spatial index of the items afresh.
    void buildSpacePartition();
    void deleteSpacePartition();

    // ---- Names and the document's block list
    // Asks the plan information to add the block with reuse of equal blocks: false when an equal block was
    // taken instead (this block then carries that block's sequence).
    bool addToGenInfoBlockList(genPlanInfo& info);
    // The same add with the reuse flag, then the generic name.
    void genericGenInfoBlockListItem(genPlanInfo& info, bool reuse);
    // Empties the slot of the document's block list that holds this block.
    void removeFromGenInfoBlockList();
    // "block" followed by the block's sequence.
    void generateGenericBlockName();
    // The first block of the list whose descriptive name is the name (ASCII case ignored), ok = 0; else null
    // and ok = 1.
    static cadBlock* isBlockNameOk(const std::string& name, short& ok, genPlanInfo& info);
    // False (with a message) for an empty or blank name and for a name another block bears.
    static bool isBlockNameOk(const std::string& name, genPlanInfo& info);
    // Renames the block; a name another block of the document bears merges the two after the user agrees.
    // True only when a merge was made.
    bool setCadBlockName(Document* document, const std::string& name);

    // ---- Nesting
    // Whether the nesting under this block runs back into a block on its own path.
    bool checkRecursion(bool report) const;
    // Cuts each instance that closes such a cycle off its block (block sequence -1).
    void fixRecursion(bool report) const;
    // Whether an item of `outer`, directly or through nested instances, is an instance of `inner`.
    static bool blockContains(const cadBlock* outer, const cadBlock* inner);
    // Marks in flags (count entries, indexed by block sequence) the blocks nested in this one.
    void blockSearchNest(genPlanInfo* info, short* flags, long count);

    // ---- Units
    void rescaleBlock(double factor);
    void convertUnits(bool toMetric) override;

    // ---- Dimensions of old files (marks stored as item indices)
    void hookupDimensions(int version);
    void hookupAngularDimensions(int version);

    // ---- Comparison and reworking of all items
    bool isSame(const cadBlock& other) const;
    bool operator==(const cadBlock& other) const { return isSame(other); }
    DeepObjectMap getDeepBlockObjectMap() const;
    // Joins the loose lines of the block into polylines, each in the slot of its first line.
    void generatePolylines();
    void fillPolylines(const RGBColor& colour, unsigned char fillType);

    // ---- Library form (cadBlockLibrary.cpp)
    void generateSymbolData(SymbolData* data, libElement* owner) override;
    void setDataOwner(const libElement* owner) override;
    void displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool flag) override;
    void copyAssociatedDataForBlock(const AssociatedData& from, AssociatedData& to);
    lobject* makePlanObjectFromLibrary(const AssociatedData& data, basePlan& plan, location& at, bool alreadyMetric,
                                       bool noPlace) const override;
    std::vector<libType> getLibraryTypes() const override;

    // ---- Library object
    LibraryTypeBit getLibraryTypeBit() const override;
    std::string getLibraryName() const override { return getDescriptiveName(); }
    void setLibraryName(const std::string& name) override { setName(name); }
    bool canAddToLibrary() const override { return true; }
    bool canEditInLibrary() const override { return true; }
    privilegedObject* getPrivilegedObject() override { return this; }

    // ---- Model object
    cadBlock* makeCopy() const override;
    Document* getDocPtr() const override;
    std::int16_t which() const override { return kCadBlockType; }
    short getObjectNameIndex() const override { return kObjectNameIndex; }
    std::string getObjectName() const override { return getDescriptiveName(); }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    void unManage() override;

    // ---- Manufacturer
    const ManufacturerObjectInfo* getManufacturerObjectInfoPtr() const override { return mManufacturerInfo.get(); }
    void setManufacturerObjectInfo(std::int32_t manufacturerId) override;
    void removeManufacturerLock();

    // ---- Stream
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    void readRelatedObjects(pictIO& io) override;

protected:
    void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from) override;
    void setBasePlanPtrImpl(basePlan* plan) override;
    void copyAssociatedDataImpl(const AssociatedData& source, AssociatedData& target) override;

private:
    // Building from objects.
    void buildFrom(basePlan& plan, const std::vector<lobject*>& objects, location* insertion);
    void orderAndAddItems(std::vector<CADObject*>& objects);
    void adoptIdentities(basePlan& plan, const std::vector<lobject*>& collected);
    void frameExtent(const BoundingBox& extent);
    // Deletes every object of the block (dimension lines, angular dimensions, items).
    void clearBlock();
    void appendItem(CADObject* item);

    // Stream helpers.
    void readBody(baseIOStream& stream);
    void readOldName(baseIOStream& stream, int version);
    void readObjectLists(baseIOStream& stream);
    void readLegacyAngularRecords(pictIO& io, std::vector<CADObject*>& heldBack);
    void readLegacyDimensionRecords(pictIO& io);
    void readLegacyItemRecords(pictIO& io);
    void appendHeldBack(const std::vector<CADObject*>& heldBack);
    void finishReadItems(int version);
    void readManufacturerInfo(baseIOStream& stream);

    // Renaming with a merge into the block at `other`.
    bool mergeInto(Document& document, cadBlock& other, const std::string& name);

    std::int16_t mBlockVersion;
    ItemList mBlockList;
    AngularDimensionList mAngularDimensions;
    vector mOriginOffset;
    location mInsertionPointOffset;
    DimensionList mDimensionLines;
    bool mImperial;
    std::unique_ptr<ManufacturerObjectInfo> mManufacturerInfo;
    std::unique_ptr<managedDocument> mBlockManager;
    std::unique_ptr<SpacePartitionManager> mSpacePartition;
};

// endCadBlock: the record that closes the records of a block in an old record file (type code 217). It
// carries nothing but the Streamable part.
class __attribute__((visibility("default"))) endCadBlock : public virtual Streamable, public PictIOStreamable
{
public:
    static constexpr std::int16_t kEndCadBlockType = 217;

    std::int16_t which() const override { return kEndCadBlockType; }
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
};
