#include "ZKModel/Shape/Shape.h"

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <StdFail_NotDone.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Vertex.hxx>
#include <gtest/gtest.h>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/Geometry/Vector3.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/CAD/Line.h"
#include "ZKModel/tests/support/Build3DTestSupport.h"
#include "ZKModel/tests/support/polyLineTestSupport.h"

namespace {

Shape unitBox(double side = 1.0)
{
    return Shape(BRepPrimAPI_MakeBox(side, side, side).Shape());
}

gp_Pnt vertexPoint(TopoDS_Vertex const& v)
{
    return BRep_Tool::Pnt(v);
}

std::vector<std::uint8_t> written(Shape const& shape)
{
    std::vector<std::uint8_t> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    shape.write(out);
    return bytes;
}

Shape readBack(std::vector<std::uint8_t>& bytes)
{
    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    Shape shape;
    shape.read(in);
    return shape;
}

} // namespace

TEST(ShapeTest, StreamHoldsTheCountAndTheBrepTextAndReadsBackAnEqualBody)
{
    Shape const box = unitBox(2.0);
    std::vector<std::uint8_t> bytes = written(box);
    ASSERT_GE(bytes.size(), 4u);
    std::int32_t count = 0;
    std::memcpy(&count, bytes.data(), 4);
    EXPECT_EQ(bytes.size(), 4u + static_cast<std::size_t>(count));
    std::string const text(bytes.begin() + 4, bytes.end());
    EXPECT_NE(text.find("CASCADE Topology V1"), std::string::npos) << "the stored text format is pinned";
    EXPECT_NE(text.back(), '\0');

    Shape const back = readBack(bytes);
    EXPECT_NEAR(back.calcVolume(), 8.0, 1e-9);
    EXPECT_NEAR(back.calcArea(), 24.0, 1e-9);
}

TEST(ShapeTest, StreamWithoutTextGivesANullBodyAndAFalseCountIsRefused)
{
    std::vector<std::uint8_t> empty{0, 0, 0, 0};
    EXPECT_TRUE(readBack(empty).isNull());

    std::vector<std::uint8_t> truncated{100, 0, 0, 0, 'D', 'B'};
    EXPECT_THROW(readBack(truncated), baseIOStream::exception);
    std::vector<std::uint8_t> negative{0xff, 0xff, 0xff, 0xff};
    EXPECT_THROW(readBack(negative), baseIOStream::exception);
}

TEST(ShapeTest, ReadsAHandWrittenOlderBrepText)
{
    std::istringstream text("DBRep_DrawableShape\n\nCASCADE Topology V1, (c) Matra-Datavision\n"
                            "Locations 0\nCurve2ds 0\nCurves 0\nPolygon3D 0\nPolygonOnTriangulations 0\n"
                            "Surfaces 0\nTriangulations 0\n\nTShapes 1\nVe\n1e-07\n1.5 2 3\n0 0\n\n0101101\n*\n+1 0 \n");
    Shape shape;
    shape.read(text);
    ASSERT_FALSE(shape.isNull());
    ASSERT_EQ(shape.getShape().ShapeType(), TopAbs_VERTEX);
    gp_Pnt const p = vertexPoint(TopoDS::Vertex(shape.getShape()));
    EXPECT_DOUBLE_EQ(p.X(), 1.5);
    EXPECT_DOUBLE_EQ(p.Y(), 2.0);
    EXPECT_DOUBLE_EQ(p.Z(), 3.0);
}

TEST(ShapeTest, CopiesAreDeepAndTransformsMoveScaleAndMirror)
{
    Shape box = unitBox();
    Shape copy(box);
    EXPECT_FALSE(copy.getShape().IsSame(box.getShape()));

    box.resize3(Location3(0, 0, 0), Vector3(2, 3, 4));
    EXPECT_NEAR(box.calcVolume(), 8.0, 1e-9) << "only the x factor scales, uniformly";

    box.move3(Vector3(10, 0, 0));
    BoundingBox bounds;
    box.getBoundingBox(bounds);
    EXPECT_NEAR(bounds.getXmin(), 10.0, 1e-6);
    EXPECT_NEAR(bounds.getZmax(), 2.0, 1e-6);

    box.reflect3(PVector3(Location3(0, 0, 0), Vector3(1, 0, 0)));
    box.getBoundingBox(bounds);
    EXPECT_NEAR(bounds.getXmax(), -10.0, 1e-6);
    EXPECT_NEAR(box.calcVolume(), 8.0, 1e-9);

    BoundingBox untouched;
    untouched.setXmin(5.0);
    Shape().getBoundingBox(untouched);
    EXPECT_EQ(untouched.getXmin(), 5.0);
}

TEST(ShapeTest, LineEdgeRunsFromTheEndToTheStart)
{
    Line line(pvector(location(0, 0), vector(10, 0)));
    TopoDS_Edge edge;
    Shape::lineToEdge(line, edge);
    gp_Pnt const first = vertexPoint(TopExp::FirstVertex(edge));
    gp_Pnt const last = vertexPoint(TopExp::LastVertex(edge));
    EXPECT_NEAR(first.Distance(gp_Pnt(10, 0, 0)), 0.0, 1e-9);
    EXPECT_NEAR(last.Distance(gp_Pnt(0, 0, 0)), 0.0, 1e-9);
}

TEST(ShapeTest, PolylineFaceCoversTheOutline)
{
    auto const outline = polyline_test_support::outline({{0, 0}, {0, 5}, {10, 5}, {10, 0}});
    TopoDS_Face face;
    Shape::polyLineToFace(*outline, face);
    EXPECT_NEAR(Shape(face).calcArea(), 50.0, 1e-9);
}

TEST(ShapeTest, GeneratedTrianglesFaceOutwardAndKnowOnlyNeighboursOfTheirOwnFace)
{
    build3d_test_support::MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
    std::vector<Face*> faces;
    unitBox().generateSurfaces(builder, faces, 0.1);

    ASSERT_EQ(faces.size(), 12u) << "two triangles per box side";
    EXPECT_EQ(store.table.size(), 12u);
    gp_Pnt const centre(0.5, 0.5, 0.5);
    for (Face const* face : faces) {
        gp_Pnt const a(face->getVertex(0).getX(), face->getVertex(0).getY(), face->getVertex(0).getZ());
        gp_Pnt const b(face->getVertex(1).getX(), face->getVertex(1).getY(), face->getVertex(1).getZ());
        gp_Pnt const c(face->getVertex(2).getX(), face->getVertex(2).getY(), face->getVertex(2).getZ());
        gp_Vec const rightHand = gp_Vec(a, b).Crossed(gp_Vec(a, c));
        // Faces of the scene run clockwise seen from outside: their right-hand normal points inwards.
        EXPECT_GT(rightHand.Dot(gp_Vec(a, centre)), 0.0);

        int neighbours = 0;
        for (std::int32_t id : face->getAdjacentSurfaces()) {
            if (id < 0)
                continue;
            ++neighbours;
            Face const* other = store.table.at(static_cast<std::size_t>(id));
            EXPECT_NEAR(gp_Vec(a, gp_Pnt(other->getVertex(0).getX(), other->getVertex(0).getY(),
                                         other->getVertex(0).getZ()))
                            .Dot(rightHand),
                        0.0, 1e-9)
                << "the neighbour lies in the same body face";
        }
        EXPECT_EQ(neighbours, 1);
    }
}

TEST(ShapeTest, MeshingIsDoneOnceAndTheStoredMeshIsReused)
{
    auto const trianglesOf = [](Shape const& body, double deflection) {
        build3d_test_support::MemoryFaceStore store;
        Plan3DGuard guard{store};
        Build3D builder{guard};
        std::vector<Face*> faces;
        body.generateSurfaces(builder, faces, deflection);
        return faces.size();
    };
    Shape const coarse(BRepPrimAPI_MakeCylinder(10.0, 5.0).Shape());
    coarse.triangulate(2.0);
    Shape const fine(BRepPrimAPI_MakeCylinder(10.0, 5.0).Shape());
    EXPECT_LT(trianglesOf(coarse, 0.001), trianglesOf(fine, 0.001));
}

TEST(ShapeTest, PlaneCurveBecomesAStraightLineAndAnEdgeWithoutCurvesFails)
{
    Handle(Geom_Plane) plane = new Geom_Plane(gp_Pnt(0, 0, 5), gp_Dir(0, 0, 1));
    BRep_Builder builder;
    TopoDS_Edge edge;
    builder.MakeEdge(edge);
    builder.UpdateEdge(edge, new Geom2d_Line(gp_Pnt2d(1, 1), gp_Dir2d(1, 0)), plane, TopLoc_Location(), 1e-7);
    builder.Range(edge, 0.0, 4.0);
    Shape::Build3DCurve(edge, plane);
    double first = 0, last = 0;
    Handle(Geom_Curve) curve = BRep_Tool::Curve(edge, first, last);
    ASSERT_FALSE(curve.IsNull());
    EXPECT_TRUE(curve->IsKind(STANDARD_TYPE(Geom_Line)));
    EXPECT_NEAR(curve->Value(first).Distance(gp_Pnt(1, 1, 5)), 0.0, 1e-9);

    TopoDS_Edge bare;
    builder.MakeEdge(bare);
    TopoDS_Vertex from, to;
    builder.MakeVertex(from, gp_Pnt(0, 0, 5), 1e-7);
    builder.MakeVertex(to, gp_Pnt(1, 0, 5), 1e-7);
    builder.Add(bare, from.Oriented(TopAbs_FORWARD));
    builder.Add(bare, to.Oriented(TopAbs_REVERSED));
    builder.Range(bare, 0.0, 1.0);
    try {
        Shape::Build3DCurve(bare, plane);
        FAIL() << "an edge without any curve cannot get a 3-D curve";
    } catch (StdFail_NotDone const& failure) {
        EXPECT_STREQ(failure.GetMessageString(), "BRepLib::BuildCurve3d failed.");
    } catch (Standard_Failure const& other) {
        FAIL() << other.DynamicType()->Name() << ": " << other.GetMessageString();
    }
}

namespace {

gp_Pln horizontalPlane(double z, gp_Dir const& xDirection = gp_Dir(1, 0, 0))
{
    return gp_Pln(gp_Ax3(gp_Pnt(0, 0, z), gp_Dir(0, 0, 1), xDirection));
}

BoundingBox boxOf(polyLine const& outline)
{
    BoundingBox box;
    outline.getBoundingBox(nullptr, box);
    return box;
}

} // namespace

TEST(ShapeTest, CrossSectionIsTheClosedOutlineInThePlaneCoordinates)
{
    struct Case
    {
        const char* name;
        gp_Dir xDirection;
        double uMin, uMax, vMin, vMax;
    };
    // A 10 x 20 x 30 box cut half way up; the second plane's u axis runs along y, so v runs along -x.
    Case const cases[] = {
        {"x along x", gp_Dir(1, 0, 0), 0.0, 10.0, 0.0, 20.0},
        {"x along y", gp_Dir(0, 1, 0), 0.0, 20.0, -10.0, 0.0},
    };
    for (Case const& c : cases) {
        SCOPED_TRACE(c.name);
        Shape const body(BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape());
        Shape::PolylineList section;
        body.getCrossSection(horizontalPlane(15.0, c.xDirection), section);
        ASSERT_EQ(section.size(), 1u);
        EXPECT_TRUE(section[0]->isClosed());
        EXPECT_NEAR(std::abs(section[0]->getArea()), 200.0, 1e-9);
        BoundingBox const box = boxOf(*section[0]);
        EXPECT_NEAR(box.getXmin(), c.uMin, 1e-9);
        EXPECT_NEAR(box.getXmax(), c.uMax, 1e-9);
        EXPECT_NEAR(box.getYmin(), c.vMin, 1e-9);
        EXPECT_NEAR(box.getYmax(), c.vMax, 1e-9);
    }
}

TEST(ShapeTest, CrossSectionsAreCachedPerPlaneUntilTheBodyChanges)
{
    Shape body(BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape());
    Shape::PolylineList first, again, other;
    body.getCrossSection(horizontalPlane(15.0), first);
    body.getCrossSection(horizontalPlane(20.0), other);
    body.getCrossSection(horizontalPlane(15.0), again);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(again.size(), 1u);
    EXPECT_EQ(again[0].get(), first[0].get());
    ASSERT_EQ(other.size(), 1u);
    EXPECT_NE(other[0].get(), first[0].get());

    // Every change of the body computes the section anew, and a copy never shares the cache.
    Shape const copy(body);
    Shape::PolylineList ofCopy;
    copy.getCrossSection(horizontalPlane(15.0), ofCopy);
    ASSERT_EQ(ofCopy.size(), 1u);
    EXPECT_NE(ofCopy[0].get(), first[0].get());

    body.move3(Vector3(5.0, 0.0, 0.0));
    Shape::PolylineList moved;
    body.getCrossSection(horizontalPlane(15.0), moved);
    ASSERT_EQ(moved.size(), 1u);
    EXPECT_NE(moved[0].get(), first[0].get());
    EXPECT_NEAR(boxOf(*moved[0]).getXmin(), 5.0, 1e-9);

    body.setShape(BRepPrimAPI_MakeBox(1.0, 1.0, 30.0).Shape());
    Shape::PolylineList replaced;
    body.getCrossSection(horizontalPlane(15.0), replaced);
    ASSERT_EQ(replaced.size(), 1u);
    EXPECT_NEAR(std::abs(replaced[0]->getArea()), 1.0, 1e-9);
}

TEST(ShapeTest, CrossSectionOfANullBodyOrAMissedPlaneKeepsOrEmptiesTheResult)
{
    auto const marker = std::shared_ptr<polyLine>(new polyLine);
    Shape::PolylineList result{marker};
    Shape().getCrossSection(horizontalPlane(0.0), result);
    ASSERT_EQ(result.size(), 1u);
    EXPECT_EQ(result[0], marker);

    unitBox().getCrossSection(horizontalPlane(50.0), result);
    EXPECT_TRUE(result.empty());
}
