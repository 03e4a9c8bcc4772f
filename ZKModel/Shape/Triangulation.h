#pragma once
// Triangulation: an incremental Delaunay triangulation in the xy plane of a region given as a boundary polygon
// with holes, whose vertices and edges appear in the result, plus free points. Points go one at a time into a
// large enclosing triangle (the cavity of triangles whose circumcircles contain the new point is re-filled);
// then the boundary edges are enforced, splitting them where they cross the triangulation, and the triangles
// outside the region are removed. z values ride along and are interpolated for points made on enforced edges.
//
// The triangulation owns every point of its point index and every triangle of its triangle index. Points
// handed to insertAndAddPoint change owner when it returns true.
//
// Edge enforcement and the re-enforcement of kept edges that insertions destroy are capped in proportion to
// the number of points, so near-degenerate input gives a constraint up rather than looping.

#include <functional>
#include <vector>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKModel/Terrain/BSPTree.h"
#include "ZKModel/Terrain/TPolygon.h"
#include "ZKModel/Terrain/TerrainGeometry.h"

class BoundingBox;

class Triangulation
{
public:
    using PointCallback = std::function<void(Location3*)>;
    using TriangleCallback = std::function<void(TerrainSpace::Triangle*)>;

    Triangulation() = default;
    Triangulation(Triangulation const&) = delete;
    Triangulation& operator=(Triangulation const&) = delete;
    ~Triangulation() = default;

    // Copies the polygon, sizes both indexes to its bounding rectangle and, with addPoints, makes it a
    // constraint and indexes its vertices and its holes' vertices (a vertex within 0.001 of an indexed point
    // is skipped).
    void setBoundary(TerrainSpace::TPolygon const& polygon, bool addPoints);
    // Triangulates every indexed point, enforces the constraint edges when asked, and removes the triangles
    // outside the boundary or inside its holes. progress, when set, runs after each point.
    void build(bool constrain, std::function<void()> const& progress = {});
    // Inserts p; on success p joins the point index (owned from now on). False when no triangle can take it:
    // the caller keeps p.
    bool insertAndAddPoint(Location3* p, bool unused = false);
    // Every triangle ends clockwise (reversed false) or counter-clockwise (reversed true) in plan.
    void correctTriangleOrientations(bool reversed);
    // Widens the box by the plan position of every indexed point.
    void getPointsBoundingBox(BoundingBox& box) const;

    void setPointAddedCallback(PointCallback callback) { onPointAdded = std::move(callback); }
    void setTriangleAddedCallback(TriangleCallback callback) { onTriangleAdded = std::move(callback); }
    void setTriangleRemovedCallback(TriangleCallback callback) { onTriangleRemoved = std::move(callback); }

    TerrainSpace::BSPTree<TerrainSpace::Triangle> const& getTriangleTree() const { return triangleTree; }
    TerrainSpace::BSPTree<Location3> const& getPointTree() const { return pointTree; }
    std::vector<TerrainSpace::Triangle*> getTriangles() const { return triangleTree.items(); }
    std::vector<Location3*> getPoints() const { return pointTree.items(); }
    // An indexed point within 0.001 of p in plan, or null.
    Location3* findPoint(Location3 const& p) const;
    TerrainSpace::TPolygon const& getBoundary() const { return boundary; }

private:
    struct CavityEdge
    {
        Location3* start;
        Location3* end;
        TerrainSpace::Triangle* outside;
        TerrainSpace::Triangle* made = nullptr;
    };

    void addPoint(Location3* p);
    void addPolygonPoints(TerrainSpace::TPolygon const& polygon);
    bool insertPoint(Location3* p);
    std::vector<TerrainSpace::Triangle*> collectVisibleCavity(Location3 const& p);
    void dissolveCavity(std::vector<TerrainSpace::Triangle*> const& cavity, std::vector<CavityEdge>& edges);
    void fillCavity(Location3* p, std::vector<CavityEdge>& edges);
    void queueConstraintEdges(TerrainSpace::TPolygon const& polygon);
    void enforceQueuedEdges();
    void enforceEdge(Location3* start, Location3* end);
    Location3* stepAcross(TerrainSpace::Triangle*& t, Location3* s, Location3* f, Location3* g, Location3* e);
    void removeOutside(std::vector<Location3*> const& enclosingCorners);
    std::size_t iterationCap() const;

    TerrainSpace::BSPTree<TerrainSpace::Triangle> triangleTree;
    TerrainSpace::BSPTree<Location3> pointTree;
    TerrainSpace::TPolygon boundary;
    std::vector<TerrainSpace::TPolygon> constraintPolygons;
    TerrainSpace::TRect boundingRect;
    std::vector<TerrainSpace::TLine> pendingKeptEdges;
    PointCallback onPointAdded;
    TriangleCallback onTriangleAdded;
    TriangleCallback onTriangleRemoved;
};
