#pragma once
// cadBlockInst: a placed instance of a CAD block ("CAD Block Instance"). The instance owns no drawing of its
// own: it refers to a block (cadBlock) and shows it through one affine map taken from its box. The box's
// base line (start S, unit direction d, length L) and width W against the block's own length Lb and width Wb
// give the map: a block point (x, y) lands at S + R(θ)·(m·W/Wb·x, L/Lb·y), where θ is the angle of the right
// normal (d.y, −d.x) and m is −1 when the instance is mirrored. An instance with the block's own L and W shows
// the block at scale 1.
//
// How the block is reached (getBlock, at every use, never cached):
//   1. a private block (mPrivateBlock), held outside every list while the instance is built or moved between
//      documents: either one the instance owns alone (mOwnedBlock) or one lent by its caller, who keeps it alive;
//   2. with an index below 0: no block;
//   3. with a library element as data owner: that element's block at the index;
//   4. else the block at the index in the block list of the instance's document (its plan information).
// An instance nested in another block (mOwnerBlock) belongs to the document of that block.
//
// Stream record (type 41), after the object header: the box part, int32 block index, int16 flags, string
// (int32 length L, L bytes, a zero byte) holding the text form of the referenced dimension default, or
// empty. The block itself is stored by the list that holds it.
//
// Ownership: the instance owns its own private block alone: a copy of the instance gets a copy of it, the
// destructor frees it while it is still outside the list, and releaseOwnedBlock hands it to the document's list
// or frees it when the list already holds an equal one. A lent block is never freed nor handed over: committing
// it lists a copy. Listed blocks belong to their list.
//
// Process-wide state: the drawing default, the drawing depth and the search depth serve the walks over nested
// instances and are restored after every call; the scratch copies handed out by closestInBlock stay valid
// until the next search or until the block they came from is destroyed. All of it belongs to the user
// interface thread.

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include <boost/uuid/uuid.hpp>

#include "ZKCommon/Interfaces/EqualityTraits.h"
#include "ZKCommon/Interfaces/LibraryObject.h"
#include "ZKModel/Box/BoxInterface.h"
#include "ZKModel/CAD/CrossSupport.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Material/ManufacturerObjectInfo.h"
#include "ZKModel/OtherObjects/FaceObject.h"

class AssociatedData;
class BoundingBox;
class Build3D;
class ChildObject;
class Document;
class Edit;
class EditDrawingContext;
class FindInfoParameters;
class FindInfoResult;
class ManufacturerObjectInfo;
class basePlan;
class cadBlock;
class devTrans;
class drawingContext;
class genPlanInfo;
class Line;
class libElement;
class managedDocument;
class polyLine;
class privilegedObject;
class sPtr;

// Thrown by the inner distance search of an instance whose block is missing; the outermost search turns it
// into "not near".
class NullCadBlockException : public std::exception
{
};

class __attribute__((visibility("default"))) cadBlockInst : public BoxInterface,
                                                            public FaceObject,
                                                            public ManufacturerInterface,
                                                            public LibraryObject,
                                                            public CrossSupport,
                                                            public traits::equality_comparable<cadBlockInst>
{
public:
    using DimensionDefaultId = std::shared_ptr<boost::uuids::uuid>;

    static constexpr std::int16_t kType = 41;
    static constexpr short kNameIndex = 6041;
    // The library kind and the library category ("CAD Blocks") of instances.
    static constexpr LibraryTypeBit kLibraryKind = 4096;
    static constexpr libType kLibraryType = 12;

    // Bits of mFlags.
    enum Flag : std::int16_t
    {
        kMirrored = 0x01,
        kOwnAttributes = 0x02,
        kInstanceFillOnly = 0x08
    };

    // Block values and ratios of at most this size count as 1 in the mappings.
    static constexpr double kTinyScale = 0.00001;

    // ---- Construction (attached to the document when one is given)
    explicit cadBlockInst(Document* document = nullptr);
    // Takes the block at the index of the document's list (blockInit) when the index is not negative.
    cadBlockInst(Document& document, long index);
    // As above, then placed with its insertion point at `at`, unless the index names no block.
    cadBlockInst(Document& document, long index, const location& at);
    // Copies the box, the block reference and the referenced dimension default (shared); the reduced-detail
    // settings start at 0 and the face holder and the library identity start afresh.
    cadBlockInst(const cadBlockInst& source);
    cadBlockInst& operator=(const cadBlockInst&) = delete;
    // Frees no block.
    ~cadBlockInst() override;

    bool operator==(const cadBlockInst& other) const;

    // ---- Streamable and names
    std::int16_t which() const override { return kType; }
    short getObjectNameIndex() const override { return kNameIndex; }
    // The block's descriptive name; empty without a block.
    std::string getObjectName() const override;
    cadBlockInst* makeCopy() const override;
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // ---- Block reference
    cadBlock* getBlock() const;
    cadBlock* getOwnerCADBlock() const { return mOwnerBlock; }
    void setOwnerCADBlock(cadBlock* owner) { mOwnerBlock = owner; }
    virtual libElement* getDataOwner() const { return mDataOwner; }
    void setDataOwner(const libElement* owner) override { mDataOwner = const_cast<libElement*>(owner); }
    // Shows the lent block privately (the caller keeps it alive); with takeGeometry the box becomes the block's,
    // so that the block shows at scale 1 where it lies. A null block is reported and stored.
    void setBlock(cadBlock* block, bool takeGeometry);
    // Like the lent form, but the instance owns the block.
    void setBlock(std::unique_ptr<cadBlock> block, bool takeGeometry);
    bool holdsPrivateBlock() const { return mPrivateBlock != nullptr; }
    // Refers to the block by index; an index of 0 or more drops the private block.
    void setBlockSequence(long index);
    long getBlockSequence() const { return mBlockIndex; }
    // Takes the block at the index of the plan information's list: its box and attributes, flags 0 (own
    // attributes when preference 65 is on) and the current dimension default. 1 (nothing changed) when the
    // index names no block, else 0.
    std::int16_t blockInit(genPlanInfo& info, long index);
    void useCurrentDimensionDefault(genPlanInfo& info);
    // Whether the block or any block nested in it holds dimensions.
    bool hasDimensions() const;
    bool checkRecursion(bool report) const;
    void fixRecursion(bool report);
    // Marks the instance's block in the table of blocks in use (| mark | 1); an index outside the table is an
    // internal error.
    void blockSearchObject(short* used, int count, short mark) override;

    std::int16_t getFlags() const { return mFlags; }
    void setFlags(std::int16_t flags) { mFlags = flags; }
    bool isMirrored() const { return (mFlags & kMirrored) != 0; }
    bool getReducedDetail() const { return mReducedDetail; }
    void setReducedDetail(bool reduced) { mReducedDetail = reduced; }
    std::int32_t getDetailLevel() const { return mDetailLevel; }
    void setDetailLevel(std::int32_t level) { mDetailLevel = level; }

    // ---- Referenced dimension default
    DimensionDefaultId getReferencedDimensionDefault() const { return mReferencedDimensionDefault; }
    // Stores the default and clears it on the instances directly inside the block, so that only the outermost
    // instance carries one.
    void setReferencedDimensionDefault(const DimensionDefaultId& id);

    // ---- Document
    // The owner block's document, else the managing document's; null without either.
    Document* getDocPtr() const override;
    // The plan information of the instance's document (owner block first); null without one.
    genPlanInfo* getPlanInfo() const;
    void setDoc(Document& document) { attachTo(&document); }
    void setManager(managedDocument& document) override;
    // Leaves the document, and lets the block leave it too.
    void unManage() override;

    // ---- Library
    void setLibraryName(const std::string& name) override;
    std::string getLibraryName() const override { return getObjectName(); }
    LibraryTypeBit getLibraryTypeBit() const override { return kLibraryKind; }
    std::vector<libType> getLibraryTypes() const override { return {kLibraryType}; }
    bool canAddToLibrary() const override { return true; }
    bool canEditInLibrary() const override { return true; }
    void displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool flag) override;
    privilegedObject* getPrivilegedObject() override;
    const ManufacturerObjectInfo* getManufacturerObjectInfoPtr() const override;
    void removeManufacturerLock();

    // ---- Model object
    bool canEdit() const override;
    bool canReplaceFromLibrary() const override { return true; }
    bool isSimilarForReplacement(lobject* other) const override;
    void getSimilarObjects(std::vector<lobject*>& similar, int how) override;
    location getInsertionPoint() const { return getCenter(); }
    void removeFromPlanList() override { CADObject::removeFromPlanList(); }

    // ---- Placement: the map between block and plan
    location instanceTran(const location& p) const;
    location instanceTranBack(const location& p, short& nonUniform) const;
    // Composes the instance map into the device transform, for drawing.
    void transFix(drawingContext& context, devTrans& trans) const;
    location toBlockParametric(const location& p) const;
    location fromBlockParametric(const location& p) const;
    // 0 without a block (outputs untouched); else 1 when scaled by at least 0.0001 or mirrored, 0 otherwise.
    std::int16_t getScale(double& xScale, double& yScale, short& mirrored) const;
    void setScale(double xScale, double yScale, short mirrored);
    double getWidthFactor() const;
    double getHeightFactor() const;
    vector getInsertionPointOffsetVector() const;
    // The insertion point: the base-line midpoint plus the insertion offset.
    location getCenter() const override;
    void placeAt(const location& at);
    void setInsertionPointOffset(const location& offset);
    void toggleReverseBlock();
    void vreflect(const pvector& axis) override;

    // ---- Drawing
    // Asks the context to insert the instance; nothing without a block.
    void draw(drawingContext& context) override;
    void drawBlock(drawingContext& context, bool applyTransform);
    void drawCad(drawingContext& context, CADObject* item);
    void editDraw(EditDrawingContext& context, Edit& edit) override;

    // ---- Searching
    void findObject(const FindInfoParameters& parameters, FindInfoResult& result) const override;
    double safeDistanceToBlockItems(const FindInfoParameters& parameters) const;
    // Throws NullCadBlockException without a block.
    double distanceToBlockItems(const FindInfoParameters& parameters) const;
    double closestTextOrDimension(basePlan* plan, const location& at) const;
    static double closestDimension(FindInfoParameters& parameters, cadBlock& block);
    double closestAngularDimension(FindInfoParameters& parameters, cadBlock& block) const;
    std::int16_t closestInBlock(std::array<CADObject*, 2>& objs, std::array<double, 2>& dists,
                                const FindInfoParameters& parameters, std::vector<long>* path) const;
    // The crossings of a plan line, arc or circle with the block's items, in plan coordinates.
    void genCrossSupport(const CADObject* other, std::vector<location>& out, bool* unused = nullptr) const;
    void genCrossSupport(const CADObject& partner, std::vector<location>& out, bool* coincident) const override
    {
        genCrossSupport(&partner, out, coincident);
    }
    void dimensionArcConnect2CAD(sPtr& mark) override;
    pvector dimensionArcPVector(sPtr& mark, bool& failed) override;
    void convertLegacyCADBlockInfo(int version, const std::array<long, 4>& indices, sPtr& mark);

    static void createStaticItems();
    static void cadItemDestroy();
    static void destroyStaticItemsOwnedByBlock(const cadBlock& block);

    using ItemList = SparsePtrArray<CADObject*>;

    // ---- Exploding (cadBlockInstExplode.cpp)
    // Arcs become this many straight segments when a solid leaves a block.
    static constexpr int kArcSegments = 60;
    static constexpr long kNonUniformExplodeMessage = 272011622;
    static constexpr long kNotAPolylineError = 314004242;
    // Appends to `out` (empty on entry) copies of the block's items and, unless independentOnly, of its
    // dimensions, mapped into plan coordinates; with independentOnly only the independent solids are copied
    // and nothing is placed in the plan. A non-uniform scale is refused (message, 0) unless allowed. Answers
    // the number of objects in out; 0 without a block.
    long explode(basePlan& plan, std::vector<lobject*>& out, bool independentOnly, bool nonUniformAllowed);
    // Maps a solid copied out of the block into plan coordinates, its arcs (and its holes' arcs) first divided
    // into straight segments. The mirrored bit is not applied. A solid that is no polyline is reported and
    // left unchanged.
    void explodeIndependentObjects(polyLine* solid) const;
    // Whether the item is an independent solid: a counter top or slab kind with bit 0 of its flag word set.
    static bool isIndependentSolid(const CADObject& item);
    // Replaces every arc edge of the polyline and of each polyline chained after it by kArcSegments lines.
    static void arcsToSegments(polyLine& outline);
    // Appends the edge to the outline as `count` lines along an arc (each marked as replacing an arc) or as one
    // line from its start to its end. A null outline or edge is reported.
    static void addEdgeAsSegments(polyLine* outline, const Line* edge, int count);

    // ---- Children
    void getAllChildObjects(std::vector<lobject*>& out) const;
    void getChildObjects(std::vector<ChildObject*>& children) override;

    // ---- Across documents and libraries
    void releaseOwnedBlock();
    void unOwnBlock();
    void copyBlockToPlan(genPlanInfo* from, genPlanInfo* to);
    // The used block: an equal listed one, else a copy that joins the list or, with keepOut, stays outside it
    // as this instance's own private block. Nested instances follow the same way.
    cadBlock* copyBlockOverFromLib(const AssociatedData& data, Document& document, bool keepOut);

    // ---- Face holder
    LayerObject* getLayerObject() override { return this; }
    MaterialInterface* getMaterialInterface() override { return this; }
    void setValid3D(bool valid) override;
    // The faces of the block's solids are not built by instances yet: nothing.
    void make3DFaces(Build3D&) override {}
    bool has3D() const override;

protected:
    void associateWithDocumentImpl(Document& document, Document* previous) override;
    void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from) override;
    void copyAssociatedDataImpl(const AssociatedData& source, AssociatedData& target) override;

private:
    struct LevelSearch;
    struct InnerSearch;

    // A boolean preference of the program; off while it is not registered.
    static bool isPreferenceOn(unsigned id);
    void attachTo(Document* document);
    // Puts a copy of a library block into the document's list, with the associated data it needs there.
    static void addCopyToDocument(cadBlock& copy, genPlanInfo& info, const AssociatedData& data, Document& document);
    // The program's document behind a registry; null when none is.
    static Document* findProgramDocument(managedDocument& registry);
    void readReferencedDimensionDefault(baseIOStream& stream, int version);
    std::string dimensionDefaultText() const;
    // The block's length and width, each replaced by 1 when at most kTinyScale.
    double guardedBlockLength(const cadBlock& block) const;
    double guardedBlockWidth(const cadBlock& block) const;
    // The items to measure around the point: those the block's spatial index finds near it when the
    // preference asks for it, else every item.
    std::vector<CADObject*> itemsNear(const cadBlock& block, const FindInfoParameters& parameters) const;
    // Carries a scratch copy found in the block out into the plan; drops round copies of a non-uniform map.
    void carryOut(CADObject& copy, bool nonUniform, CADObject*& slot) const;
    // The objects that the mark's path names, from this instance inward, as far as they are found.
    std::vector<lobject*> markedPath(const sPtr& mark) const;
    std::int16_t levelSearch(LevelSearch& search, const FindInfoParameters& parameters, int level) const;
    void drawItems(drawingContext& context, cadBlock& block, bool moving);
    void drawDimensions(drawingContext& context, cadBlock& block, bool moving);

    bool mReducedDetail = false;
    std::int32_t mDetailLevel = 0;
    std::int32_t mBlockIndex = -1;
    std::int16_t mFlags = 0;
    std::unique_ptr<cadBlock> mOwnedBlock;
    cadBlock* mPrivateBlock = nullptr;
    libElement* mDataOwner = nullptr;
    cadBlock* mOwnerBlock = nullptr;
    DimensionDefaultId mReferencedDimensionDefault;
};
