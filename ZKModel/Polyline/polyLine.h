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
#include <memory>
#include <mutex>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/DataTypes/NVPublisher.h"
#include "ZKCommon/Interfaces/ArrowInterface.h"
#include "ZKCommon/Interfaces/EqualityTraits.h"
#include "ZKCommon/Interfaces/LibraryObject.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Polyline/polyMerge.h"

class Line;
class Location3;
class Vector3;
class transform;

class __attribute__((visibility("default"))) polyLine : public CADObject,
                                                        public LibraryObject,
                                                        public NVPublisher,
                                                        public ArrowInterface,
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
    bool accept(BaseVisitor& guest) override { return CADObject::accept(guest); }
    bool accept(BaseVisitor& guest) const override { return CADObject::accept(guest); }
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
    void addPoint(const location& at, short atEnd);
    static polyLine* makeIndependentPolyFromPoints(const location* points, int n);

    // ---- Slot order
    virtual long incrementIndex(long index) const;
    virtual long decrementIndex(long index) const;
    void pSwapNo(long i, long j);
    void swapLine(Line* newEdge, Line* oldEdge);
    void reorder(long start);
    location getEndPoint(short end) const;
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

    // ---- Caches
    virtual void invalidatePolylineCache();
    void setAreaValid(bool valid);
    bool isAreaValid() const;
    void invalidateObject() override;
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
    // The fill colour of the arrow defaults, in a value of the calling thread that the next call replaces.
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

protected:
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
    std::vector<Line*> occupiedEdges() const;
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
    mutable std::mutex _boundsLock;
    mutable BoundingBox _bounds;
    bool _isHole = false;
    bool _readContainedSeparately = false;
    pvector _objectPVector;
    double _frameWidth = 1.0;
    FillObject _fill;
    std::string _libraryName;
    // Read from record files before version 404: the number of edge records that follow the polyline's own
    // record, and whether the polyline was a container (else a hole).
    std::int16_t _legacyEdgeCount = 0;
    bool _legacyIsContainer = true;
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
