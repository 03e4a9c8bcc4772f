#include "ZKModel/Shape/IntersectSurfaceSurface.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <optional>
#include <utility>

#include <BRep_Builder.hxx>
#include <ElCLib.hxx>
#include <GeomAPI_ProjectPointOnCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <IntTools_Curve.hxx>
#include <IntTools_FaceFace.hxx>
#include <IntTools_SequenceOfCurves.hxx>
#include <Standard_Failure.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>

#include "ZKCommon/Geometry/CircularArc.h"
#include "ZKCommon/Geometry/SolidAtCanonicalAngles.h"
#include "ZKCommon/Numeric/Units.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/CAD/cirArc.h"
#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Shape/Surface.h"

namespace surface_intersection_detail {

constexpr double kTolerance = 1e-7;
constexpr double kUnboundedParameter = 5e9;
// 2^-23: how far a trim parameter must lie inside a curve's range for the curve to be used.
constexpr double kTrimMargin = 1.1920928955078125e-07;

using ParameterPair = std::pair<double, double>;

gp_Pnt toPoint(Location3 const& p)
{
    return gp_Pnt(p.getX(), p.getY(), p.getZ());
}

Location3 toLocation3(gp_Pnt const& p)
{
    return Location3(p.X(), p.Y(), p.Z());
}

std::optional<double> nearestParameter(Handle(Geom_Curve) const& curve, Location3 const& point)
{
    GeomAPI_ProjectPointOnCurve projection(toPoint(point), curve);
    if (projection.NbPoints() == 0)
        return std::nullopt;
    return projection.LowerDistanceParameter();
}

// The pieces of a periodic curve between the trim parameters t1 and t2, going the shorter way round.
std::vector<ParameterPair> periodicTrim(double period, double first, double last, double t1, double t2)
{
    t1 = ElCLib::InPeriod(t1, first, first + period);
    t2 = ElCLib::InPeriod(t2, t1, t1 + period);
    bool reversed = false;
    if (t2 - t1 > std::numbers::pi) {
        reversed = true;
        double const newStart = ElCLib::InPeriod(t2, first, first + period);
        t2 = ElCLib::InPeriod(t1, newStart, newStart + period);
        t1 = newStart;
    }
    std::vector<ParameterPair> pieces;
    if (t1 < last - kTrimMargin)
        pieces.emplace_back(std::max(t1, first), std::min(t2, last));
    if (t2 - period > first + kTrimMargin)
        pieces.emplace_back(std::max(t1 - period, first), std::min(t2 - period, last));
    if (reversed)
        for (ParameterPair& piece : pieces)
            std::swap(piece.first, piece.second);
    return pieces;
}

// The edge of the polyline nearest to the point.
Line const* edgeNearest(polyLine const& outline, location const& point)
{
    Line const* best = nullptr;
    double bestDistance = DBL_MAX;
    for (long i = 0; i < outline.numEdges(); ++i) {
        Line const* edge = outline.getEdgePtr(i);
        if (edge == nullptr)
            continue;
        double const along = std::clamp(edge->getPvector().distanceAlong(point), 0.0, edge->getLineLength());
        double const distance = point.DistToLoc(edge->locAlongC(along, 0));
        if (distance < bestDistance) {
            bestDistance = distance;
            best = edge;
        }
    }
    return best;
}

// The point of the edge (or of its line or circle) that belongs to the point: its foot on a straight edge.
location footOn(Line const& edge, location const& point)
{
    if (auto const* arc = dynamic_cast<cirArc const*>(&edge))
        return arc->locAlongC(arc->distanceAlong(point), 0);
    return edge.locAlongC(edge.getPvector().distanceAlong(point), 0);
}

// The polylines a run of sampling points makes: a point outside the surfaces stores the polyline in progress,
// and the next point inside starts a new one.
class PolylineCollector
{
public:
    PolylineCollector(IntersectSurfaceSurface::PolylineList& first, IntersectSurfaceSurface::PolylineList* second)
        : results1(first), results2(second)
    {
    }
    void pointInside(location const& p1, location const& p2)
    {
        if (inside) {
            addEdge(current1, q1, p1);
            if (results2 != nullptr)
                addEdge(current2, q2, p2);
        }
        q1 = p1;
        q2 = p2;
        inside = true;
    }

    void pointOutside()
    {
        inside = false;
        if (current1)
            results1.push_back(std::move(current1));
        if (current2 && results2 != nullptr)
            results2->push_back(std::move(current2));
        current1.reset();
        current2.reset();
    }

private:
    static void addEdge(std::shared_ptr<polyLine>& target, location const& from, location const& to)
    {
        if (!target)
            target = std::make_shared<polyLine>();
        target->pAdd(new Line(pvector(from, to)));
    }

    IntersectSurfaceSurface::PolylineList& results1;
    IntersectSurfaceSurface::PolylineList* results2;
    std::shared_ptr<polyLine> current1;
    std::shared_ptr<polyLine> current2;
    location q1;
    location q2;
    bool inside = false;
};

} // namespace surface_intersection_detail

struct IntersectSurfaceSurface::Geometry
{
    std::vector<FaceFacetAnglePair> faces{{TopoDS_Face(), CircularArc::DefaultFacetAngle},
                                          {TopoDS_Face(), CircularArc::DefaultFacetAngle}};
    std::vector<TopoDS_Edge> edges;
};

// One intersection curve: its 3-D curve and its curves on the two faces (either may be null).
struct IntersectSurfaceSurface::Piece
{
    Handle(Geom_Curve) curve;
    Handle(Geom2d_Curve) onFace1;
    Handle(Geom2d_Curve) onFace2;
};

IntersectSurfaceSurface::IntersectSurfaceSurface(Surface const& s1, Surface const& s2)
    : surface1(&s1), surface2(&s2), geometry(std::make_unique<Geometry>())
{
}

IntersectSurfaceSurface::~IntersectSurfaceSurface() = default;

void IntersectSurfaceSurface::setTrim(Location3 const& start, Location3 const& end)
{
    trim = true;
    trimStart = start;
    trimEnd = end;
}

void IntersectSurfaceSurface::setMakePolylines2()
{
    makePolylines2 = true;
}

TopoDS_Face const& IntersectSurfaceSurface::getFace1() const
{
    return geometry->faces[0].face;
}

TopoDS_Face const& IntersectSurfaceSurface::getFace2() const
{
    return geometry->faces[1].face;
}

std::vector<TopoDS_Edge> const& IntersectSurfaceSurface::getEdges() const
{
    return geometry->edges;
}

void IntersectSurfaceSurface::buildFaces()
{
    BRep_Builder builder;
    Surface const* surfaces[2] = {surface1, surface2};
    for (int i = 0; i < 2; ++i) {
        builder.MakeFace(geometry->faces[i].face, surfaces[i]->getBasisSurface(),
                         surface_intersection_detail::kTolerance);
        geometry->faces[i].facetAngle = surfaces[i]->getFacetAngle();
    }
}

void IntersectSurfaceSurface::intersect()
{
    using namespace surface_intersection_detail;
    try {
        buildFaces();
        IntTools_FaceFace intersector;
        intersector.SetParameters(Standard_False, Standard_True, Standard_True, kTolerance);
        intersector.Perform(getFace1(), getFace2());
        if (!intersector.IsDone())
            return;
        intersector.PrepareLines3D();
        IntTools_SequenceOfCurves const& curves = intersector.Lines();
        for (int i = 1; i <= curves.Length(); ++i) {
            IntTools_Curve const& found = curves(i);
            Piece piece{found.Curve(), found.FirstCurve2d(), found.SecondCurve2d()};
            if (piece.curve.IsNull())
                continue;
            double first = -kUnboundedParameter;
            double last = kUnboundedParameter;
            if (found.HasBounds()) {
                gp_Pnt firstPoint, lastPoint;
                found.Bounds(first, last, firstPoint, lastPoint);
                if (first > last)
                    std::swap(first, last);
            }
            if (auto trimmed = Handle(Geom_TrimmedCurve)::DownCast(piece.curve); !trimmed.IsNull())
                piece.curve = trimmed->BasisCurve();
            if (trim)
                addTrimmedCurve(piece, first, last);
            else
                addPiece(piece, first, last);
        }
        polyLine::connectPolylines(polylines);
        polyLine::connectPolylines(polylines2);
    } catch (Standard_Failure const&) {
        // The kernel gave up: keep the polylines made so far.
    } catch (...) {
        // Any other failure ends the work the same way.
    }
}

void IntersectSurfaceSurface::addTrimmedCurve(Piece const& piece, double first, double last)
{
    using namespace surface_intersection_detail;
    std::optional<double> const t1 = nearestParameter(piece.curve, trimStart);
    std::optional<double> const t2 = nearestParameter(piece.curve, trimEnd);
    if (!t1 || !t2)
        return;
    if (piece.curve->IsPeriodic()) {
        for (auto const& [a, b] : periodicTrim(piece.curve->Period(), first, last, *t1, *t2))
            addPiece(piece, a, b);
        return;
    }
    bool const reversed = *t1 > *t2;
    double const low = std::min(*t1, *t2);
    double const high = std::max(*t1, *t2);
    if (high < first + kTrimMargin || last - kTrimMargin < low)
        return;
    first = std::max(first, low);
    last = std::min(last, high);
    if (reversed)
        addPiece(piece, last, first);
    else
        addPiece(piece, first, last);
}

void IntersectSurfaceSurface::addPiece(Piece const& piece, double a, double b)
{
    using namespace surface_intersection_detail;
    bool const reversed = b < a;
    if (reversed)
        std::swap(a, b);
    BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge, piece.curve, kTolerance);
    if (!piece.onFace1.IsNull())
        builder.UpdateEdge(edge, piece.onFace1, getFace1(), kTolerance);
    if (!piece.onFace2.IsNull())
        builder.UpdateEdge(edge, piece.onFace2, getFace2(), kTolerance);
    builder.Range(edge, a, b);
    geometry->edges.push_back(edge);

    std::vector<double> parameters;
    SolidAtCanonicalAngles::calculateParameters(edge, geometry->faces, sm_in, parameters);
    if (reversed)
        std::reverse(parameters.begin(), parameters.end());

    PolylineCollector collector(polylines, makePolylines2 ? &polylines2 : nullptr);
    for (double const t : parameters) {
        gp_Pnt const point = piece.curve->Value(t);
        gp_Pnt2d uv1 = piece.onFace1.IsNull()
                           ? Surface::toParametric(surface1->getBasisSurface(), toLocation3(point))
                           : piece.onFace1->Value(t);
        gp_Pnt2d uv2 = piece.onFace2.IsNull()
                           ? Surface::toParametric(surface2->getBasisSurface(), toLocation3(point))
                           : piece.onFace2->Value(t);
        if (surface1->isInUVBounds(uv1) && surface2->isInUVBounds(uv2))
            collector.pointInside(surface1->untransformParametric(uv1), surface2->untransformParametric(uv2));
        else
            collector.pointOutside();
    }
    collector.pointOutside();
}

polyLine& IntersectSurfaceSurface::getClosestPolyline(Line const& line, PolylineList const& candidates)
{
    using namespace surface_intersection_detail;
    if (candidates.size() == 1)
        return *candidates.front();
    location const start = line.getLoc(0);
    location const end = line.getNextStartLoc();
    vector const direction = line.getPvector().vec.unitVector();
    polyLine* best = nullptr;
    bool reversed = false;
    double bestScore = DBL_MAX;
    for (auto const& candidate : candidates) {
        Line const* atStart = edgeNearest(*candidate, start);
        Line const* atEnd = edgeNearest(*candidate, end);
        if (atStart == nullptr || atEnd == nullptr)
            continue;
        location const footOfStart = footOn(*atStart, start);
        location const footOfEnd = footOn(*atEnd, end);
        double const score = end.DistToLoc(footOfEnd) + start.DistToLoc(footOfStart);
        if (score < bestScore) {
            bestScore = score;
            best = candidate.get();
            vector const between(footOfStart, footOfEnd);
            reversed = direction.getDX() * between.getDX() + direction.getDY() * between.getDY() < 0.0;
        }
    }
    if (best == nullptr)
        best = candidates.front().get();
    else if (reversed)
        best->reversePoly(false);
    return *best;
}
