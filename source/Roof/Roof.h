#pragma once
// Roof: a roof plane - a closed outline in plan lying in an inclined plane, with the construction data from
// which its layers, soffit, fascia, framing and moldings are built. One class serves roof planes, holes in
// them (skylights and custom holes, chained under the plane as contained outlines), sloped ceiling planes and
// their holes, truss base planes, soffit planes (owned by a primary plane, never stored on their own), roof
// returns and the curve copies of curved planes.
//
// The plane: a baseline in plan, the baseline height, the pitch rising to the baseline's right-hand side and an
// optional tilt of the baseline about its pivot end; the unit normal and the plane constant are derived from
// them by updatePlane. Four parallel surfaces are told apart by RoofSurfaceKind: the roof top, the structure
// plane itself, the ceiling side and the soffit side; a hole takes its surface offsets from its outer plane.
//
// Edges: every edge line of the outline carries a roofEd record, owned by the line.
//
// Threads: only the cache of the four plane surfaces is locked (mSurfaceMutex), so that surfaces may be asked
// for from several threads; everything else belongs to the thread that edits the document.

#include <array>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKModel/Interfaces/FindObjectKind.h"
#include "ZKModel/OtherObjects/FaceObject.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Roof/RoofBaseline.h"
#include "ZKModel/Roof/RoofDLLInterface.h"
#include "ZKModel/Utility/ProxySmartID.h"
#include "source/Roof/RoofFascia.h"
#include "source/Roof/RoofLayer.h"

class Document;
class Line;
class Surface;
class Wall;
class curveRoofEdge;
class dormerBox;
class moldingObject;
class rCurveData;
class roofEd;
class roofSurf;

// The four parallel surfaces of a roof plane; any other value behaves like STRUCTURE_SURFACE.
enum RoofSurfaceKind : int { TOP_SURFACE = 0, STRUCTURE_SURFACE = 1, CEILING_SURFACE = 2, SOFFIT_SURFACE = 3 };

// What the automatic roof builder hands over for one edge of a plane it makes.
struct RoofBuilderEdge
{
    PVector3 segment;
    std::int32_t adjacentNumber = -1;
    std::uint8_t fasciaEdge = 0;
    std::uint8_t joined = 0;
    // In 1/256 units.
    std::int16_t outlineExtension = 0;
    // 127 means not set.
    double endSkews[2] = {0.0, 0.0};
};

// Gives a plane surface of a roof the mapping that makes plan points its parameters; other surfaces are left
// as they are.
void setRoofSurfaceMapping(Surface& surface);
// Limits the first parameter of a curved roof surface to half a turn, with a hair's breadth at each end.
void trimCurvedRoofSurface(Surface& surface);

class Roof : public polyLine, public FaceObject, public RoofDLLInterface, public FindObjectKind
{
public:
    static constexpr std::int16_t ROOFPLANE = 50;
    static constexpr int kSoffitPlanes = 4;
    static constexpr int kCurveCopies = 4;
    static constexpr int kMaterialSlots = 5;
    static constexpr std::int16_t kNoMaterial = -32768;
    // Object names.
    static constexpr short kRoofPlaneName = 6050;
    static constexpr short kSoffitPlaneName = 6300;
    static constexpr short kCeilingPlaneName = 6302;
    static constexpr short kCeilingHoleName = 6303;
    static constexpr short kTrussBaseName = 6304;
    static constexpr short kSkylightHoleName = 6307;
    static constexpr short kRoofHoleName = 6308;
    // Messages.
    static constexpr long kZeroLengthBaselineMessage = 272003091;
    static constexpr long kHoleCrossesOutlineMessage = 272004884;
    static constexpr long kHoleOutsidePlaneMessage = 272004889;
    static constexpr int kHoleOutsideLine = 3221;
    // Ceiling-hole kinds of hole planes: 2 is not carried into the ceiling below.
    static constexpr std::int32_t kHoleNotInCeiling = 2;

    using PlaneList = std::vector<std::shared_ptr<Roof>>;
    using MoldingList = SparsePtrArray<moldingObject*>;
    using SurfacePtr = std::shared_ptr<const Surface>;
    // The rafter, ridge, sub-fascia, lookout and header sizes of old files, in short-length units.
    using LegacyFramingSizes = std::array<std::int32_t, 5>;

    Roof();
    // copyHoles copies the hole planes of the other's chain; lineFlag is the polyline's copy-edges flag.
    Roof(const Roof& other, bool copyHoles, bool lineFlag);
    Roof& operator=(const Roof&) = delete;
    ~Roof() override;

    std::int16_t which() const override { return ROOFPLANE; }
    short getObjectNameIndex() const override;
    int getObjectHelpIndex() const override { return kRoofPlaneName; }
    LayerID getDefaultLayerIndex() const override;
    // A soffit plane is stored only inside its primary plane.
    bool isPersistent() const override;
    long getHoleIntersectError() const override { return kHoleCrossesOutlineMessage; }
    void setValid3D(bool valid) override;
    // The faces of the plane's layers, in list order, then of its soffit.
    void make3DFaces(Build3D& builder) override;
    LayerObject* getLayerObject() override { return this; }
    MaterialInterface* getMaterialInterface() override { return this; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    // The polyline's named values but "thickness" and "volume".
    NVPairMap& getNVPairMapImpl() const override;
    void generateNVPsImpl(NVPairMap& table) const override;
    // What object searches ask.
    bool isRoof() const override { return true; }
    bool isSkyLight() const override { return mIsSkylight; }

    // ---- Stored record (RoofStream.cpp)
    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;
    // The plane's fields after the polyline part, read for every plane of a chain, the innermost hole first.
    void readAfterContained(baseIOStream& stream) override;
    // Sizes of an old file: a non-zero legacy value in short-length units; 0 takes the size of the roof
    // parameters' default plane (parametersPlane; a fresh plane when it is null or this plane), or of a
    // fresh plane when that is 0 too.
    void convertLegacyFramingSizes(const Roof* parametersPlane, const LegacyFramingSizes& widths,
                                   const LegacyFramingSizes& depths);

    // ---- Update, moves and drawing (RoofUpdate.cpp)
    // Layers fit for the plane's kind, spikes removed, a turned-over outline reported, a hole outside its
    // plane re-homed and the chain's hole planes given the outer plane's definition.
    short updateObject(short how) override;
    // A vertical move of an outer plane raises it and its holes.
    void move3(const Vector3& offset) override;
    void draw(drawingContext& dc) override;
    // The plan extent, the heights of the edges on the structure surface and one foot below them.
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const override;
    // A hole plane outside its outer plane is reported (when asked) and re-homed; true for such a hole.
    bool checkContainedOverlap(bool report) const override;
    // The 3-D segment of the edge on the structure surface.
    PVector3 getEdgePVector3(long edNo) const;
    // A hole plane outside its outer plane (or turned over) becomes a hole of the plane of its document that
    // contains it; false when none does (it then stays out of any chain).
    bool rehomeHole();

    // ---- Copies
    Roof* makeCopy() const override { return new Roof(*this, true, true); }
    Roof* makeCopyNoLines() const override { return new Roof(*this, false, false); }
    void copyPlaneData(const Roof& other);
    // The construction settings: framing sizes, options, trim, moldings, layers, soffit and fascia.
    void copySettings(const Roof& other);
    void copyMoldings(const MoldingList& moldings);
    void copyBaseMoldings(const MoldingList& moldings);
    void clearBaseMoldings();
    // Resolves overlaps between the planes; the list is refilled with the results.
    static void fixPolylineOverlaps(PlaneList& planes);

    // ---- Kind
    bool isSoffit() const { return mIsSoffit; }
    bool isOuterPlane() const { return isNotContained(); }
    // The outer plane of the chain (this plane for an outer plane); the walk stops at a link that is no Roof.
    const Roof& getOuterPlane() const;
    // The hole planes of the chain, in chain order (empty for a hole).
    std::vector<Roof*> getHolePlanes() const;
    dormerBox* getParentDormer() const { return mDormer; }
    Roof* getOwnerPlane() const { return mOwnerPlane; }
    Roof* getSoffitPlane(int index) const { return soffitPolyline.at(index); }
    // Adds a soffit plane after the present ones (the plane becomes its owner); false when all are taken.
    bool addSoffitPlane(Roof* plane);

    // ---- Layers
    // ---- Layers (RoofSurfaces.cpp)
    // The default layer stack of the plane's kind with the default thicknesses; layers in place keep their
    // other settings. Answers the number of layers.
    int resetLayers();
    // Copies of the layers, numbered for and pointing at the plane. Answers the number of layers.
    int setLayers(const std::vector<RoofLayer>& layers);
    const std::vector<RoofLayer>& getLayers() const { return mLayers; }
    RoofSoffit& getSoffit() const { return *mSoffit; }
    RoofFascia& getFascia() const { return *mFascia; }
    double getSoffitThickness() const;
    // Offsets square to the plane from the top of the outer plane's first structure layer, positive upward;
    // 0 when the outer plane has no layers (or no structure layer, for the structure bottom).
    double getTopLayerOffset() const;
    double getBottomLayerOffset() const;
    double getStructureBottomOffset() const;
    // With the ceiling from the rooms below: the structure bottom less the ceiling thickness; else the bottom
    // of the last layer.
    double getCeilingOffset(double ceilingThickness) const;
    // The horizontal run of the rafter depth across the edge line, by the plane normal (usePlaneNormal) or the
    // normal at the line square to the baseline; 0 for a missing, extended, pinned or kept-back line.
    double getStructureRunAcross(const Line* line, bool usePlaneNormal) const;
    // Moves the plane square to itself.
    void raiseBy(double amount);

    // ---- Moldings and walls
    const MoldingList& getMoldings() const { return mMoldings; }
    const MoldingList& getBaseMoldings() const { return mBaseMoldings; }
    void addSupportWall(const Wall& wall);
    const std::vector<ProxySmartID>& getSupportWalls() const { return mSupportWalls; }

    // ---- Invalidation and surfaces
    // Forgets the solids of the layers, soffit and fascia and the surfaces, and tells the document.
    void invalidateObject() override;
    void invalidateSurfaces();
    // The plane surface of the kind (built on first use); it stays valid for the caller after invalidation.
    SurfacePtr getSurface(int kind) const;
    double surfaceHeightAt(const location& at, int kind) const;
    // The plane's surface raised square to itself by the offset, mapped so that plan points are its
    // parameters; a hole takes its outer plane's.
    std::shared_ptr<Surface> makeSurface(double offset) const;
    // The surface at the top of the layer stack.
    std::shared_ptr<Surface> makeTopSurface() const;

    // ---- Plane geometry (RoofGeometry.cpp)
    pvector getBaseline() const;
    PVector3 getBaseline3D() const;
    pvector getPivotBaseline() const;
    double getPitchDegrees() const;
    double getPitchDegreesAt(const location& at, int kind) const;
    Vector3 computePlaneNormal() const;
    // Gives a zero-length baseline one foot (message 272003091) and a zero normal the vertical.
    void checkBaseline();
    void updatePlane() override;
    void updateHolePlanes() override;
    void copyPlaneFrom(const Roof& other);
    double getSurfaceOffset(int kind, bool countLayers, double ceilingThickness) const;
    double getPlaneConstant(int kind) const;
    double planeHeightAt(const location& at, int kind) const;
    double heightAt(const location& at, int kind, int facetHint = -1) const;
    Vector3 getNormalAt(const location& at, int kind, bool squareToBaseline) const;
    double getNormalDZ(const location& at, int kind, bool squareToBaseline) const;
    double getSignedPitchSine(const location& at, int kind, bool squareToBaseline) const;
    double getSignedSlope(const location& at, int kind, bool squareToBaseline) const;
    double getSlopeAlong(const pvector& along, short end, int kind) const;
    double getSlopeCosineAlong(const pvector& along, short end, int kind) const;
    Vector3 getRisingVectorAlong(const pvector& along, short end, int kind) const;
    double getFacetAngle() const;
    roofBaseline& getBaselineLine() { return mBaseline; }
    const roofBaseline& getBaselineLine() const { return mBaseline; }

    // ---- Edges (RoofEdges.cpp)
    // The edge of that number: the plane's own, or with a curve copy the copy's edge tagged with it (the last
    // such edge with takeLast).
    Line* getEdge(long edNo, bool takeLast = false) const;
    roofEd* getRoofEd(long edNo) const;
    pvector getEdgeLine(long edNo) const;
    std::shared_ptr<curveRoofEdge> getCurvedEdge(long edNo, int slot) const;
    bool hasCurvedEdges() const;
    bool isEdgeShorterThan(long edNo, double length) const;
    int isShortCrossEdge(const Line& edge) const;
    void addRoofEds();
    void ensureRoofEd(Line* edge);
    void makeLineConsistent(Line* line) override { ensureRoofEd(line); }
    void numberEdges();
    void matchEdgesTo(Roof& other) const;
    int getMatchedEdgeNumber(const Line& edge) const;
    void matchSoffitEdges() const;
    bool removeZeroLengthEdges();
    bool cleanupOutline();
    void insertZeroLengthEdgeAt(Line& edge, short end);
    void setEdgeFrom3D(long edNo, const RoofBuilderEdge& record);
    // The curve copy that stands for the plane in drawing and picking (curve copy 1 of the outer plane); null
    // for a plane without curve copies.
    Roof* getCurveCopyFor() const;
    // Curve copy `index` (0 to 3) of a curved plane; the copy is marked as one.
    void setCurveCopy(int index, const std::shared_ptr<Roof>& copy);

    // ---- Per-edge fields (through getRoofEd; nothing or a neutral answer without a record)
    bool getFasciaEdge(long edNo) const;
    roofEd* setFasciaEdge(long edNo, bool on);
    bool getEaveFascia(long edNo) const;
    roofEd* setEaveFascia(long edNo, bool on);
    bool getJoined(long edNo) const;
    roofEd* setJoined(long edNo, bool on);
    bool getFramed(long edNo) const;
    roofEd* setFramed(long edNo, bool on);
    bool getAgainstWall(long edNo) const;
    // Against a wall, and so no fascia.
    roofEd* setAgainstWall(long edNo);
    roofEd* setAgainstWall(long edNo, bool on);
    bool getFasciaMeetsAtEnd(long edNo) const;
    roofEd* setFasciaMeetsAtEnd(long edNo, bool on);
    bool getFasciaMeetsAtStart(long edNo) const;
    roofEd* setFasciaMeetsAtStart(long edNo, bool on);
    bool getButtsPlane(long edNo) const;
    roofEd* setButtsPlane(long edNo, bool on);
    roofEd* setAtticWallEdge(long edNo, bool on);
    std::int32_t getAdjacentNumber(long edNo) const;
    roofEd* setAdjacentNumber(long edNo, std::int32_t number);
    double getOutlineExtension(long edNo) const;
    roofEd* setOutlineExtension(long edNo, double extension);
    double getEndSkew(long edNo, short end) const;
    roofEd* setEndSkew(long edNo, short end, double skew);
    // atEnd selects the turn at the edge's end, else at its start.
    bool getEaveTurn(long edNo, bool atEnd) const;
    roofEd* setEaveTurn(long edNo, bool atEnd, bool on);
    std::shared_ptr<curveRoofEdge>* getCurvedEdgeSlot(long edNo, int slot) const;
    void resetCurvedEdge(long edNo, int slot);

    // ---- Plane definition and settings
    double mCurveOffset = 0.0;
    double mBaselineHeight = 0.0;
    double mBaselineTiltDegrees = 0.0;
    std::int16_t mBaselineRefEnd = 0;
    double mPlaneOffset = 0.0;
    Vector3 mNormal{1.0, 0.0, 0.0};
    double mPitchDegrees = 0.0;
    std::int16_t mFloorNumber = -1;
    std::array<std::int16_t, kMaterialSlots> mMaterials{kNoMaterial, kNoMaterial, kNoMaterial, kNoMaterial,
                                                         kNoMaterial};
    std::int16_t mSkylightFrameHeight;
    std::int16_t mSkylightFrameWidth;
    std::int32_t mSoffitOptionCount = 0;
    double mRafterWidth;
    double mRafterDepth;
    double mRidgeWidth;
    double mRidgeDepth;
    double mLookoutWidth;
    double mLookoutDepth;
    double mSubFasciaWidth;
    double mSubFasciaDepth;
    double mHeaderWidth;
    double mHeaderDepth;
    double mGableFasciaThickness;
    double mGableFasciaHeight;
    double mEaveFasciaThickness;
    double mEaveFasciaHeight;
    double mBlockingWidth;
    double mBlockingDepth;

    // ---- Kind and option flags
    bool mIsSoffit = false;
    bool mIsSkylight = false;
    bool mIsCeilingPlane = false;
    bool mCeilingFromRooms = true;
    bool mIsTrussBase = false;
    bool mIsRoofReturn = false;
    std::int32_t mCeilingHoleKind = kHoleNotInCeiling;
    bool mSkylightShaft = false;
    bool mWritingAsSoffit = false;
    bool mFitUnplacedNeighbours = false;
    bool mIsCurveCopy = false;
    bool mFasciaBuilderMark = false;
    bool mHasFascia = true;
    bool mHasSoffit = true;
    bool mFasciaOnEaves = true;
    bool mStyleOptionD = true;
    bool mStyleOptionE = false;
    bool mPendingRebuild = false;
    bool mSquareSides = false;
    bool mPlumbSquareSides = false;
    bool mBuildTrim = true;
    bool mSoffitOptionA = false;
    bool mSoffitOptionB = false;
    bool mUserEdited = false;
    bool mUserMoved = false;
    std::array<bool, 2> mBaselineEndMarks{false, false};
    bool mThinFasciaMark = false;
    bool mLegacyOuterMark = false;

private:
    using SurfaceCache = std::array<SurfacePtr, 4>;

    void setFramingDefaults();
    void checkLayerKinds();
    void removeSpikes();
    std::optional<long> removeSpikeAt(Line& edge, Line& following);
    void moveWith(const Vector3& offset, bool placed);
    bool insertIntoPlane(Document& document, int targetKind);
    std::array<bool*, 14> optionFlags();
    std::array<double*, 16> framingSizes();
    void writeSoffitPlanes(baseIOStream& stream);
    void writeCurveCopies(baseIOStream& stream);
    void readKindFlags(baseIOStream& stream, int version);
    void readCurveOffset(baseIOStream& stream, int version);
    void readPlaneDefinition(baseIOStream& stream, int version);
    void readOptionFlags(baseIOStream& stream, int version);
    void readMaterials(baseIOStream& stream, int version);
    void readSoffitPlanes(baseIOStream& stream);
    void placeReadSoffitPlane(Roof& plane) const;
    void repairOldHoleSkews();
    void readCurveData(baseIOStream& stream);
    void readCurveCopies(baseIOStream& stream, int version);
    void readFramingSizes(baseIOStream& stream, int version);
    void readConstructionBytes(baseIOStream& stream);
    void readFramingDoubles(baseIOStream& stream);
    void readFramingArrays(baseIOStream& stream, int version);
    void readLayers(baseIOStream& stream, int version);
    void adoptParts();
    void copyPlaneFields(const Roof& other);
    void copySettingFields(const Roof& other);
    void copyHolePlanes(const Roof& other);
    void releaseSoffitPlanes();
    void leaveOwnerPlane();
    void copyMoldingList(MoldingList& target, const MoldingList& source);
    roofEd* setEdgeFlag(long edNo, std::uint8_t roofEd::*flag, bool on);
    bool edgeFlag(long edNo, std::uint8_t roofEd::*flag) const;
    double tiltRadians() const;
    // Whether a plane of that plan normal falls toward the baseline's right-hand side.
    bool fallsToTheRight(const Vector3& planNormal) const;

    std::vector<RoofLayer> mLayers;
    std::unique_ptr<RoofSoffit> mSoffit;
    std::unique_ptr<RoofFascia> mFascia;
    roofSurf* mBuilderSurface = nullptr;
    roofBaseline mBaseline;
    std::unique_ptr<moldingObject> mTrimObject;
    MoldingList mMoldings;
    MoldingList mBaseMoldings;
    std::array<Roof*, kSoffitPlanes> soffitPolyline{};
    Roof* mOwnerPlane = nullptr;
    std::shared_ptr<rCurveData> mCurveData;
    std::shared_ptr<std::array<std::shared_ptr<Roof>, 4>> mCurveCopies;
    dormerBox* mDormer = nullptr;
    std::vector<ProxySmartID> mSupportWalls;
    mutable std::mutex mSurfaceMutex;
    mutable SurfaceCache mSurfaceCache;
};
