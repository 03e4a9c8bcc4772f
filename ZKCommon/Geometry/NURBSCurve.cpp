#include "ZKCommon/Geometry/NURBSCurve.h"

#include <algorithm>
#include <iterator>

#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/PointThinner.h"

namespace nurbs_curve_detail {

// Samples per knot span and degree before thinning and refining.
constexpr unsigned kSamplesPerDegree = 5;

} // namespace nurbs_curve_detail

NURBSCurve::NURBSCurve(std::vector<Location3> const& points, std::vector<double> const& weights,
                       std::vector<double> const& knots, unsigned degree)
    : mPoints(points), mWeights(weights), mKnots(knots), mDegree(degree)
{
}

Location3 NURBSCurve::evaluate(double t) const
{
    if (!countsAgree())
        throw NURBSCurveEvalException{t};
    const std::vector<double> basis = basisAt(t);
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double weightSum = 0.0;
    for (std::size_t i = 0; i < basis.size(); ++i) {
        const double weight = basis[i] * mWeights[i];
        x += weight * mPoints[i].getX();
        y += weight * mPoints[i].getY();
        z += weight * mPoints[i].getZ();
        weightSum += weight;
    }
    if (weightSum == 0.0)
        throw NURBSCurveEvalException{t};
    return Location3(x / weightSum, y / weightSum, z / weightSum);
}

void NURBSCurve::makeFacets(double tolerance, std::map<double, Location3>& out) const
{
    out.clear();
    const unsigned samples = std::max(1u, mDegree * nurbs_curve_detail::kSamplesPerDegree);
    const double firstKnot = mKnots.empty() ? 0.0 : mKnots.front();
    out[firstKnot] = evaluate(firstKnot);
    for (std::size_t i = 0; i + 1 < mKnots.size(); ++i) {
        const double spanStart = mKnots[i];
        const double spanEnd = mKnots[i + 1];
        const double step = (spanEnd - spanStart) / samples;
        if (!(step > 0.0))
            continue;
        for (unsigned j = 1; j < samples; ++j) {
            const double t = spanStart + step * j;
            if (out.find(t) == out.end())
                out.emplace(t, evaluate(t));
        }
        out[spanEnd] = evaluate(spanEnd);
    }
    if (!(tolerance > 0.0))
        return;
    PointThinner().thinPoints(out, tolerance);
    auto facet = out.begin();
    while (std::next(facet) != out.end()) {
        const double facetEnd = std::next(facet)->first;
        refine(facet->first, facetEnd, tolerance, out);
        facet = out.find(facetEnd);
    }
}

void NURBSCurve::makeFacets(double tolerance, std::vector<Location3>& out) const
{
    std::map<double, Location3> byParameter;
    makeFacets(tolerance, byParameter);
    out.clear();
    out.reserve(byParameter.size());
    for (auto const& [parameter, point] : byParameter)
        out.push_back(point);
}

bool NURBSCurve::countsAgree() const
{
    return mWeights.size() == mPoints.size() && mKnots.size() == mPoints.size() + mDegree + 1;
}

std::vector<double> NURBSCurve::basisAt(double t) const
{
    if (mKnots.size() <= mDegree)
        return {};
    std::vector<double> const& k = mKnots;
    std::vector<double> basis(k.size() - 1);
    // Degree 0: the span holding t; the last knot belongs to the last non-empty span.
    for (std::size_t i = 0; i < basis.size(); ++i) {
        const bool inSpan = k[i] <= t && t < k[i + 1];
        const bool atCurveEnd = k[i] < t && t == k[i + 1] && t == k.back();
        basis[i] = inSpan || atCurveEnd ? 1.0 : 0.0;
    }
    for (std::size_t p = 1; p <= mDegree; ++p) {
        // Each function takes its terms only from non-zero lower ones, whose spans are never empty.
        for (std::size_t i = 0; i + 1 < basis.size(); ++i) {
            double value = 0.0;
            if (basis[i] > 0.0)
                value += basis[i] * (t - k[i]) / (k[i + p] - k[i]);
            if (basis[i + 1] > 0.0)
                value += basis[i + 1] * (k[i + p + 1] - t) / (k[i + p + 1] - k[i + 1]);
            basis[i] = value;
        }
        basis.pop_back();
    }
    return basis;
}

void NURBSCurve::refine(double a, double b, double tolerance, std::map<double, Location3>& out) const
{
    for (;;) {
        const double middle = (a + b) / 2.0;
        // Neighbouring parameters leave no room for a point between them.
        if (!(a < middle && middle < b))
            return;
        const Location3 onCurve = evaluate(middle);
        if (!(PVector3(out.at(a), out.at(b)).distanceToSquared(onCurve) > tolerance))
            return;
        out[middle] = onCurve;
        refine(a, middle, tolerance, out);
        a = middle;
    }
}
