#pragma once
// ApplicationStates: process-wide values that the model library and the program share without passing them
// through every call: the layout page being worked on, the snap distance, and the drawing hook that the
// editing overlay calls to highlight circle errors. Plain process-wide values without locks; they are used on
// the user-interface thread.

#include <functional>

class drawingContext;

namespace ApplicationStates {

using CircleErrorHighlightFunc = std::function<void(drawingContext&)>;

// The layout page the user works on; 1 at start. Objects of layouts compare their own page with it.
void setCurrentLayoutPage(short page);
short getCurrentLayoutPage();
// The page number, or 0 for a negative one.
short checkLayoutPage(short page);

// The snap distance that the model library's snapping reads; 1.0 at start.
void setSnapDistance(double distance);
double getSnapDistance();

// The hook that highlights circle errors; a function that does nothing at start and after clearing, so the
// hook can always be called. Setting an empty function clears the hook.
void setCircleErrorHighlightFunc(const CircleErrorHighlightFunc& highlight);
const CircleErrorHighlightFunc& getCircleErrorHighlightFunc();
void clearCircleErrorHighlightFunc();

// ---- Viewer mode: the program runs as a viewer, in which nothing may be edited; false at start.
void setViewerMode(bool viewer);
bool isViewerMode();

} // namespace ApplicationStates
