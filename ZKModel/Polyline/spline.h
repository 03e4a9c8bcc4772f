#pragma once
// spline: the curved form of a special polyline. The user edits an ordinary outline, the base polyline; the
// spline lays one cubic Bezier span over every edge of it (edge start, mStartCtrl, mEndCtrl, edge end) and
// approximates the curve by straight segments of its own, which are the spline's edges.
//
// Ownership: the base polyline owns the spline and hands it drawing, picking, measuring and snapping; the
// spline keeps a plain pointer back to it and tells it when it is destroyed. A spline is never an object of
// a plan of its own: it is written inside its base polyline's record, right after the base's own fields.
//
// Control points: one CtrlPoints entry per edge of the base polyline, kept in the base's edge order. With
// mAdvanced off (the "Advanced Splines" preference when the spline was made) every regeneration recomputes
// all handles from the vertices; with it on the handles persist and only new edges get default handles.
//
// Regeneration: every change of the curve's inputs ends in invalidatePolylineCache (which marks the curve
// stale) or in genSplineSegments. draw and write regenerate a stale curve first; regeneration holds the
// spline's regeneration lock, so a drawing thread and a writer cannot rebuild the segments at once.
//
// Stream body (inside the base polyline's record): the polyLine body of the spline (its segments),
// mSegmentAngle (double), mAngleLocked (byte), mAdvanced (byte), int32 n, then n pairs mStartCtrl (x, y),
// mEndCtrl (x, y) as doubles. n is always the number of pairs written.

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "ZKModel/Containers/SparsePtrArray.h"
#include "ZKModel/Polyline/CtrlPoints.h"
#include "ZKModel/Polyline/polyLine.h"

class Edit;
class EditDrawingContext;
class pictIO;

class __attribute__((visibility("default"))) spline : public polyLine
{
public:
    using CtrlPointArray = SparsePtrArray<CtrlPoints*>;

    static constexpr double kDefaultSegmentAngle = 5.0;
    // A handle's distance from its vertex as a fraction of an edge length.
    static constexpr double kDefaultHandleFraction = 0.35;
    // Bezier samples per span (t = i / 100).
    static constexpr int kSamplesPerSpan = 101;
    // Chord directions above this count as 0 degrees.
    static constexpr double kWrapClampDegrees = 359.0;
    static constexpr double kVertexMatchTolerance = 0.0001;
    static constexpr double kStraightHandleTolerance = 0.001;
    // Two handles at a vertex count as opposite when their directions differ by an angle in this window.
    static constexpr double kOppositeLowDegrees = 179.09;
    static constexpr double kOppositeHighDegrees = 180.01;
    // Record type of one control-point pair in the old record files.
    static constexpr std::int16_t kCtrlPointRecordType = 238;
    static constexpr long kSequencedSplineError = 314010049;
    static constexpr long kOldSplineStreamError = 314002341;
    static constexpr long kRecordFaultMessage = 272030113;

    // A spline over base (not owned) with no control points yet; it takes the base's picture and layer.
    explicit spline(polyLine* base);
    // A copy of other's segments, settings and control points laid onto the edges of base.
    spline(polyLine* base, const spline& other);
    spline(const spline&) = delete;
    spline& operator=(const spline&) = delete;
    // Frees the control points and tells a special-polyline base that its spline is gone.
    ~spline() override;

    std::int16_t which() const override { return kSplineType; }
    bool accept(BaseVisitor& guest) override;
    bool accept(BaseVisitor& guest) const override;

    // ---- The base polyline
    // The base polyline; one shared empty polyline when there is none.
    polyLine& getOriginalPolyLine();
    const polyLine& getOriginalPolyLine() const;
    polyLine* getBasePolyLine() const { return mBasePolyLine; }
    // Selecting the curve selects the base polyline.
    ParentObject* getTopLevelEditObject() override;
    // Whether the base polyline is a hole. (polyLine::isContained asks about the spline's own hole link,
    // which a spline never has.)
    bool isContained() const;

    // ---- Settings
    double getSegmentAngle() const { return mSegmentAngle; }
    // Stores the chord-merging angle (degrees) and regenerates.
    void setSegmentAngle(double degrees);
    bool controlPointsAngleLocked() const { return mAngleLocked; }
    bool controlPointsLockAngle(bool locked);
    bool isAdvanced() const { return mAdvanced; }
    void setAdvanced(bool advanced) { mAdvanced = advanced; }
    bool needsRegen() const { return mNeedsRegen; }

    // ---- Fixed answers
    bool canCurve() const override { return false; }
    bool canStraighten() const override { return false; }
    bool canRecordAlong() const { return false; }
    bool canDoBooleanOperation(const Edit&) const override { return false; }
    bool checkOverlapError(bool) override { return false; }
    bool canDoUnlockedAngleMoveCorner() const override { return false; }
    bool canPickCenter() const override;
    // Offsets go through the base polyline.
    void concentric(double) override {}

    // ---- Caches
    void invalidatePolylineCache() override;

    // ---- Curve generation (splineCurve.cpp)
    // Rebuilds the segments from the base polyline's edges and the control points.
    void genSplineSegments();
    // Gives the edge's span its default (straight) handles again; the neighbours are not touched.
    void straightenSegment(Line* edge);
    // Matches the tangents where a closed curve meets itself.
    void splineWasClosed();
    void deleteAllCtrlPoints();

    // ---- Control points (splineEdit.cpp)
    const CtrlPointArray& getCtrlPointArray() const { return mCtrlPoints; }
    // The number of non-empty entries.
    long numCtrlPoints() const;
    // The entry of the edge, or null.
    const CtrlPoints* getCtrlPointsOf(const Line* edge) const;
    // Copies the edge's handles into start and end; an edge without an entry leaves them as they are.
    void getCtrlPoints(Line* edge, location& start, location& end) const;
    // Adds d to the end handle (which not 0) or the start handle; nothing else changes.
    void moveCtrlPoints(Line* edge, const vector& d, short which);
    // Places one handle at p; with the angle lock on, the handle across the vertex turns with it.
    void moveCtrlPoint(Line* edge, short which, const location& p);
    // Appends per entry its start handle (edge start to mStartCtrl) and its end handle (edge end to mEndCtrl).
    void getCtrlPointsVectors(std::vector<pvector>& out) const;
    // The inverse of getCtrlPointsVectors onto the edges as they are now.
    void mapCtrlPointsVectors(const std::vector<pvector>& vecs);
    // Multiplies both handle vectors of the k-th entry by factors[k]; entries beyond the list keep theirs.
    void scaleCtrlPoints(const std::vector<double>& factors);

    // ---- Transforms: the control points move, then the segments through polyLine.
    void move2D(const vector& offset) override;
    void move3(const Vector3& offset) override;
    void rotate(transform& trans) override;
    void vresize(const location& fixedPoint, double xFactor, double yFactor) override;
    // The segments keep their order.
    void vreflect(const pvector& axis) override;
    // x becomes to + factor (x - from); y does not change.
    void scaleLines(double from, double factor, double to);
    void reversePoly(bool keepFirst) override;

    // ---- Drawing and snapping (splineDraw.cpp)
    // Regenerates a stale curve, then the fill (of the base polyline, or of the spline when the base is a
    // hole) and the spline's outline.
    void draw(drawingContext& dc) override;
    // The handles as edit feedback (advanced splines only, not while a side face is edited).
    void editDraw(EditDrawingContext& dc, Edit& edit) override;
    // Filter 0: the curve's ends; filter 17: the nearest point of the segments; nothing for the others.
    std::optional<location> getSnapToPoint2D(SnapFilter kind, const location& from, double tolerance) const override;
    // Filter 0 at one of the curve's ends: one extension line with its angles.
    SnapObject::ExtensionList getSnapExtensions2D(SnapFilter kind, const location& from) const override;

    // ---- Stream
    baseIOStream& write(baseIOStream& stream) override;
    baseIOStream& read(baseIOStream& stream) override;
    // Old record files: the control-point records (type 238) that follow the spline's record.
    void readRelatedObjects(pictIO& io) override;

protected:
    CtrlPoints* findCtrlPoints(const Line* edge) const;
    CtrlPoints* makeCtrlPoints(Line* edge);
    void organizeCtrlPoints();
    void verticeInserted(const location& v);
    void curveEnds();
    void removeExtraCtrlPoints();
    void makeCtrlPointsColinier();
    void copyCtrlPoints(const spline& other);

private:
    // The base polyline's picture and layer.
    void takeBaseAppearance();
    // Adds the entry at the first free slot; the array owns it from then on.
    void addCtrlPoints(CtrlPoints* entry);
    std::vector<CtrlPoints*> occupiedCtrlPoints() const;
    // The edges of the base polyline in edge order.
    std::vector<Line*> baseEdges() const;
    void regenerateUnlocked();
    // Whether some entry's edge is no longer an edge of the base polyline.
    bool hasStaleCtrlPoints() const;
    void emitSpanSegments(const Line& edge, const CtrlPoints& handles);
    void copyArrowsFromBase();
    // Applies apply(location&) to both handles of every entry.
    template <class Apply>
    void forEachHandle(Apply&& apply)
    {
        for (CtrlPoints* entry : mCtrlPoints)
            if (entry != nullptr) {
                apply(entry->mStartCtrl);
                apply(entry->mEndCtrl);
            }
    }
    void readCtrlPointPairs(baseIOStream& stream, int version);
    void writeCtrlPointPairs(baseIOStream& stream) const;
    void readCtrlPoint(pictIO& io);
    // The entry across the vertex at the end (following) or the start of entry's edge; a closed curve of more
    // than one segment wraps round. Null when there is none.
    CtrlPoints* neighbourAcrossVertex(const CtrlPoints* entry, bool following) const;
    // Tells a special-polyline base that its spline is being destroyed.
    void notifyBaseOfDeletion();

    double mSegmentAngle = kDefaultSegmentAngle;
    polyLine* mBasePolyLine = nullptr;
    CtrlPointArray mCtrlPoints;
    bool mAngleLocked = true;
    bool mAdvanced = false;
    std::atomic<bool> mNeedsRegen = true;
    // Serializes the rebuilding of the segments (drawing threads regenerate a stale curve).
    std::recursive_mutex mRegenLock;
};
