#include "ZKCommon/Geometry/Bezier.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <numbers>

#include "ZKCommon/Geometry/pvector3f.h"

namespace bezier_detail {

// The share of the chord at which an inner control point lies, by twice the angle between ray and chord.
struct ControlShare
{
    double doubleAngleDeg;
    double share;
};
constexpr std::array<ControlShare, 6> kControlShares{{{0.0, 0.3},
                                                      {45.0, 0.3493},
                                                      {90.0, 0.3946},
                                                      {135.0, 0.4817},
                                                      {180.0, 0.6795},
                                                      {225.0, 1.07}}};

// The share at twice the angle whose cosine is given, interpolated between the two nearest breakpoints. From
// the last breakpoint on, and for a direction without an angle, the last share.
double controlShare(double cosine)
{
    const double doubleAngleDeg = 2.0 * std::acos(std::clamp(cosine, -1.0, 1.0)) * 180.0 / std::numbers::pi;
    if (!(doubleAngleDeg < kControlShares.back().doubleAngleDeg))
        return kControlShares.back().share;
    // The angle is not negative, so the first breakpoint above it is never the first one.
    const auto isAbove = [doubleAngleDeg](ControlShare const& c) { return c.doubleAngleDeg > doubleAngleDeg; };
    const auto above = std::find_if(kControlShares.begin(), kControlShares.end(), isAbove);
    const ControlShare& below = *std::prev(above);
    const double t = (doubleAngleDeg - below.doubleAngleDeg) / (above->doubleAngleDeg - below.doubleAngleDeg);
    return below.share + t * (above->share - below.share);
}

Point3 toPoint3(Location3 const& p) { return Point3{p.getX(), p.getY(), p.getZ()}; }

// C(n, k) for k = 0 ... n, each from the one before; held as doubles so that high degrees lose precision
// instead of overflowing.
std::vector<double> binomialCoefficients(std::size_t n)
{
    std::vector<double> coefficients(n + 1, 1.0);
    for (std::size_t k = 1; k <= n; ++k)
        coefficients[k] = coefficients[k - 1] * static_cast<double>(n - k + 1) / static_cast<double>(k);
    return coefficients;
}

Point3 evaluate(std::vector<Point3> const& weighted, double t)
{
    Point3 sum;
    double tailFactor = 1.0; // (1 - t)^(n - k)
    for (std::size_t k = weighted.size(); k-- > 0;) {
        const double factor = std::pow(t, static_cast<double>(k)) * tailFactor;
        sum.x += weighted[k].x * factor;
        sum.y += weighted[k].y * factor;
        sum.z += weighted[k].z * factor;
        tailFactor *= 1.0 - t;
    }
    return sum;
}

} // namespace bezier_detail

void Bezier::CalcBezierCurve(std::vector<Point3> const& control, std::vector<Point3>& out)
{
    using namespace bezier_detail;
    if (out.empty())
        return;
    std::vector<Point3> weighted(control);
    if (!weighted.empty()) {
        const std::vector<double> coefficients = binomialCoefficients(weighted.size() - 1);
        for (std::size_t k = 0; k < weighted.size(); ++k) {
            weighted[k].x *= coefficients[k];
            weighted[k].y *= coefficients[k];
            weighted[k].z *= coefficients[k];
        }
    }
    const std::size_t last = out.size() - 1;
    for (std::size_t i = 0; i <= last; ++i)
        out[i] = evaluate(weighted, last == 0 ? 0.0 : static_cast<double>(i) / static_cast<double>(last));
}

void Bezier::curveFit3D(pvector3f& from, pvector3f& to, int count, Location3* out)
{
    using namespace bezier_detail;
    if (count <= 0)
        return;
    const Location3 start = from.getlocation();
    const Location3 end = to.getlocation();
    const double chordLength = start.distanceTo(end);
    const vector3f chord(start, end);
    const Vector3 leaving = Vector3(from.getvector()).unitVector();
    const Vector3 arriving = Vector3(to.getvector()).unitVector();
    const double leavingShare = controlShare(from.getvector().dotCosConst(chord));
    const double arrivingShare = controlShare(-to.getvector().dotCosConst(chord));
    const std::vector<Point3> control{toPoint3(start), toPoint3(start + leaving * (leavingShare * chordLength)),
                                      toPoint3(end + arriving * (arrivingShare * chordLength)), toPoint3(end)};
    std::vector<Point3> points(static_cast<std::size_t>(count));
    CalcBezierCurve(control, points);
    std::transform(points.begin(), points.end(), out,
                   [](Point3 const& p) { return Location3(p.x, p.y, p.z); });
}
