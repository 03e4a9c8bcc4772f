#pragma once
// BoxInterface: the base of the CAD objects whose shape is a rectangle lying at any angle. The rectangle is a
// centre line (the axis, getObjectPVector) with a width across it; the box reaches width/2 to each side.
//
// This holds the geometry, the fill, the corner radius and the box flags with their stream body, picking,
// snapping, its editing handles and the marks it offers to dimension lines.
//
// Numbering (L is the left unit normal of the axis, s and e its ends, w the width):
//   corners 0 = s + L·w/2, 1 = e + L·w/2, 2 = e - L·w/2, 3 = s - L·w/2;
//   edge i runs from corner i to corner i + 1 (indices -1 to -4 mean index + 4), so the inside of the box
//   lies to the right of every edge.
//
// Stream body (after the CAD object fields): axis (pvector: start x, y; unit x, unit y, length: 5 doubles),
// width (double), corner radius (double), box flags (byte, & 0x1F), fill (FillObject). Older streams are
// read in their own layouts (the flag byte in its old form, the fill in separate fields) and written back in
// the current one. A width, axis length or radius that is not a finite number is reported as a damaged
// record and replaced by its initial value.
//
// The bounding box is built on first request and kept until the geometry changes (invalidateObject, a new
// axis or width, an assignment); it is never stored or copied.

#include <array>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <vector>

#include "ZKCommon/Geometry/FillObject.h"
#include "ZKCommon/Geometry/pvector.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Interfaces/FillInterface.h"
#include "ZKModel/CAD/CADObject.h"
#include "ZKModel/Dimension/DimensionableInterface.h"
#include "ZKModel/Snapping/SnapObject.h"

class BoundingBox;
class Box2D;
class devTrans;
class polyLineS2;

class BoxInterface : public CADObject, public FillInterface, public SnapObject, public DimensionableInterface
{
public:
    enum BoxFlag : std::uint8_t
    {
        insulationBox = 0x01,
        drawDiagonals = 0x02,
        slantedBox = 0x04,
        oldCadBit = 0x08,
        outlineShown = 0x10
    };
    static constexpr std::uint8_t kStoredFlags = 0x1F;
    // A colour's index in the palette.
    using ColorIndexChar = std::uint8_t;
    // The first version whose flag byte has the current layout.
    static constexpr int kFirstReadableVersion = 1049;

    BoxInterface();
    // Copies everything but the cached bounding box.
    BoxInterface(const BoxInterface& source);
    BoxInterface& operator=(const BoxInterface& source);
    ~BoxInterface() override;

    // ---- Geometry
    const pvector& getObjectPVector() const override { return mAxis; }
    void setAxis(const pvector& axis);
    virtual void setAxis(const location& start, const location& end);
    double getWidth() const { return mWidth; }
    void setWidth(double width);
    double getLength() const { return mAxis.vec.getVectorLength(); }
    double getCornerRadius() const { return cornerRadius; }
    virtual void setCornerRadius(double radius) { cornerRadius = radius; }
    // Width over axis length; 0 for an axis without length.
    double getAspectRatio() const;
    // The four corners; a slanted box shifts corners 0 and 1 back and 2 and 3 forward by the slant offset.
    std::array<location, 4> getCornerLocs() const;
    // The axis runs from the middle of corners 3 and 0 to the middle of corners 2 and 1 and the width is the
    // distance from corner 0 to corner 3. Anything but four corners throws std::runtime_error.
    void setCornerLocs(const std::vector<location>& cornerLocs);
    pvector getEdge(long index) const override;
    long numEdges() const override { return 4; }
    location getCenter() const override { return mAxis.getMidPt(); }
    void move2D(const vector& offset) override;
    // The axis start moves by the plan part of the offset.
    void move3(const Vector3& offset) override;
    double getLineLength() const override { return getLength(); }

    // ---- The axis (end 0 its start, end 1 its end)
    virtual void moveAxisEnd(short end, const location& to);
    // The unit direction pointing away from the end.
    virtual vector axisUnitVector(short end) const;
    virtual vector axisUnitLeft() const;
    virtual vector axisUnitRight() const;
    // Swaps the axis ends; true.
    virtual bool reverseAxis();
    // The distance along the axis from the end to the projection of the location.
    virtual double distAlongAxis(short end, const location& at) const;
    // Moves the end to the projection of the location onto the axis line.
    virtual void extendAxisToLoc(short end, const location& to);
    bool reverseObject() override { return reverseAxis(); }
    void moveEnd(const Surface& surface, short end, const location& to) override;
    location getMoveEnd(const Surface& surface, short end) const override;
    vector unitVect(short end, const location& near) const override;
    double distanceToSide(const location& point) const override { return mAxis.distanceToSide(point); }
    double distAlong2(short& end, const location& point) const override { return mAxis.distAlong2(end, point); }
    location locAlongC(double distance, short end) const override { return mAxis.locAlong(distance, end); }
    double distAlongC(short end, const location& point) const override { return mAxis.distAlong(end, point); }
    bool locInPvect(const location& point) const override { return mAxis.locInPvect(point); }
    // The mirror image of the location across the axis line.
    location reflect(const location& at) const { return mAxis.reflect(at); }

    // ---- Outline and conversions
    // The drawn outline: the corners, or for a rounded (not slanted) box the rounded outline, clockwise.
    void calcOutline(std::vector<location>& outline) const;
    // A closed polyline of the four edges, its corners rounded by the corner radius.
    virtual std::unique_ptr<polyLineS2> toPolyLineS2(basePlan* plan) const;
    // The four edges as a closed polyline (edge -1), or the one edge as an open one; no rounding.
    const polyLineS2* getBoundaryPolyline(std::unique_ptr<polyLineS2>& holder, long edge) const override;
    // Origin corner 3, first vector across the box (L·w), second vector the axis.
    Box2D toBox2D() const;
    // The rectangle of the box's size about its centre, as if the axis ran along y.
    tRect<double> getRect2DNoRotate() const;
    // The bounding box in device coordinates of the transform.
    tRect<double> getDeviceRect2D(const devTrans& view) const;
    // The common part of the axis and the segment (or the other object's segment), and its length.
    pvector overlap(const pvector& other) const;
    pvector overlap(const CADObject& other) const;
    double overlapLength(const pvector& other) const;
    double overlapLength(const CADObject& other) const;
    // Appends the crossings of the object with sides 0, 1, 2 and 3 in turn.
    void genCrossSupport(const CADObject& other, std::vector<location>& out) const;

    // ---- Flags and fill
    bool hasBoxFlag(std::uint8_t flag) const { return (boxFlags & flag) != 0; }
    void setBoxFlag(std::uint8_t flag, bool on);
    std::uint8_t getBoxFlags() const { return boxFlags; }
    virtual bool isOutlineShown() const { return hasBoxFlag(outlineShown); }
    virtual void setOutlineShown(bool shown) { setBoxFlag(outlineShown, shown); }
    // Whether a block instance drawing the box may give it the instance's fill.
    virtual bool acceptsBlockFill() const { return true; }
    const FillObject& getFillObject() const override { return mFill; }
    void setFillObject(const FillObject& fill) override { mFill = fill; }
    // The box's fill for the fill editing; an insulation box offers none, whatever its fill.
    FillInterface* getFillInterface() override;
    std::uint16_t getFillType() const { return mFill.getStyle(); }
    void setFillType(std::uint16_t type) { mFill.setStyle(type); }
    std::int16_t getPatternSpacing() const { return mFill.getSpacing(); }
    void setPatternSpacing(std::int16_t spacing) { mFill.setSpacing(spacing); }
    std::int16_t getPatternAngle() const { return mFill.getAngle(); }
    void setPatternAngle(std::int16_t angle) { mFill.setAngle(angle); }
    bool getTransparentPattern() const { return (mFill.getFlags() & FillObject::kPatternOption) != 0; }
    // The transparent-pattern flag of the fill (bit 0 of its flags).
    void setTransparentPattern(bool transparent);
    ColorInfo getFillColor() const { return mFill.getFillColor(); }
    void setFillColor(const ColorInfo& colour) { mFill.setColor(colour); }
    // Sets the fill colour from a palette index.
    void setFillColorIndex(ColorIndexChar index);
    void setFillColor(const RGBColor& colour);
    // The fill colour; one that follows the layer takes the colour of the box's layer in its drawing, black
    // outside a drawing.
    RGBColor getFillColorRgb() const;

    // ---- Model object
    // A Visitor of boxes visits the box; otherwise, when the visitor's catch-all agrees, it is offered on.
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;
    bool canEdit() const override;
    // A negative width becomes its absolute value, then the CAD object's update.
    short updateObject(short how) override;
    // The inherited invalidation, then the cached bounding box goes.
    void invalidateObject() override;
    // The target plan's information takes over the fill pattern from the source plan's (or the box's own),
    // then the object is placed.
    void placeInPlanImpl(basePlan& target, const AssociatedData& data, basePlan* source) override;

    // ---- Drawing
    // The fill, then the outline with the move highlight.
    void draw(drawingContext& dc) override;
    // Fills the outline (not while moving, nor in a simple reference display) and draws the diagonals of a
    // four-cornered box that asks for them.
    void drawFill(drawingContext& dc) const;
    // While moving, a highlight fills the outline when asked; the outline lines while the outline is shown.
    void drawOutline(drawingContext& dc, bool highlight) const;
    // The batt insulation symbol: arcs alternating between the two long sides. Arcs less than a device pixel
    // across are drawn as the outline strip instead.
    void drawInsul(drawingContext& dc) const;

    // ---- Stream
    baseIOStream& read(baseIOStream& stream) override;
    baseIOStream& write(baseIOStream& stream) override;
    // Streams before version 1413 carry the axis inside the common CAD object fields.
    void readCADObjectpvector(baseIOStream& stream) override { mAxis.read(stream); }

    // ---- Transforms of the box (block instances and other boxes)
    // The axis is transformed; width and corner radius stay.
    void rotate(transform& trans) override;
    // The CAD object part, then the axis about the point (yFactor 0: uniform); the width and a positive
    // corner radius are multiplied by xFactor.
    void vresize(const location& fixedPoint, double xFactor, double yFactor) override;
    // The axis start is mirrored across the line and the axis direction with the line's direction.
    void vreflect(const pvector& axis) override;
    // Adds the four corners, without slant or rounding, at height 0.
    void getBoundingBox(const TrelmView* view, BoundingBox& box) const override;
    // Whether the point lies in the box grown by the tolerance on every side.
    bool isInBoxC(const location& point, double tolerance) const;
    // Whether the point lies in the box's bounding rectangle grown by the tolerance on every side.
    bool isInBoundingBox(const location& point, double tolerance) const;

    // ---- Editing handles. Sides: 0 the left side (corner 0 to 1), 1 the right side (corner 2 to 3), 2 the
    // start edge (corner 3 to 0), 3 the end edge (corner 1 to 2); edge 0, 1, 2, 3 is side 0, 3, 1, 2.
    pvector getSide(long side) const override;
    pvector getMoveEdge(Edit& edit, long edge) const override;
    // False while a manufacturer lock holds the object.
    bool canDoMoveEdge() const override;
    // Moves the side so that the box is `size` across it (the opposite side staying); a zero size does nothing.
    virtual void reshape(Edit& edit, short side, double size);
    // Moves the edge outwards by the distance, never nearer to the opposite edge than twice the corner radius.
    void moveEdge(Edit& edit, long edge, double distance) override;
    // Kinds that answer true scale the whole box about the opposite corner when a corner is dragged.
    virtual bool scalesOnCornerMove() const { return false; }
    // Drags corner 0 to 3 onto the projection of the location, the opposite corner staying (or scales).
    void moveCorner(Edit& edit, long corner, const location& to, bool keepAngles) override;
    // Rounds the corners from a handle dragged inward from the corner along the diagonal: the handle follows
    // the middle of the fillet arc; a handle outside the box removes the rounding.
    void filletCorner(EditSurfacePtr surface, long corner, long other, const location& at) override;
    // Fits the box into the rectangle with the opposite corners a and b (an insulation box lies along its
    // longer side, any other box runs from top to bottom); a rectangle without area only moves the box to
    // its middle. True when the box was reshaped.
    virtual bool reshapeBox(const location& a, const location& b);
    // Grows the box by the distance on every side (shrinks it for a negative distance) unless the object
    // keeps its place on offsets.
    void concentric(double distance) override;
    // Moves the start (STARTV) or the end (ENDV) of the axis, the other end staying; any other end is
    // reported and changes nothing.
    void setLoc(short which, const location& to);

    // ---- Picking: the distance is positive inside the box and negative outside; the part is the edge nearest
    // to the location (4: the axis, in search mode 3).
    static constexpr std::int16_t kAxisPart = 4;
    static constexpr unsigned kPickCenterPriority = 3;
    // With the trivial test asked for: true (the distance set to the largest double) when the location lies
    // outside the bounding rectangle grown by the rejection margin.
    virtual bool findObjectTrivialReject(const FindInfoParameters& search, FindInfoResult& result) const;
    void findObject(const FindInfoParameters& search, FindInfoResult& result) const override;
    // In search modes 2 and 5 a location inside a box whose centre can be picked takes the priority distance.
    virtual void checkPickCenter(const FindInfoParameters& search, FindInfoResult& result) const;
    // A filled box, an insulation box and a box drawn with its diagonals can be picked inside.
    virtual bool canPickCenter() const;
    // A filled box is selected by its bounds; an unfilled one by its outline: any side in the rectangle
    // (mode 0), every side wholly in it (mode 1), or its centre in it (mode 2).
    bool findObjectRect(TrelmView& view, BoundingBox& area, int mode) const override;

    // ---- Snap object: corners (end points), axis ends and side middles (mid points), the centre and the
    // nearest point of the outline (object snap), in the plan's coordinates.
    basePlan* getBasePlanPtr() const override;
    void intersectWithObject(const SnapObject& other, std::vector<location>& out) const override;
    void intersectWithCADObject(const CADObject& other, std::vector<location>& out) const override;
    // With object snapping and snapping to end points on: the four corners on the edit surface.
    void getExtraSnappingPoints(SnapInfo& info) const override;
    // The centre, then each edge's start corner (its middle when autoPosition is set) and its middle.
    void getAttachPoints(std::vector<location>& points, bool autoPosition) const override;
    // The one of the four edges near the location.
    std::optional<pvector> getLogicalAxisNearLoc(const location& loc, const TrelmView& view,
                                                 bool ignoreView) const override;

    // ---- Dimensions. Legacy mark codes: 1 the axis, 2 the line across the box between the middles of its
    // long sides, 4 to 7 side 0 to 3 as a whole, 104 to 107 the start point of side 0 to 3; the first flag of
    // the mark marks the centre of the box.
    static constexpr std::int32_t kAxisMark = 1;
    static constexpr std::int32_t kCrossLineMark = 2;
    static constexpr std::int32_t kFirstSideMark = 4;
    static constexpr std::int32_t kFirstSidePointMark = 104;
    // Side 0 to 3 of a mark (4: none, for the axis and the cross line); a mark of another kind of object is
    // reported as a missing object.
    short getSideFromDimen(const DimenMarkType& mark) const override;
    long getEdgeFromDimen(const DimenMarkType& mark) const override;
    bool markAsCenterline(const DimenMarkType& mark) const override;
    location getMarkedLocation(const dimenLine& line, const DimenMarkType& mark) const override;
    double dimenExtLoc(const dimenLine& line, const DimenMarkType& mark) const override;
    // The line across the box first (parallel or at right angles to the dimension line), the four sides with
    // their start points, then the centre.
    std::vector<dimenMark> dimEnumerate(dimenLine& line, const location& near) override;
    // Whether the box offers its sides to a dimension line that locates points; round kinds answer false.
    virtual bool loadsSideDimensions() const { return true; }
    // In a view that shows the box, and when the line's dimension defaults locate lines or ends, the four
    // sides are offered as candidate marks.
    void loadPoints(dimenLine& line, const TrelmView& view) override;
    // The temporary dimensions of the box while the edit runs; the null-pointer error without plan
    // information.
    void createTempDimension(std::list<dimenLine*>& out, Edit& edit);
    // Angular dimensions: the reference records the box and the location; the side it holds is its segment.
    void dimensionArcConnect(sPtr& mark, const location& at, Line* line) override;
    pvector dimensionArcPVector(sPtr& mark, bool& valid) override;
    // The reference takes the side onto which its location projects nearest, within the snap distance.
    virtual void dimensionArcConnect2CAD(sPtr& mark);

    // The flag word of a box record older than version 926 while it is read; each reading thread has its own.
    static thread_local std::int16_t oldpbits;

protected:
    // Offers side 1, 2, 0 and 3 in turn to the dimension line, each with the side before it (side 3 first);
    // their end points too when `ends` is set.
    void loadSideDimenMarks(dimenLine& line, const TrelmView& view, bool ends);

private:
    std::optional<location> getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const override;
    ExtensionList getSnapExtensions2D(SnapFilter kind, const location& from) const override;
    // The snap points of the kind in the order they are tried; none for other kinds.
    std::vector<location> getSnapPoints(SnapFilter kind) const;
    std::optional<location> nearestOutlinePoint(const location& from, double tolerance) const;

    // The corners without the slant.
    std::array<location, 4> squareCorners() const;
    const BoundingBox& getCachedBounds() const;
    // Moves corner `corner` onto the projection of the location, the opposite corner staying.
    void reshapeToProjection(Edit& edit, long corner, const location& to);
    void drawInsulStrip(drawingContext& dc) const;

    void readBoxFlags(baseIOStream& stream, int version);
    // Non-finite sizes of a damaged record become their initial values; reported once.
    void repairNonFiniteSizes();
    void readCornerRadius(baseIOStream& stream, int version);
    void readOldLayoutFlagByte(std::uint8_t stored);
    void readLegacyBoxFields(baseIOStream& stream, int version);
    void readLegacyFlagWord(baseIOStream& stream);
    void readLegacyFill(baseIOStream& stream, int version);

    pvector mAxis{location(0.0, 0.0), vector(1.0, 0.0, 0.0)};
    double mWidth = 1.0;
    double cornerRadius = 0.0;
    std::uint8_t boxFlags = outlineShown;
    FillObject mFill;
    mutable std::unique_ptr<BoundingBox> cachedBounds;
};
