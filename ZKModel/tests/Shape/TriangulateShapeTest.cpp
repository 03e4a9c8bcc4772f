#include "ZKModel/Shape/TriangulateShape.h"

#include <cmath>
#include <ostream>
#include <numbers>
#include <set>
#include <vector>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <gtest/gtest.h>

#include "ZKCommon/Face/Face.h"
#include "ZKCommon/Geometry/Location3.h"
#include "ZKCommon/RenderEngine/MeshSmoothingGroup.h"
#include "ZKModel/3D/Build3D.h"
#include "ZKModel/tests/support/Build3DTestSupport.h"

namespace triangulate_shape_test {

gp_Pnt toPnt(Location3 const& p)
{
    return gp_Pnt(p.getX(), p.getY(), p.getZ());
}

gp_Vec rightHandNormal(Face const& face)
{
    gp_Pnt const a = toPnt(face.getVertex(0));
    return gp_Vec(a, toPnt(face.getVertex(1))).Crossed(gp_Vec(a, toPnt(face.getVertex(2))));
}

// Rounded so that points equal up to rounding noise compare equal.
std::set<std::tuple<long, long, long>> roundedSet(std::vector<Location3> const& points)
{
    std::set<std::tuple<long, long, long>> out;
    for (Location3 const& p : points)
        out.insert({std::lround(p.getX() * 1e6), std::lround(p.getY() * 1e6), std::lround(p.getZ() * 1e6)});
    return out;
}

std::vector<Location3> circlePoints(MeshSmoothingGroup const& group, double z, double radius)
{
    std::vector<Location3> out;
    for (MeshVertex const& v : group.vertices())
        if (std::abs(v.position.getZ() - z) < 1e-9 &&
            std::abs(std::hypot(v.position.getX(), v.position.getY()) - radius) < 1e-9)
            out.push_back(v.position);
    return out;
}


TEST(TriangulateShapeTest, BoxMeshesToTwoInwardFacingTrianglesPerSideWithNeighboursInTheirSide)
{
    TopoDS_Shape const box = BRepPrimAPI_MakeBox(gp_Pnt(1, 2, 3), 4.0, 5.0, 6.0).Shape();
    build3d_test_support::MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
    std::vector<Face*> faces;
    TriangulateShape(box, 0.1, std::numbers::pi / 8, builder, faces);

    ASSERT_EQ(faces.size(), 12u);
    EXPECT_EQ(store.table.size(), 12u);
    gp_Pnt const centre(3, 4.5, 6);
    for (Face const* face : faces) {
        gp_Vec const normal = rightHandNormal(*face);
        // Forward and reversed sides alike run clockwise seen from outside.
        EXPECT_GT(normal.Dot(gp_Vec(toPnt(face->getVertex(0)), centre)), 0.0);
        int neighbours = 0;
        for (std::int32_t id : face->getAdjacentSurfaces()) {
            if (id < 0)
                continue;
            ++neighbours;
            Face const* other = store.table.at(static_cast<std::size_t>(id));
            EXPECT_NE(other, face);
            EXPECT_TRUE(rightHandNormal(*other).IsParallel(normal, 1e-9)) << "neighbours share one side";
        }
        EXPECT_EQ(neighbours, 1);
    }
}

TEST(TriangulateShapeTest, BoxGroupsArePlanarWithFourCornersAndParallelNormals)
{
    TopoDS_Shape const box = BRepPrimAPI_MakeBox(2.0, 3.0, 4.0).Shape();
    std::vector<MeshSmoothingGroup> groups;
    TriangulateShape(box, 0.1, std::numbers::pi / 8, groups);

    ASSERT_EQ(groups.size(), 6u);
    for (MeshSmoothingGroup const& group : groups) {
        EXPECT_TRUE(group.attributes().isPlanar());
        ASSERT_EQ(group.vertices().size(), 4u) << "no extra points";
        EXPECT_EQ(group.faces().size(), 2u);
        Vector3 const& first = group.vertices().front().normal;
        gp_Vec const reference(first.getDX(), first.getDY(), first.getDZ());
        for (MeshVertex const& v : group.vertices())
            EXPECT_TRUE(gp_Vec(v.normal.getDX(), v.normal.getDY(), v.normal.getDZ()).IsParallel(reference, 1e-9));
    }
}

struct CylinderCase
{
    double radius;
    double height;
    int facetsPerCircle;
    double deflection;
};

std::ostream& operator<<(std::ostream& out, CylinderCase const& c)
{
    return out << "radius " << c.radius << " height " << c.height << " facets " << c.facetsPerCircle
               << " deflection " << c.deflection;
}

// Every multiple of the step around the axis has a point among these.
bool coversEveryCanonicalAngle(std::vector<Location3> const& points, double step, int facets)
{
    for (int i = 0; i < facets; ++i) {
        bool found = false;
        for (Location3 const& p : points) {
            double const turn = std::remainder(std::atan2(p.getY(), p.getX()) - i * step, 2 * std::numbers::pi);
            found = found || std::abs(turn) < 1e-9;
        }
        if (!found)
            return false;
    }
    return true;
}

class TriangulateShapeCylinderTest : public testing::TestWithParam<CylinderCase>
{
};

TEST_P(TriangulateShapeCylinderTest, SideEdgesCrossNoCanonicalAngleAndCapsShareTheCirclePoints)
{
    CylinderCase const c = GetParam();
    double const step = 2 * std::numbers::pi / c.facetsPerCircle;
    TopoDS_Shape const cylinder = BRepPrimAPI_MakeCylinder(c.radius, c.height).Shape();
    std::vector<MeshSmoothingGroup> groups;
    TriangulateShape(cylinder, c.deflection, step, groups);

    ASSERT_EQ(groups.size(), 3u);
    MeshSmoothingGroup const* side = nullptr;
    std::vector<MeshSmoothingGroup const*> caps;
    for (MeshSmoothingGroup const& group : groups) {
        if (group.attributes().isPlanar())
            caps.push_back(&group);
        else
            side = &group;
    }
    ASSERT_NE(side, nullptr);
    ASSERT_EQ(caps.size(), 2u);

    for (MeshFace const& face : side->faces()) {
        for (std::size_t k = 0; k < 3; ++k) {
            double const a0 = std::min(face.uv[k].x, face.uv[(k + 1) % 3].x) / c.radius;
            double const a1 = std::max(face.uv[k].x, face.uv[(k + 1) % 3].x) / c.radius;
            double const inside = std::floor(a1 / step - 1e-9) * step;
            EXPECT_FALSE(inside > a0 + 1e-9) << "edge from angle " << a0 << " to " << a1 << " crosses " << inside;
        }
    }
    for (double z : {0.0, c.height}) {
        EXPECT_TRUE(coversEveryCanonicalAngle(circlePoints(*side, z, c.radius), step, c.facetsPerCircle));
        auto const onSide = roundedSet(circlePoints(*side, z, c.radius));
        std::set<std::tuple<long, long, long>> onCaps;
        for (MeshSmoothingGroup const* cap : caps)
            for (auto const& p : roundedSet(circlePoints(*cap, z, c.radius)))
                onCaps.insert(p);
        EXPECT_EQ(onSide, onCaps) << "at height " << z;
    }
}

INSTANTIATE_TEST_SUITE_P(Cylinders, TriangulateShapeCylinderTest,
                         testing::Values(CylinderCase{2.0, 3.0, 16, 1000.0}, CylinderCase{0.5, 10.0, 16, 1000.0},
                                         CylinderCase{30.0, 1.0, 12, 1000.0}));

TEST(TriangulateShapeTest, CylinderFacesKnowOnlyNeighboursOfTheirOwnBodyFace)
{
    TopoDS_Shape const cylinder = BRepPrimAPI_MakeCylinder(2.0, 3.0).Shape();
    build3d_test_support::MemoryFaceStore store;
    Plan3DGuard guard{store};
    Build3D builder{guard};
    std::vector<Face*> faces;
    TriangulateShape(cylinder, 1000.0, std::numbers::pi / 8, builder, faces);

    ASSERT_FALSE(faces.empty());
    auto const onCap = [](Face const& face) {
        return std::abs(face.getVertex(0).getZ() - face.getVertex(1).getZ()) < 1e-9 &&
               std::abs(face.getVertex(1).getZ() - face.getVertex(2).getZ()) < 1e-9;
    };
    for (Face const* face : faces) {
        for (std::int32_t id : face->getAdjacentSurfaces()) {
            if (id >= 0) {
                EXPECT_EQ(onCap(*store.table.at(static_cast<std::size_t>(id))), onCap(*face));
            }
        }
    }
}

} // namespace triangulate_shape_test
