#include "ZKModel/Shape/LoftedSolid.h"

#include <cmath>
#include <numbers>
#include <optional>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <ElSLib.hxx>
#include <GeomFill_Generator.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <StdFail_NotDone.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pln.hxx>

#include "ZKModel/Polyline/polyLine.h"
#include "ZKModel/Shape/Surface.h"
#include "ZKModel/Shape/WireOnSurface.h"

namespace lofted_solid_detail {

constexpr double kTolerance = 1e-7;
constexpr double kAngularTolerance = 1e-12;
constexpr double kRuledTolerance = 1e-9;
constexpr double kRangeTolerance = 1e-9;

// The corners of a side face: b0 -> b1 along the bottom edge, t0 -> t1 along the top edge.
struct Corners
{
    TopoDS_Vertex b0, b1, t0, t1;
};

// The surface of a side face and the (u, v) of its corners.
struct SideSurface
{
    Handle(Geom_Surface) surface;
    gp_Pnt2d b0, b1, t0, t1;
    bool circularEdges = false;
};

void markChecked(TopoDS_Shape const& shape)
{
    shape.TShape()->Checked(Standard_True);
}

bool isDegenerated(TopoDS_Edge const& edge)
{
    return BRep_Tool::Degenerated(edge);
}

gp_Pnt pointOf(TopoDS_Vertex const& vertex)
{
    return BRep_Tool::Pnt(vertex);
}

gp_Pnt2d planeParameters(gp_Ax3 const& axes, TopoDS_Vertex const& vertex)
{
    double u = 0.0, v = 0.0;
    ElSLib::PlaneParameters(axes, pointOf(vertex), u, v);
    return gp_Pnt2d(u, v);
}

// The plane through origin spanned by xDirection and the vertical; with checkTopEnd, none when the top edge's
// end lies off it.
std::optional<SideSurface> planeSide(gp_Pnt const& origin, gp_Dir const& xDirection, gp_Dir const& vertical,
                                     Corners const& corners, bool checkTopEnd)
{
    gp_Ax3 const axes(origin, xDirection.Crossed(vertical), xDirection);
    if (checkTopEnd && gp_Pln(axes).Distance(pointOf(corners.t1)) > kTolerance)
        return std::nullopt;
    SideSurface side;
    side.surface = new Geom_Plane(axes);
    side.b0 = planeParameters(axes, corners.b0);
    side.b1 = planeParameters(axes, corners.b1);
    side.t0 = planeParameters(axes, corners.t0);
    side.t1 = planeParameters(axes, corners.t1);
    return side;
}

SideSurface cylinderSide(gp_Circ const& circle, gp_Dir const& vertical, Corners const& corners)
{
    gp_Ax3 const axes(circle.Location(), circle.Axis().Direction(), circle.XAxis().Direction());
    Handle(Geom_CylindricalSurface) cylinder = new Geom_CylindricalSurface(axes, circle.Radius());
    if (vertical.IsOpposite(circle.Axis().Direction(), kAngularTolerance))
        cylinder->VReverse();
    auto parameters = [&](TopoDS_Vertex const& vertex) {
        double u = 0.0, v = 0.0;
        ElSLib::CylinderParameters(cylinder->Position(), circle.Radius(), pointOf(vertex), u, v);
        return gp_Pnt2d(u, v);
    };
    SideSurface side;
    side.surface = cylinder;
    side.b0 = parameters(corners.b0);
    side.b1 = parameters(corners.b1);
    side.t0 = parameters(corners.t0);
    side.t1 = parameters(corners.t1);
    double const fullTurn = 2.0 * std::numbers::pi;
    double u0 = side.b0.X(), u1 = side.b1.X();
    ElCLib::AdjustPeriodic(0.0, fullTurn, kRangeTolerance, u0, u1);
    side.b0.SetX(u0);
    side.b1.SetX(u1);
    u0 = side.t0.X();
    u1 = side.t1.X();
    ElCLib::AdjustPeriodic(0.0, fullTurn, kRangeTolerance, u0, u1);
    side.t0.SetX(u0);
    side.t1.SetX(u1);
    return side;
}

// The edge's 3-D curve over its range, or a straight curve over [0, 1] between its vertices when it has none.
Handle(Geom_Curve) sectionOf(TopoDS_Edge const& edge)
{
    double first = 0.0, last = 0.0;
    Handle(Geom_Curve) const curve = isDegenerated(edge) ? Handle(Geom_Curve)() : BRep_Tool::Curve(edge, first, last);
    if (!curve.IsNull())
        return new Geom_TrimmedCurve(curve, first, last);
    TopoDS_Vertex start, end;
    TopExp::Vertices(edge, start, end);
    TColgp_Array1OfPnt poles(1, 2);
    poles(1) = pointOf(start);
    poles(2) = pointOf(end);
    TColStd_Array1OfReal knots(1, 2);
    knots(1) = 0.0;
    knots(2) = 1.0;
    TColStd_Array1OfInteger multiplicities(1, 2);
    multiplicities(1) = 2;
    multiplicities(2) = 2;
    return new Geom_BSplineCurve(poles, knots, multiplicities, 1);
}

SideSurface ruledSide(TopoDS_Edge const& bottom, TopoDS_Edge const& top)
{
    GeomFill_Generator generator;
    generator.AddCurve(sectionOf(bottom));
    generator.AddCurve(sectionOf(top));
    generator.Perform(kRuledTolerance);
    SideSurface side;
    side.surface = generator.Surface();
    double ua = 0.0, ub = 0.0, va = 0.0, vb = 0.0;
    side.surface->Bounds(ua, ub, va, vb);
    side.b0 = gp_Pnt2d(ua, va);
    side.b1 = gp_Pnt2d(isDegenerated(bottom) ? ua : ub, va);
    side.t0 = gp_Pnt2d(ua, vb);
    side.t1 = gp_Pnt2d(isDegenerated(top) ? ua : ub, vb);
    return side;
}

SideSurface chooseSideSurface(TopoDS_Edge const& bottom, TopoDS_Edge const& top, Corners const& corners)
{
    TopoDS_Edge const& guide = isDegenerated(bottom) ? top : bottom;
    double first = 0.0, last = 0.0;
    Handle(Geom_Curve) const curve = BRep_Tool::Curve(guide, first, last);
    gp_Dir const vertical(gp_Vec(pointOf(corners.b0), pointOf(corners.t0)));
    std::optional<SideSurface> side;
    if (auto const line = Handle(Geom_Line)::DownCast(curve); !line.IsNull()) {
        side = planeSide(line->Value(first), line->Position().Direction(), vertical, corners,
                         !isDegenerated(bottom));
    } else if (auto const circle = Handle(Geom_Circle)::DownCast(curve); !circle.IsNull()) {
        gp_Dir const axis = circle->Axis().Direction();
        if (vertical.IsNormal(axis, kAngularTolerance)) {
            gp_Pnt start;
            gp_Vec tangent;
            ElCLib::CircleD1(first, circle->Position(), circle->Radius(), start, tangent);
            side = planeSide(start, gp_Dir(tangent), vertical, corners, false);
            side->circularEdges = true;
        } else if (vertical.IsParallel(axis, kAngularTolerance)) {
            side = cylinderSide(circle->Circ(), vertical, corners);
        }
    }
    return side ? *side : ruledSide(bottom, top);
}

void setUVEnds(TopoDS_Edge const& edge, TopoDS_Face const& face, gp_Pnt2d const& a, gp_Pnt2d const& b)
{
    BRep_Tool::SetUVPoints(edge, face, a, b);
}

// A circular edge on a planar side face: its circle drawn in the plane's parameters, over its 3-D range.
void addCircularCurve(BRep_Builder const& builder, TopoDS_Edge const& edge, TopoDS_Face const& face,
                      gp_Pnt2d const& a, gp_Pnt2d const& b)
{
    double first = 0.0, last = 0.0;
    auto const circle = Handle(Geom_Circle)::DownCast(BRep_Tool::Curve(edge, first, last));
    if (circle.IsNull())
        throw StdFail_NotDone("Unexpected curve.");
    auto const plane = Handle(Geom_Plane)::DownCast(BRep_Tool::Surface(face));
    gp_Ax3 const axes = plane->Position();
    bool const sense = axes.Direction().Angle(circle->Axis().Direction()) <= kAngularTolerance;
    gp_Pnt2d const centre = [&] {
        double u = 0.0, v = 0.0;
        ElSLib::PlaneParameters(axes, circle->Location(), u, v);
        return gp_Pnt2d(u, v);
    }();
    gp_Dir const circleX = circle->XAxis().Direction();
    gp_Dir2d const xDirection(circleX.Dot(axes.XDirection()), circleX.Dot(axes.YDirection()));
    Handle(Geom2d_Circle) const onFace = new Geom2d_Circle(gp_Ax2d(centre, xDirection), circle->Radius(), sense);
    builder.UpdateEdge(edge, onFace, face, kTolerance);
    builder.Range(edge, face, first, last);
    setUVEnds(edge, face, a, b);
}

// A straight curve from a to b in the face's parameters; an edge whose own range differs from it is marked as
// needing its parameters matched.
void addStraightCurve(BRep_Builder const& builder, TopoDS_Edge const& edge, TopoDS_Face const& face,
                      gp_Pnt2d const& a, gp_Pnt2d const& b)
{
    double const length = a.Distance(b);
    Handle(Geom2d_Line) const onFace = new Geom2d_Line(a, gp_Dir2d(gp_Vec2d(a, b)));
    builder.UpdateEdge(edge, onFace, face, kTolerance);
    builder.Range(edge, face, 0.0, length);
    double first = 0.0, last = 0.0;
    BRep_Tool::Range(edge, first, last);
    if (std::abs(first) > kRangeTolerance || std::abs(last - length) > kRangeTolerance) {
        builder.SameRange(edge, Standard_False);
        builder.SameParameter(edge, Standard_False);
    }
    setUVEnds(edge, face, a, b);
}

void addCurveOnFace(BRep_Builder const& builder, TopoDS_Edge const& edge, TopoDS_Face const& face,
                    gp_Pnt2d const& a, gp_Pnt2d const& b, bool circular)
{
    if (isDegenerated(edge))
        return;
    if (circular)
        addCircularCurve(builder, edge, face, a, b);
    else
        addStraightCurve(builder, edge, face, a, b);
}

TopoDS_Face makeSideFace(BRep_Builder const& builder, TopoDS_Edge const& bottom, TopoDS_Edge const& top,
                         TopoDS_Edge const& vertical, TopoDS_Edge const& previousVertical)
{
    Corners corners;
    TopExp::Vertices(bottom, corners.b0, corners.b1);
    TopExp::Vertices(top, corners.t0, corners.t1);
    SideSurface const side = chooseSideSurface(bottom, top, corners);

    TopoDS_Wire wire;
    builder.MakeWire(wire);
    if (!isDegenerated(bottom))
        builder.Add(wire, bottom);
    builder.Add(wire, previousVertical);
    if (!isDegenerated(top))
        builder.Add(wire, top.Reversed());
    builder.Add(wire, vertical.Reversed());

    TopoDS_Face face;
    builder.MakeFace(face, side.surface, kTolerance);
    builder.Add(face, wire);
    addCurveOnFace(builder, bottom, face, side.b0, side.b1, side.circularEdges);
    addCurveOnFace(builder, previousVertical, face, side.b1, side.t1, false);
    addCurveOnFace(builder, top, face, side.t0, side.t1, side.circularEdges);
    addCurveOnFace(builder, vertical, face, side.b0, side.t0, false);
    markChecked(face);
    return face;
}

} // namespace lofted_solid_detail

LoftedSolid::LoftedSolid(polyLine* bottomOutline, polyLine* topOutline, Surface* bottomOn, Surface* topOn)
    : bottom(bottomOutline), top(topOutline), bottomSurface(bottomOn), topSurface(topOn)
{
    build();
}

void LoftedSolid::build()
{
    builder.MakeShell(shell);
    std::vector<TopoDS_Wire> bottomWires;
    std::vector<TopoDS_Wire> topWires;
    for (polyLine *p = bottom, *q = top; p != nullptr && q != nullptr; p = p->getContained(), q = q->getContained()) {
        WireOnSurface const bottomWire(*p, *bottomSurface);
        WireOnSurface const topWire(*q, *topSurface);
        bottomWires.push_back(bottomWire.getWire());
        topWires.push_back(topWire.getWire());
        addSideFaces(bottomWire, topWire);
    }
    addCap(*bottomSurface, bottomWires, true);
    addCap(*topSurface, topWires, false);
    builder.MakeSolid(solid);
    builder.Add(solid, shell);
}

void LoftedSolid::addCap(Surface const& surface, std::vector<TopoDS_Wire> const& wires, bool reversed)
{
    TopoDS_Face face;
    builder.MakeFace(face, surface.getSurface(), lofted_solid_detail::kTolerance);
    for (TopoDS_Wire const& wire : wires)
        builder.Add(face, wire);
    lofted_solid_detail::markChecked(face);
    builder.Add(shell, reversed ? face.Reversed() : face);
}

void LoftedSolid::addSideFaces(WireOnSurface const& bottomWire, WireOnSurface const& topWire)
{
    using lofted_solid_detail::isDegenerated;
    std::vector<TopoDS_Edge> const& bottomEdges = bottomWire.getEdges();
    std::vector<TopoDS_Edge> const& topEdges = topWire.getEdges();
    std::size_t const n = bottomEdges.size();
    if (n == 0 || n != topEdges.size())
        return;
    std::vector<TopoDS_Edge> verticals(n);
    for (std::size_t i = 0; i < n; ++i)
        verticals[i] = BRepBuilderAPI_MakeEdge(TopExp::FirstVertex(bottomEdges[i]), TopExp::FirstVertex(topEdges[i]));
    auto const collapsed = [&](std::size_t i) { return isDegenerated(bottomEdges[i]) && isDegenerated(topEdges[i]); };
    for (std::size_t i = 0; i < n; ++i) {
        if (!collapsed(i))
            continue;
        for (std::size_t step = 1; step < n; ++step) {
            std::size_t const j = (i + n - step) % n;
            if (!collapsed(j)) {
                verticals[i] = verticals[j];
                break;
            }
        }
    }
    for (std::size_t i = 0; i < n; ++i) {
        if (collapsed(i))
            continue;
        TopoDS_Edge const& previous = verticals[(i + n - 1) % n];
        builder.Add(shell, lofted_solid_detail::makeSideFace(builder, bottomEdges[i], topEdges[i], verticals[i], previous));
    }
}

PolylineToFace::PolylineToFace(polyLine* outlineToUse, Surface* surfaceToUse)
    : outline(outlineToUse), surface(surfaceToUse)
{
    build();
}

void PolylineToFace::build()
{
    builder.MakeFace(face, surface->getSurface(), lofted_solid_detail::kTolerance);
    for (polyLine* p = outline; p != nullptr; p = p->getContained())
        builder.Add(face, WireOnSurface(*p, *surface).getWire());
}
