#pragma once
// OpenGLLineStyle: a line style's dash pattern as OpenGL line stippling. The pattern is sampled into the 16
// bits of glLineStipple, each bit covering `factor` pixels, at the page's dots per inch and the view's line
// scale: dashes are drawn, gaps and text pieces left open, and a dot is as long as the line is wide. A pattern
// longer than 16 x 256 pixels is cut off after that length.

#include <cstdint>

#include "ZKCommon/Line/LineStyleSpec.h"

class lineStyle;

namespace render_engine {

struct LineStipple
{
    int factor = 1;
    std::uint16_t pattern = 0xffff;

    bool operator==(LineStipple const& other) const = default;
};

class OpenGLLineStyle
{
public:
    explicit OpenGLLineStyle(lineStyle const& style);

    // The solid line: stippling off.
    static const OpenGLLineStyle Solid;

    // The stipple of the pattern at the given dots per inch, line scale and line width in pixels; all bits
    // set for a solid pattern or a pattern without length.
    LineStipple stipple(double dotsPerInch, double lineScale, double lineWidth) const;
    // Sets the current context's stippling for lines of the current width at the given dots per inch and line
    // scale: off for a solid pattern.
    void bind(double dotsPerInch, double lineScale) const;

private:
    explicit OpenGLLineStyle(LineStyleSpec pattern) : spec(std::move(pattern)) {}

    bool isSolid() const;
    // Whether the pen is down at `position` inches into one repetition of the pattern.
    bool drawnAt(double position, double dotLength) const;

    LineStyleSpec spec;
};

} // namespace render_engine
