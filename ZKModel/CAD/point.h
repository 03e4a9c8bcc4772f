#pragma once
// point: a small marker of a plan's CAD drawing, a position drawn as an X. CAD lines place points at their
// free ends and move them with their ends; the drawing keeps its points in its PointList, which owns them,
// and selects and deletes them. Moving a point onto another merges them.
//
// Stream form (type 69): the ModelObject head, the position (two doubles), the selected flag (1 byte; not in
// versions up to 1664). The drawing, the line and its end are not stored: the plan reader adopts the point
// into the drawing of the plan it is reading (which must be set), the lines set their ends again.

#include <cstdint>
#include <optional>

#include "ZKCommon/Geometry/location.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKModel/OtherObjects/ModelObject.h"
#include "ZKModel/Snapping/SnapObject.h"

class Line;
class PointList;
class picture;

class point : public ModelObject, public SnapObject
{
public:
    static constexpr std::int16_t kTypeCode = 69;
    // "CAD Point": the name and help topic.
    static constexpr short kNameIndex = 6069;
    // Two points closer than this (|dx| + |dy|) are one.
    static constexpr double kMergeDistance = 0.0001;

    point();
    explicit point(const location& position);
    // Copies the position, the selection, the line, its end and the list; the copy is not in the list.
    point(const point& other);
    point& operator=(const point&) = delete;
    // Leaves its list (a selected point hands the selection to the first remaining point).
    ~point() override;

    std::int16_t which() const override { return kTypeCode; }
    lobject* makeCopy() const override;
    int getObjectHelpIndex() const override;
    short getObjectNameIndex() const override;
    location getCenter() const override { return mPosition; }
    void move3(const Vector3& offset) override;
    // An X of the indicator size each side of the position in device pixels: a selected point in the moving
    // colour, 4 pixels wide; any other point also gets a 2-pixel X in the handle fill colour on top.
    void draw(drawingContext& dc) override;
    // False without a drawing; true for a plan whose drawing is the point's; otherwise as for any object.
    bool isInView(const basePlan* plan, bool any3D) const override;
    // The square of (indicator size + 3) pixels each side of the position in device coordinates.
    void setObjectRectImpl(const TrelmView& view, tRect<double>& rect, const twoThreeTrans& trans) const override;
    // The plan of the drawing; null without one.
    basePlan* getBasePlanPtr() const override;
    void intersectWithObject(const SnapObject& other, std::vector<location>& out) const override;
    void intersectWithCADObject(const CADObject& other, std::vector<location>& out) const override;

    baseIOStream& write(baseIOStream& stream) override;
    // Throws baseIOStream::badFormat when the stream names no plan being read.
    baseIOStream& read(baseIOStream& stream) override;

    const location& getPosition() const { return mPosition; }
    void setPosition(const location& position) { mPosition = position; }
    bool isSelected() const { return mSelected; }
    void setSelected(bool selected) { mSelected = selected; }
    Line* getLine() const { return mLine; }
    std::int16_t getLineEnd() const { return mEnd; }
    void setLine(Line* line, std::int16_t end);
    PointList* getPointList() const { return mList; }
    picture* getDrawing() const;
    // Called by the list that adopts the point (null when it lets go); a managed drawing's document
    // becomes the point's document.
    void setPointList(PointList* list);

    // Deletes the point and invalidates its area in the view; without a view nothing happens.
    static void deletePoint(point* doomed, TrelmView* view);
    // Invalidates the point's area in the view (nothing without one).
    void invalidateWindow(TrelmView* view) const;
    // Moves the point and redraws; then deletes the first other point of the drawing that it now covers.
    void movePoint(TrelmView* view, const location& to);

private:
    std::optional<location> getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const override;

    location mPosition;
    bool mSelected = false;
    Line* mLine = nullptr;
    std::int16_t mEnd = 0;
    PointList* mList = nullptr;
};

// The rectangle widened to whole pixels: left and top rounded down, right and bottom up, each saturated to
// 32 bits (an out-of-range value is reported as internal error 314004325 when `report` is set).
tRect<std::int32_t> wholePixelRect(const tRect<double>& rect, bool report);
