#pragma once
// SnapInfo: one snap request, built by the edit framework for one mouse position and thrown away afterwards:
// the view, the edit surface, the cursor, the points that may snap, the algorithms in priority order, the
// candidate snap objects and the projection that carries 3-D points onto the objects' surfaces. The edit
// framework fills the public fields directly.

#include <memory>
#include <vector>

#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Snapping/SnapAlgorithm.h"
#include "ZKModel/Snapping/SnappingPoint.h"

class Edit;
class SnapProjectionAlgorithm;
class basePlan;
class TrelmView;

class SnapInfo
{
public:
    enum ProjectionMode : int
    {
        kProjectXY = 0,
        kProjectLineOfSight = 1,
        kProjectOnSurface = 2
    };

    // Projects with SnapProjectXY of the view until told otherwise.
    explicit SnapInfo(TrelmView& view);
    SnapInfo(SnapInfo const&) = delete;
    SnapInfo& operator=(SnapInfo const&) = delete;
    ~SnapInfo();

    // Installs the projection of the mode (kProjectOnSurface binds this request's edit surface); any other
    // value keeps the current projection.
    void setProjectionAlgorithm(int mode);
    SnapProjectionAlgorithm const& getProjection() const { return *mProjection; }
    // Appends the snap objects near the snapping point that the edit accepts, in the order the view's object
    // search finds them, then every CAD point the plan displays. Never removes what the list holds.
    void gatherSnapObjects(Edit const& edit, basePlan& plan, SnappingPoint const& snapping);
    TrelmView& getView() const { return mView; }

    // The cursor in the edit surface's parametric coordinates.
    location cursorLocation;
    // Every point that may snap, the main snapping point among them.
    std::vector<SnappingPoint> snappingPoints;
    // The displacement of a moving edit from its start to the cursor.
    Vector3 moveOffset;
    Location3 cursor;
    Surface editSurface;
    SnappingPoint mainSnappingPoint;
    // The snap distance in model units at the cursor.
    double logicalSnapDistance = 0.0;
    // Candidates, not owned.
    std::vector<SnapObject const*> snapObjects;
    SnapAlgorithmList algorithms;

private:
    TrelmView& mView;
    std::unique_ptr<SnapProjectionAlgorithm> mProjection;
};
