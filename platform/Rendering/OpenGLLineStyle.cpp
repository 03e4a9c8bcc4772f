#include "platform/Rendering/OpenGLLineStyle.h"

#include <GL/glew.h>

#include <algorithm>
#include <cmath>

#include "ZKCommon/Line/lineStyle.h"

namespace opengl_line_style_detail {

constexpr int stippleBits = 16;
constexpr int largestFactor = 256;

} // namespace opengl_line_style_detail

namespace render_engine {

const OpenGLLineStyle OpenGLLineStyle::Solid{LineStyleSpec()};

OpenGLLineStyle::OpenGLLineStyle(lineStyle const& style) : spec(style.spec) {}

bool OpenGLLineStyle::isSolid() const
{
    return spec.isSolid || spec.segments.empty();
}

bool OpenGLLineStyle::drawnAt(double position, double dotLength) const
{
    double start = 0.0;
    for (lineSegment const& segment : spec.segments) {
        const bool dot = !segment.isText() && segment.length == 0.0;
        const double length = dot ? dotLength : std::fabs(segment.length);
        if (position < start + length)
            return !segment.isText() && !segment.isGap();
        start += length;
    }
    return false;
}

LineStipple OpenGLLineStyle::stipple(double dotsPerInch, double lineScale, double lineWidth) const
{
    using namespace opengl_line_style_detail;
    const double pixelsPerInch = dotsPerInch * lineScale;
    if (isSolid() || pixelsPerInch <= 0.0)
        return LineStipple{};
    const double dotLength = std::max(lineWidth, 1.0) / pixelsPerInch;
    double repeat = 0.0;
    for (lineSegment const& segment : spec.segments)
        repeat += !segment.isText() && segment.length == 0.0 ? dotLength : std::fabs(segment.length);
    if (repeat <= 0.0)
        return LineStipple{};
    LineStipple result;
    result.factor = std::clamp(static_cast<int>(std::ceil(repeat * pixelsPerInch / stippleBits)), 1, largestFactor);
    result.pattern = 0;
    for (int bit = 0; bit < stippleBits; ++bit) {
        const double position = std::fmod((bit + 0.5) * result.factor / pixelsPerInch, repeat);
        if (drawnAt(position, dotLength))
            result.pattern = static_cast<std::uint16_t>(result.pattern | (1u << bit));
    }
    return result;
}

void OpenGLLineStyle::bind(double dotsPerInch, double lineScale) const
{
    GLfloat width = 1.0f;
    glGetFloatv(GL_LINE_WIDTH, &width);
    const LineStipple pattern = stipple(dotsPerInch, lineScale, width);
    if (pattern == LineStipple{}) {
        glDisable(GL_LINE_STIPPLE);
        return;
    }
    glEnable(GL_LINE_STIPPLE);
    glLineStipple(pattern.factor, pattern.pattern);
}

} // namespace render_engine
