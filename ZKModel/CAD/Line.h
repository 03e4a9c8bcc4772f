#pragma once
// Line: the straight CAD line segment, and the edge item of every polyline. A polyline owns its edges in an
// array; each edge knows its owner (polyLinePtr) and its index (the CAD object's sequence). Links between
// edges (next, nextLine, isLinkedTo, nextSequence) walk that array: edge i's end meets edge i+1's start, and
// in a closed polyline the last edge's end meets edge 0's start. A stand-alone line finds no neighbours.
//
// A stand-alone line can be one of the special CAD lines that the CAD-object flags select: an arrow, a
// bearing line, a joist direction line or a gable/roof line.

#include <cstdint>
#include <list>
#include <optional>
#include <set>
#include <vector>

#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Interfaces/ArrowInterface.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/Dimension/DimensionableInterface.h"
#include "ZKModel/Snapping/SnapObject.h"

class FindInfoParameters;
class FindInfoResult;
class SnapInfo;
class dimenMark;
class SnappingPoint;
class Surface;
class cirArc;
class polyLine;
class polyMerge;
class point;
class landEdge;
class lineBox;
class roofEd;
class roomLine;
class treadEdge;
class trussPolyEdge;
class wPolyEdge;
class TrelmView;
class WallDLLInterface;

class Line : public CADObject, public ArrowInterface, public DimensionableInterface, public SnapObject
{
public:
    static constexpr std::int16_t kLineType = 31;
    static constexpr std::int16_t kArcType = 40;
    // Joist spacing or depth that takes the floor's default.
    static constexpr std::int16_t kDefaultJoistValue = 32766;

    // lineMarks bits.
    enum LineMark : std::uint8_t
    {
        kInvisible = 0x01,
        kKeepShort = 0x02,
        kZeroLengthBreak = 0x04,
        kCeilingJoist = 0x08,
        kNoCombine = 0x10,
        kOwnerMarks = 0xE0
    };
    // lineMarks2 bits.
    enum LineMark2 : std::uint8_t
    {
        kArrowBothEnds = 0x01,
        kEdgeMark1 = 0x02,
        kEdgeMark2 = 0x04
    };

    // Whether the line being read from a file before version 404 carried an owner-polyline pointer; each
    // reading thread has its own.
    static thread_local bool old_hadPolyPtr;

    Line();
    explicit Line(const pvector& segment);
    Line(const pvector& segment, picture& owner);
    // A stand-alone copy: the owner is not copied.
    Line(const Line& source);
    // Keeps the owner and the target's owner marks (lineMarks bits 6 and 7).
    Line& operator=(const Line& source);
    ~Line() override;

    // zeroLengthBreak is not compared.
    bool operator==(const Line& other) const;
    bool operator!=(const Line& other) const { return !(*this == other); }

    std::int16_t which() const override { return kLineType; }
    lobject* makeCopy() const override;
    // A visitor without its own visit for this kind sees it as its base kind.
    bool accept(BaseVisitor& guest) override { return visitAs(*this, guest) || (guest.catchAll() && CADObject::accept(guest)); }
    bool accept(BaseVisitor& guest) const override
    {
        return visitAs(*this, guest) || (guest.catchAll() && CADObject::accept(guest));
    }
    void initln();

    // ---- Segment
    const pvector& getObjectPVector() const override { return pv; }
    void setPvector(const pvector& segment) { pv = segment; }
    const pvector& getPvector() const { return pv; }
    // Straight distance from start to end (the chord of an arc).
    double chordLength() const { return pv.vec.getVectorLength(); }
    // Moves the start (end 0) or the end (end 1), keeping the other end.
    void setLoc(short end, const location& to);
    location getLoc(short end) const { return pv.getLoc(end); }

    // ---- Edge links
    polyLine* getPolyLinePtr() const { return polyLinePtr; }
    void setPolyLinePtr(polyLine* owner);
    // The neighbouring edge in direction dir (non-zero: forward) and which of its ends touches this line.
    Line* isLinkedTo(short dir, short& end) const;
    Line* next(short dir) const;
    Line* nextLine(short dir, short& end) const;
    // The index of the neighbouring edge, wrapping at both ends; -1 without owner.
    long nextSequence(short dir) const;
    // The start of the next edge, or this line's end when there is none.
    location getNextStartLoc() const;

    // ---- Joists and marks
    std::int16_t getJoistSpacing() const { return joistSpacing; }
    void setJoistSpacing(std::int16_t spacing) { joistSpacing = spacing; }
    std::int16_t getJoistDepth() const { return joistDepth; }
    void setJoistDepth(std::int16_t depth) { joistDepth = depth; }
    // The fillet (positive) or chamfer (negative) size at the line's start that old files kept on an edge
    // instead of an arc, in sm_frac units; 0 when none. polyLine::convertLegacyFilletsChamfers turns it into
    // a real fillet or chamfer.
    std::int16_t getLegacyFilletSize() const { return legacyFilletSize; }
    void setLegacyFilletSize(std::int16_t size) { legacyFilletSize = size; }
    // The side offset of the joist label: -1.5 when the right-hand normal points down, else +1.5.
    double getJoistTextOffset() const;
    // The number of the edge of another outline that this edge stands for (roof planes match the edges of
    // their copies and soffit outlines by it); -1 for none. Not stored; a copy keeps it.
    std::int16_t getEdgeTag() const { return edgeTag; }
    void setEdgeTag(std::int16_t tag) { edgeTag = tag; }
    std::uint8_t getLineMarks() const { return lineMarks; }
    void setLineMarks(std::uint8_t marks) { lineMarks = marks; }
    std::uint8_t getLineMarks2() const { return lineMarks2; }
    void setLineMarks2(std::uint8_t marks) { lineMarks2 = marks; }
    bool hasLineMark(std::uint8_t bits) const { return (lineMarks & bits) != 0; }
    void setLineMark(std::uint8_t bits, bool on);
    void setKeepShort(bool keep) { setLineMark(kKeepShort, keep); }

    // ---- Edge locks used by interactive polyline edits. A locked edge keeps its line when a corner or a side
    // next to it moves (stored as the keep-place-on-offset CAD flag, which offsets honour as well); the
    // temporary keep-short mark is cleared by every corner and side move.
    bool isEdgeLocked() const { return hasFlagA(kKeepPlaceOnOffset); }
    void setEdgeLocked(bool locked) { setFlagA(kKeepPlaceOnOffset, locked); }
    void clearTemporaryKeepShort() { setLineMark(kZeroLengthBreak, false); }
    // Both ends at once (LineEndMoves.cpp): a straight edge takes the two points; an arc keeps the height of
    // its bulge, or its centre while the centre is locked (then both ends are brought onto the circle).
    virtual void setEndLocations(const location& start, const location& end);
    // Moves one end (0 the start, any other value the end) through setEndLocations; the other end is passed
    // as it stands.
    void moveEndPoint(short end, const location& to);
    void moveEnd(const Surface& surface, short end, const location& to) override;
    location getMoveEnd(const Surface& surface, short end) const override;
    void setEndPoints(EditSurfacePtr surface, const location& start, const location& end) override;

    // ---- Operations added by lines
    virtual void assignGeom(const Line& other);
    virtual Line* makeCopyLine() const;
    virtual void adjustCenter();
    virtual vector vgetVect(short end) const;
    virtual short reverse();
    virtual bool getKeepShort() const;
    virtual bool okCombineCollinear(const Line& other) const;
    // Same line direction within tolerance (the sine of the angle between them); false against a curved edge.
    virtual bool parallelToC(const Line& other, double tolerance) const;
    // Parallel and running the same way.
    virtual bool sameAngleAsC(const Line& other, double tolerance) const;
    // The point lies within tolerance of the line sideways and no further than tolerance beyond either end.
    bool isOnLine(const location& point, double tolerance) const;
    // The end point nearer to point and its number in end (1 on a tie).
    location getClosestEnd(const location& point, short& end) const;
    virtual location getCentroidNoFill() const;
    virtual bool isArcDirection() const;
    virtual void setArcDirection(bool direction);
    virtual bool isCurved() const;
    // A curved edge's sense of travel from end 0 to end 1: true when it turns counterclockwise.
    virtual bool runsCounterClockwise() const;
    virtual bool isConsistent() const;
    virtual void setDirectionAngle(double degrees);

    // ---- Crossings
    // At most 10 crossings with the other line.
    void genCrossLine(const Line& other, std::vector<location>& out) const;
    // The crossing nearest to `near`; without one, none is set and `near` returned.
    location genCrossLine(const Line& other, const location& near, bool& none);
    // The crossing to take near `near` among at most two (arcs decide between equally near ones).
    location genCross3(const Line* other, const location& near, short& none, bool arcMode);
    location genCross3(const pvector* segment, const location& near, short& none, bool arcMode);

    // ---- Crossings of outline edges
    // The sine of the angle from this edge to the other at the point (tangents for arcs).
    double sinewith2(const Line& other, const location& point) const;
    // Appends one record per classified crossing of this edge with the other.
    void intersect(Line& other, std::vector<polyMerge>& merges);
    // intersect, except for neighbours in one polyline (also across edges of 0.01 or less).
    void intersectCheck(Line& other, std::vector<polyMerge>& merges);
    // Cuts this edge's polyline in two along the chord from this edge's end to the other edge's end; the
    // new polyline (edges after this one up to the other), or null. When the rest of the owner is left
    // without area, the owner takes the new half instead and this edge is deleted.
    polyLine* splitPoly2(Line* other, bool showLength, bool extendParallel);
    // Joins a hole into its outline through a cut: of this edge and the other, the one on the outline gets a
    // bridge to the start of the hole edge after the other one, the hole's edges follow in chain order, and a
    // second bridge leads back to the outline. The emptied hole is deleted. False, with nothing changed, when
    // the two edges are not an outline edge and an edge of one of its holes.
    bool splitPolyC(Line* other);

    // ---- Editing
    // Splits at the point: this line ends there and the returned copy runs from there to the old end; an
    // owned line's copy is inserted after it.
    Line* split(const location& at);
    // split, with a zero-length copy of the line between the two parts, pointing to the second part's left
    // (side < 0) or right.
    Line* splitAndAddZeroLengthLine(const location& at, short side);
    // The part of this line that the other covers (its projection), as two distances along this line.
    void overlapDistances(const Line& other, double& d0, double& d1) const;
    pvector overlap(const Line& other) const;
    pvector overlap(const pvector& other) const;
    pvector overlap(const CADObject& other) const;
    double overlapLength(const Line& other) const;
    double overlapLength(const pvector& other) const;
    double overlapLength(const CADObject& other) const;
    // The radius a fillet at this line's start can have and the setback of its tangent points; with limit
    // the setback is kept to half the shorter edge.
    double getFilletRad(double& setback, double radius, bool limit) const;
    // Fillets (r > 0) or chamfers (r < 0) the corner at this line's start.
    void filletChamfer(double r);
    // Extends this line and its neighbour to their crossing: 1, or 0 when other is no neighbour or parallel.
    short makeLinesMeet(Line& other);
    // Sides 0 and 1 move the line sideways by d through its owner's side move (nothing without owner);
    // sides 2 and 3 move the start or the end along the line by -d.
    void moveSide(short side, double d, bool flag);
    // Takes the other line's segment and carries the neighbours along: they follow the moved ends, or for an
    // open owner that moves rigidly the edges before and after are moved by the displacement of the start
    // and of the end. Nothing is carried while the preference that turns off neighbour adjustment is on.
    void updateGeometry(const Line& other);
    // False when a sideways move by d would use up a neighbour.
    bool moveSideOK(double d) const;
    // Turns the line parallel to dir and re-joins its neighbours (LineParallel.cpp). Mode 0 keeps the start,
    // 1 the end, 2 the middle; a through point places the line through it (mode 2). An arc is moved, not
    // turned. A direction more than acos 0.93 off the line changes nothing unless forced. When the neighbours
    // cannot be re-joined the line is left unchanged and, with report, message 272011644 (272011649 with a
    // through point) is shown. True when the line changed.
    bool makeParallel(const vector& direction, short mode, const location* throughPoint, bool force, bool report);
    // x of both ends becomes (x - x0) * factor + x1.
    virtual void scaleLine(double x0, double factor, double x1);

    // ---- Wall layers (LineWallLayer.cpp)
    // The wall under the line's middle (found through the program's plan, within six inches) when the line lies
    // on the line of wall layer layerA on the given side; an owned line is then moved sideways onto the line of
    // layer layerB (on the other side with otherSide) when layerB is not negative. Null when there is no such
    // wall or the line does not lie on that layer line.
    WallDLLInterface* adjustToWallLayer(basePlan& plan, bool side, short layerA, short layerB, bool otherSide);

    // ---- Breaking (LineBreak.cpp)
    // Breaks the line at the parameters' location (hit-tested first unless the parameters say it was): inside
    // the line, the piece from there to the old end is returned (a stand-alone line broken without cutting
    // the chain first becomes the single edge of a new polyline; cutting the chain of an owner that cannot be
    // broken leaves a zero-length edge between the pieces). At an end, with the chain flag, the chain is cut
    // there: the answer is this line for end 0 and the neighbour for end 1. Null when nothing was broken.
    lobject* breakObject(BreakObjectParameters& parameters) override;

    // ---- Joining
    // Joins this line with other at other's end otherEnd; the polyline that holds both, or other when
    // nothing was done. Polylines deleted on the way are first added to `deleted` when given.
    CADObject* connect(Line* other, short& otherEnd, std::vector<polyLine*>* deleted);
    // Merges two edges of one polyline into one: the survivor (the longer) reaches over the removed one,
    // which is deleted. The survivor, or null when the two are not edges of one polyline.
    static Line* combineLines(Line* a, Line* b);
    // Snaps this line's end `end` onto the nearest joinable line found in its picture within the snap distance
    // (a line passed in `line` is preferred) and joins them through snapLineToLine; an owned line asks its
    // owner first. Only a line in a picture whose end is free is snapped. The search runs in the plan of the
    // edit's view (or the line's own plan); without a plan it throws through NullPointerRaiser. The answer is
    // the object that now holds the line in `line`.
    CADObject* snapLine(Edit* edit, Line*& line, short& end, short& changed, bool merge,
                        std::vector<polyLine*>* deleted);
    // Snaps both ends onto other lines: joined objects go into `created`, polylines deleted on the way and the
    // line itself, once absorbed, into `touched`. True when anything was joined.
    bool connectToOthers(Edit& edit, ManagedObjectList& created, std::set<lobject*>& touched) override;
    // Whether other may be joined at its end `end` with this line: same layer, both or neither arrows, the same
    // spline answer and edge-record kind, no joist direction line, and an owner that allows it.
    bool canConnect(const Line& other, short& end) const override;
    // The stretch along which this line and other run within `width` of each other; fail is 0 when found.
    pvector genOverlap(const Line& other, double width, short& fail) const;
    // Joins this line's end `end`, near loc, with target at its end targetEnd. A plain line parallel to the
    // target (or to the target's plain neighbour at that end) merges: the target reaches over this line, which
    // is deleted (changed 2; line and end then name the target's far end); folding back onto a shorter target
    // with merge deletes both (changed 1, line null). Otherwise the two meet at their crossing when that lies
    // within the maximum snap distance and half this line's length, and become edges of one polyline
    // (changed 3). Nothing joined: changed 0. The answer is the polyline that holds `line`, or `line`.
    // Polylines deleted on the way are first noted in `deleted`; the edit, when given, redraws the result.
    // The `changed` answers of snapLineToLine and snapLine.
    static constexpr short kNotJoined = 0;
    static constexpr short kMergedAway = 1;
    static constexpr short kAbsorbed = 2;
    static constexpr short kJoinedAtCrossing = 3;
    CADObject* snapLineToLine(Edit* edit, Line* target, short targetEnd, const location& loc, Line*& line,
                              short& end, short& changed, bool merge, std::vector<polyLine*>* deleted);
    // Cuts the chain at this line's end; the new polyline made for the second part, or null.
    polyLine* disconnect(short end, std::vector<polyLine*>* deleted);
    // The snap location for the filter (0 end points, 1 middle point, 17 nearest point) within tolerance.
    std::optional<location> getSnapToPoint2D(int filter, const location& point, double tolerance) const;
    // How far a line end reaches when it snaps: twice the snap distance.
    double getMaximumSnapDistance() const;
    static double getNormalMaximumSnapDistance();
    // Places the drawing's pending point at this line's end (stand-alone lines and edges of owners that allow
    // it), owned by this line at that end; a previous pending point that is another point is deleted. The
    // snap distance is 0.01 for the time of the call and restored however the call ends.
    point* lineEndPoint(TrelmView* view, short end);

    // ---- Snap object
    // The plan of the line's drawing, for the model object and the snap object alike.
    basePlan* getBasePlanPtr() const override;
    // An arrow line moves its first middle-point algorithm in front of its first end-point algorithm.
    void adjustSnapAlgorithms(SnapAlgorithmList& algorithms) const override;
    void intersectWithObject(const SnapObject& other, std::vector<location>& out) const override;
    void intersectWithCADObject(const CADObject& other, std::vector<location>& out) const override;
    // With object snapping and end-point snapping both on: one snapping point at each end of the line, with
    // the single algorithm kEndPointSnap, lifted onto the surface and offset by the request's move.
    void getExtraSnappingPoints(SnapInfo& info) const override;
    void getExtraSnappingPoints(const SnapInfo& info, std::vector<SnappingPoint>& points) const;
    void getExtraSnappingPoints(const SnapInfo& info, std::vector<SnappingPoint>& points,
                                const Surface& surface) const;

    // ---- Picking and arrowheads
    // The signed distance of the point from the line as a pick search measures it, with the part hit (0 the
    // start, 1 the end, 2 the middle, 3 beyond an end). Beyond a corner where this edge and its neighbour fold
    // back on each other the distance is the lowest double, so that the point picks neither edge.
    double findLineArcDistance(const location& point, short& part) const;
    // Whether an arrow line draws a head at the end: the end unless a next edge follows, the start (with
    // arrowheads at both ends) unless a previous edge precedes; an arrow along a chain gets its heads only at
    // the chain's free ends.
    bool drawsArrowHeadAt(short end) const;

    // ---- Arrowheads drawn
    // An arrow line draws its heads (see drawsArrowHeadAt) with the arrow kind, size and fill of its plan;
    // nothing without a plan.
    void drawArrow(drawingContext& dc) const;

    // ---- Drawing and extent (LineDraw.cpp)
    // The joist symbol and label of a joist direction line (not while moving, nor with the joist-symbol
    // mark), the numbers along the line, the segment and the arrowheads.
    void draw(drawingContext& dc) override;
    // The segment, the arrowheads, the joist label and the numbers; a 3-D box takes the segment alone.
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const override;
    // The extent of the arrowheads (or the joist symbol): nothing for an edge of a closed outline or a line
    // that is neither an arrow nor a joist direction line. An arrow size that follows the dimension defaults
    // throws the null-pointer error when the plan, its information or its current defaults are missing.
    void getArrowHeadBoundingBox(const TrelmView* view, BoundingBox& box) const;
    // The joist label from the plan of the line when it is a program plan; empty otherwise.
    std::string getJoistLabel() const;
    // Nothing for a line shorter than 2^-23; otherwise the object's edit drawing and, unless the line is an
    // arrow or a joist direction line, the edit's start and end marks.
    void editDraw(EditDrawingContext& dc, Edit& edit) override;

    // ---- Finding (a search's measure of the line)
    // With the search's trivial rejection on, a location more than the pick tolerance outside the segment's
    // x or y range is rejected (largest distance); otherwise findLineArcDistance gives distance and part.
    void findObject(const FindInfoParameters& search, FindInfoResult& result) const override;
    // Past the object-level test: whole selects on it alone; otherwise the line is found when its start or
    // the next edge's start lies in the rectangle or when it crosses one of the rectangle's sides.
    bool findObjectRect(TrelmView& view, BoundingBox& box, int whole) const override;

    // ---- Edge records made on demand: a record of another kind is deleted and a new one attached.
    roomLine* getRoomLine();
    // The room record when the line has one; null otherwise.
    const roomLine* getRoomLineC() const;
    wPolyEdge* getWPolyEdge();
    trussPolyEdge* getTrussPolyEdge();
    treadEdge* getTreadEdge();
    // The flags of the tread edge record (made on demand).
    bool getNoseEdge();
    void setNoseEdge(bool on);
    bool getTreadBackEdge();
    void setTreadBackEdge(bool on);
    // ---- Edge records given only when present: otherwise an assertion report (314008118) and null.
    // The roof edge record is a record of the program's roof planes, which defines this with it.
    roofEd* getRoofEd();
    lineBox* getLineBox();
    landEdge* getLandEdge();
    // Replaces any record with a new landing edge record.
    landEdge* newLandEdge();

    // ---- Dimensioning (marks are legacy mark types: the line itself, its start or its end)
    static constexpr std::int32_t kLineMark = 4;
    static constexpr std::int32_t kStartMark = 104;
    static constexpr std::int32_t kEndMark = 105;
    static constexpr std::int32_t kNoMark = -1;
    // One mark on the line for a dimension line perpendicular to it, else one at each end.
    std::vector<dimenMark> dimEnumerate(dimenLine& line, const location& near) override;
    // The line mark for a perpendicular dimension line, else the mark of the end nearer the point.
    short getDimenType(const dimenLine* line, const location& at) const override;
    // The end mark of the segment for the dimension line (end 1 counts from the segment's end): the end
    // nearer the crossing, or for a parallel segment the given end unless it lies too far from the line.
    static short calculateDimenType(const pvector& segment, const dimenLine& line, short end);
    location getMarkedLocation(const dimenLine& line, const DimenMarkType& type) const override;
    double dimenExtLoc(const dimenLine& line, const DimenMarkType& type) const override;
    // An owned edge maps to the edge at the same index of its owner's copy.
    lobject* dimensionRemap(const ObjectMap& remapped) const override;
    // Angular dimensions measure to the segment itself.
    pvector dimensionArcPVector(sPtr&, bool& valid) override
    {
        valid = true;
        return pv;
    }

    // ---- Loading points while a dimension line locates its marks (closers round 12, LineDimensionPoints.cpp)
    // Nothing when the view does not show the line or the line's referenced defaults locate no CAD points
    // (locate bits 0x2000, 0x4000). A line perpendicular to the dimension line offers the line mark at its
    // start; with bit 0x4000 (ends) any other line offers its start and end marks. An end shared with a
    // neighbouring edge that is perpendicular to the dimension line offers nothing; marks farther from the
    // dimension line than dimenLine::fDimenLimit are not offered.
    void loadPoints(dimenLine& dim, const TrelmView& view) override;
    // The tolerance candidate marks are recorded with: the edit pick tolerance in plan units of the view.
    static double dimensionMarkTolerance(const TrelmView& view);
    // ---- end of loading points

    // ---- Temporary dimensions while the line is edited
    // The temporary dimensions for the edit's pointer location and edited line; inside marks when the
    // temporary dimension defaults ask for them. Throws the null-pointer error "edit.getGenInfo()" when the
    // edit has no general plan information; nothing without a view.
    void createTempDimension(std::list<dimenLine*>& out, Edit& edit);
    // The direction the temporary dimensions of this line run for the edit's edited line.
    vector getTempDimenEdge(Edit& edit) const;

    // ---- Model-object and CAD-object operations
    void move2D(const vector& offset) override;
    void rotate(transform& trans) override;
    void vresize(const location& fixedPoint, double xFactor, double yFactor) override;
    void vreflect(const pvector& axis) override;
    void concentric(double distance) override;
    // Moves the end along the line to the point's projection.
    void extendToLocC(short end, const location& to, bool flag) override;
    bool reverseObject() override;
    long numEdges() const override;
    DisplayOrder getDisplayOrder() const override;
    short getObjectNameIndex() const override;
    void readCADObjectpvector(baseIOStream& stream) override;
    // The four-sided view of the line: getEdge with 0 for 0, 2 for 1, 1 for 3 and 3 for 2.
    pvector getSide(long index) const override;
    // The segment for 0 and the reversed segment otherwise; an edge of a stairs path that carries a stair
    // sub-section box has four edges instead: its side lines (0 and 2) and the caps across the end (1) and
    // the start (3), from getSideN.
    pvector getEdge(long index) const override;
    // For an edge of a stairs path: side line n (0 to 3) built into `line`, or for a curved edge's sides into
    // `arc` (new objects when null). Sides 0 and 2 are this edge moved sideways by the path's offset of its
    // left and right side, side 2 reversed; 1 and 3 are the caps across the end and the start, as long as the
    // path's width plus `offset`. Null, after an assertion report, without owner (314004888) or for n above 3
    // (314005825); null when the owner is no path.
    Line* getSideN(long n, Line* line, cirArc* arc, double offset) const;
    void placeInPlanImpl(basePlan& plan, const AssociatedData& data, basePlan* from) override;
    void removeFromPlanList() override;
    bool isSplineLine() const override;
    bool canMakeSpline() const override;
    CADObject* makeSpline(std::unique_ptr<CADObject>& holder) override;
    // 8 for a gable/roof line, 6 for a bearing or joist direction line, else 0.
    LayerID getDefaultLayerIndex() const override;

    // ---- ArrowInterface
    bool canHaveArrow() const override;
    bool hasArrowStyle() const override;
    bool isArrowAlwaysPresent() const override;
    bool getArrowPresent() const override;
    void setArrowPresent(basePlan* plan, bool present) override;
    std::uint8_t getArrowType(basePlan* plan) const override;
    void setArrowType(basePlan* plan, std::uint8_t type) override;
    std::uint8_t getArrowTypeDefault(basePlan* plan) const override;
    const ColorInfo& getArrowFillColor(basePlan* plan) const override;
    void setArrowFillColor(basePlan* plan, const ColorInfo& colour) override;
    const ColorInfo& getArrowFillColorDefault(basePlan* plan) const override;
    std::int16_t getArrowSize(basePlan* plan) const override;
    std::int32_t getMaxArrowSize() const override;
    void setArrowSize(basePlan* plan, std::int16_t size) override;
    std::int16_t getArrowSizeDefault(basePlan* plan) const override;
    bool hasArrowLineWeight() const override;
    std::uint16_t getArrowLineWeight() const override;
    void setArrowLineWeight(std::uint16_t weight) override;
    std::uint16_t getArrowLineWeightDefault(basePlan* plan) const override;
    bool canHaveArrowBothEnds() const override;
    bool hasArrowDefaults() const override;
    bool getArrowBothEnds() const override;
    void setArrowBothEnds(bool bothEnds) override;
    bool canReverseArrow() const override;
    bool getArrowReversed() const override;
    void setArrowReversed(bool reversed) override;
    bool canHaveSpecialUseArrow() const override;
    bool getSpecialUseArrow() const override;
    void setSpecialUseArrow(bool special) override;
    const RelativeReference& getHeadReference() const override;
    void setHeadReference(const RelativeReference& reference) override;
    location getHeadLocation() const override;
    const RelativeReference& getTailReference() const override;
    void setTailReference(const RelativeReference& reference) override;
    location getTailLocation() const override;

    // ---- Stream
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

protected:
    // Arcs start from the line's answers.
    std::optional<location> getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const override;
    // An extension line at an end point (filter 0) or at the middle point (filter 1) when the point lies
    // there; otherwise none.
    ExtensionList getSnapExtensions2D(SnapFilter kind, const location& from) const override;

private:
    CADObject* snapCollinear(Line* target, short targetEnd, Line*& line, short& end, short& changed, bool merge,
                             std::vector<polyLine*>* deleted);
    CADObject* snapAtCrossing(Line* target, short targetEnd, const location& loc, Line*& line, short& end,
                              short& changed, std::vector<polyLine*>* deleted);
    template <class Record>
    Record* recordOnDemand();
    template <class Record>
    Record* recordIfPresent(int sourceLine);
    // The present record lets go of its links, then the new one takes its place.
    void replaceRecord(utility* record);
    void readLegacyLineRecord(baseIOStream& stream);
    std::uint8_t packMarksP() const;
    std::uint8_t packMarksQ() const;
    void readMarks(baseIOStream& stream);
    void repairLegacyValues(int version);
    Line* edgeAt(long index) const;
    long ownerEdgeCount() const;
    bool ownerIsClosed() const;

    pvector pv{location(0.0, 0.0), vector(1.0, 0.0, 0.0)};
    polyLine* polyLinePtr = nullptr;
    std::int16_t joistSpacing = 0;
    std::int16_t joistDepth = 0;
    std::int16_t legacyFilletSize = 0;
    std::uint8_t lineMarks = 0;
    std::uint8_t lineMarks2 = 0;
    std::int16_t edgeTag = -1;
};
