#pragma once
// SnapFilter: the kinds of snap target. A value names what an algorithm looks for (end points, mid points,
// intersections, the grid ...) and also the kind under which an angle of an extension line counts.

#include <cstdint>

enum SnapFilter : std::int32_t
{
    kEndPointSnap = 0,
    kMidPointSnap = 1,
    kCenterSnap = 2,
    kQuadrantSnap = 3,
    kPointSnap = 4,
    kOnAngleIntersectionSnap = 5,
    kIntersectionSnap = 7,
    kEndPointTangentSnap = 8,
    kMidPointTangentSnap = 9,
    kQuadrantTangentSnap = 10,
    kEndPointPerpendicularSnap = 11,
    kMidPointPerpendicularSnap = 12,
    kQuadrantPerpendicularSnap = 13,
    kEndPointOrthogonalSnap = 14,
    kMidPointOrthogonalSnap = 15,
    kClosestPointSnap = 16,
    kObjectSnap = 17,
    kAngleSnap = 18,
    kGridSnap = 19,
    kNoSnap = 20
};

// The extension kinds: rays along, across or level with an object through one of its points.
inline bool isExtensionSnapFilter(SnapFilter kind)
{
    return kind >= kEndPointTangentSnap && kind <= kMidPointOrthogonalSnap;
}
