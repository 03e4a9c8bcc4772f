#pragma once
// SolidAtCanonicalAngles: where curved geometry is cut into flat facets.
//
// Round objects are faceted at canonical angles: the angular parameter of a cylindrical face is cut only at
// whole multiples of that face's facet angle, so that faces sharing a curved edge, and the faces of
// neighbouring objects, put their facet vertices at the same places and the faceted solids meet without
// cracks. Angles are radians.
//
// This header brings in Open CASCADE: include it only from sources named *OpenCASCADE.cpp.

#include <vector>

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

// A face and the facet angle to use on it.
struct FaceFacetAnglePair
{
    TopoDS_Face face;
    double facetAngle = 0.0;
};

class SolidAtCanonicalAngles
{
public:
    // The smallest facet angle an arc gets (3 degrees).
    static constexpr double MinimumFacetAngle = 0.05235987755982988;

    // The angle clamped to [2 pi / 10000, pi / 4], then snapped so that a whole number of facets fills the
    // circle.
    static double calcGoodFacetAngle(double angle);
    // The facet angle of an arc of that radius: the angle whose arc is two feet long, kept between the
    // minimum and the default facet angle (the default for a radius that is not positive).
    static double calcFacetAngle(double radius);
    // A cylinder, or a linear extrusion of a circle; a trimmed surface is judged by its basis surface.
    static bool isCylindricalSurface(Handle(Geom_Surface) const& surface);
    // Appends step * i for every whole i from ceil(lo / step) to floor(hi / step), in increasing order.
    static void calcCanonicalAngles(double lo, double hi, double step, std::vector<double>& out);
    // The ordered parameters at which the edge is cut: its two ends, every crossing of a canonical angle of
    // the cylindrical faces given, and the points where the curve strays more than `deflection` from its
    // chords. Open CASCADE's own exceptions (StdFail_NotDone and kin) pass through to the caller.
    static void calculateParameters(TopoDS_Edge const& edge, std::vector<FaceFacetAnglePair> const& faces,
                                    double deflection, std::vector<double>& params);

private:
    // The parameters in [lo, hi] at which a curve of a face's parameter plane (u the angle around the
    // cylinder) crosses a canonical angle, sorted in the direction from lo to hi.
    static void calculateParameters(Handle(Geom2d_Curve) const& pcurve, double lo, double hi,
                                    std::vector<double>& out, double step);
};
