#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "ZKCommon/Geometry/BoundingBox.h"
#include "ZKCommon/Geometry/Box3D.h"
#include "ZKCommon/Geometry/PVector3.h"
#include "ZKCommon/IO/Dyn_BuffIOStream.h"
#include "tests/support/ByteBuilder.h"

namespace space_box_test {

// Records the corners of each line drawn; the view looks along `viewDirection`.
class RecordingDrawer : public LineDrawer3D
{
public:
    explicit RecordingDrawer(const Box3D& box, Vector3 view = Vector3(1, 2, 3)) : mBox(box), mView(view) {}

    std::vector<std::string> lines;

    void drawLine3D(const Location3& from, const Location3& to) override
    {
        lines.push_back("P" + std::to_string(cornerOf(from)) + "P" + std::to_string(cornerOf(to)));
    }
    bool isViewAlongVector(const Vector3& direction) override
    {
        return cross(direction, mView).getLength() < 1e-12;
    }

private:
    int cornerOf(const Location3& point) const
    {
        for (int index = 0; index < 8; ++index)
            if (mBox.getCorner(index) == point)
                return index;
        return -1;
    }

    const Box3D& mBox;
    Vector3 mView;
};

Box3D unitBox()
{
    return Box3D(Location3(0, 0, 0), Vector3(2, 0, 0), Vector3(0, 3, 0), Vector3(0, 0, 4));
}

void expectNear(const Location3& actual, const Location3& expected)
{
    EXPECT_NEAR(actual.getX(), expected.getX(), 1e-12);
    EXPECT_NEAR(actual.getY(), expected.getY(), 1e-12);
    EXPECT_NEAR(actual.getZ(), expected.getZ(), 1e-12);
}

void expectNear(const Vector3& actual, const Vector3& expected)
{
    expectNear(actual.toLocation3(), expected.toLocation3());
}

TEST(SpaceBox, StreamIs96BytesOfDoubles)
{
    const Box3D box(Location3(1, 2, 3), Vector3(4, 5, 6), Vector3(7, 8, 9), Vector3(10, 11, 12));
    std::vector<unsigned char> bytes;
    Dyn_BuffIOStream out(bytes, currentStreamVersion, baseIOStream::out);
    box.write(out);
    testsupport::ByteBuilder expected;
    for (int value = 1; value <= 12; ++value)
        expected.f64(value);
    ASSERT_EQ(bytes.size(), 96u);
    EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected.bytes());

    Dyn_BuffIOStream in(bytes, currentStreamVersion, baseIOStream::in);
    Box3D read;
    read.read(in);
    EXPECT_EQ(read.getOrigin(), box.getOrigin());
    EXPECT_EQ(read.getC(), box.getC());
}

TEST(SpaceBox, GetSideTestsTheEdgesInOrder)
{
    const Box3D box = unitBox();
    EXPECT_EQ(box.getSide(Vector3(0.6, 0.7, 0.7)), 1);
    EXPECT_EQ(box.getSide(Vector3(-0.6, 0.7, 0.7)), 0);
    EXPECT_EQ(box.getSide(Vector3(0.5, -0.7, 0.5)), 3);
    EXPECT_EQ(box.getSide(Vector3(0.5, 0.5, 0.7)), 7);
    EXPECT_EQ(box.getSide(Vector3(0.5, 0.5, -0.7)), 8);
    EXPECT_EQ(box.getSide(Vector3(0.5, 0.5, 0.5)), 4);
    EXPECT_EQ(box.getEditSurfaceIndex(Vector3(0, 1, 0)), EditSurfaceBack);
    EXPECT_EQ(box.getEditSurfaceIndex(Vector3(0, -1, 0)), EditSurfaceFront);
    EXPECT_EQ(box.getEditSurfaceIndex(Vector3(0.5, 0.5, 0.5)), EditSurfaceDefault);
}

TEST(SpaceBox, ExpandToInclude)
{
    Box3D box = unitBox();
    box.expandToInclude(Location3(1, 1, 1));
    EXPECT_EQ(box.getOrigin(), Location3(0, 0, 0));
    EXPECT_EQ(box.getA(), Vector3(2, 0, 0));

    box.expandToInclude(Location3(-1.5, 1, 1));
    EXPECT_EQ(box.getOrigin(), Location3(-1.5, 0, 0));
    EXPECT_EQ(box.getA(), Vector3(3.5, 0, 0));
    EXPECT_EQ(box.getB(), Vector3(0, 3, 0));

    box.expandToInclude(Location3(0, 5, 6));
    EXPECT_EQ(box.getB(), Vector3(0, 5, 0));
    EXPECT_EQ(box.getC(), Vector3(0, 0, 6));
}

TEST(SpaceBox, BoundingBoxesAndCentre)
{
    Box3D box = unitBox();
    BoundingBox invalid;
    box.setBoundingBox(invalid);
    EXPECT_EQ(box.getA(), Vector3(2, 0, 0));

    BoundingBox bounds;
    box.move3(Vector3(1, 1, 1));
    box.getBoundingBox(bounds);
    EXPECT_EQ(bounds.getMin(), Location3(1, 1, 1));
    EXPECT_EQ(bounds.getMax(), Location3(3, 4, 5));

    Box3D fitted;
    fitted.setBoundingBox(bounds);
    EXPECT_EQ(fitted.getOrigin(), Location3(1, 1, 1));
    EXPECT_EQ(fitted.getC(), Vector3(0, 0, 4));
    Location3 centre;
    fitted.getCenter(centre);
    EXPECT_EQ(centre, Location3(2, 2.5, 3));

    // The target grows along its own edge directions, so it needs edges of some length to grow.
    Box3D target(Location3(50, 50, 50), Vector3(1, 0, 0), Vector3(0, 1, 0), Vector3(0, 0, 1));
    box.includeInElevationViewBox3D(nullptr, target, true);
    EXPECT_EQ(target.getOrigin(), Location3(1, 1, 1));
    EXPECT_EQ(target.getA(), Vector3(2, 0, 0));
    EXPECT_EQ(target.getB(), Vector3(0, 3, 0));
    EXPECT_EQ(target.getC(), Vector3(0, 0, 4));
}

TEST(SpaceBox, ReflectSwapsAAndB)
{
    Box3D box = unitBox();
    box.reflect3(PVector3(Location3(0, 0, 0), Vector3(1, 0, 0)));
    expectNear(box.getA(), Vector3(0, 3, 0));
    expectNear(box.getB(), Vector3(-2, 0, 0));
    expectNear(box.getC(), Vector3(0, 0, 4));
    EXPECT_TRUE(box.isBasisOrthogonal());
    EXPECT_FALSE(Box3D(Location3(), Vector3(1, 0, 0), Vector3(1, 1, 0), Vector3(0, 0, 1)).isBasisOrthogonal());
}

TEST(SpaceBox, DrawSkipsEdgesSeenEndOn)
{
    const Box3D box = unitBox();
    RecordingDrawer oblique(box);
    box.draw(oblique);
    EXPECT_EQ(oblique.lines, (std::vector<std::string>{"P0P1", "P1P2", "P2P3", "P3P0", "P4P5", "P5P6", "P6P7",
                                                        "P7P4", "P0P4", "P1P5", "P2P6", "P3P7"}));

    RecordingDrawer downC(box, Vector3(0, 0, -1));
    box.draw(downC);
    EXPECT_EQ(downC.lines,
              (std::vector<std::string>{"P0P1", "P1P2", "P2P3", "P3P0", "P0P4", "P1P5", "P2P6", "P3P7"}));

    RecordingDrawer alongB(box, Vector3(0, 1, 0));
    box.draw(alongB);
    EXPECT_EQ(alongB.lines, (std::vector<std::string>{"P0P1", "P1P2", "P3P0", "P4P5", "P5P6", "P7P4", "P0P4", "P1P5"}));
}

TEST(SpaceBox, MoveEdgesAndSurfaces)
{
    const Box3D box = unitBox();
    const pvector top = box.getMoveEdge(EditSurfaceLeft, 1);
    EXPECT_EQ(top.getLoc(0), location(0, 4));
    EXPECT_EQ(top.getLoc(1), location(3, 4));
    const pvector bottom = box.getMoveEdge(EditSurfaceDefault, 7);
    EXPECT_EQ(bottom.getLoc(0), location(1, 0));
    EXPECT_EQ(bottom.getLoc(1), location(0, 0));

    struct Row
    {
        EditSurfacePtr face;
        std::vector<EditSurfacePtr> neighbours;
    };
    const std::vector<Row> table{
        {EditSurfaceLeft, {EditSurfaceBack, EditSurfaceTop, EditSurfaceFront, EditSurfaceBottom, EditSurfaceLeft}},
        {EditSurfaceRight, {EditSurfaceFront, EditSurfaceTop, EditSurfaceBack, EditSurfaceBottom, EditSurfaceLeft}},
        {EditSurfaceFront, {EditSurfaceLeft, EditSurfaceTop, EditSurfaceRight, EditSurfaceBottom, EditSurfaceLeft}},
        {EditSurfaceBack, {EditSurfaceRight, EditSurfaceTop, EditSurfaceLeft, EditSurfaceBottom, EditSurfaceLeft}},
        {EditSurfaceTop, {EditSurfaceLeft, EditSurfaceBack, EditSurfaceRight, EditSurfaceFront, EditSurfaceLeft}},
        {EditSurfaceBottom, {EditSurfaceLeft, EditSurfaceBack, EditSurfaceRight, EditSurfaceFront, EditSurfaceLeft}},
        {EditSurfaceDefault, {EditSurfaceLeft, EditSurfaceBack, EditSurfaceRight, EditSurfaceFront, EditSurfaceLeft}},
    };
    for (std::size_t row = 0; row < table.size(); ++row)
        for (unsigned edge = 0; edge < 5; ++edge)
            EXPECT_EQ(Box3D::getMoveSurface(table[row].face, edge), table[row].neighbours[edge])
                << "row " << row << " edge " << edge;
}

TEST(SpaceBox, FaceFramesForDimensions)
{
    const Box3D box = unitBox();
    const Box3D::FaceFrame back = box.getFaceFrame(EditSurfaceBack);
    EXPECT_EQ(back.corner, Location3(2, 3, 0));
    EXPECT_EQ(back.first, Vector3(-2, 0, 0));
    EXPECT_EQ(back.second, Vector3(0, 0, 4));
    const Box3D::FaceFrame bottom = box.getFaceFrame(EditSurfaceBottom);
    EXPECT_EQ(bottom.corner, Location3(2, 0, 0));
    EXPECT_EQ(bottom.first, Vector3(-2, 0, 0));
    const Box3D::FaceFrame other = box.getFaceFrame(std::make_shared<BoxEditSurfaceData>());
    EXPECT_EQ(other.corner, Location3());
    EXPECT_EQ(other.second, Vector3());
}

TEST(SpaceBox, CalculateAngles)
{
    const Box3D box(Location3(), Vector3(0, 1, 0), Vector3(-1, 0, -1), Vector3(0, 0, 1));
    double azimuth = 0, tilt = 0, roll = 0;
    box.calculateAngles(azimuth, tilt, roll);
    EXPECT_NEAR(azimuth, 1.5707963267948966, 1e-12);
    EXPECT_NEAR(tilt, 0.0, 1e-12);
    EXPECT_NEAR(roll, -0.7853981633974483, 1e-12);
}

} // namespace space_box_test
