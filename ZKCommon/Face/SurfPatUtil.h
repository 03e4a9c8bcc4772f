#pragma once
// Surface pattern placement: how a surface pattern (siding, brick, tiles and the like) is laid onto a face.
// The pattern is spanned by two coordinate axes of the face's plane (0 = x, 1 = y, 2 = z), taken after a
// transform that stands a sloping face upright, and runs mirrored on faces seen from the other side.

#include <cstdint>
#include <vector>

class Face;
class transform3;

// Chooses the pattern axes for the face's plane from its normal and sets the face's patternMirrored. Faces
// square to an axis keep t and useTransform as given; for any other face t (when not null) becomes the
// rotation that stands the face upright and useTransform becomes 1.
void initSurfaceBox(Face& face, std::int16_t& axis1, std::int16_t& axis2, transform3* t, std::int16_t& useTransform);

// How deep getSurfaceBox's propagation across adjoining faces is nested. Pattern placement runs on the one
// thread that builds the 3-D data; each thread has its own counter all the same.
extern thread_local int box_calc_depth;
// Propagation stops handing the pattern on at this depth.
constexpr int kMostSurfaceBoxDepth = 200;

// The placement of the pattern on face (axes, transform, transform flag and whether it runs mirrored),
// computed when needed so that it continues from callingFace (null: the face starts the pattern), then handed
// on to the faces of `faces` that adjoin face and have no placement yet.
void getSurfaceBox(const std::vector<Face*>* faces, Face* face, std::int16_t& axis1, std::int16_t& axis2,
                   transform3* t, std::int16_t& useTransform, bool& mirrored, Face* callingFace);

// Coordinate `axis` of the vertex, through t when useTransform is not 0; 0 for a null face.
double getLoc3Coord(Face* face, transform3 const& t, std::int16_t useTransform, int vertex, std::int16_t axis);
// Coordinate `axis` of (x, y, z), the triple turned by t as a vector when useTransform is not 0.
double getLoc3Coordxyz(double x, double y, double z, transform3 const& t, std::int16_t useTransform,
                       std::int16_t axis);
// The largest and smallest z of the face's vertices (0 for a null face).
double z_max_surf(Face* face);
double z_min_surf(Face* face);
