#pragma once
// Renderer: draws the visible sets of scene graphs with the current OpenGL context and keeps the horizon lines
// of their geometry up to date; OpenGLRenderer draws with fixed-function OpenGL.
//
// draw_scene draws each geometry under its world transform (times the current model-view matrix) with its
// material's colour (glColor, used while lighting is off) and lighting values (glMaterial, used while the
// view's lights are on), then its edge lines, pattern lines and horizon lines over the triangles in the colour
// the geometry's line-attribute strategy gives (black without a strategy or without a line-attribute source).
// With an AlphaState the opaque geometry is drawn first and then the transparent geometry (a material with
// transparency), farthest first, blended as the AlphaState says; without one everything is drawn opaque in
// collection order. Every OpenGL state and matrix that draw_scene changes is restored before it returns.
//
// A ShaderManager is accepted for the shaded techniques; with none (a null pointer) the drawing is fixed
// function.

#include <cstddef>
#include <optional>

#include "platform/Rendering/VisibleCollection.h"

class LineAttributesSource;
class ShaderManager;

namespace render_engine {

class Geometry;

struct RenderStats
{
    std::size_t geometries = 0;
    std::size_t triangles = 0;
    std::size_t lines = 0;

    void reset() { *this = RenderStats{}; }
};

struct AlphaState
{
    // glBlendFunc factors of transparent geometry: GL_SRC_ALPHA and GL_ONE_MINUS_SRC_ALPHA.
    unsigned sourceFactor = 0x0302;
    unsigned destinationFactor = 0x0303;
    // Whether transparent geometry writes the depth buffer.
    bool writeDepth = false;
};

struct HorizonUpdateInfo
{
    // The eye moved since the last update: every geometry's lines are recomputed.
    bool eyeMoved = false;
    // Recompute the lines of every geometry given, whatever was computed before.
    bool allNodes = false;
    // Drop the horizon lines of the geometry given instead.
    bool dropLines = false;
};

class Renderer
{
public:
    virtual ~Renderer();

    virtual void draw_scene(VisibleCollection const& visible, RenderStats& stats, ShaderManager* shaders,
                            std::optional<AlphaState> const& alpha = std::nullopt) = 0;
    // Gives the geometry its horizon lines as seen with the current model-view and projection matrices (from
    // the eye point under a perspective projection, along the view direction under a parallel one): only to
    // geometry without lines unless a flag of info asks for more. Nothing while horizonLines is clear.
    void update_horizon_lines(VisibleCollection const& visible, HorizonUpdateInfo const& info);

    // Horizon lines are updated while set.
    bool horizonLines = true;
};

class OpenGLRenderer : public Renderer
{
public:
    void draw_scene(VisibleCollection const& visible, RenderStats& stats, ShaderManager* shaders,
                    std::optional<AlphaState> const& alpha = std::nullopt) override;
    // The layers whose line attributes the geometry's strategies read; none by default (the source must
    // outlive its use).
    void set_line_attributes_source(LineAttributesSource const* source) { lineSource = source; }

private:
    void drawGeometry(Geometry const& geometry, RenderStats& stats) const;
    void drawLines(Geometry const& geometry, RenderStats& stats) const;

    LineAttributesSource const* lineSource = nullptr;
};

} // namespace render_engine
