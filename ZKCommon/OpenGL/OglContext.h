#pragma once
// Matrix, camera and projection set-up of the OpenGL views. The model is z-up; the camera set-up appends a
// fixed matrix that turns the model's z axis into OpenGL's y axis.

#include "ZKCommon/Geometry/tRect.h"

#include <string>

class transform3;

namespace OglContext {

// glVertex3f of (x + dx, y + dy, z + dz).
void vertex3f(float x, float y, float z, float dx, float dy, float dz);
// Multiplies the current matrix by t (t(i, j) is row i, column j).
void multiply_matrix(const transform3& t);
// The model-view matrix becomes t followed by the change from z-up to y-up: (x, y, z) -> (x, -z, y).
void set_camera_look_at(const transform3& t);
// The projection matrix becomes t; with restrict, the part `rect` of the viewport of `size` pixels (moved by
// `offset`) is first enlarged to the whole viewport (not for a rectangle without width or height).
void load_projection_matrix(const transform3& t, const tRect<int>& rect, const tPoint<int>& size, bool restrict,
                            const tPoint<double>& offset);
// The column-major matrix that enlarges `rect` of the viewport to the whole viewport.
void restrictionMatrix(double matrix[16], const tRect<int>& rect, const tPoint<int>& size,
                       const tPoint<double>& offset);
// Writes the name and the four rows of the OpenGL matrix `which` (e.g. GL_MODELVIEW_MATRIX) to the debug
// output, each element 10 characters wide, separated by one space.
void dumpMatrix(const std::string& name, unsigned int which);

} // namespace OglContext
