#pragma once
// polyLine: the outline type of the model, an open or closed chain of edges (Line objects, straight or arc)
// kept in numbered slots, with an optional chain of holes. Every outlined object of the system derives from
// it.
//
// Edge slots: _lines is a sparse array; the edge order is the slot order and a closed polyline continues from
// the last occupied slot to the first. Every edge knows its polyline and its slot (its sequence). The plain
// slot operations (pAdd, pRem, pRemNo) leave empty slots that later additions fill; the compacting ones
// (pAddNo, pRemComp, pRemCompDel, pRemNoComp) close every empty slot and renumber the edges.
//
// Holes: a container C with holes H1..Hk links them as C._contained = H1, H1._contained = H2, ...,
// Hk._contained = null, and every Hi._container = C; a polyline that is not a hole is its own container.
// Holes do not nest. The polyline owns its edges and the holes of its chain.
//
// Caches: the signed area and the bounding box are cached; each is guarded by a mutex of its own, held only
// for the single read or update, so that drawing threads may ask for them. Every change of the edges, the
// closed state or the hole chain calls invalidatePolylineCache first.
//
// Orientation: a closed outline of positive area runs clockwise (y up); holes run the other way.

#include <cstdint>
#include <list>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/DataTypes/NVPublisher.h"
#include "ZKCommon/Interfaces/ArrowInterface.h"
#include "ZKCommon/Interfaces/EqualityTraits.h"
#include "ZKCommon/Interfaces/FillInterface.h"
#include "ZKCommon/Interfaces/LibraryObject.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Dimension/DimensionableInterface.h"
#include "ZKModel/Material/ManufacturerObjectInfo.h"
#include "ZKModel/Polyline/polyMerge.h"
#include "ZKModel/Snapping/SnapObject.h"

class DimenMarkType;
class DocumentDimensionDLLInterface;
class Edit;
class EditDrawingContext;
class PlanDLLInterface;
class dimenMark;
class FindInfoParameters;
class FindInfoResult;
class dimenLine;
class Line;
class Location3;
class PVector3;
class SnapInfo;
class Vector3;
class transform;
class cirArc;
class CircularArc;
class Edit;
class RelativeReferenceable;
class Surface;
class polyLineS2;
class basePlan;
class pictIO;
class RelativeReferenceable;
template <class T> class SequencedArray;

class __attribute__((visibility("default"))) polyLine : public CADObject,
                                                        public FillInterface,
                                                        public SnapObject,
                                                        public ManufacturerInterface,
                                                        public LibraryObject,
                                                        public NVPublisher,
                                                        public ArrowInterface,
                                                        public DimensionableInterface,
                                                        public traits::equality_comparable<polyLine>
{
public:
    static constexpr std::int16_t kPolyLineType = 48;
    static constexpr std::int16_t kSpecialPolyLineType = 49;
    static constexpr std::int16_t kSplineType = 237;
    // Assertion and internal-error numbers of the polyline.
    static constexpr long kBadContainedTypeError = 314011606;
    static constexpr long kHoleNotInPictureError = 314002620;
    static constexpr long kBadOldEdgeWarning = 272011607;
    static constexpr long kBrokenHoleChainWarning = 272003978;
    static constexpr long kHoleIntersectWarning = 272004888;

    using LineArray = SparsePtrArray<Line*>;

    polyLine();
    // Reserves room for n edge slots; no slot is created.
    explicit polyLine(long n);
    // Copies the attributes; the edges when copyEdges, the holes (as plain polylines) when copyContained.
    polyLine(const polyLine& source, bool copyContained = true, bool copyEdges = true);
    // Assigns attributes and edges; the hole chain is not touched.
    polyLine& operator=(const polyLine& source);
    ~polyLine() override;

    // Same edge count, pairwise equal segments and the same closed state; holes, fill and layer are not
    // compared.
    bool operator==(const polyLine& other) const;
    bool operator!=(const polyLine& other) const { return !(*this == other); }
    // The same edges up to a cyclic shift of the slots, within the tolerance; the reversed order is not tried.
    bool isCongruent(const polyLine& other, double tolerance) const;

    std::int16_t which() const override { return kPolyLineType; }
    // "Gable/Roof line", "Bearing polyline" or "Standard Polyline" by the CAD line kind.
    short getObjectNameIndex() const override;

    // ---- Library item
    void displayInLibraryBrowser(drawingContext& context, const tRect<long>& rectangle, bool flag) override;
    LibraryTypeBit getLibraryTypeBit() const override;
    std::vector<libType> getLibraryTypes() const override;
    libType getAddToLibraryType() const;
    std::string getLibraryName() const override { return _libraryName; }
    void setLibraryName(const std::string& name) override { _libraryName = name; }
    bool canAddToLibrary() const override;
    bool canEditInLibrary() const override { return canAddToLibrary(); }
    bool accept(BaseVisitor& guest) override { return visitAs(*this, guest) || (guest.catchAll() && CADObject::accept(guest)); }
    bool accept(BaseVisitor& guest) const override
    {
        return visitAs(*this, guest) || (guest.catchAll() && CADObject::accept(guest));
    }
    polyLine* makeCopy() const override;
    virtual polyLine* makeCopyNoLines() const;
    // A copy that is not registered in the document: made inside the unmanaged-copy scope of the document's
    // identifier registry when the polyline is managed.
    polyLine* makeUnmanagedCopy() const;
    // A copy of source in this polyline's class (holes included for a container).
    polyLine* makeCopyPoly(const polyLine* source) const;
    // A full plain copy.
    polyLine* toPolyLineS() const;
    // Turns source into a polyline of model's class in source's place (picture list and hole chain).
    static polyLine& convertToType(polyLine& source, const polyLine& model, bool deleteSource, bool convertHoles);

    void setup();
    void initialize(short resetReserved);

    // ---- Edge slots
    long numEdges() const override { return _lines.getCount(); }
    // The edges in order, empty slots left out.
    std::vector<Line*> occupiedEdges() const;
    const LineArray& getLines() const { return _lines; }
    long getFirstFree() const { return _lines.getFirstFree(); }
    // The edge of a slot; one shared, immutable empty edge for an empty slot or an index out of range.
    const Line* getLineAt(long index) const;
    // The edge of a slot, or null for an empty slot or an index out of range.
    Line* getEdgePtr(long index) const { return _lines.getAt(index); }
    bool isLineNULL(long index) const { return getEdgePtr(index) == nullptr; }
    bool hasLine(const Line* edge) const;
    virtual long pAdd(Line* line);
    virtual long pAddNo(Line* line, long index);
    long pRem(Line* line, bool notify);
    long pRemNo(long index, bool notify);
    long pRemComp(Line* line);
    long pRemCompDel(Line* line);
    long pRemNoComp(long index, bool notify);
    virtual void makeLineConsistent(Line* line);
    void clearLines();
    void copyLines(const polyLine& source);
    void transferLines(polyLine& source);
    virtual void transferList(polyLine* source);
    void clearPoly();
    // Extends the outline by a straight edge to `at`, at its end (atEnd non-zero) or before its start; with
    // copyRecord the new edge carries a copy of the edge record of the edge it continues.
    void addPoint(const location& at, short atEnd, bool copyRecord = false);
    static polyLine* makeIndependentPolyFromPoints(const location* points, int n);

    // ---- Slot order
    virtual long incrementIndex(long index) const;
    virtual long decrementIndex(long index) const;
    void pSwapNo(long i, long j);
    void swapLine(Line* newEdge, Line* oldEdge);
    void reorder(long start);
    location getEndPoint(short end) const;
    // The first edge longer than minLength found by following the next links from the edge after `from`
    // (from slot 0 when `from` is null); `from` itself when the walk comes round to it.
    const Line* findNextNon0(const Line* from, double minLength) const;
    bool hasArcs() const;

    // ---- Closed state
    virtual bool isClosed() const { return (_stateBits & kClosedBit) != 0; }
    virtual void closePoly(bool closed);
    void suspendPolyLineClosedValidation() const { _closedValidationSuspended = true; }
    void validatePolyLineClosed() const { _closedValidationSuspended = false; }
    bool isClosedValidationSuspended() const { return _closedValidationSuspended; }
    void makeClosed();
    bool canReverse() const override { return !isClosed(); }

    // ---- Joining
    virtual void connect(polyLine* other, Line* unused, Line* startEdge, short endA, short endB);
    static void connectPolylines(polyLine& a, polyLine& b, short endA, short endB);
    static void connectPolylines(std::vector<std::shared_ptr<polyLine>>& list);

    // ---- Construction
    void createFrom(const std::vector<location>& points, bool reverse, bool close);
    void createFromLocationArray(const location* points, long n, bool close);
    void createFrom(const Location3* points, long n, bool close);
    virtual void createFromPVectorArray(const pvector* segments, long n);
    void createFrom(const BoundingBox& box);
    long addLine(Line* line, short& end, short where);
    long addPvector(const pvector& segment, short where);

    // ---- Holes
    bool isContained() const { return _container != this; }
    bool isNotContained() const { return _container == this; }
    polyLine* getContained() const { return _contained; }
    polyLine* getContainer() const { return _container; }
    void setContained(polyLine* next, bool skipTypeCheck = false);
    void setContainer(polyLine& container, bool skipTypeCheck = false);
    short connectPoly(polyLine* hole, short atEnd);
    short disconnectPoly();
    void disconnectObject() override;
    unsigned getNumHoles() const;
    const polyLine* getMatchingHole(const polyLine& other) const;
    polyLine* getPreviousContained();
    void swapPolys(polyLine& other);
    void deleteContained();
    virtual void addToDeletedPolylines(std::vector<polyLine*>& deleted);
    virtual bool canBreakPoly() const { return _contained == nullptr; }
    // Breaks the outline at the edge under the break location: that edge's own break, when the hit is within
    // the snap distance; null otherwise, and for a locked edge of an outline of the 3-D wall editor.
    lobject* breakObject(BreakObjectParameters& parameters) override;
    virtual bool canEditObjectParts() const { return canBreakPoly(); }
    virtual bool isExcludedHole() const { return false; }
    bool isHole() const { return _isHole; }
    void setIsHole(bool hole) { _isHole = hole; }
    bool canPutInCADBlock() const override;

    // ---- State passed along the edges and holes
    void setPicture(picture* owner, bool manage) override;
    void addedToPicture(picture* owner, bool flag) override;
    void removedFromPicture(picture* owner, bool manage) override;
    void setLayoutPage(short page, bool redraw) override;
    void moveToFront() override;
    // Stores the layer and gives every edge the same layer; holes are not changed.
    void setRawLayerIndex(LayerID layer) override;

    // ---- Drawing (polyLineDraw.cpp)
    // The fill is painted as convex pieces cached for a zoom range: they are rebuilt when the view has zoomed
    // in more than twofold since they were made. The outline is one joined path; outlines of 11 or more slots
    // merge edges shorter than 2 device units into their neighbours.
    static constexpr double kFillPieceDeviceTolerance = 8.0;
    static constexpr double kShortEdgeDeviceLength = 2.0;
    static constexpr long kMergeShortEdgesFrom = 11;
    // A container (or any polyline that is not a hole) draws its fill, outline and holes; a hole draws
    // itself only while the context is moving.
    void draw(drawingContext& dc) override;
    // Fill and outline, no holes.
    void simpledraw(drawingContext& dc);
    // The holes of a container, in chain order.
    void drawContained(drawingContext& dc);
    virtual void drawPolyline(drawingContext& dc);
    void debugDraw(drawingContext& dc) override;
    void drawFill(drawingContext& dc);
    void drawOutline(drawingContext& dc);
    // The highlight of a selected outline (preference "Selection Highlight Color"); a container's holes are
    // highlighted in the transparent colour.
    virtual void drawSelectionFill(drawingContext& dc, bool asHole) const;
    // The cached fill pieces (for inspection); read while no drawing runs.
    std::size_t numFillPieces() const { return _fillPieces.size(); }
    double getFillPieceTolerance() const { return _fillPieceTolerance; }

    // ---- Caches
    virtual void invalidatePolylineCache();
    void setAreaValid(bool valid);
    bool isAreaValid() const;
    void invalidateObject() override;
    // Warns about holes crossing each other, then simpleupdateObject.
    short updateObject(short how) override;
    // Drops marks no longer needed, removes zero-length edges, closes gaps, refreshes the bounds; always 0.
    short simpleupdateObject(short how);
    // Clears the no-combine mark of every edge whose neighbours could no longer be combined with it anyway.
    void clearDontCombineIfNotNeeded();
    virtual void setupRect();
    virtual void setFRect(tRect<double>& rect);

    // ---- Axis, frame and fill
    const pvector& getObjectPVector() const override { return _objectPVector; }
    double getFrameWidth() const { return _frameWidth; }
    const FillObject& getFill() const { return _fill; }
    void setFill(const FillObject& fill) { _fill = fill; }
    ColorInfo getFillColor() const { return _fill.getStoredColor(); }
    void setFillColor(const ColorInfo& colour) { _fill.setColor(colour); }
    // The palette colour of the index.
    void setFillColor(int paletteIndex);
    // The red, green and blue of the colour, no longer the default colour.
    void setFillColor(const RGBColor& colour);
    // The stored colour, or for the default colour the colour of the polyline's layer (black outside any
    // picture).
    RGBColor getFillColorRgb() const;
    std::uint16_t getFillType() const { return _fill.getStyle(); }
    void setFillType(std::uint16_t type) { _fill.setStyle(type); }
    std::int16_t getPatternSpacing() const { return _fill.getSpacing(); }
    void setPatternSpacing(std::int16_t spacing) { _fill.setSpacing(spacing); }
    std::int16_t getPatternAngle() const { return _fill.getAngle(); }
    void setPatternAngle(std::int16_t angle) { _fill.setAngle(angle); }
    virtual bool canFill() const { return isClosed() && getFillType() != 0; }
    virtual bool canPickCenter() const { return getFillType() != 0; }
    // The fill as the fill editing sees it; only a closed outline offers it.
    const FillObject& getFillObject() const override { return _fill; }
    void setFillObject(const FillObject& fill) override { _fill = fill; }
    FillInterface* getFillInterface() override;
    float getReservedA() const { return _reservedA; }
    float getReservedB() const { return _reservedB; }
    std::int32_t getReservedInteger() const { return _reservedInteger; }
    bool getReservedFlag() const { return (_stateBits & kReservedBit) != 0; }
    void setReservedFlag(bool on);
    bool getReadContainedSeparately() const { return _readContainedSeparately; }
    void setReadContainedSeparately(bool separately) { _readContainedSeparately = separately; }

    // ---- Measures
    virtual double calcArea() const;
    double getArea() const;
    double getTotalArea() const;
    void makeClockWise();
    void makeCounterClockWise();
    virtual double perimeter() const;
    virtual double visibleLength() const;
    virtual double getHeight() const { return 0.0; }
    virtual double getThickness() const { return 0.0; }
    virtual void setHeight(double) {}
    virtual void setThickness(double) {}
    void calcBoundingBox(const TrelmView* view, BoundingBox& box) const;
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const override;
    location avgCenter() const;
    location getCentroidNoFill(bool byChord) const;
    location getCenter() const override { return getCentroidNoFill(false); }
    virtual location polyAlong(double distance, Line** edge) const;
    location getClosestLocation(const location& p, double& along, Line*& edge, bool extendEnds) const;
    location closestCornerTo(const pvector& line, double& dist, Line** edge) const;
    pvector getSide(long index) const override;
    // The extents of the outline along axis (from its start) and across it (positive to its right): every edge
    // start, and the extreme points of the arc edges that lie on their sweep. None: the largest double as
    // minimums and its negative as maximums.
    void getPolyLimits(const pvector& axis, double& minAlong, double& maxAlong, double& minSide,
                       double& maxSide) const;
    // The edge of the slot (clamped to the slots) is straight; an empty slot is.
    bool isItemStraight(long index) const override;
    // isItemStraight of the last slot when last is non-zero, else of the first.
    bool isStraight(short last) const override;
    // The chord of the edge of the slot (clamped to the slots); the outline's own axis for an empty slot.
    pvector getItemArcChord(Edit& edit, long index) const override;
    bool hasShortLines(double minLength) const;
    void getCornerLocs(std::vector<location>& corners) const;
    void getEdgesUnderLoc(const location& p, std::vector<pvector>& edges) const;

    // ---- Whole-polyline transforms. The simple forms act on this polyline only; the full forms also carry
    // the holes along when this polyline is a container.
    void move2D(const vector& offset) override;
    void simplemove3(const Vector3& offset);
    void move3(const Vector3& offset) override;
    void simplerotate(transform& trans);
    void rotate(transform& trans) override;
    // A yFactor of 0 scales uniformly by xFactor.
    void simplevresize(const location& fixedPoint, double xFactor, double yFactor);
    void vresize(const location& fixedPoint, double xFactor, double yFactor) override;
    void vreflectNoReverse(const pvector& axis);
    // Mirrors the edges and, for a closed outline, reverses their order so that the orientation is kept.
    void vreflect(const pvector& axis) override;
    // Holes are mirrored with their container.
    void reversePlan(const pvector& axis) override;
    // Rebuilds every straight edge from its ends mapped by ((x - origin.x) sx, (y - origin.y) sy); an outline
    // with an arc edge is reported as an internal error and left unchanged.
    void rescaleLines(location origin, double xFactor, double yFactor);
    // Scales by (xFactor, yFactor) about the origin, then turns by trans and moves by offset; holes follow.
    virtual void transform2D(double xFactor, double yFactor, transform& trans, const vector& offset);

    // ---- Reversal
    virtual void reversePoly(bool keepFirst);
    // Reverses every edge and the slot order.
    bool reverseObject() override;

    // ---- Point containment and crossings
    // p inside this outline alone (holes ignored); an even-odd count along a ray going up from p.
    virtual bool isInPoly(const location& p) const;
    // isInPoly and not inside a hole.
    virtual bool isInPolyC(const location& p) const;
    // 1.0 when other lies inside this outline (touching allowed), else -1.0.
    double isInPolyP(const polyLine* other) const;
    // 1 when this outline lies inside other (edge midpoints moved slightly inwards), else 0.
    short isCompletelyInPoly(const polyLine* other) const;
    // 1 when some edge passes within tolerance of p.
    short isOnPoly(const location& p, double tolerance) const;
    // 1 when the frames of this polyline (grown by margin) and of the line overlap by a positive amount.
    short lineInPoly(const Line* line, double margin);
    // 1 when the segment crosses the outline or a hole or leaves the area between them, else 0.
    short checkCross(const pvector& segment) const;
    static constexpr long kInternalArcRescaleError = 314008002;

    // ---- Arrows: kept equal on every edge; setters write all edges, getters read the first edge (the head
    // reference and location the last), with the defaults when there is no edge.
    bool canHaveArrow() const override;
    bool hasArrowStyle() const override { return true; }
    bool isArrowAlwaysPresent() const override { return false; }
    bool getArrowPresent() const override;
    void setArrowPresent(basePlan* plan, bool present) override;
    std::uint8_t getArrowType(basePlan* plan) const override;
    void setArrowType(basePlan* plan, std::uint8_t type) override;
    std::uint8_t getArrowTypeDefault(basePlan* plan) const override;
    const ColorInfo& getArrowFillColor(basePlan* plan) const override;
    void setArrowFillColor(basePlan* plan, const ColorInfo& colour) override;
    // The fill colour of the arrow defaults (the current arrow set of the plan's document, else the built-in
    // settings), in a value of the calling thread that the next call replaces.
    const ColorInfo& getArrowFillColorDefault(basePlan* plan) const override;
    std::int16_t getArrowSize(basePlan* plan) const override;
    std::int32_t getMaxArrowSize() const override { return 32767; }
    void setArrowSize(basePlan* plan, std::int16_t size) override;
    std::int16_t getArrowSizeDefault(basePlan* plan) const override;
    bool hasArrowLineWeight() const override { return false; }
    std::uint16_t getArrowLineWeight() const override;
    void setArrowLineWeight(std::uint16_t weight) override;
    std::uint16_t getArrowLineWeightDefault(basePlan* plan) const override;
    bool canHaveArrowBothEnds() const override { return true; }
    bool hasArrowDefaults() const override { return false; }
    bool getArrowBothEnds() const override;
    void setArrowBothEnds(bool bothEnds) override;
    bool canReverseArrow() const override { return false; }
    bool getArrowReversed() const override { return false; }
    void setArrowReversed(bool) override {}
    bool canHaveSpecialUseArrow() const override { return true; }
    bool getSpecialUseArrow() const override;
    void setSpecialUseArrow(bool special) override;
    const RelativeReference& getHeadReference() const override;
    void setHeadReference(const RelativeReference& reference) override;
    location getHeadLocation() const override;
    const RelativeReference& getTailReference() const override;
    void setTailReference(const RelativeReference& reference) override;
    location getTailLocation() const override;
    // In back, in front, 11 with an arrow, else the CAD object's order.
    DisplayOrder getDisplayOrder() const override;

    // ---- Crossings with a line (the edge of the result in hit; a null hit and (0, 0) when none). Without
    // excluded: the crossing nearest to from, an open outline's end edges counting beyond their free ends.
    // With excluded: the first edge crossed inside it and inside the ray segment that is neither excluded
    // nor one of its neighbours; the answer is then from itself.
    location polyCross(const Line* ray, const location& from, Line** hit, Line* excluded) const;
    location polyCross(const pvector* ray, const location& from, Line** hit, Line* excluded) const;
    // The distance to the nearest edge that p lies along (alongEdge) or near the end of (atEnd: the edge that
    // leaves that corner), within six inches; the largest double when none qualifies.
    double findLinesOnPoly(const location& p, Line** alongEdge, Line** atEnd) const;

    // ---- Finding, snapping and edit surfaces
    // The priority of a click inside the outline: 3 representable doubles below the pick tolerance.
    static constexpr unsigned kPickCenterPriority = 3;
    // Snapping points are offered only for outlines of fewer slots.
    static constexpr long kMaxSnappingSlots = 11;
    // True when the search may skip this polyline: its location lies outside the outline's box grown by the
    // rejection margin (never while an arc may be found near its centre).
    virtual bool findObjectTrivialReject(const FindInfoParameters& search, FindInfoResult& result) const;
    // The nearest edge and its signed distance; a click inside a filled outline and the holes count too.
    void findObject(const FindInfoParameters& search, FindInfoResult& result) const override;
    // In search modes 2 and 5 a location inside a filled outline picks it at the priority distance.
    virtual void checkPickCenter(const FindInfoParameters& search, FindInfoResult& result) const;
    virtual unsigned getPickCenterPriority() const { return kPickCenterPriority; }
    bool findObjectRect(TrelmView& view, BoundingBox& box, int whole) const override;
    // The edge nearest to p (an edge of a hole when p is nearest to a hole); null without edges.
    Line* findLine(const location& p) const;
    virtual double getMaximumSnapDistance() const;
    std::optional<pvector> getLogicalAxisNearLoc(const location& loc, const TrelmView& view,
                                                 bool ignoreView) const override;
    // The frame of the outline's plane (x and y axes, normal) and its bottom and top heights.
    virtual void getSlabParameters(Vector3& x, Vector3& y, Vector3& z, double& bottom, double& top) const;
    // The side face of the edge nearest to a 3-D pick, or the default surface when the view looks straight
    // at the outline's plane.
    EditSurfacePtr getEditSurfaceIndex(const TrelmView& view, const PVector3& ray) const override;
    using lobject::getEditSurfaceIndex;
    // The edges' answers, in slot order.
    std::optional<location> getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const override;
    SnapObject::ExtensionList getSnapExtensions2D(SnapFilter kind, const location& from) const override;
    // As a snap object: the picture's plan, and the crossings of the edges with the other object.
    basePlan* getBasePlanPtr() const override;
    void intersectWithObject(const SnapObject& other, std::vector<location>& out) const override;
    void intersectWithCADObject(const CADObject& other, std::vector<location>& out) const override;
    // Closed outlines that are no holes take part in boolean edits: in a view editing a CAD plan only when
    // they belong to the plan being edited, elsewhere only on the plan, top or bottom edit surface.
    virtual bool canDoBooleanOperation(const Edit& edit) const;
    // A polyline with the arrow-line flag moves its first middle-point algorithm in front of its first
    // end-point algorithm.
    void adjustSnapAlgorithms(SnapAlgorithmList& algorithms) const override;
    // With object snapping and end-point snapping on: a snapping point at every corner of an outline of
    // fewer than kMaxSnappingSlots slots (and at the start of an open one).
    void getExtraSnappingPoints(SnapInfo& info) const override;
    // A legacy mark with its centre flag marks the polyline's centre; any other mark (0, 0).
    location getMarkedLocation(const dimenLine& line, const DimenMarkType& type) const override;
    // How far a dimension line extends to the marked part: the centre (kind 1 with the centre flag, and
    // unknown kinds), the axis (kind 1), the segment between the middles of sides 0 and 1 (kind 2) or side
    // kind - 4 (kinds 4 to 103); 0 for a mark that is not a legacy mark.
    double dimenExtLoc(const dimenLine& line, const DimenMarkType& type) const override;

    // ---- Arc facets
    // 7.5 degrees: the facet angle of ordinary outlines.
    static const double FacetAngle;
    // A copy of the same class whose arcs are replaced by straight facets at whole multiples of the facet
    // angle (limited by minimum and maximum facet lengths); holes are faceted alike. Every edge of the copy
    // carries the work mark on a left turn and the smooth-join mark where it continues its predecessor.
    virtual polyLine* makeFacets(double facetAngle, double minLength, double maxLength) const;

    // ---- Integrity checks: each answers whether it found a fault.
    static constexpr long kHoleWrongWayWarning = 272004882;
    static constexpr long kHoleOutsideContainerWarning = 272004883;
    static constexpr long kHoleNotInsideWarning = 272004889;
    static constexpr long kDoubleBackWarning = 272004892;
    static constexpr long kNamedOverlapWarning = 272032148;
    static constexpr long kUnnamedOverlapWarning = 272032142;
    struct SelfIntersection
    {
        Line* first = nullptr;
        Line* second = nullptr;
        location at{0.0, 0.0};
    };
    // At least two slots, and a two-edge outline only with an arc.
    bool isLegalClosed() const;
    // Makes a closed counter-clockwise container clockwise; true when it did.
    virtual bool checkPolyOut(bool unused);
    virtual bool checkInsideOut(bool report) const;
    virtual bool checkContainersForInsideOut(bool report) const;
    virtual bool checkContainedOverlap(bool report) const;
    virtual bool checkOverlapError(bool report);
    bool checkHoleIntersect() const;
    // Whether a failed outline check is worth a message; outlines too small to matter answer false.
    virtual bool checkPolyOutShouldShowError() const { return true; }
    SelfIntersection findOneSelfIntersection() const;
    bool checkSelfIntersectionX() const;
    bool checkDoubleBack() const;
    virtual bool shouldFlagContainerForInsideOut() const { return true; }
    // True when the polyline belongs to a document.
    virtual bool shouldCircleOverlapError() const;

    // ---- Repair: each operation cleans the outline in place and answers whether it changed it.
    // The work mark (a bridging edge that later repairs may trim or stretch freely) shares its bit of the CAD
    // flag byte with the joist symbol mark of stand-alone lines.
    static constexpr std::uint8_t kWorkMark = CADObject::kJoistSymbolMark;
    static constexpr std::int16_t kRoofSectionType = 53;
    // Closes the gaps wider than tol inches between consecutive edges: 1 when something changed, else 0.
    // report has no effect.
    short polyRepair(bool report, double tol, bool markNew);
    // polyRepair on this polyline and every hole of its chain.
    bool polyRepairC(bool report, double tol);
    // Bridges the gaps wider than maxGap with new straight edges, at most 10 per call.
    bool polyRepairSimple(double maxGap);
    // Removes the edges of length exactly 0 (but not those marked to survive) here and in every hole, and
    // clears every temporary keep-short mark.
    void removeZeroLengthEdges();
    bool elimShort(double tol, double shortLen, double sharpLen, bool allowFew);
    bool combineCollinear(double minLen, double angTol, double shortLen);
    // A cleaned copy when some edge is shorter than len, else null; this polyline is not changed.
    std::unique_ptr<polyLine> shortLineProcess(double len) const;
    // Removes the edge by extending its two neighbours to their crossing; with absorbShort a neighbour
    // shorter than tolerance goes too. False (nothing changed) when the crossing is missing or leaves less
    // than tolerance of either neighbour.
    bool removeLine(Line* edge, double tolerance, bool absorbShort);

    // ---- Crossing lists with another polyline (or this one itself)
    static constexpr long kMergeBufferTooSmallError = 314010117;
    // Empties out, then appends the raw crossings of every edge of this polyline with every edge of other.
    void rawIntersect(const polyLine& other, std::vector<polyMerge>& out) const;
    // The raw crossings cleaned and ordered into alternating entries (+1) and exits (-1), starting at an
    // entry; empty or at least two records. A null other is reported and gives the empty list.
    void mergePoly(const polyLine* other, std::vector<polyMerge>& out);
    // The same into a buffer: more records than capacity is reported and only capacity records are copied.
    unsigned mergePoly(const polyLine* other, polyMerge* buffer, unsigned capacity);
    // Appends the crossing points of obj with this polyline's edges that lie on those edges.
    void genCrossSupport(const CADObject& obj, std::vector<location>& points) const;
    // The spans of a straight line or arc inside this polyline (holes excluded): entry (+1) and exit (-1)
    // records in pairs, dist measured from the line's start and clipped to -extend ... length + extend.
    void crossAt(const CADObject* obj, std::vector<polyMerge>& out, double extend) const;
    // The same for a bare segment; plin[0] of the records is null.
    void crossAt(const pvector* line, std::vector<polyMerge>& out, double extend) const;

    // ---- Splitting and snipping
    // a and b are edges that meet at p (a self-crossing): a new polyline with the loop from p back to p;
    // this polyline keeps the other loop. Null when a or b is not an edge of this polyline.
    polyLine* split(Line* a, Line* b, const location& p);
    // Inserts a corner wherever an edge crosses the vertical line at x (strictly between its ends).
    void splitAtX(double x);
    // Moves the edges on one side of the vertical line at x into other and closes both parts along the
    // line; the closing edge added to this polyline, or null.
    Line* splitOffAtX(double x, bool moveLeft, polyLine& other);
    // Snips out the shortest edge where its much longer neighbours cross: 1 when it did, else 0.
    short simpleSnip();

    // ---- Convex pieces
    // Marks of the convex split: an edge made by a cut or a hole bridge is hidden (the 3-D face builder leaves
    // it invisible); the work mark sits on each edge whose start is a reflex corner while the split runs.
    static constexpr std::uint8_t kHiddenCutEdge = CADObject::kArcReplacedEdge;
    static constexpr long kHoleNotInChainError = 314004519;
    static constexpr long kHoleTurnsWrongWayError = 314004517;
    // Appends convex pieces of this closed outline (holes bridged in) to out, owned by the caller; arcs are
    // faceted at the facet angle with facetTol as the shortest facet. This polyline is not changed.
    void makeConvex(std::vector<polyLine*>& out, double facetTol) const;

    // ---- Concentric offsets, holes cut in and out, and the further cuts of outlines
    // A positive distance enlarges the region: outlines run clockwise and an edge moves along its left-hand
    // normal, so the outline grows and its holes shrink. Edges carrying kKeepPlaceOnOffset stay put.
    static constexpr long kOffsetLoopCrossingsError = 314010005;
    // concentricPoly(distance, false, false).
    void concentric(double distance) override;
    // Offsets this polyline in place and joins its edges again; the axis keeps its centre and the frame grows
    // by twice the distance. True when the joining turned some edge against its direction; false (nothing
    // changed) for a distance of 0.
    bool concentricPoly(double distance, bool smooth, bool skipLocked);
    // A copy with its holes, offset inwards by distance (owned by the caller); neighbours that no longer meet
    // are bridged by a new edge. This polyline is not changed.
    polyLine* concentricIn(double distance, short mode) const;
    // Cuts out the loops an offset left where edges that are not neighbours now cross.
    virtual void concentricFix();
    // Joins end endA of a and end endB of b at the crossing of their lines (or circles) nearest to the middle
    // of the two ends: 0 when joined, else the gap left between them (1000 for a null edge). An edge whose
    // direction the join reversed is toggled in turned when it is given.
    static double conIntersect(Line* a, short endA, Line* b, short endB, std::set<Line*>* turned);
    // Holes that cross the outline become notches of it. Left unchanged when that does not give exactly one
    // outline.
    void clipPolyHole();
    // Appends this polyline minus hole to out (owned by the caller); a hole lying well inside is simply
    // copied in as a hole.
    void cutOutHoleOptimized(const polyLine& hole, std::vector<polyLine*>& out) const;
    // Reverses this polyline (it stays reversed) and subtracts it from every piece; each piece is replaced by
    // its remains, a covered piece leaves the list.
    void addHoleOrNotch(std::vector<polyLine*>& pieces);
    // Moves the edges of list[1] ... list[n - 1] into list[0] (the emptied polylines are deleted and their
    // entries set to null), closes and smooths list[0] and returns it. Throws for a null list or first entry.
    static polyLine* assemblePolylines(polyLine** list, int n);
    // Paints the fill through the start points of the edges (arcs follow their chords).
    virtual void fillPolyLine(drawingContext& dc);
    // Cuts this polyline along the line at its first span inside (or, with a near point, at the span that
    // starts or ends within tolerance of it): the piece cut off, or null. A span that meets a hole joins the
    // hole into the outline along the cut instead, and the search goes on.
    polyLine* splitAtLine(const pvector& line, const location* near, bool flag, double tolerance);
    // Replaces every clockwise arc edge that can be cut off by its hidden chord; the cut-off segment goes to
    // pieces (faceted) or, when holes moved into it, to piecesWithHoles. Both are owned by the caller.
    void splitOffArcs(std::vector<polyLine*>& pieces, std::vector<polyLine*>& piecesWithHoles);
    // Replaces every counter-clockwise (inward bulging) arc edge by straight edges along its end tangents
    // where they cross nothing; the lens cut off (faceted) is appended to pieces, owned by the caller.
    void splitOffConcaveArcs(std::vector<polyLine*>& pieces);
    // Replaces short inward notches of a closed outline of at least 8 edges by straight edges; true when
    // something was removed.
    bool removeConcave(double maxLen);

    // ---- Thin parts and string connections
    static constexpr long kThinPartsOpenError = 314003112;
    // Zips thin fingers and (with mode bit 1) slivers of a closed outline; mode bit 0 keeps to fingers that
    // run horizontally. Writes up to 10 marks (midpoints of removed sides longer than 10 inches) and returns
    // their count, or -1 when the outline collapsed (fewer than 3 edges left, or thinner than width).
    short combineThin(double width, location* marks, short mode);
    // Appends this polyline to out and cuts it (and the pieces) apart where it runs back over itself along
    // a zero-width corridor longer than width; holes touching it that way are merged into it.
    void elimStringConnect(std::vector<polyLine*>& out, double width, double gap, bool allHoles);
    // elimStringConnect, then (unless this is a hole) re-attaches the reversed pieces as holes of the piece
    // holding them and drops degenerate pieces.
    void elimStringConnect2(std::vector<polyLine*>& out, double width, double gap, bool allHoles);
    // elimStringConnect2 on a full copy of this polyline; the copy and its pieces go into out.
    void elimStringConnect2Const(std::vector<polyLine*>& out, double width, double gap, bool allHoles) const;
    // elimStringConnect2 of list[index]: the first piece takes its place (null when none is left), the others
    // are appended to list.
    static void elimStringConnect3(std::vector<polyLine*>& list, unsigned index, double width, double gap,
                                   bool allHoles);
    // Bridges with a straight edge every joint where an edge's end and the next edge's start do not meet, on
    // this polyline and every hole of its chain.
    void fixGaps();

    // ---- Self-intersections, loops and reversed edges. Lists hold polylines owned by the caller; the
    // operations delete the polylines they drop and append the pieces they make.
    static constexpr long kTooManyPiecesError = 314003669;
    // This polyline (changed in place) and the pieces split off where chords of its edges cross.
    std::vector<polyLine*> fixSelfIntersections();
    // Simple closed pieces, this polyline among them, split at its self-crossings.
    std::vector<polyLine*> fixSelfIntersectionX();
    // Splits polys[0] at its self-crossings: the piece of largest area (of the sign kept) becomes polys[0],
    // small pieces are deleted, reversed ones become holes of the piece holding them. True when split.
    static bool fixSelfIntersectHole(std::vector<polyLine*>& polys, bool keepSign);
    // fixSelfIntersectHole of polys[index], its holes (fixed too with fixHoles) given back to the pieces.
    static bool fixSelfIntersectAll(std::vector<polyLine*>& polys, unsigned index, bool fixHoles, bool keepSign);
    // Collinear edges joined, string connections cut, self-crossings split; no null entry is left.
    static void polyFixup(std::vector<polyLine*>& polys, double width, double gap);
    // Keeps the largest outline of positive area (containing mustContain when given), deletes the rest and
    // empties the list; the kept one (or null) is the caller's.
    static polyLine* returnBestPoly(std::vector<polyLine*>& polys, const location* mustContain);
    // True when p itself has no more than minArea (the caller deletes it); otherwise deletes its holes of no
    // more than minArea.
    static bool deleteSmallAreaPoly(polyLine* p, double minArea, bool recompute);
    // Joins every edge to the next at the crossing of their lines; with smooth, removes the edges the joins
    // turned against their direction. True when some join turned an edge.
    bool reConnectAndSmoothPoly(bool smooth);
    // Removes the turned edge e, joining its neighbours at their crossing; true when it did.
    bool elimReversedEdge(Line* e, std::set<Line*>& reversed);
    // Cuts out loops of one or two edges where the edges on either side cross.
    void fixLoops();
    // Closes up runs of short or keep-short edges where the edges around them cross: 1 when every edge is
    // short or marked, else 0.
    short fixInsideOut();

    // ---- Outline tracing and the crossing-based boolean engine. Boolean types: 0 union, 1 intersection,
    // 2 difference.
    static constexpr long kNothingTracedError = 314010017;
    static constexpr long kOddCrossingCountError = 314000891;
    static constexpr long kOpenBooleanInputError = 314007265;
    static constexpr long kResultListNotEmptyError = 314007266;
    static constexpr long kUnionTracedManyError = 314002883;
    // Traces the outline that begins at crossing start, switching polyline at every crossing; the crossings
    // passed are marked used. A new closed outline (of this polyline's class), or null.
    polyLine* getOutlineOR(unsigned start, std::vector<polyMerge>& list, bool keepSide, short type);
    // Appends the outer outlines traced from the list, each with the holes that belong to it.
    void getOutlineORMain(std::vector<polyMerge>& list, std::vector<polyLine*>& out, short type);
    // Replaces this self-crossing outline by its outer outline (self must be this polyline): 1 when it did.
    short mergePolyOR(polyLine* self);
    // The engine: union, intersection or difference of this polyline and other with their holes, from the
    // crossings of the two hole chains. out (which should be empty) receives new polylines, largest first.
    void newMergePolyOR(polyLine* other, std::vector<polyLine*>& out, short type, std::vector<polyMerge>& list);
    // Closes small gaps at corners where the two edges nearly meet: true when a corner was closed.
    bool fineAdjustPolyCorners();

    // ---- Boolean operations. Preference 177 chooses the crossing-based engine (on) or the edge-list
    // operations (off); it is read at every call. Results are new polylines owned by the caller.
    enum BoolOpType : short { kBoolUnion = 0, kBoolIntersection = 1, kBoolDifference = 2 };
    // Union (0), intersection (1) or difference (2) of this polyline and other, both with their holes. A null
    // other does nothing. Neither input is changed.
    void newMergePolyOR(polyLine* other, std::vector<polyLine*>& out, short type);
    // The same through the edge-list operations only.
    void boolOp(const polyLine& other, std::vector<polyLine*>& out, BoolOpType type) const;
    // This polyline minus other (holes of both honoured); pieces and holes of no more than minArea are
    // dropped. True only when the crossing-based result lost too much area and out was replaced by one
    // copy of this polyline. A null other returns false and leaves out alone.
    bool newMergePolySUB(polyLine* other, std::vector<polyLine*>& out, double minArea);
    // newMergePolySUB, then polyFixup of out with width a and gap b.
    bool newMergePolySUBFixup(polyLine* other, std::vector<polyLine*>& out, double a, double b, double minArea);
    // The pieces of (keep[0] and keep[1] and ...) minus every polyline of remove.
    static void IntersectionDifference(const std::vector<std::shared_ptr<polyLine>>& keep,
                                       const std::vector<std::shared_ptr<polyLine>>& remove,
                                       std::vector<std::shared_ptr<polyLine>>& out);
    // Preference 177, "Use Old Polyline Boolean Operations" (off when it is not registered).
    static bool useOldPolyBoolOp();

    // ---- Interactive point, side and corner edits (polyLineMoveCorner.cpp, polyLineMoveSide.cpp,
    // polyLineArcs.cpp). Corner i joins the end of edge i to the start of edge i + 1; vertex k is the start of
    // edge k (the end of the last edge of an open polyline is vertex numEdges()). Side i is edge i; sides move
    // along their right normal, which points outwards on a counter-clockwise outline.
    static constexpr int kNoPolylineSurface = -1;
    // Told after vertex `vertex` has been displaced by delta; nothing here.
    virtual void cornerMoved(long vertex, const vector& delta);
    // The vertex number as cornerMoved receives it: on a closed polyline vertex numEdges() is vertex 0.
    long wrapVertex(long vertex) const;
    void moveCorner(Edit& edit, long corner, const location& target, bool keepAngles) override;
    // Writes target into end `end` of edge `edge` and passes the move along the outline until every edge
    // is joined again; each chain visits at most numEdges() edges.
    void propagateCornerMove(long edge, short end, const location& target, unsigned depth, bool passOn);
    void moveEnd(const Surface& surface, short end, const location& target) override;
    location getMoveEnd(const Surface& surface, short end) const override;
    void setEndPoints(EditSurfacePtr surface, const location& start, const location& end) override;
    lobject* moveArcEnd(std::unique_ptr<lobject>& holder, EditSurfacePtr editSurface, const Surface& surface,
                        short end, const location& target, ArcEndMode mode) override;
    // Lets the arrow ends attached to `moved` follow it; true when an end changed.
    bool updateMoved(const RelativeReferenceable& moved);
    bool objectMoved(const RelativeReferenceable& moved) override;

    // Shifts side `side` by distance along its right normal and re-joins its neighbours. Mode 2 limits the
    // move so that no edge turns inside out. 2: no such side or the move was limited; otherwise the result of
    // connectPolySides.
    short moveSide(long side, double distance, short mode);
    void moveEdge(Edit& edit, long index, double distance) override;
    pvector getMoveEdge(Edit& edit, long index) const override;
    // Re-joins both neighbours of a moved side: 0 joined, 1 a neighbour turned round, -1 a neighbour missing or
    // not joined.
    short connectPolySides(Line* side);
    // Shifts the run of edges run[0] .. run[1] by distance along the right normal of edge `side`.
    void moveSideM(long side, const long run[2], double distance);
    // Inserts zero-length step edges at the ends of side `side` where the neighbour runs on straight or doubles
    // back; bit 1 for the start, bit 2 for the end.
    short add0LenP(long side, double direction, double angleTolerance, short flags);
    // The edge index carried by a polyline side-face surface; kNoPolylineSurface for any other surface.
    static int getPolylineSurfaceIndex(const EditSurfacePtr& surface);

    // The arc edges in slot order.
    std::vector<cirArc*> getArcs() const;
    // The arc edge number `item`, counted from the last arc when `end` is 1; nothing when there is none.
    void getArcParameters(Edit& edit, short end, long item, CircularArc& arc) const override;
    lobject* makeStraight(std::unique_ptr<lobject>& holder, short end) override;
    lobject* makeCurved(std::unique_ptr<lobject>& holder, Edit& edit, short end, const CircularArc& arc) override;
    lobject* makeItemStraight(std::unique_ptr<lobject>& holder, long index) override;
    lobject* makeItemCurved(std::unique_ptr<lobject>& holder, Edit& edit, long index, const CircularArc& arc) override;
    void setArcParameters(Edit& edit, long arcIndex, const CircularArc& arc) override;
    void lockAllArcCtrs();
    // Fillets corner `corner` (arcIndex -1) or re-makes fillet arc number arcIndex, with the radius through at.
    void filletCorner(EditSurfacePtr surface, long corner, long arcIndex, const location& at) override;
    bool canFilletCorner() const override { return true; }
    // Cuts the corner at end `end` of the edge along the line cut; false when the line misses either edge.
    static bool cutPolyCorner(Line& edge, short end, const pvector& cut);
    // 0 no balanced line found, 1 found (nothing changed), 2 found and the arc side refitted.
    short splitAngle(long side, short refit);
    // 1 when the arc side was shifted towards the wanted radius, 0 when it does not apply.
    int seekRad(long side, short refit, double radius);
    // The turn (degrees) from the trial line to `after` minus the turn from `before` to the trial line.
    static double turnAngleBalance(Line* before, Line* after, const pvector* trial);
    // Hands this polyline to the holder (which deletes what it held before) and returns a new spline polyline
    // made from a copy of it with its holes; the caller owns the result and must stop using this polyline
    // except through the holder.
    CADObject* makeSpline(std::unique_ptr<CADObject>& holder) override;

    // ---- Stream
    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;
    // The polyline's own fields without its holes.
    baseIOStream& simpleread(baseIOStream& stream);
    void readCADObjectpvector(baseIOStream& stream) override;
    // Reads one edge record of a stream older than version 943.
    virtual Line* readLine(baseIOStream& stream) const;
    bool isPersistent() const override { return isNotContained(); }
    void postWriteObject() override;
    void postReadObject() override;
    // A new polyline of the type code through the installed object factory; null (reported) otherwise.
    polyLine* makeNewPolyLineS(std::int16_t type) const;

    // ==== Concentric side moves, squaring and matching, dimensions and edit feedback ====
    // (polyLineConcentricMove.cpp, polyLineSquare.cpp, polyLineEditDimensions.cpp)

    // ---- Concentric side moves. A positive distance moves a side to its right (outwards on a
    // counter-clockwise outline); an arc keeps its centre and changes its radius; a locked edge stays put.
    // Offsets the side and joins its two neighbours to it again (they may cross). Always 0.
    short moveSideConcentric(long side, double distance);
    // Offsets the side; a neighbour that the side overruns becomes a zero-length edge at the new corner.
    // Nothing changes when the side would turn inside out or every other edge would be overrun.
    void moveSideConcentricSafe(unsigned side, double distance);
    // insertStepEdges, then moveSideConcentricSafe: a side whose neighbour continues it in a straight line moves
    // out as a step. Returns the number of step edges inserted.
    unsigned moveSideConcentricWithZeroLengthEdges(unsigned side, double distance);
    // At each end of side where the neighbour runs on in the same or the opposite direction, inserts a
    // zero-length platform edge pointing to the side's right (distance > 0) or left; returns how many.
    int insertStepEdges(Line* side, double distance);
    // Offsets every slot i by offsets[i] (one value per slot, missing values count 0), joins every pair of
    // consecutive edges again (the last with the first only on a closed outline) and bridges the gaps left.
    void moveSidesConcentric(const std::vector<double>& offsets);
    // Splits poly into the pieces it falls into when moved in by distance and out again: true, poly deleted
    // and the pieces (owned by the caller) in out. Otherwise false and out holds poly itself.
    static bool clipForMoveIn(polyLine* poly, double distance, std::vector<polyLine*>& out);
    // Whether the offset side overruns the neighbour at its end `end`, given the crossing of the two.
    bool checkSwallowEnd(Line* offsetSide, Line* neighbour, short end, const location& crossing) const;

    // ---- Squaring and matching
    static constexpr long kMatchNoFirstEdgeError = 314007782;
    static constexpr long kMatchOtherNoFirstEdgeError = 314007783;
    // One row of an edge pairing: the slot here, the slot in the other polyline, and the step: 3 both walks
    // advance (same direction), 1 only this polyline's walk, 2 only the other's.
    struct matchEntry
    {
        std::int32_t thisSlot = 0;
        std::int32_t otherSlot = 0;
        std::int16_t step = 0;
    };
    // Turns nearly allowed-angle straight edges onto the allowed angle (far end moving less than 4 inches once
    // the turn reaches 0.013 radians); with a plan and checkWalls only along a parallel wall at the edge's
    // middle. 1 when an edge was squared.
    short squareupPoly(PlanDLLInterface* plan, bool checkWalls, double tolerance);
    // Removes short corner edges (chamfers) where the edges on both sides meet within tolerance.
    bool squareCorners(double tolerance);
    // 0 nothing, 1 the corner edge at end was removed, 2 and edge itself collapsed and was removed too.
    short removeShortCornerEdge(Line* edge, short end, double tolerance);
    // The edge of the same direction overlapping more than 0.75 of either length that lies nearest to the
    // line's start, below maxDistance; null when none.
    Line* bestMatchLine(const Line& line, double maxDistance) const;
    // Pairs the edges of this outline and other in order; the number of rows written.
    short matchupPolys(const polyLine* other, matchEntry* entries, short maxEntries, short reverse) const;
    // Moves this outline into other, keeping other's edge objects (and their records) where they match; this
    // polyline is left without edges.
    void matchUpPolys(polyLine* other);
    // matchUpPolys of the outlines and, pairwise, of the holes; holes other lacks are handed over.
    void matchUpPolysC(polyLine* other);

    // ---- Dimensions and edit feedback
    static constexpr int kDimensionSecondDistanceVersion = 438;
    // The marks of every edge, then one mark of kind 1 for the polyline itself.
    std::vector<dimenMark> dimEnumerate(dimenLine& dim, const location& at) override;
    // The dimensions attached to any edge, collected by the document; nothing without one.
    void findDimensions(DocumentDimensionDLLInterface* doc, std::list<dimenLine*>& out) const;
    // Binds a mark read from a file to its edge (an index past the last slot means the last edge).
    void parseDimension(dimenMark& mark, int version);
    // The temporary dimensions of the polyline during an edit. Throws a null-pointer error when the edit has
    // no general plan information.
    void createTempDimension(std::list<dimenLine*>& out, Edit& edit);
    // Attaches the reference to the edge when it is a straight edge; an arc leaves the reference unchanged.
    void dimensionArcConnect(sPtr& ref, const location& at, Line* edge) override;
    // Records in the reference the slot of the edge under its point (a search with the snap distance).
    virtual void dimensionArcConnect2CAD(sPtr& ref);
    // The side of the edge the reference records (an index out of range wraps round as in getSide); valid is
    // false for a polyline without edges.
    pvector dimensionArcPVector(sPtr& ref, bool& valid) override;
    // The outline and selection fill on the top surface, the face rectangle of a side-face edit, the edge
    // being worked on, and for a slab seen in 3-D its bottom outline and vertical corner lines.
    void editDraw(EditDrawingContext& dc, Edit& edit) override;
    // ==== end of concentric, squaring, dimension and edit-feedback block ====

    // ==== Special-polyline hooks: what a plain polyline answers; special polylines (polyLineS2) override ====
    virtual bool isMaterialsListPolyline() const { return false; }
    // Whether two collinear neighbouring edges may be joined into one.
    virtual bool okCombineCollinear(const Line& first, const Line& second) const { return true; }
    // The warning raised when a hole crosses the outline.
    virtual long getHoleIntersectError() const { return kHoleIntersectWarning; }
    // Takes over the kind-specific settings of another polyline; nothing here.
    virtual void transferInfo(const polyLine* other) {}
    // Replaces a curved form by its straight segments; nothing here.
    virtual void convertSplineToPolyline() {}
    // Whether the outline is a curve (a spline) that boolean operations must first turn into segments.
    virtual bool isSplineShape() const { return false; }
    // Called on every result of a boolean operation, before its holes get their default fill; nothing here.
    virtual void doPostBooleanCleanup() {}
    // An open polyline accepts a line at its ends, except a plain arrow polyline offered one of its own edges.
    bool canConnect(const Line& line, short& end) const override;

    // ==== Back line of profiles (polyLineBackLine.cpp) ====
    // The edge used as the back of a profile outline. Closed: among the edges pointing up within 7.5 degrees,
    // the one with the longest chord (the first on ties). Open: among the edges parallel to the y axis, the
    // one whose end has the smallest x (the later one on ties). Null when none.
    const Line* getBackLine() const;
    // ==== end of back line block ====

    // ==== Boundary outlines, wall marks, attributes by line kind, conversions (poly round 12) ====
    // (polyLineNotches.cpp, polyLineWallCheck.cpp, polyLineAttributes.cpp, polyLineBuild.cpp, polyLineMeasures.cpp)
    // The line mark of an edge that runs along a wall face, set by polyWallCheck.
    static constexpr std::uint8_t kAgainstWallMark = 0x08;
    // Layers of the gable/roof line and bearing line kinds.
    static constexpr std::int32_t kGableRoofLineLayer = 8;
    static constexpr std::int32_t kBearingLineLayer = 6;
    // A new special polyline of this outline (index -1) or, open, of the single edge in slot index; holder
    // takes it (deleting what it held) and the result is holder's polyline.
    const polyLineS2* getBoundaryPolyline(std::unique_ptr<polyLineS2>& holder, long index) const override;
    // Marks the edges that run along a face of a wall of the plan (kind 0: the wall's first face offset,
    // kind 1: its second, kind 2: either) and clears the mark on every other edge.
    void polyWallCheck(PlanDLLInterface& plan, int kind);
    // Layer 8 for a gable/roof line, 6 for a bearing line, else the object's label layer.
    LayerID getDefaultLayerIndex() const override;
    // False for the three special line kinds and for an outline whose arrow end is attached to an object.
    virtual bool canRecordAlong() const;
    // With an arrow present: the head or tail reference points at the object.
    bool objectReferenced(const RelativeReferenceable& object) const override;
    // A new special polyline of this outline and its holes, turned clockwise; the caller owns it.
    virtual polyLineS2* toPolyLineS2(basePlan* plan) const;
    // Every hole of the polylines of the list takes its container's class and runs with an area of zero
    // or below.
    static void makeSureAllContainedPolyLinesAreSameType(const SequencedArray<CADObject*>& objects);
    // Old files (up to version 1424) kept a fillet or chamfer size on each edge instead of real arcs: the
    // sizes of this polyline's edges become fillets and chamfers, and the sizes are cleared. The C form does
    // this polyline and every polyline after it in its hole chain; the list form every outline of the list
    // that is no hole, with its holes.
    void convertLegacyFilletsChamfers();
    void convertLegacyFilletsChamfersC();
    static void convertLegacyFilletsChamfers(const SequencedArray<CADObject*>& objects, int version);
    // The point at fraction t of the way along the edges from a (on fromEdge) forwards to b (on toEdge);
    // the edge it falls on goes to edge when given.
    location interpolate(const Line* fromEdge, const location& a, const Line* toEdge, const location& b, double t,
                         const Line** edge) const;
    // ---- Old record files (before version 404): the edges follow the polyline as records of their own and
    // each hole is a record of its own that links to the polyline read just before it.
    static constexpr long kLegacyEdgeOrderWarning = 272011617;
    static constexpr long kLegacyHoleWithoutContainerWarning = 272011607;
    void readRelatedObjects(pictIO& io) override;
    // Links a hole read from an old record file to the polyline read before it from the same file; this
    // polyline becomes the one read last.
    void readRelatedObjects2(const pictIO& file);
    // Record files before version 300 stored the container mark and the had-contained mark of a polyline in
    // each other's place: a kind whose records come from such files exchanges the two after reading.
    void exchangeLegacyContainerMarks();
    bool getLegacyIsContainer() const { return _legacyIsContainer; }
    bool getLegacyHadContained() const { return _legacyHadContained; }
    // ==== end of poly round 12 block ====

    // ==== Edge records of the chain and dimension points (closers round 12, polyLineUtilityRecords.cpp) ====
    // Deletes the edge record (utility) of every edge of this polyline and of each hole after it in the
    // chain, clearing the record's back link first.
    void clearUtilityPointers();
    // The same, keeping the records of the kind.
    void clearUtilityPointersT(utilityType keep);
    // While a dimension line locates its marks (polyLineEditDimensions.cpp): every edge offers its points,
    // and the candidates an edge added name this polyline as the owner of their edge. Nothing when the view
    // does not show the polyline, without edge slots, or unless the line's referenced defaults locate
    // CAD points (locate bits 0x2000 or 0x4000).
    void loadPoints(dimenLine& dim, const TrelmView& view) override;
    // ==== end of edge records and dimension points block ====

    // Whether an edge that takes a new segment moves the edges before and after it along (by the
    // displacement of its start and of its end) instead of stretching its neighbours; only open outlines
    // of kinds that keep their shape answer true.
    virtual bool wantsRigidMoves() const { return false; }

    // ==== Snapping a drawn line's end (snap round 12) ====
    // A line end being snapped asks the outline that owns it first; an outline offers no line of its own to
    // snap to and answers null.
    virtual Line* snapLine(Edit& edit, Line*& line, short end, short& changed, std::vector<polyLine*>* deleted)
    {
        (void)edit, (void)line, (void)end, (void)changed, (void)deleted;
        return nullptr;
    }
    // ==== end of snap round 12 block ====

protected:
    // Reads the fields a derived class writes after the polyline part (which ends with the nested holes).
    // read calls it for every hole it read, the innermost first; a derived read calls it for itself last.
    virtual void readAfterContained(baseIOStream& stream) {}
    // Takes the axis and the frame width of another outline (a curved form computes its own).
    void takeFrameOf(const polyLine& other)
    {
        _objectPVector = other._objectPVector;
        _frameWidth = other._frameWidth;
    }
    // ==== end of special-polyline hooks ====

    // Named values: "area", "hole_area", "perimeter", "hole_perimeter", "visible_length", "num_lines",
    // "is_closed", "is_hole", "thickness" and "volume", all read-only.
    NVPairMap& getNVPairMapImpl() const override;
    void generateNVPsImpl(NVPairMap& table) const override;

private:
    static constexpr std::uint8_t kClosedBit = 0x01;
    static constexpr std::uint8_t kReservedBit = 0x02;

    void attachEdge(Line& line);
    void detachEdge(Line& line, bool notify);
    void compactSlots();
    void takeHoleCopiesOf(const polyLine& source);
    void deleteHoleChain();
    void relinkFollowersTo(polyLine& container);
    void swapHolesOfOneChain(polyLine& other);
    polyLine* findPredecessorInChain() const;
    void clearContainedLink();
    void copyAttributesFrom(const polyLine& source);
    void appendEdgesOf(polyLine& source, bool notify);
    long occupiedSlotCount() const;
    // The index brought into the slots 0 to numEdges() - 1 (0 without slots).
    long clampedSlot(long index) const;
    // addPoint without the record: the edge added, or null when none was (the first point, or `at` already
    // the end point).
    Line* addPointEdge(const location& at, short atEnd);
    Line* lastEdge() const;
    Line* firstEdge() const;
    void readEdges(baseIOStream& stream);
    void readOldFields(baseIOStream& stream, int version);
    void applyOldFlagWord(std::int16_t word);
    void readOldFill(baseIOStream& stream, int version);
    void readRecordFileEdgeCount(baseIOStream& stream, int version);
    struct StoredArea
    {
        double value;
        bool valid;
    };
    StoredArea readAreaAndState(baseIOStream& stream, int version);
    polyLine* readNextHole(baseIOStream& stream);
    polyLine* createReadHole(baseIOStream& stream, int version);
    void writeContained(baseIOStream& stream);
    polyLine* firstSavedHoleAfterThis() const;
    // This outline alone with its arcs faceted and the marks set.
    polyLine* makeFacetedEdges(double facetAngle, double minLength, double maxLength) const;
    void checkAreaAfterRead();

    LineArray _lines;
    polyLine* _contained = nullptr;
    polyLine* _container = this;
    mutable std::mutex _areaLock;
    mutable double _area = 0.0;
    mutable bool _areaValid = false;
    std::uint8_t _stateBits = 0;
    mutable bool _closedValidationSuspended = false;
    float _reservedA = -1.0f;
    float _reservedB = -1.0f;
    std::int32_t _reservedInteger = 0;
    std::vector<std::unique_ptr<polyLine>> _fillPieces;
    double _fillPieceTolerance = 0.0;
    // Guards the rebuild and the painting of the fill pieces: two drawing threads may draw the polyline.
    std::mutex _fillPieceLock;
    mutable std::mutex _boundsLock;
    mutable BoundingBox _bounds;
    bool _isHole = false;
    bool _readContainedSeparately = false;
    pvector _objectPVector;
    double _frameWidth = 1.0;
    FillObject _fill;
    std::string _libraryName;
    // Read from record files before version 404: the number of edge records that follow the polyline's own
    // record, whether the polyline was a container (else a hole) and whether it had holes.
    std::int16_t _legacyEdgeCount = 0;
    bool _legacyIsContainer = true;
    bool _legacyHadContained = false;
};

// Whether the closed outline through the points runs clockwise (has a positive area).
bool isClockwise(const std::vector<location>& points);

// The self-crossing record that the last self-merge of the calling thread reduced to one point (kind
// polyMerge::kNoRecord when none); each thread has its own.
extern thread_local polyMerge markTwistLoc;

// Removes the shorter of the straight edge and the antiparallel straight edge after it (a spike) in a
// closed outline that is no hole: 0 nothing done, 1 spike removed, 2 spike removed and a small loop cut off.
short elimSpike(Line* edge, double angTol);

// Sets the work mark on every edge of the polyline and its holes whose start is a reflex corner (clears it
// elsewhere, together with the smooth-join mark).
void markReflexCorners(polyLine& chain);
// After elimShort has cleaned a polyline of the chain, its reflex marks are recomputed.
void refreshReflexMarks(polyLine& chain);
// Cuts the chain (an outline and its holes) once from a reflex corner: returns the piece cut off (outCome 2),
// or null after bridging a hole into its container (outCome 1) or when no cut was made (outCome 0, the chain
// is convex or no valid cut was found). bridges collects the bridge segments made so far.
polyLine* cutAtReflexCorner(polyLine& chain, short* outCome, std::vector<pvector>& bridges);

class cirArc;
// Appends the straight facets of the arc to target (step: the facet angle in radians). previous is the edge
// before the arc on entry and the last facet on return; it stays when the arc is too short for a facet.
void arcFacets(cirArc* arc, Line** previous, polyLine* target, double step);
// Whether the line crosses an edge of the outline of chain or of one of its holes, leaving out the arc and
// its neighbours.
bool arcCutCrossesPoly(const polyLine& chain, Line* arc, const Line& line);

// Finds a pair of edges of a and b (b may be a) that lie back to back along more than width, within gap:
// -1 none, 0 two straight edges, 1 two arcs, 2 any other pair. With more given, the search goes on and sets
// it when a second pair exists. A pair whose middle lies within 2 max(width, gap) of avoid is passed over.
int findStringConnection(polyLine* a, polyLine* b, Line** hitA, Line** hitB, location* mid, bool* more,
                         double width, double gap, double angTol, const location* avoid);
// Removes the parts of p and q that lie alongside each other; cutEnds receive the edges that now end where
// the corridor begins on either side.
bool cutStringOverlap(Line* p, Line* q, Line* cutEnds[2], double gap, int kind);

// 1 when inner lies inside (or on) outer with no larger area, and (unless anyOrientation) both run the same
// way; else 0.
short isInOnPoly(const polyLine* outer, const polyLine* inner, short anyOrientation);
