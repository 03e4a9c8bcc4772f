#include "ZKCommon/Geometry/SolidAtCanonicalAngles.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <numbers>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box2d.hxx>
#include <BndLib_Add2dCurve.hxx>
#include <ElCLib.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <gp_Dir2d.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>

#include "ZKCommon/Geometry/CircularArc.h"
#include "ZKCommon/Numeric/Rounding.h"
#include "ZKCommon/Numeric/Units.h"

namespace canonical_angles_detail {

constexpr double kSmallestGoodFacetAngle = 2.0 * std::numbers::pi / 10000.0;
constexpr double kLargestGoodFacetAngle = std::numbers::pi / 4.0;
// Tolerance of bounding boxes, curve intersections and short chords.
constexpr double kTolerance = 1e-7;
// Parameter tolerance of the deflection sampling.
constexpr double kSamplingTolerance = 1e-9;

struct ParameterRange
{
    double lo;
    double hi;
    bool holds(double t) const { return std::min(lo, hi) <= t && t <= std::max(lo, hi); }
};

// Where the straight piece (t0, p0) - (t1, p1) of a parameter-plane curve crosses the canonical angles,
// interpolated linearly in the curve's parameter; only parameters inside `allowed` are kept.
void addSegmentCrossings(double t0, gp_Pnt2d const& p0, double t1, gp_Pnt2d const& p1, double step,
                         ParameterRange const& allowed, std::vector<double>& out)
{
    const double u0 = p0.X();
    const double u1 = p1.X();
    if (u0 == u1)
        return;
    std::vector<double> angles;
    SolidAtCanonicalAngles::calcCanonicalAngles(std::min(u0, u1), std::max(u0, u1), step, angles);
    for (double angle : angles) {
        const double t = t0 + (t1 - t0) * (angle - u0) / (u1 - u0);
        if (allowed.holds(t))
            out.push_back(t);
    }
}

// The polyline behind a curve (or behind a trimmed curve's basis): a degree-1 B-spline whose knots and
// poles pair up; null for any other curve.
Handle(Geom2d_BSplineCurve) polylineOf(Handle(Geom2d_Curve) const& curve)
{
    Handle(Geom2d_Curve) basis = curve;
    if (auto trimmed = Handle(Geom2d_TrimmedCurve)::DownCast(curve); !trimmed.IsNull())
        basis = trimmed->BasisCurve();
    auto spline = Handle(Geom2d_BSplineCurve)::DownCast(basis);
    if (spline.IsNull() || spline->Degree() != 1 || spline->NbKnots() != spline->NbPoles())
        return nullptr;
    return spline;
}

void addPolylineCrossings(Geom2d_BSplineCurve const& polyline, ParameterRange const& range, double step,
                          std::vector<double>& out)
{
    for (int i = 2; i <= polyline.NbKnots(); ++i) {
        const double k0 = polyline.Knot(i - 1);
        const double k1 = polyline.Knot(i);
        if (k1 <= range.lo)
            continue;
        if (k0 >= range.hi)
            break;
        addSegmentCrossings(k0, polyline.Pole(i - 1), k1, polyline.Pole(i), step, range, out);
    }
}

// Intersects the curve with the lines u = canonical angle across its bounding box.
void addGeneralCrossings(Handle(Geom2d_Curve) const& curve, ParameterRange const& range, double step,
                         std::vector<double>& out)
{
    Bnd_Box2d box;
    BndLib_Add2dCurve::Add(curve, range.lo, range.hi, kTolerance, box);
    double umin = 0.0, vmin = 0.0, umax = 0.0, vmax = 0.0;
    box.Get(umin, vmin, umax, vmax);
    std::vector<double> angles;
    SolidAtCanonicalAngles::calcCanonicalAngles(umin, umax, step, angles);
    for (double angle : angles) {
        Handle(Geom2d_Line) across = new Geom2d_Line(gp_Pnt2d(angle, vmin), gp_Dir2d(0.0, 1.0));
        Geom2dAPI_InterCurveCurve intersection(curve, across, kTolerance);
        for (int i = 1; i <= intersection.NbPoints(); ++i) {
            double t = intersection.Intersector().Point(i).ParamOnFirst();
            if (curve->IsPeriodic())
                t = ElCLib::InPeriod(t, range.lo, range.lo + curve->Period());
            if (range.lo <= t && t <= range.hi)
                out.push_back(t);
        }
    }
}

void sortAlong(std::vector<double>& values, bool ascending)
{
    if (ascending)
        std::sort(values.begin(), values.end());
    else
        std::sort(values.begin(), values.end(), std::greater<double>());
}

// Maps parameters of an edge's curve on a face, running over [f, l], onto the edge's [first, last].
void mapOntoEdge(std::vector<double>& values, double f, double l, double first, double last)
{
    for (double& t : values)
        t = first + (t - f) * (last - first) / (l - f);
}

bool isSingleFaceOnAStraightPCurve(TopoDS_Edge const& edge, std::vector<FaceFacetAnglePair> const& faces)
{
    if (faces.size() != 1)
        return false;
    double f = 0.0, l = 0.0;
    const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, faces.front().face, f, l);
    return !Handle(Geom2d_Line)::DownCast(pcurve).IsNull();
}

// The parameters of the sample points strictly inside (t0, t1) that lie farther than `deflection` from
// the chord between the curve's points at t0 and t1.
std::vector<double> strayingSamples(Handle(Geom_Curve) const& curve, BRepAdaptor_Curve const& adaptor, double t0,
                                    double t1, double angularDeflection, double deflection)
{
    const gp_Pnt p0 = curve->Value(t0);
    const gp_Vec chord(p0, curve->Value(t1));
    const double length = chord.Magnitude();
    if (length < kTolerance)
        return {};
    GCPnts_TangentialDeflection sampler(adaptor, t0, t1, angularDeflection, deflection, 0, kSamplingTolerance);
    std::vector<double> inserted;
    for (int j = 2; j < sampler.NbPoints(); ++j) {
        if (chord.Crossed(gp_Vec(p0, sampler.Value(j))).Magnitude() > deflection * length)
            inserted.push_back(sampler.Parameter(j));
    }
    return inserted;
}

} // namespace canonical_angles_detail

double SolidAtCanonicalAngles::calcGoodFacetAngle(double angle)
{
    using namespace canonical_angles_detail;
    const double clamped = std::clamp(angle, kSmallestGoodFacetAngle, kLargestGoodFacetAngle);
    const std::int32_t facets = lRoundoff(2.0 * std::numbers::pi / clamped);
    return 2.0 * std::numbers::pi / facets;
}

double SolidAtCanonicalAngles::calcFacetAngle(double radius)
{
    if (radius <= 0.0)
        return CircularArc::DefaultFacetAngle;
    const double twoFeetAngle = 2.0 * sm_foot / radius;
    if (twoFeetAngle >= CircularArc::DefaultFacetAngle)
        return CircularArc::DefaultFacetAngle;
    if (twoFeetAngle <= MinimumFacetAngle)
        return MinimumFacetAngle;
    return calcGoodFacetAngle(twoFeetAngle);
}

bool SolidAtCanonicalAngles::isCylindricalSurface(Handle(Geom_Surface) const& surface)
{
    if (surface.IsNull())
        return false;
    if (auto trimmed = Handle(Geom_RectangularTrimmedSurface)::DownCast(surface); !trimmed.IsNull())
        return isCylindricalSurface(trimmed->BasisSurface());
    if (!Handle(Geom_CylindricalSurface)::DownCast(surface).IsNull())
        return true;
    auto extrusion = Handle(Geom_SurfaceOfLinearExtrusion)::DownCast(surface);
    return !extrusion.IsNull() && !Handle(Geom_Circle)::DownCast(extrusion->BasisCurve()).IsNull();
}

void SolidAtCanonicalAngles::calcCanonicalAngles(double lo, double hi, double step, std::vector<double>& out)
{
    const double first = std::ceil(lo / step);
    const double last = std::floor(hi / step);
    // A step that is not positive, or a range without finite ends, has no angles to list.
    if (!(step > 0.0) || !std::isfinite(first) || !std::isfinite(last))
        return;
    for (double i = first; i <= last; ++i)
        out.push_back(step * i);
}

void SolidAtCanonicalAngles::calculateParameters(Handle(Geom2d_Curve) const& pcurve, double lo, double hi,
                                                 std::vector<double>& out, double step)
{
    using namespace canonical_angles_detail;
    const ParameterRange range{lo, hi};
    if (auto line = Handle(Geom2d_Line)::DownCast(pcurve); !line.IsNull())
        addSegmentCrossings(lo, line->Value(lo), hi, line->Value(hi), step, range, out);
    else if (auto polyline = polylineOf(pcurve); !polyline.IsNull())
        addPolylineCrossings(*polyline, range, step, out);
    else
        addGeneralCrossings(pcurve, range, step, out);
    sortAlong(out, hi > lo);
}

void SolidAtCanonicalAngles::calculateParameters(TopoDS_Edge const& edge, std::vector<FaceFacetAnglePair> const& faces,
                                                 double deflection, std::vector<double>& params)
{
    using namespace canonical_angles_detail;
    double first = 0.0, last = 0.0;
    const Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    if (curve.IsNull() || first == last)
        return;
    std::vector<double> cuts{first, last};
    if (!Handle(Geom_Line)::DownCast(curve).IsNull()) {
        params.insert(params.end(), cuts.begin(), cuts.end());
        return;
    }
    double minAngle = std::numeric_limits<double>::max();
    for (FaceFacetAnglePair const& pair : faces) {
        minAngle = std::min(minAngle, pair.facetAngle);
        if (!isCylindricalSurface(BRep_Tool::Surface(pair.face)))
            continue;
        double f = 0.0, l = 0.0;
        const Handle(Geom2d_Curve) pcurve = BRep_Tool::CurveOnSurface(edge, pair.face, f, l);
        if (pcurve.IsNull() || f == l)
            continue;
        std::vector<double> crossings;
        calculateParameters(pcurve, f, l, crossings, pair.facetAngle);
        mapOntoEdge(crossings, f, l, first, last);
        cuts.insert(cuts.end(), crossings.begin(), crossings.end());
    }
    sortAlong(cuts, last > first);
    cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
    if (!isSingleFaceOnAStraightPCurve(edge, faces)) {
        const BRepAdaptor_Curve adaptor(edge);
        for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
            const std::vector<double> inserted =
                strayingSamples(curve, adaptor, cuts[i], cuts[i + 1], minAngle, deflection);
            cuts.insert(cuts.begin() + static_cast<std::ptrdiff_t>(i + 1), inserted.begin(), inserted.end());
            i += inserted.size();
        }
    }
    params.insert(params.end(), cuts.begin(), cuts.end());
}
