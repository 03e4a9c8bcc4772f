#pragma once
// PointList: the points of one CAD drawing (picture). The drawing keeps one list and owns the points in it;
// a point knows its list (and so its drawing) and leaves the list when it is destroyed. At most one point is
// selected: the drawing's current point. The list also remembers the drawing's pending point (the point
// placed at the free end of the line being drawn), which is forgotten when that point goes. The list runs from
// the most recently selected point: selecting a point puts it first, so that when the current point goes, the
// first remaining one, the one used last before it, becomes current.

#include <vector>

class picture;
class point;

class PointList
{
public:
    explicit PointList(picture& drawing) : mDrawing(drawing) {}
    PointList(const PointList&) = delete;
    PointList& operator=(const PointList&) = delete;
    // Destroys the points.
    ~PointList();

    picture& getDrawing() const { return mDrawing; }
    const std::vector<point*>& getPoints() const { return mPoints; }
    // Takes ownership and makes this list the point's list, at the end; nothing for null or a point already here.
    void adopt(point* newPoint);
    // Takes the point out without destroying it (it keeps no list); forgets it as the pending point.
    void release(point* leaving);
    // Destroys every point.
    void clear();

    point* getPendingPoint() const { return mPending; }
    void setPendingPoint(point* pending) { mPending = pending; }
    // The point moves to the front and becomes the only selected point (null: none is selected).
    void select(point* current);

private:
    picture& mDrawing;
    std::vector<point*> mPoints;
    point* mPending = nullptr;
};
