#pragma once
// NURBSCurve: a rational B-spline curve in space (splines imported from drawing files), evaluated by the
// Cox-de Boor recursion and broken into facets that stay within a tolerance of the curve.
//
// A curve of degree d over n control points has n weights and n + d + 1 non-decreasing knots; its parameter
// runs from the first knot to the last, the last one belonging to the last non-empty knot span.

#include <map>
#include <vector>

#include "ZKCommon/Geometry/Location3.h"

// Thrown when the curve cannot be evaluated at the parameter: no weighted basis function is non-zero there
// (for example outside the knots), or the counts of weights and knots do not fit the control points.
struct NURBSCurveEvalException
{
    double parameter;
};

class NURBSCurve
{
public:
    NURBSCurve(std::vector<Location3> const& points, std::vector<double> const& weights,
               std::vector<double> const& knots, unsigned degree);

    Location3 evaluate(double t) const;

    // Replaces out's contents by the facet points of the whole curve, keyed by parameter: degree * 5 samples
    // per knot span, then, for a tolerance above 0, thinned and refined so that no facet strays further from
    // the curve than the tolerance. The tolerance is compared with squared distances.
    void makeFacets(double tolerance, std::map<double, Location3>& out) const;
    // The same points in parameter order.
    void makeFacets(double tolerance, std::vector<Location3>& out) const;

private:
    bool countsAgree() const;
    // The basis functions of degree `mDegree` at t.
    std::vector<double> basisAt(double t) const;
    // Splits the facet from parameter a to b while its midpoint strays beyond the tolerance.
    void refine(double a, double b, double tolerance, std::map<double, Location3>& out) const;

    std::vector<Location3> mPoints;
    std::vector<double> mWeights;
    std::vector<double> mKnots;
    unsigned mDegree;
};
