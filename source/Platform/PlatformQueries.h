#pragma once
// Which floor or ceiling platform lies at a point of a floor plan, and the plan-view drawing of the trimmed
// platform outlines.

class Line;
class Platform;
class PlatformFloorPlan;
class drawingContext;
class location;

// The platform of the plan containing the point outside its holes: kind 2 wanted for kind 2, kinds 1 and 3
// for any other kind; the highest for kind 1, otherwise the lowest (the first on ties). Null when none.
Platform* findPlatformInPlan(PlatformFloorPlan& plan, const location& point, int kind);
// Whether walls of the plan cover the whole edge: walls parallel to it whose line runs within half their
// thickness of it, each covering its overlap widened by its thickness at both ends.
bool isEdgeCoveredByWalls(const Line& edge, PlatformFloorPlan& plan);
// With the trimmed-outline layer (-12) displayed: the trimmed outlines of the floor's top-ceiling platforms
// and of the floor and ceiling platforms of the floor above.
void drawPlatformOutlines(drawingContext& dc, PlatformFloorPlan& floor);
