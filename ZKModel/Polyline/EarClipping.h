#pragma once
// Ear clipping: the plain, always-working triangulation of a simple polygon, and the test that a set of
// triangles covers a polygon's area exactly. The polygon triangulation uses both to check its faster sweep and
// to fall back on when the sweep gives up.

#include <optional>
#include <vector>

#include "ZKCommon/Geometry/location.h"
#include "ZKModel/Polyline/DoublyConnectedEdgeList.h"

// The triangles of the simple polygon through the clockwise ring (a closing point repeating the first is
// allowed), each listed clockwise. Corners on a straight run are skipped. None when the ring is no simple
// polygon and some step finds no ear to cut.
std::optional<std::vector<Triangle<location>>> clipEars(std::vector<location> ring);

// Whether the triangles, listed clockwise, cover the area of the polygon through the ring (either orientation)
// exactly, up to rounding.
bool trianglesCoverPolygon(const std::vector<Triangle<location>>& triangles, const std::vector<location>& ring);
