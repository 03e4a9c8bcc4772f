#include "ZKCommon/OpenGL/OglContext.h"

#include "ZKCommon/GeneralUtils/DebugStream.h"
#include "ZKCommon/Geometry/transform3.h"

#include <GL/gl.h>

#include <cmath>
#include <iomanip>

namespace OglContext {

void vertex3f(float x, float y, float z, float dx, float dy, float dz)
{
    glVertex3f(x + dx, y + dy, z + dz);
}

void multiply_matrix(const transform3& t)
{
    GLdouble matrix[16];
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column)
            matrix[column * 4 + row] = t(row, column);
    glMultMatrixd(matrix);
}

void set_camera_look_at(const transform3& t)
{
    static const GLdouble zUpToYUp[16] = {1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1};
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    multiply_matrix(t);
    glMultMatrixd(zUpToYUp);
}

void restrictionMatrix(double matrix[16], const tRect<int>& rect, const tPoint<int>& size,
                       const tPoint<double>& offset)
{
    const double width = size.x;
    const double height = size.y;
    const double scaleX = width / (rect.right - rect.left);
    const double scaleY = height / std::abs(rect.top - rect.bottom);
    const double centreX = (rect.left + rect.right) / 2.0;
    const double centreY = (rect.top + rect.bottom) / 2.0;
    for (int i = 0; i < 16; ++i)
        matrix[i] = 0.0;
    matrix[0] = scaleX;
    matrix[5] = scaleY;
    matrix[10] = 1.0;
    matrix[12] = 2.0 * scaleX * (width / 2.0 - centreX - offset.x) / width;
    matrix[13] = 2.0 * scaleY * (height / 2.0 - centreY - offset.y) / height;
    matrix[15] = 1.0;
}

void load_projection_matrix(const transform3& t, const tRect<int>& rect, const tPoint<int>& size, bool restrict,
                            const tPoint<double>& offset)
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // A rectangle without width or height cannot be enlarged: the projection then stays unrestricted.
    if (restrict && rect.right != rect.left && rect.top != rect.bottom) {
        GLdouble matrix[16];
        restrictionMatrix(matrix, rect, size, offset);
        glMultMatrixd(matrix);
    }
    multiply_matrix(t);
}

void dumpMatrix(const std::string& name, unsigned int which)
{
    GLfloat matrix[16] = {};
    glGetFloatv(which, matrix);
    debugstream out;
    out << name << '\n';
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column)
            out << (column > 0 ? " " : "") << std::setw(10) << matrix[row + 4 * column];
        out << '\n';
    }
    out.flush();
}

} // namespace OglContext
