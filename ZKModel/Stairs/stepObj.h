#pragma once
// Step objects of stair sections and the queries on their tread outlines. A tread outline is a closed polyline
// whose edges carry tread-edge records marking the nosing edges and the edges at the back of the tread.

class Line;
class polyLine;

// The first and last edge of the run of nosing edges and of the run of tread-back edges of a tread outline. A
// run that wraps past the outline's first edge comes out whole (the outline is walked at most twice around).
// False when both runs were found, true otherwise (also for a missing outline); both arrays must be given.
bool getFrontBack(polyLine* outline, Line* nosing[2], Line* treadBack[2]);
