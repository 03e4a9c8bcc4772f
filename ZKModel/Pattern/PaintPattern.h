#pragma once
// Painting fill patterns: swatches of a fill-style number or of a material description, a material's
// pattern on one face of a 3-D view, and the pattern objects and unit pattern lines behind them.
//
// Fill-style numbers: 0 no fill, 1 solid, 0xFFFF no pattern, 2 to 19 the built-in patterns, 20 and above entry
// number - 20 of the plan's file-pattern table.

#include <memory>
#include <optional>
#include <vector>

#include "ZKCommon/Colors/RGBColor.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/tRect.h"
#include "ZKCommon/Pattern/pattern.h"

class Document;
class Draw3DContext;
class Face;
class drawingContext;
class matDesc;
class transform3;

namespace paint_pattern {
// Reported when a pattern is asked for a number below 2.
constexpr long kNoPatternForNumber = 314009321;
// Scales at or below this draw no pattern.
constexpr double kSmallestScale = 2.220446049250313e-15;
} // namespace paint_pattern

// The pattern of a fill-style number over the corners (and inner points): a built-in pattern sized a by b
// and turned by the angle (rounded to whole degrees), or a copy of a file pattern without orthogonal
// adjustment. `out` is left as it was for a number below 2 (reported), a file-pattern entry that does not
// exist or has no definition.
void getPattern(std::optional<pattern>& out, const Document* document, int cornerCount,
                const std::vector<Location3>& corners, short number, double scaleA, double scaleB, double angle,
                const std::vector<Location3>& inner);

// A swatch of a fill style in the device rectangle (right and bottom excluded): solid in the colour for
// number 1; otherwise white, with the pattern in the colour and a border in that pen.
void paintPattern2D(drawingContext& dc, tRect<long> rect, Document& document, int number, const RGBColor& color,
                    double scale, double angle);

// A swatch of a material in the device rectangle: the material's colour with its pattern; " No Pattern" in
// a black frame on the button face without a material.
void paintMaterialPattern(drawingContext& dc, const tRect<long>& rect, const matDesc* material);

// The material's pattern (siding, bricks and the like) on one face of a 3-D view, laid continuing over the
// neighbouring faces (may be null). The pattern turns a quarter on a face whose texture is turned; mode 1 draws
// it at the material's pattern weight where the context draws thick lines. Without collect the lines are drawn
// in the material's pattern colour shaded by the face; with collect they are appended to plotLines and not
// drawn. shift maps the face's points to the context's drawing points.
void paintSurfPattern(Draw3DContext& ctx, Face& face, const matDesc& material, const std::vector<Face*>* faces,
                      std::vector<PlotLine3D>& plotLines, bool collect, const transform3& shift, int mode);

// The material's pattern lines at unit size over the unit square; null for a custom pattern kind without a
// pattern.
std::unique_ptr<patternData> getPatternData(const Document* document, const matDesc& material);
