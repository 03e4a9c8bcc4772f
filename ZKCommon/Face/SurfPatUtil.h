#pragma once
// Surface pattern placement: how a surface pattern (siding, brick, tiles and the like) is laid onto a face.
// The pattern is spanned by two coordinate axes of the face's plane (0 = x, 1 = y, 2 = z), taken after a
// transform that stands a sloping face upright, and runs mirrored on faces seen from the other side.

#include <cstdint>

class Face;
class transform3;

// Chooses the pattern axes for the face's plane from its normal and sets the face's patternMirrored. Faces
// square to an axis keep t and useTransform as given; for any other face t (when not null) becomes the
// rotation that stands the face upright and useTransform becomes 1.
void initSurfaceBox(Face& face, std::int16_t& axis1, std::int16_t& axis2, transform3* t, std::int16_t& useTransform);
