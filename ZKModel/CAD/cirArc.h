#pragma once
// cirArc: the CAD arc. It is a Line whose segment is the chord of a circular arc: the chord runs from the
// arc's start point (end 0) to its end point (end 1). It stands alone in a plan, or it is the curved edge of
// a polyline, a wall, a roof or a room, linked to its neighbours through Line's links.
//
// Invariant: every change of the arc rebuilds the chord from the arc's end points, and every change of the
// chord sets the arc up again from the chord and the centre. The arc's `direction` is its side: the index
// (0 or 1) of the larger of its two angles; the arc runs between them.
//
// Stream layout (after Line's fields): the arc (centre x, y, radius, angle 0, angle 1 as doubles, side as
// int16, flag byte), then the facet-angle-follows-radius byte and the facet angle (double).

#include <cstdint>
#include <memory>
#include <string>

#include "ZKCommon/Geometry/CircularArc.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKModel/CAD/Line.h"

class Vector3;

class cirArc : public Line
{
public:
    cirArc();
    // An arc about the centre: side 1 (counterclockwise) when flag is false, side 0 when it is true.
    cirArc(const location& centre, double radius, double angle0, double angle1, bool flag);
    cirArc(const cirArc& source);
    cirArc& operator=(const cirArc& source);
    ~cirArc() override;

    bool operator==(const cirArc& other) const;
    bool operator!=(const cirArc& other) const { return !(*this == other); }

    std::int16_t which() const override { return kArcType; }
    // Copies stay arcs, also through Line::makeCopyLine (polylines copy their edges that way).
    lobject* makeCopy() const override;
    // A straight Line with this arc's chord and Line properties.
    Line* makeStraightCopy() const;
    // The extent of the curve, not only of its chord; in a plan box also the centre cross, the arrowheads and
    // the numbers (cirArcDraw.cpp).
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const override;

    // ---- Drawing
    // The curve from start to end through the context's arc operation, then the arrowheads, which are kept
    // out of an outline path being joined.
    void draw(drawingContext& dc) override;
    // The arc length and "r=" with the radius written along the arc's middle (cirArcNumbers.cpp); the
    // null-pointer error without plan information.
    virtual void drawArcWNum(drawingContext& dc);

    // ---- The arc
    const CircularArc& getArc() const { return arc; }
    // Copies the arc and rebuilds the chord from its end points.
    void setArc(const CircularArc& source);
    short getSide() const { return arc.direction; }
    // Stores the chord and sets the arc up from its ends, the centre and the side.
    void setup(const pvector& chord, const location& centre, short side);
    // The arc through the chord's ends and the point: 1 (chord stored), or 0 with nothing changed.
    short arcSetup(const pvector& chord, const location& point);
    // The arc of the radius on the chord; nothing when the radius is below half the chord.
    void setupChord(const pvector& chord, short side, double radius, bool flip);
    // The arc on the chord that leaves its start along the tangent angle (radians); mode 0 needs an
    // obtuse tangent, mode 1 an acute one.
    void setupChordTangent(const pvector& chord, short side, double tangentAngle, short mode);
    void setCenterPoint(const location& centre) { arc.center = centre; }
    void adjustCenter() override;
    void assignGeom(const Line& other) override;
    // Switches the side when the point lies behind the arc's middle as seen from the centre.
    void updateArcSide(const location& point);
    void setArcParameters(Edit& edit, long item, const CircularArc& source) override;
    void getArcParameters(Edit& edit, short end, long item, CircularArc& out) const override;

    // The arc's flag byte: while set, moveTo keeps the centre.
    bool isArcDirection() const override { return arc.marker != 0; }
    void setArcDirection(bool flag) override { arc.marker = flag ? 1 : 0; }
    bool isCurved() const override { return true; }
    bool runsCounterClockwise() const override { return arc.direction != 0; }

    // ---- Facets
    // Recomputed from the radius first when it follows the radius.
    double getFacetAngle();
    void setFacetAngle(double angle) { facetAngle = angle; }
    bool getFacetAngleFollowsRadius() const { return facetFollowsRadius != 0; }
    void setFacetAngleFollowsRadius(bool follows) { facetFollowsRadius = follows ? 1 : 0; }

    // ---- Geometry
    location getCenter() const override { return arc.center; }
    // The centre seen from the chord: centre + radius along the chord's right-hand normal (left for side 0).
    location getArcCenter() const;
    location getCentroidNoFill() const override;
    double getLineLength() const override;
    double getRadius(short end) const override;
    double getArcRadius() const { return arc.radius; }
    bool canDoResizeArc() const override;
    double distanceToSide(const location& point) const override;
    double distanceAlong(const location& point) const;
    double distAlongCPositive(short end, const location& point) const;
    double distAlongC(short end, const location& point) const override;
    double distAlong2(short& end, const location& point) const override;
    bool locInPvect(const location& point) const override;
    location locAlongC(double distance, short end) const override;
    vector unitVect(short end, const location& near) const override;
    vector unitVectL(const location& point) const;
    vector unitVectR(const location& point) const;
    vector unitVector(short end) const;
    vector vgetVect(short end) const override;
    double getSideOffset(double distance) const;
    double vGetlengthCC(double offset) const;
    double distAlongCC(short end, const location& point, double offset) const;
    location locAlongCC(double along, double offset, short end, short useOffsetRadius) const;
    double DistToLocV(const location& point, const vector& direction) const;
    bool parallelToC(const Line& other, double tolerance) const override;
    bool sameAngleAsC(const Line& other, double tolerance) const override;
    // The part of this arc between the other arc's ends, as a chord.
    pvector overlap(const cirArc* other) const;
    double overlapLength(const cirArc* other) const;
    using Line::overlap;
    using Line::overlapLength;
    // The bounding rectangle of the curve (top is the largest y).
    void setLogArc(tRect<double>& rect) const;
    // The selection rectangle: the band of each bulge.
    void setFRect(tRect<double>& rect) const;

    // ---- Edits
    short reverse() override;
    bool reverseObject() override;
    void move2D(const vector& offset) override;
    void move3(const Vector3& offset) override;
    void rotate(transform& trans) override;
    void vreflect(const pvector& axis) override;
    void vresize(const location& about, double xFactor, double yFactor) override;
    void scaleLine(double x0, double factor, double x1) override;
    void concentric(double offset) override;
    void moveRight(double distance);
    // Moves one end of the chord and keeps the arc similar.
    void moveLineEnd(short end, const location& to);
    // Both ends: the arc keeps its bulge, or its centre while its flag is set.
    void moveTo(const location& start, const location& end);
    // moveTo (LineEndMoves.cpp).
    void setEndLocations(const location& start, const location& end) override;
    void extendToLoc(short end, const location& point);
    void extendToLocC(short end, const location& point, bool allowFlip) override;
    void extendEndC(short end, double distance);
    void extendToLocCPositive(short end, const location& point);
    // An arc is never straight.
    bool isStraight(short item) const override;
    lobject* makeStraight(std::unique_ptr<lobject>& holder, short item) override;
    lobject* moveArcEnd(std::unique_ptr<lobject>& holder, EditSurfacePtr editSurface, const Surface& surface,
                        short end, const location& to, ArcEndMode mode) override;
    pvector getMoveEdge(Edit& edit, long edge) const override;

    // ---- Dimensioning. Marks: the centre (kCenterMark with the centre flag), the circle's points before and
    // after the centre along the dimension line (kCircleStartMark, kCircleEndMark, with the second flag), and
    // the arc's start and end (the line's kStartMark, kEndMark).
    static constexpr std::int32_t kCenterMark = 0;
    static constexpr std::int32_t kCircleStartMark = 4;
    static constexpr std::int32_t kCircleEndMark = 5;
    std::vector<dimenMark> dimEnumerate(dimenLine& line, const location& near) override;
    // While a dimension line locates its marks: the circle points before and after the centre along the line
    // that lie on the arc, the ends when the defaults locate ends, and the centre when the drawing shows arc
    // centres and the centre lies within reach of the line.
    void loadPoints(dimenLine& dim, const TrelmView& view) override;
    location getMarkedLocation(const dimenLine& line, const DimenMarkType& type) const override;
    double dimenExtLoc(const dimenLine& line, const DimenMarkType& type) const override;
    // A circle-point mark moves to the other circle point when only that one lies on the arc.
    void dimenFlip(const dimenLine& line, dimenMark& mark) const override;
    bool markAsCenterline(const DimenMarkType& type) const override;
    // A circle-point mark when the point lies on the arc where the dimension line meets the circle's edge.
    short getDimenType(const dimenLine* line, const location& at) const override;

    // The point halfway along the arc.
    location getArcMiddle() const;

    // ---- Replacing a concave arc of an outline by straight edges along its end tangents
    // On success (false) edges[0] runs from the arc's start to the first corner and edges[1] from the last
    // corner to the arc's end; an arc sweeping more than 120 degrees also gets a cap edge between the two
    // corners (cap), tangent to the arc's middle. All new edges are stand-alone Line copies of this arc's Line
    // part, flagged kArcReplacedEdge, owned by the caller. A neighbour made from an arc before that runs on
    // along a tangent lends its direction (merged[0] before the arc, merged[1] after it). True when the
    // tangent lines do not cross: nothing is made and the caller keeps the arc.
    bool replaceConcaveArc(Line** const edges, bool* const merged, Line** cap) const;

    // ---- Stream
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;

protected:
    // ---- Numbers along the arc: the chord moved sideways onto the arc's middle, and the side offset of the
    // length text (a quarter of the height towards the bulge).
    pvector getArcWNumPVect() const;
    double getArcWNumTextOffset(double height) const;
    // The arc length and "r=" radius texts in the picture's line-length format; empty without a picture.
    std::string arcLengthText() const;
    std::string radiusText() const;
    // The centre cross and radius lines are drawn when the picture shows arc centres (never for dimension
    // arcs); their length is the document's cross size.
    bool showsCentreMarks() const;
    // The picture whose settings the arc draws with: its own, or for an edge its outline's.
    const picture* drawingPicture() const;
    const CadDefaults* drawingDefaults() const;
    double getCentreMarkLength() const;
    void drawCentreMarks(drawingContext& dc) const;

    // ---- Snap object: the chord's answers, and the arc's middle (1), centre (2) and quadrant points (3);
    // end points (0) add the circle as a guide, quadrant points their orthogonal guide lines.
    std::optional<location> getSnapToPoint2D(SnapFilter kind, const location& from, double distance) const override;
    ExtensionList getSnapExtensions2D(SnapFilter kind, const location& from) const override;

private:
    void rebuildChord();
    void setupFromOwnChord(short side);
    void readLegacyFlags(baseIOStream& stream, int version, bool& fixStraight);
    void repairLegacyArc(int version);
    void straightenNearly();

    CircularArc arc;
    std::uint8_t facetFollowsRadius = 0;
    double facetAngle = CircularArc::DefaultFacetAngle;
};

// The angle swept from the given end of the arc to the point: within the arc's range the angle from that end;
// outside it, minus the angle past that end when it is the nearer, else the full sweep plus the angle past the
// nearer end.
double angleAlongC(short end, const location& point, const CircularArc& arc);

// How an arc end moves when it is dragged: along the circle, freely (the arc keeps its bulge), or turning the
// object into an arc that keeps its direction at the fixed end.
namespace arc_end_modes {
constexpr int kAlongCircle = 0;
constexpr int kFree = 1;
constexpr int kKeepTangent = 2;
} // namespace arc_end_modes

// Turns the line or arc in the holder into an arc that keeps its direction at the fixed end and passes
// through `to` (a straight Line when `to` lies on that direction); replaces the held object and returns it.
lobject* moveEndKeepingTangent(std::unique_ptr<lobject>& holder, const Line& object, short movedEnd,
                               const location& to);
