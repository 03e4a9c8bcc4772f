#include "ZKModel/OpenGL/OpenGLCoord.h"

#include "ZKCommon/Error/MessagingSystem.h"

namespace opengl_coord_detail {
constexpr const char* kSourceName = "ZKModel/OpenGL/OpenGLCoord";
constexpr int kTextureLine = 47;
constexpr int kNormalLine = 54;
} // namespace opengl_coord_detail

openglCoord::openglCoord(const openglCoord& a, const openglCoord& b)
    : x((a.x + b.x) / 2.0f), y((a.y + b.y) / 2.0f), z((a.z + b.z) / 2.0f)
{
    if (a.has_text)
        setTextCoord((a.u + b.u) / 2.0f, (a.v + b.v) / 2.0f);
    if (a.has_norm)
        setNormal((a.nx + b.nx) / 2.0f, (a.ny + b.ny) / 2.0f, (a.nz + b.nz) / 2.0f);
}

void openglCoord::setTextCoord(float uValue, float vValue)
{
    u = uValue;
    v = vValue;
    has_text = true;
}

void openglCoord::setNormal(float xValue, float yValue, float zValue)
{
    nx = xValue;
    ny = yValue;
    nz = zValue;
    has_norm = true;
}

tPoint<float> openglCoord::getTextCoord() const
{
    if (!has_text)
        error::assertionFailed(opengl_coord_detail::kSourceName, opengl_coord_detail::kTextureLine, "has_text");
    return tPoint<float>{u, v};
}

xyzCoord openglCoord::getNormal() const
{
    if (!has_norm)
        error::assertionFailed(opengl_coord_detail::kSourceName, opengl_coord_detail::kNormalLine, "has_norm");
    return xyzCoord(nx, ny, nz);
}
