#include "ZKCommon/Imaging/RenderTechniquePreferences.h"

#include "ZKCommon/IO/baseIOStream.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace RenderTechniquePreferences
{

const rgbColorF GlassHouse::k_default_color(0.0f, 0.0f, 1.0f);
const rgbColorF Duotone::k_default_dark_color(0.2f, 0.05f, 0.0f);
const rgbColorF Duotone::k_default_light_color(1.0f, 0.9f, 0.6f);
const rgbColorF Gooch::k_default_warm_color(0.6f, 0.6f, 0.0f);
const rgbColorF Gooch::k_default_cool_color(0.0f, 0.0f, 0.6f);
const rgbColorF LineDrawing::k_line_color(0.0f, 0.0f, 0.0f);

namespace render_technique_detail
{
constexpr int kLastVersionWithoutWatercolorLines = 1502;

bool nearlyEqual(float first, float second)
{
    const double a = first;
    const double b = second;
    const double tolerance = 10.0 * std::numeric_limits<double>::epsilon();
    const double larger = std::max(std::fabs(a), std::fabs(b));
    return larger < tolerance || std::fabs(a - b) <= tolerance * larger;
}
} // namespace render_technique_detail

baseIOStream& GlassHouse::read(baseIOStream& stream)
{
    stream >> transparency >> line_width;
    return color.read(stream);
}

baseIOStream& GlassHouse::write(baseIOStream& stream) const
{
    stream << transparency << line_width;
    return color.write(stream);
}

baseIOStream& Duotone::read(baseIOStream& stream)
{
    stream >> desaturation >> tone;
    dark_color.read(stream);
    return light_color.read(stream);
}

baseIOStream& Duotone::write(baseIOStream& stream) const
{
    stream << desaturation << tone;
    dark_color.write(stream);
    return light_color.write(stream);
}

baseIOStream& Gooch::read(baseIOStream& stream)
{
    stream >> warm_blend >> cool_blend >> line_width;
    warm_color.read(stream);
    return cool_color.read(stream);
}

baseIOStream& Gooch::write(baseIOStream& stream) const
{
    stream << warm_blend << cool_blend << line_width;
    warm_color.write(stream);
    return cool_color.write(stream);
}

HertzmannPainting HertzmannPainting::ImpressionismPainting()
{
    return HertzmannPainting();
}

HertzmannPainting HertzmannPainting::ExpressionismPainting()
{
    return {k_expressionist_minimum_brush_size,    k_expressionist_number_brushes,
            k_expressionist_minimum_stroke_length, k_expressionist_maximum_stroke_length,
            k_expressionist_brush_size_ratio,      k_expressionist_blur_factor,
            k_expressionist_approximation_threshold, k_expressionist_curvature_factor,
            k_expressionist_opacity,               k_expressionist_color_jitter};
}

HertzmannPainting HertzmannPainting::ColoristWashPainting()
{
    return {k_colorist_wash_minimum_brush_size,    k_colorist_wash_number_brushes,
            k_colorist_wash_minimum_stroke_length, k_colorist_wash_maximum_stroke_length,
            k_colorist_wash_brush_size_ratio,      k_colorist_wash_blur_factor,
            k_colorist_wash_approximation_threshold, k_colorist_wash_curvature_factor,
            k_colorist_wash_opacity,               k_colorist_wash_color_jitter};
}

HertzmannPainting HertzmannPainting::PointillismPainting()
{
    return {k_pointillist_minimum_brush_size,    k_pointillist_number_brushes,
            k_pointillist_minimum_stroke_length, k_pointillist_maximum_stroke_length,
            k_pointillist_brush_size_ratio,      k_pointillist_blur_factor,
            k_pointillist_approximation_threshold, k_pointillist_curvature_factor,
            k_pointillist_opacity,               k_pointillist_color_jitter};
}

bool HertzmannPainting::operator==(const HertzmannPainting& other) const
{
    using render_technique_detail::nearlyEqual;
    return minimum_brush_size == other.minimum_brush_size && number_brushes == other.number_brushes &&
           minimum_stroke_length == other.minimum_stroke_length &&
           maximum_stroke_length == other.maximum_stroke_length &&
           nearlyEqual(brush_size_ratio, other.brush_size_ratio) && nearlyEqual(blur_factor, other.blur_factor) &&
           nearlyEqual(approximation_threshold, other.approximation_threshold) &&
           nearlyEqual(curvature_factor, other.curvature_factor) && nearlyEqual(opacity, other.opacity) &&
           nearlyEqual(color_jitter, other.color_jitter);
}

baseIOStream& HertzmannPainting::read(baseIOStream& stream)
{
    return stream >> minimum_brush_size >> number_brushes >> minimum_stroke_length >> maximum_stroke_length >>
           brush_size_ratio >> blur_factor >> approximation_threshold >> curvature_factor >> opacity >> color_jitter;
}

baseIOStream& HertzmannPainting::write(baseIOStream& stream) const
{
    return stream << minimum_brush_size << number_brushes << minimum_stroke_length << maximum_stroke_length
                  << brush_size_ratio << blur_factor << approximation_threshold << curvature_factor << opacity
                  << color_jitter;
}

baseIOStream& Watercolor::read(baseIOStream& stream)
{
    stream >> smooth_filter_size >> paint_contrast >> turbulence_strength >> pigment_dispersion_strength >>
        edge_strength >> turbulence_scale;
    if (stream.getVersion() > render_technique_detail::kLastVersionWithoutWatercolorLines)
        stream >> draw_on_top >> line_width >> extend_amount >> squiggle_amplitude;
    return stream;
}

baseIOStream& Watercolor::write(baseIOStream& stream) const
{
    return stream << smooth_filter_size << paint_contrast << turbulence_strength << pigment_dispersion_strength
                  << edge_strength << turbulence_scale << draw_on_top << line_width << extend_amount
                  << squiggle_amplitude;
}

baseIOStream& LineDrawing::read(baseIOStream& stream)
{
    stream >> line_width >> extend_amount >> squiggle_amplitude >> squiggle_frequency;
    return line_color.read(stream);
}

baseIOStream& LineDrawing::write(baseIOStream& stream) const
{
    stream << line_width << extend_amount << squiggle_amplitude << squiggle_frequency;
    return line_color.write(stream);
}

} // namespace RenderTechniquePreferences
