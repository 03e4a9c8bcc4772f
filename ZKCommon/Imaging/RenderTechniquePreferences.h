#pragma once
// The adjustable settings of the non-photorealistic rendering techniques, with their factory defaults and
// their stream forms. The values are handed to the renderer unchanged; nothing here interprets them.
// Stream forms: every field raw, little-endian, in its own width; colours as three floats.

#include "ZKCommon/Colors/rgbColorF.h"

class baseIOStream;

namespace RenderTechniquePreferences
{

struct GlassHouse
{
    static constexpr double k_default_transparency = 0.5;
    static constexpr double k_default_line_width = 2.0;
    static const rgbColorF k_default_color;

    double transparency = k_default_transparency;
    double line_width = k_default_line_width;
    rgbColorF color = k_default_color;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;
};

struct Duotone
{
    static constexpr float k_default_desaturation = 0.5f;
    static constexpr float k_default_tone = 1.0f;
    static const rgbColorF k_default_dark_color;
    static const rgbColorF k_default_light_color;

    float desaturation = k_default_desaturation;
    float tone = k_default_tone;
    rgbColorF dark_color = k_default_dark_color;
    rgbColorF light_color = k_default_light_color;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;
};

// Warm-to-cool shading with outlines.
struct Gooch
{
    static constexpr float k_default_warm_blend = 0.45f;
    static constexpr float k_default_cool_blend = 0.45f;
    static constexpr float k_default_line_width = 2.0f;
    static const rgbColorF k_default_warm_color;
    static const rgbColorF k_default_cool_color;

    float warm_blend = k_default_warm_blend;
    float cool_blend = k_default_cool_blend;
    float line_width = k_default_line_width;
    rgbColorF warm_color = k_default_warm_color;
    rgbColorF cool_color = k_default_cool_color;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;
};

// Painterly rendering with curved brush strokes of several sizes. The default is the impressionism preset.
struct HertzmannPainting
{
    static constexpr int k_impressionist_minimum_brush_size = 2;
    static constexpr int k_impressionist_number_brushes = 3;
    static constexpr int k_impressionist_minimum_stroke_length = 4;
    static constexpr int k_impressionist_maximum_stroke_length = 16;
    static constexpr float k_impressionist_brush_size_ratio = 2.0f;
    static constexpr float k_impressionist_blur_factor = 0.5f;
    static constexpr float k_impressionist_approximation_threshold = 0.4f;
    static constexpr float k_impressionist_curvature_factor = 1.0f;
    static constexpr float k_impressionist_opacity = 1.0f;
    static constexpr float k_impressionist_color_jitter = 0.0f;

    static constexpr int k_expressionist_minimum_brush_size = 2;
    static constexpr int k_expressionist_number_brushes = 3;
    static constexpr int k_expressionist_minimum_stroke_length = 10;
    static constexpr int k_expressionist_maximum_stroke_length = 16;
    static constexpr float k_expressionist_brush_size_ratio = 2.0f;
    static constexpr float k_expressionist_blur_factor = 0.5f;
    static constexpr float k_expressionist_approximation_threshold = 0.2f;
    static constexpr float k_expressionist_curvature_factor = 0.25f;
    static constexpr float k_expressionist_opacity = 0.7f;
    static constexpr float k_expressionist_color_jitter = 0.15f;

    static constexpr int k_colorist_wash_minimum_brush_size = 2;
    static constexpr int k_colorist_wash_number_brushes = 3;
    static constexpr int k_colorist_wash_minimum_stroke_length = 4;
    static constexpr int k_colorist_wash_maximum_stroke_length = 16;
    static constexpr float k_colorist_wash_brush_size_ratio = 2.0f;
    static constexpr float k_colorist_wash_blur_factor = 0.5f;
    static constexpr float k_colorist_wash_approximation_threshold = 0.8f;
    static constexpr float k_colorist_wash_curvature_factor = 1.0f;
    static constexpr float k_colorist_wash_opacity = 0.5f;
    static constexpr float k_colorist_wash_color_jitter = 0.15f;

    static constexpr int k_pointillist_minimum_brush_size = 2;
    static constexpr int k_pointillist_number_brushes = 2;
    static constexpr int k_pointillist_minimum_stroke_length = 1;
    static constexpr int k_pointillist_maximum_stroke_length = 1;
    static constexpr float k_pointillist_brush_size_ratio = 2.0f;
    static constexpr float k_pointillist_blur_factor = 0.5f;
    static constexpr float k_pointillist_approximation_threshold = 0.4f;
    static constexpr float k_pointillist_curvature_factor = 1.0f;
    static constexpr float k_pointillist_opacity = 1.0f;
    static constexpr float k_pointillist_color_jitter = 0.25f;

    int minimum_brush_size = k_impressionist_minimum_brush_size;
    int number_brushes = k_impressionist_number_brushes;
    int minimum_stroke_length = k_impressionist_minimum_stroke_length;
    int maximum_stroke_length = k_impressionist_maximum_stroke_length;
    float brush_size_ratio = k_impressionist_brush_size_ratio;
    float blur_factor = k_impressionist_blur_factor;
    float approximation_threshold = k_impressionist_approximation_threshold;
    float curvature_factor = k_impressionist_curvature_factor;
    float opacity = k_impressionist_opacity;
    float color_jitter = k_impressionist_color_jitter;

    static HertzmannPainting ImpressionismPainting();
    static HertzmannPainting ExpressionismPainting();
    static HertzmannPainting ColoristWashPainting();
    static HertzmannPainting PointillismPainting();

    // The ints exactly; the floats within a relative tolerance of ten double-precision epsilons.
    bool operator==(const HertzmannPainting& other) const;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;
};

struct Watercolor
{
    static constexpr bool k_draw_on_top = false;
    static constexpr int k_smooth_filter_size = 5;
    static constexpr float k_paint_contrast = 1.0f;
    static constexpr float k_turbulence_strength = 0.4f;
    static constexpr float k_pigment_dispersion_strength = 0.05f;
    static constexpr float k_edge_strength = 0.6f;
    static constexpr float k_turbulence_scale = 0.35f;
    static constexpr float k_line_width = 2.0f;
    static constexpr double k_extend_amount = 0.05;
    static constexpr double k_squiggle_amplitude = 0.2;
    static constexpr double k_squiggle_frequency = 0.1;

    bool draw_on_top = k_draw_on_top;
    int smooth_filter_size = k_smooth_filter_size;
    float paint_contrast = k_paint_contrast;
    float turbulence_strength = k_turbulence_strength;
    float pigment_dispersion_strength = k_pigment_dispersion_strength;
    float edge_strength = k_edge_strength;
    float turbulence_scale = k_turbulence_scale;
    float line_width = k_line_width;
    double extend_amount = k_extend_amount;
    double squiggle_amplitude = k_squiggle_amplitude;

    // Streams of version 1502 and older hold only the first six values; the others keep their values.
    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;
};

struct LineDrawing
{
    static constexpr float k_line_width = 2.0f;
    static constexpr double k_extend_amount = 0.05;
    static constexpr double k_squiggle_amplitude = 0.2;
    static constexpr double k_squiggle_frequency = 0.1;
    static const rgbColorF k_line_color;

    float line_width = k_line_width;
    double extend_amount = k_extend_amount;
    double squiggle_amplitude = k_squiggle_amplitude;
    double squiggle_frequency = k_squiggle_frequency;
    rgbColorF line_color = k_line_color;

    baseIOStream& read(baseIOStream& stream);
    baseIOStream& write(baseIOStream& stream) const;
};

// One of each, as the camera keeps them.
struct AllPreferences
{
    GlassHouse glass_house;
    Duotone duotone;
    Gooch gooch;
    HertzmannPainting hertzmann_painting;
    Watercolor watercolor;
    LineDrawing line_drawing;
};

} // namespace RenderTechniquePreferences
